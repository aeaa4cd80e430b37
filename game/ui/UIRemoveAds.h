#pragma once
// The remove-ads offer: shows the product's price, starts the purchase or its
// restore, and shows the game ad-free when either succeeds. The success action
// it hands the purchase controller outlives the popup: a purchase answered
// after a scene reload still reaches the screens then live.
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Collaborator.h"

namespace game {

class DataController;
class GameUIController;
class GlobalController;
class IAPController;

class UIRemoveAds : public engine::Component {
  RUBOUT_COMPONENT(UIRemoveAds)

 public:
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<engine::SceneObject> content;  // the popup body, scaled in
  // Not set by any of the game's flows; a shown offer may then be shown again.
  bool IsAlreadyShown() const { return isAlreadyShown; }

  void Fields(engine::FieldVisitor& v) override;

  void Show(bool force);
  void Show(std::function<void()> onHidden, bool force);
  void Hide();
  // Bound to the popup's buttons.
  void Purchase();
  void RestorePurchase();
  // The purchase or the restore succeeded (the purchase controller has
  // already set and saved the no-ads flag): the popup closes and every ad
  // place of the live screens goes.
  void OnComplete();
  // The ad places of the live screens go: the remove-ads buttons and the
  // level's native-ad frame. Also run when the popup that asked is gone.
  static void ShowAdsRemoved();

 protected:
  void Start() override;

 private:
  Collaborator<DataController> saveData{*this, "it is offered even when the ads are already removed"};
  Collaborator<GlobalController> globalController{*this, "no banner is shown and nothing is bought or restored"};
  Collaborator<GameUIController> gameUI{*this, "the screens are not told it opens or closes"};
  Collaborator<IAPController> purchases{*this, "no price is shown and a restore does not close it"};
  bool isAlreadyShown = false;
  std::function<void()> onHidden;
};

}  // namespace game
