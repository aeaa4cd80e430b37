#pragma once
// Registers the visual helper components (follow, scrolling background,
// billboards, background colours, pointer follow, particle recycling, pools,
// tile layouts) with the template loader.
#include "engine/assets/ComponentRegistry.h"

namespace game {

void RegisterVisualHelperComponents(engine::ComponentRegistry& registry);

}  // namespace game
