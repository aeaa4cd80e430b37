#include "game/ui/LevelSpecialItem.h"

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

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void LogSelectorEvent(const std::string& prefix) {
  const std::string index = LevelText(GameState::Current().CurrentLevelSpecialIndex);
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->LogCustomEvent(prefix + index, "level", index);
}

}  // namespace

void LevelSpecialItem::Fields(engine::FieldVisitor& v) {
  v.Field("currentMark", currentMark);
  v.Field("checkMark", checkMark);
  v.Field("lockMark", lockMark);
  v.Field("buttonScript", buttonScript);
  v.Field("buttonPlayNow", buttonPlayNow);
  v.Field("level", level);
  v.Field("avatar", avatar);
  v.Field("txtLevel", txtLevel);
  v.Field("txtAlert", txtAlert);
  v.Field("levelUnlock", levelUnlock);
}

void LevelSpecialItem::SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture, int unlockAt) {
  level = levelNumber;
  sprite = picture;
  levelUnlock = unlockAt;
  if (avatar) avatar->Sprite = sprite;
  if (txtAlert) txtAlert->SetText("Unlock at level " + std::to_string(levelUnlock));

  const GlobalController* global = GlobalController::Instance();
  if (global && global->ForTesting) {
    Show(lockMark, false);
    Show(currentMark, false);
    Show(checkMark, true);
    if (buttonScript) buttonScript->SetEnabled(true);
    if (buttonPlayNow) Show(buttonPlayNow->GetSceneObject(), false);
    if (txtAlert) Show(txtAlert->GetSceneObject(), false);
    return;
  }
  const DataController* data = DataController::Instance();
  const std::vector<int> none;
  const std::vector<int>& played = data ? data->Data.ListLevelSpecialPlayed : none;
  const bool wasPlayed = std::find(played.begin(), played.end(), level - 1) != played.end();
  const int reached = data ? data->Data.LevelIndex : 0;
  Show(checkMark, wasPlayed);
  Show(lockMark, !wasPlayed);
  if (buttonPlayNow) Show(buttonPlayNow->GetSceneObject(), !wasPlayed && reached >= levelUnlock);
  if (txtAlert) Show(txtAlert->GetSceneObject(), reached < levelUnlock);
  if (buttonScript) buttonScript->SetEnabled(wasPlayed);
}

void LevelSpecialItem::OnPlay() {
  if (StageController* stage = StageController::Instance()) stage->ForceStartLevelSpecial(level);
  GameState::Current().IsStart = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->ButtonClick();
}

void LevelSpecialItem::WatchAdsPlayNow() {
  ShowRewardedVideoFor(*this, "UnlockSpecialLevel", [this] { OnLevelUnlocked(); });
  // Named from the special level started last, as the request is made.
  LogSelectorEvent("special_level_play_selector_");
}

void LevelSpecialItem::OnLevelUnlocked() {
  OnPlay();
  LogSelectorEvent("special_level_rewarded_selector_");
}

}  // namespace game
