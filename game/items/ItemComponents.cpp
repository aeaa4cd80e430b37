/*
 * Makes the item component types known to the component registry passed in.
 */
#include "game/items/ItemComponents.h"

#include "game/items/AssetController.h"
#include "game/items/CharacterLiveAssetController.h"

namespace game {

void RegisterItemComponents(engine::ComponentRegistry& registry) {
  registry.Register<AssetController>();
  registry.Register<CharacterLiveAssetController>();
}

}  // namespace game
