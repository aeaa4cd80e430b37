/*
 * Derives a main level's marks from saved progress and starts the level, at once or after a
 * rewarded video. SetUp recomputes everything from its arguments and the save data, which is why
 * Refresh can simply call it again. The reward path writes progress and then joins the ordinary
 * tap path in OnPlay.
 */
#include "game/ui/LevelItem.h"

#include <algorithm>

#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/core/RewardedVideo.h"
#include "game/services/AnalyticsController.h"
#include "game/services/LevelText.h"
#include "game/stage/StageController.h"

namespace game {

void LevelItem::SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture) {
  SetLevel(levelNumber, picture);
  if (txtLevel) txtLevel->SetText("Lv." + std::to_string(level));

  const DataController* data = FromSelector(&SelectorScreen::saveData);
  bool current = false, checked = false;
  if (IsTestBuild()) {
    checked = true;
  } else if (data) {
    const std::vector<int>& done = data->Data.Levels;
    current = level == data->Data.LevelIndex;
    // Current wins over completed, so one mark shows at a time. With LevelIndex 5 and levels 1 to
    // 5 done, level 5 is current, level 3 is checked and level 6 is locked. Without save data
    // every cell is locked.
    checked = !current && std::find(done.begin(), done.end(), level) != done.end();
  }
  const bool locked = !current && !checked;
  Show(currentMark, current);
  Show(checkMark, checked);
  Show(lockMark, locked);
  if (buttonScript) buttonScript->SetEnabled(!locked);
}

void LevelItem::StartLevel(StageController& stage) const { stage.ForceStartLevel(level); }

void LevelItem::WatchAdsPlayNow() {
  ShowRewardedVideoFor(FromSelector(&SelectorScreen::globalController), *this, "UnlockNewLevel",
                       [this] { OnLevelUnlocked(); });
  const std::string number = LevelText(level);
  // Logged after the request call whatever comes of the video; the reward itself is handled in
  // OnLevelUnlocked.
  if (AnalyticsController* analytics = FromSelector(&SelectorScreen::analyticsController))
    analytics->LogCustomEvent("reward_unlock_level_" + number, "level", number);
}

void LevelItem::OnLevelUnlocked() {
  if (DataController* data = FromSelector(&SelectorScreen::saveData)) {
    // Progress is stored before OnPlay, so the unlock is on record before the level starts.
    data->Data.LevelIndex = level;
    data->SaveData();
  }
  OnPlay();
}

}  // namespace game
