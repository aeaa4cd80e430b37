#include "game/ui/LevelItem.h"

#include <algorithm>

#include "game/audio/SoundManager.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/RewardedVideo.h"
#include "game/services/AnalyticsController.h"
#include "game/services/LevelText.h"
#include "game/stage/StageController.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace

void LevelItem::Fields(engine::FieldVisitor& v) {
  v.Field("currentMark", currentMark);
  v.Field("checkMark", checkMark);
  v.Field("lockMark", lockMark);
  v.Field("buttonScript", buttonScript);
  v.Field("level", level);
  v.Field("avatar", avatar);
  v.Field("txtLevel", txtLevel);
}

void LevelItem::SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture) {
  level = levelNumber;
  sprite = picture;
  if (avatar) avatar->Sprite = sprite;
  if (txtLevel) txtLevel->SetText("Lv." + std::to_string(level));

  const GlobalController* global = GlobalController::Instance();
  const DataController* data = DataController::Instance();
  bool current = false, checked = false;
  if (global && global->ForTesting) {
    checked = true;
  } else if (data) {
    const std::vector<int>& done = data->Data.Levels;
    current = level == data->Data.LevelIndex;
    checked = !current && std::find(done.begin(), done.end(), level) != done.end();
  }
  const bool locked = !current && !checked;
  Show(currentMark, current);
  Show(checkMark, checked);
  Show(lockMark, locked);
  if (buttonScript) buttonScript->SetEnabled(!locked);
}

void LevelItem::OnPlay() {
  if (StageController* stage = StageController::Instance()) stage->ForceStartLevel(level);
  GameState::Current().IsStart = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->ButtonClick();
}

void LevelItem::WatchAdsPlayNow() {
  ShowRewardedVideoFor(*this, "UnlockNewLevel", [this] { OnLevelUnlocked(); });
  const std::string number = LevelText(level);
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->LogCustomEvent("reward_unlock_level_" + number, "level", number);
}

void LevelItem::OnLevelUnlocked() {
  if (DataController* data = DataController::Instance()) {
    data->Data.LevelIndex = level;
    data->SaveData();
  }
  OnPlay();
}

}  // namespace game
