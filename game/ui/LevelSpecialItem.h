#pragma once
// One cell of the special selector. Special level n is available once the
// player's main level reaches its unlock level (3 n): until then the cell says
// "Unlock at level N"; then an unplayed one opens by a rewarded video, and a
// played one replays with a tap.
#include "engine/assets/ComponentRegistry.h"
#include "game/ui/LevelCell.h"

namespace game {

class LevelSpecialItem : public LevelCell {
  RUBOUT_COMPONENT(LevelSpecialItem)
 public:
  engine::Ref<UIButton> buttonPlayNow;  // watch a video to play
  engine::Ref<engine::Text> txtAlert;   // "Unlock at level N"
  int levelUnlock = 0;                  // the main level from which it is available

  void Fields(engine::FieldVisitor& v) override;

  void SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture, int unlockAt);
  void Refresh() override { SetUp(level, sprite, levelUnlock); }

  // Bound to the play-now button.
  void WatchAdsPlayNow();
  // The video's reward.
  void OnLevelUnlocked();

  // What the cell shows, for the state dump.
  bool PlayNowShown() const { return buttonPlayNow && buttonPlayNow->GetSceneObject().ActiveSelf(); }
  bool AlertShown() const { return txtAlert && txtAlert->GetSceneObject().ActiveSelf(); }

 protected:
  void StartLevel(StageController& stage) const override;
};

}  // namespace game
