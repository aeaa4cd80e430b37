/*
 * Keeps the shared count that GamePlayController reads on release; each enter must be paired with
 * an exit to return it to zero.
 */
#include "game/gameplay/HandleButtonEvent.h"

#include "game/gameplay/GamePlayController.h"
#include "game/core/GameState.h"

namespace game {

void HandleButtonEvent::OnPointerEnter(const engine::PointerEvent&) { ++GameState::Current().OverButtonsCount; }

void HandleButtonEvent::OnPointerExit(const engine::PointerEvent&) { --GameState::Current().OverButtonsCount; }

}  // namespace game
