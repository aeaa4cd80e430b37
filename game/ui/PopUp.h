#pragma once
// A generic modal popup: a dimmed backdrop, a message and a "yes" button whose
// action runs once per SetCallback. Concrete popups are authored on it; the
// button that opened it stays disabled while it is open.
#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ButtonActions.h"
#include "game/core/Collaborator.h"
#include "game/ui/UIButton.h"

namespace game {

class GameUIController;
class GlobalController;

class PopUp : public engine::Component {
  RUBOUT_COMPONENT(PopUp)
 public:
  static constexpr float ShadeAlpha = 0.8f;
  static constexpr float ClosedScale = 1 / 1.1f;

  engine::Ref<engine::Image> bg;  // the full-screen backdrop
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<UIButton> callButton;  // may be absent
  engine::Ref<UIButton> yesButton;   // bound in the scene to OnCallback
  ActionEvent onShown;

  void Fields(engine::FieldVisitor& v) override;

  virtual void Show();
  virtual void Hide();
  void SetContent(const std::string& text);
  void SetCallback(std::function<void()> callback) { onYesCallback = std::move(callback); }
  // Runs the "yes" action once, then forgets it.
  void OnCallback();
  bool IsOpen() const { return open; }

 protected:
  void Start() override;

 private:
  Collaborator<GameUIController> gameUI{*this, "the screens are not told it opens or closes"};
  Collaborator<GlobalController> globalController{*this, "the banner is not hidden while it is open"};
  std::function<void()> onYesCallback;
  bool open = false;
};

}  // namespace game
