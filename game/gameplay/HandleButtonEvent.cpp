#include "game/gameplay/HandleButtonEvent.h"

#include "game/core/GameState.h"

namespace game {

void HandleButtonEvent::OnPointerEnter(const engine::PointerEvent&) { Count(true); }

void HandleButtonEvent::OnPointerExit(const engine::PointerEvent&) { Count(false); }

void HandleButtonEvent::OnDestroy() { Count(false); }

void HandleButtonEvent::Count(bool over) {
  if (over == counted) return;
  counted = over;
  GameState::Current().OverButtonsCount += over ? 1 : -1;
}

}  // namespace game
