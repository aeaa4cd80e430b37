#include "game/stage/StageController.h"

#include "engine/core/Time.h"
#include "game/core/GlobalController.h"
#include "game/stage/LevelController.h"

namespace game {

void StageController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("noHomeScreen", noHomeScreen);
  v.Field("useSavedLevel", useSavedLevel);
  v.Field("sfxWin", sfxWin);
  v.Field("LevelLimit", LevelLimit);
  v.Field("SpecialLevelLimit", SpecialLevelLimit);
  v.Field("BonusEarning", BonusEarning);
}

int StageController::FindDivisibleNumber(int dividend) { return dividend % 3 != 0 ? -1 : dividend / 3 - 1; }

int StageController::LevelDurationSeconds() const {
  return static_cast<int>(engine::Time::RealTimeSinceStart() - playTimeInSeconds);
}

}  // namespace game
