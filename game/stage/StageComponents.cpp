#include "game/stage/StageComponents.h"

#include "game/core/CameraController.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"
#include "game/stage/StageController.h"

namespace game {

void RegisterStageComponents(engine::ComponentRegistry& registry) {
  registry.Register<StageController>();
  registry.Register<LevelController>();
  registry.Register<SingleLevelController>();
  registry.Register<CameraController>();
}

}  // namespace game
