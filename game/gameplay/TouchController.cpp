#include "game/gameplay/TouchController.h"

#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"

namespace game {

bool TouchController::IsReady() {
  LevelController* levels = LevelController::Instance();
  StageController* stage = StageController::Instance();
  return levels && levels->LoadedLevel && !(stage && stage->IsOver);
}

}  // namespace game
