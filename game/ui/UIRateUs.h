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
#include "game/core/Collaborator.h"

namespace game {

class GameUIController;
class GlobalController;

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

 protected:
  void Start() override;

 private:
  Collaborator<GameUIController> gameUI{*this, "the screens are not told it opens or closes"};
  Collaborator<GlobalController> globalController{*this, "the MREC stays and no store rating is asked for"};
  bool answered = false;  // this showing has been rated
};

}  // namespace game
