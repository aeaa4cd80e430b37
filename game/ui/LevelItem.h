#pragma once
// One cell of the level selector: the level's picture, "Lv." and its number,
// and a mark for the current, a completed or a locked level. Current and
// completed levels start with a tap; a locked one opens early by a rewarded
// video, which also moves the player's progress to it.
#include "engine/assets/ComponentRegistry.h"
#include "game/ui/LevelCell.h"

namespace game {

class LevelItem : public LevelCell {
  RUBOUT_COMPONENT(LevelItem)
 public:
  void SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture);
  void Refresh() override { SetUp(level, sprite); }

  // Bound to the watch-video button of a locked cell.
  void WatchAdsPlayNow();
  // The video's reward: progress moves to this level, which then starts.
  void OnLevelUnlocked();

 protected:
  void StartLevel(StageController& stage) const override;
};

}  // namespace game
