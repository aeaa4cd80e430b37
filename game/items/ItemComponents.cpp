#include "game/items/ItemComponents.h"

#include "game/items/AssetController.h"

namespace game {

void RegisterItemComponents(engine::ComponentRegistry& registry) { registry.Register<AssetController>(); }

}  // namespace game
