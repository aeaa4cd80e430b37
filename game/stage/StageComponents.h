#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the stage flow's component types: StageController,
// LevelController, SingleLevelController, and the camera rig's
// CameraController (which lives in game/core).
void RegisterStageComponents(engine::ComponentRegistry& registry);

}  // namespace game
