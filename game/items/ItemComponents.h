#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the item catalogue's component types: AssetController.
void RegisterItemComponents(engine::ComponentRegistry& registry);

}  // namespace game
