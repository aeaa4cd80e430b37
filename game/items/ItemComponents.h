#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the item components: AssetController, CharacterLiveAssetController.
void RegisterItemComponents(engine::ComponentRegistry& registry);

}  // namespace game
