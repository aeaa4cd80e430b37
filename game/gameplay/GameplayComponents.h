#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the gameplay component types: GamePlayController, Movement,
// MovementLose, MovePingPong, SetAnimEnd and HandleButtonEvent.
void RegisterGameplayComponents(engine::ComponentRegistry& registry);

}  // namespace game
