#pragma once
// The rate-us popup with five star buttons. It can be answered once per
// installation: a closing sets GameState::IsRated and stores "RateUs".
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class UIRateUs : public engine::Component {
  RUBOUT_COMPONENT(UIRateUs)
 public:
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<engine::SceneObject> content;  // the popup body, scaled in
  engine::Ref<engine::Text> txtSay;
  std::vector<engine::Ref<engine::SceneObject>> stars;
  // Set by GameUIController::ShowRateUs.
  std::function<void()> OnClose;         // after a low rating
  std::function<void()> OnRatePositive;  // after a high rating

  void Fields(engine::FieldVisitor& v) override;

  void Show();
  // Bound to the star buttons, ratings 1 to 5; the first rating of a showing
  // closes the popup and any later one is ignored.
  void OnStarChosen(int rate);
  void Close(bool positive);

 private:
  bool answered = false;  // this showing has been rated
};

}  // namespace game
