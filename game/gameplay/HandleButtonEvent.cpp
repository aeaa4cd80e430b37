#include "game/gameplay/HandleButtonEvent.h"

#include "game/gameplay/GamePlayController.h"

namespace game {

void HandleButtonEvent::OnPointerEnter(const engine::PointerEvent&) { ++GamePlayController::OverButtonsCount; }

void HandleButtonEvent::OnPointerExit(const engine::PointerEvent&) { --GamePlayController::OverButtonsCount; }

}  // namespace game
