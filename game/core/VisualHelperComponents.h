#pragma once
// Registers the visual helper components that need no camera rig (scrolling
// background, background colours, particle recycling, pools, tile layouts).
#include "engine/assets/ComponentRegistry.h"

namespace game {

void RegisterVisualHelperComponents(engine::ComponentRegistry& registry);

}  // namespace game
