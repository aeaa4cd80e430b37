/*
 * Shows a special level as locked behind a main level, open by video or replayable, from two saved
 * facts: whether it was played and how far the main levels have got. SetUp keeps its inputs so
 * that Refresh can repeat it. The tap and the video reward both end in OnPlay, which starts the
 * level by its special number.
 */
#include "game/ui/LevelSpecialItem.h"

#include <algorithm>

#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/RewardedVideo.h"
#include "game/services/AnalyticsController.h"
#include "game/services/LevelText.h"
#include "game/stage/StageController.h"

namespace game {

namespace {

// The index goes into both the event's name and its parameter, and is read at the moment of the
// call, so callers must mind whether they log before or after starting a level.
void LogSelectorEvent(AnalyticsController* analytics, const std::string& prefix) {
  const std::string index = LevelText(GameState::Current().CurrentLevelSpecialIndex);
  if (analytics) analytics->LogCustomEvent(prefix + index, "level", index);
}

}  // namespace

void LevelSpecialItem::Fields(engine::FieldVisitor& v) {
  LevelCell::Fields(v);
  v.Field("buttonPlayNow", buttonPlayNow);
  v.Field("txtAlert", txtAlert);
  v.Field("levelUnlock", levelUnlock);
}

void LevelSpecialItem::SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture, int unlockAt) {
  SetLevel(levelNumber, picture);
  levelUnlock = unlockAt;
  if (txtAlert) txtAlert->SetText("Unlock at level " + std::to_string(levelUnlock));

  // A test build returns before save data is read, so neither the play history nor the unlock
  // level counts.
  if (IsTestBuild()) {
    Show(lockMark, false);
    Show(currentMark, false);
    Show(checkMark, true);
    if (buttonScript) buttonScript->SetEnabled(true);
    if (buttonPlayNow) Show(buttonPlayNow->GetSceneObject(), false);
    if (txtAlert) Show(txtAlert->GetSceneObject(), false);
    return;
  }
  const DataController* data = FromSelector(&SelectorScreen::saveData);
  // A named empty list lets the reference below bind to either choice without copying the saved
  // one.
  const std::vector<int> none;
  const std::vector<int>& played = data ? data->Data.ListLevelSpecialPlayed : none;
  // The saved list counts from 0 while cells count from 1, so special level 4 is looked up as 3.
  const bool wasPlayed = std::find(played.begin(), played.end(), level - 1) != played.end();
  const int reached = data ? data->Data.LevelIndex : 0;
  Show(checkMark, wasPlayed);
  Show(lockMark, !wasPlayed);
  // With an unlock level of 6, an unplayed cell shows the alert at main level 5 and the play-now
  // button from 6 on. The tap button stays off until the level has been played.
  if (buttonPlayNow) Show(buttonPlayNow->GetSceneObject(), !wasPlayed && reached >= levelUnlock);
  if (txtAlert) Show(txtAlert->GetSceneObject(), reached < levelUnlock);
  if (buttonScript) buttonScript->SetEnabled(wasPlayed);
}

void LevelSpecialItem::StartLevel(StageController& stage) const { stage.ForceStartLevelSpecial(level); }

void LevelSpecialItem::WatchAdsPlayNow() {
  ShowRewardedVideoFor(FromSelector(&SelectorScreen::globalController), *this, "UnlockSpecialLevel",
                       [this] { OnLevelUnlocked(); });
  // Named from the special level started last, as the request is made.
  LogSelectorEvent(FromSelector(&SelectorScreen::analyticsController), "special_level_play_selector_");
}

void LevelSpecialItem::OnLevelUnlocked() {
  // Play comes first because the event is named from the current special index, which starting a
  // level can change.
  OnPlay();
  LogSelectorEvent(FromSelector(&SelectorScreen::analyticsController), "special_level_rewarded_selector_");
}

}  // namespace game
