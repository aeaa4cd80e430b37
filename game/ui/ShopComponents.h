#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the shop's and the collection room's components and the
// operations their buttons are bound to.
void RegisterShopComponents(engine::ComponentRegistry& registry);

}  // namespace game
