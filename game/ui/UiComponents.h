#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the interface's component types (GameUIController, the widgets and
// the popups) and their button actions.
void RegisterUiComponents(engine::ComponentRegistry& registry);
// Registers the interface's own operations (GameUIController, UIRateUs,
// UISpecialLevelOffer, UIToggleSpriteSwap).
void RegisterUiButtonActions();

}  // namespace game
