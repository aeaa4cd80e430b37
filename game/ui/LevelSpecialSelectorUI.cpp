/*
 * Builds the special grid, giving each cell an unlock level three higher than the one before, and
 * maps main progress back to a special level for scrolling. Both directions use UnlockStep, so
 * they stay in agreement if it changes.
 */
#include "game/ui/LevelSpecialSelectorUI.h"

#include <algorithm>

#include "game/services/AnalyticsController.h"
#include "game/stage/StageController.h"

namespace game {

void LevelSpecialSelectorUI::SetUp() {
  const StageController* stage = stageFlow.Get();
  // Reset on every build, or a second one would carry on from the last cell's unlock level.
  countLevelUnlock = 0;
  BuildGrid(listLevels, stage ? stage->SpecialLevelLimit() : 0, "Special_",
            [this](LevelSpecialItem& item, int index, const engine::AssetRef<engine::Sprite>& picture) {
              // Relies on cells being built in order: indexes 0, 1 and 2 get 3, 6 and 9.
              countLevelUnlock += UnlockStep;
              item.SetUp(index + 1, picture, countLevelUnlock);
            });
}

void LevelSpecialSelectorUI::Refresh() { RefreshAll(listLevels); }

int LevelSpecialSelectorUI::CurrentLevel(const GameData& data) const {
  // Main level 10 gives 10 / 3 = 3, and level 2 gives 0, raised to 1. The inner max keeps the
  // upper bound at 1 or more when there are no levels, as clamp requires.
  return std::clamp(data.LevelIndex / UnlockStep, 1, std::max(LevelCount(), 1));
}

int LevelSpecialSelectorUI::LevelCount() const {
  const StageController* stage = stageFlow.Get();
  return stage ? stage->SpecialLevelLimit() : 0;
}

void LevelSpecialSelectorUI::OnShown() {
  if (AnalyticsController* analytics = analyticsController.Get())
    analytics->LogCustomEvent("special_level_selector_show", "user_interact", "");
}

void LevelSpecialSelectorUI::GetBackToGameScene() {
  Hide();
  if (StageController* stage = stageFlow.Get()) stage->StartGame();
}

}  // namespace game
