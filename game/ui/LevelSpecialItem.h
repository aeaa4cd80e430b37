#pragma once
// One cell of the special selector. Special level n is available once the
// player's main level reaches its unlock level (3 n): until then the cell says
// "Unlock at level N"; then an unplayed one opens by a rewarded video, and a
// played one replays with a tap.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButton.h"

namespace game {

class LevelSpecialItem : public engine::Component {
  RUBOUT_COMPONENT(LevelSpecialItem)
 public:
  engine::Ref<engine::SceneObject> currentMark;
  engine::Ref<engine::SceneObject> checkMark;
  engine::Ref<engine::SceneObject> lockMark;
  engine::Ref<UIButton> buttonScript;   // tap to replay
  engine::Ref<UIButton> buttonPlayNow;  // watch a video to play
  int level = 0;                        // special level number, from 1
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> txtLevel;   // authored; not written here
  engine::Ref<engine::Text> txtAlert;   // "Unlock at level N"
  engine::AssetRef<engine::Sprite> sprite;
  int levelUnlock = 0;                  // the main level from which it is available

  void Fields(engine::FieldVisitor& v) override;

  void SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture, int unlockAt);
  void Refresh() { SetUp(level, sprite, levelUnlock); }

  // Bound to the tap button: plays this special level.
  void OnPlay();
  // Bound to the play-now button.
  void WatchAdsPlayNow();
  // The video's reward.
  void OnLevelUnlocked();

  // What the cell shows, for the state dump.
  bool IsChecked() const { return Shown(checkMark); }
  bool IsLocked() const { return Shown(lockMark); }
  bool IsCurrent() const { return Shown(currentMark); }
  bool PlayNowShown() const { return buttonPlayNow && buttonPlayNow->GetSceneObject().ActiveSelf(); }
  bool AlertShown() const { return txtAlert && txtAlert->GetSceneObject().ActiveSelf(); }
  bool IsPlayable() const { return buttonScript && buttonScript->Enabled(); }

 private:
  static bool Shown(const engine::Ref<engine::SceneObject>& mark) { return mark && mark->ActiveSelf(); }
};

}  // namespace game
