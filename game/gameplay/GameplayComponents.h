#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the gameplay component types: the win and loss rules, the
// scripted endings and movements, the hint and tutorial, and the touch and
// contact helpers.
void RegisterGameplayComponents(engine::ComponentRegistry& registry);

}  // namespace game
