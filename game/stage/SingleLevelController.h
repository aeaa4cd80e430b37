#pragma once
// The root component of every level template. The stage flow calls SetUp once
// the live copy exists and StartLevel one frame later. Templates may carry a
// component derived from it that overrides the virtual steps.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/services/NativeAdsObject.h"

namespace game {

class NativeAds;
class SkinPainter;
class StageView;

struct ShopItemData;

class SingleLevelController : public Singleton<SingleLevelController> {
  RUBOUT_COMPONENT(SingleLevelController)

 public:
  // The most recently created level root; null once it is gone.

  // The paintable character skins of this level, handed to the skin painter.
  std::vector<engine::Ref<engine::Component>> listSkins;
  // Completion effect: an object that plays when it is activated.
  engine::Ref<engine::SceneObject> eComplete;
  // The level's in-picture native-ad frame; may be absent.
  engine::Ref<NativeAdsObject> nao;
  // Which side of the HUD the special-level button takes in this level.
  bool willChangeSideButtonSpecialLevel = false;
  // Authored: the coins a win of this level pays when its result shows, five
  // times as many after the bonus video.
  int coinReward = 0;
  // The level's hint object; may be absent.
  engine::Ref<engine::SceneObject> hint;
  // Authored: the one line under the level's number in the HUD that says what
  // to do ("Help her get dry!"), without giving the answer away.
  std::string task;

  void Fields(engine::FieldVisitor& v) override;

  virtual void SetUp();
  virtual void StartLevel();
  virtual void ResetLevel() {}
  virtual void ShowSingleFinishEffects();
  virtual void RefreshCharacterSkins() {}
  virtual void SetCharacterSkin(const ShopItemData&) {}

  // Hides the native-ad frame (ads were removed).
  void DisableNativeObject();
  // Shows or hides the hint object, and enables its Hint component to match.
  void Hint(bool show);

 private:
  Collaborator<SkinPainter> painter{*this, "its skins are not handed to a painter"};
  Collaborator<StageView> screens{*this, "the side button is not changed"};
  Collaborator<NativeAds> ads{*this, "its native-ad frame stays empty"};
};

}  // namespace game
