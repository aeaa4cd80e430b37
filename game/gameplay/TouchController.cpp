/*
 * Combines two registered services into one answer: a missing level loader means not ready, while
 * a missing stage does not block play.
 */
#include "game/gameplay/TouchController.h"

#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace game {

bool TouchController::IsReady() {
  const LevelLoading* levels = Registered<LevelLoading>();
  const StageFlow* stage = Registered<StageFlow>();
  return levels && levels->HasLoadedLevel() && !(stage && stage->IsLevelOver());
}

}  // namespace game
