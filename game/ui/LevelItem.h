#pragma once
// One cell of the level selector: the level's picture, "Lv." and its number,
// and a mark for the current, a completed or a locked level. Current and
// completed levels start with a tap; a locked one opens early by a rewarded
// video, which also moves the player's progress to it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButton.h"

namespace game {

class LevelItem : public engine::Component {
  RUBOUT_COMPONENT(LevelItem)
 public:
  engine::Ref<engine::SceneObject> currentMark;
  engine::Ref<engine::SceneObject> checkMark;
  engine::Ref<engine::SceneObject> lockMark;
  engine::Ref<UIButton> buttonScript;  // the cell's tap
  int level = 0;                       // from 1
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> txtLevel;
  engine::AssetRef<engine::Sprite> sprite;  // given at set-up

  void Fields(engine::FieldVisitor& v) override;

  void SetUp(int levelNumber, const engine::AssetRef<engine::Sprite>& picture);
  void Refresh() { SetUp(level, sprite); }

  // Bound to the cell's tap button.
  void OnPlay();
  // Bound to the watch-video button of a locked cell.
  void WatchAdsPlayNow();
  // The video's reward: progress moves to this level, which then starts.
  void OnLevelUnlocked();

  // What the cell shows, for the state dump.
  bool IsCurrent() const { return Shown(currentMark); }
  bool IsChecked() const { return Shown(checkMark); }
  bool IsLocked() const { return Shown(lockMark); }
  bool IsPlayable() const { return buttonScript && buttonScript->Enabled(); }

 private:
  static bool Shown(const engine::Ref<engine::SceneObject>& mark) { return mark && mark->ActiveSelf(); }
};

}  // namespace game
