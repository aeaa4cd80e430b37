#pragma once
// The remove-ads offer: shows the product's price, starts the purchase or its
// restore, and switches the game to ad-free when either succeeds.
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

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
  // The purchase or the restore succeeded.
  void OnComplete();

 private:
  bool isAlreadyShown = false;
  std::function<void()> onHidden;
};

}  // namespace game
