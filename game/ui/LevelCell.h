#pragma once
// What a cell of the level selector and one of the special selector share: the
// level's picture and label, the current, check and lock marks, the tap button
// that plays the level, and what the state dump reads of them. LevelItem and
// LevelSpecialItem work out which marks a level shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SelectorScreen.h"
#include "game/ui/UIButton.h"

namespace game {

class StageController;

class LevelCell : public engine::Component {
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

  // Re-applies the cell's state (progress may have changed).
  virtual void Refresh() = 0;
  // Bound to the cell's tap button: plays this cell's level.
  void OnPlay();
  // The selector whose grid holds the cell, set as the grid is built: the
  // cell works with the controllers it has found.
  void BelongTo(SelectorScreen& owner) { selector = owner; }

  // What the cell shows, for the state dump.
  bool IsCurrent() const { return Shown(currentMark); }
  bool IsChecked() const { return Shown(checkMark); }
  bool IsLocked() const { return Shown(lockMark); }
  bool IsPlayable() const { return buttonScript && buttonScript->Enabled(); }

 protected:
  // Keeps the level and its picture, and shows the picture.
  void SetLevel(int levelNumber, const engine::AssetRef<engine::Sprite>& picture);
  // Loads this cell's level behind the fade cover.
  virtual void StartLevel(StageController& stage) const = 0;

  static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveSelf(); }
  // A test build shows every cell as played and playable.
  bool IsTestBuild() const;
  // One of its selector's collaborators; null without a selector.
  template <class T>
  T* FromSelector(Collaborator<T> SelectorScreen::*collaborator) const {
    return selector ? (selector.Get()->*collaborator).Get() : nullptr;
  }

 private:
  engine::Ref<SelectorScreen> selector;
};

}  // namespace game
