/*
 * Opens and closes a popup by animating its content while the backdrop changes at once. Show
 * disables the opening button, tells GameUIController, runs the onShown actions and hides the
 * banner; Hide undoes this in two stages, with the button and banner coming back when the fade has
 * ended. The "yes" action is kept apart from both: OnCallback runs it without closing the popup.
 */
#include "game/ui/PopUp.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/GlobalController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/GameUIController.h"

namespace game {

namespace {

constexpr float ScaleSeconds = 0.1f;
constexpr float FadeInSeconds = 0.05f;
constexpr float FadeOutSeconds = 0.1f;

}  // namespace

void PopUp::Fields(engine::FieldVisitor& v) {
  v.Field("bg", bg);
  v.Field("content", content);
  v.Field("txtContent", txtContent);
  v.Field("callButton", callButton);
  v.Field("yesButton", yesButton);
  v.Field("onShown", onShown.Bindings);
}

void PopUp::Show() {
  if (callButton) callButton->SetEnabled(false);
  if (engine::Image* shade = bg.Get()) {
    shade->GetSceneObject().SetActive(true);
    shade->SetColor({0, 0, 0, ShadeAlpha});
  }
  open = true;
  if (GameUIController* ui = GameUIController::Instance()) ui->NoteOpened(*this);
  engine::CanvasGroup* body = content.Get();
  if (body) {
    SetTouches(*body, true);
    // Starts at 1/1.1, about 0.91 of full size, so the content grows slightly as it fades in.
    body->GetTransform().LocalScale = engine::Vec3::One() * ClosedScale;
  }
  // Runs after the popup is marked open but before its tweens start, so listeners can still fill
  // in the content.
  if (onShown.HasListeners()) onShown.Invoke();
  if (body) {
    // Unscaled time keeps the popup moving while the game's time scale is 0.
    engine::Tween::Scale(body->GetTransform(), engine::Vec3::One(), ScaleSeconds).SetEase(engine::Ease::OutQuad).SetUnscaled();
    engine::Tween::Fade(*body, 1, FadeInSeconds).SetUnscaled();
  }
  if (GlobalController* global = GlobalController::Instance()) global->HideBanner();
}

void PopUp::Hide() {
  open = false;
  if (GameUIController* ui = GameUIController::Instance()) ui->NoteClosed(*this);
  engine::CanvasGroup* body = content.Get();
  if (body) {
    engine::Tween::Scale(body->GetTransform(), engine::Vec3::One() * ClosedScale, ScaleSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled();
    // Touches go off at once, so the buttons cannot be pressed during the fade out.
    SetTouches(*body, false);
  }
  // The backdrop turns clear now, but its object stays active until finish runs.
  if (bg) bg->SetColor(engine::Color::Clear());
  // The popup may be destroyed during the fade, so finish tests this Ref before touching members.
  engine::Ref<PopUp> self = this;
  auto finish = [self] {
    if (!self) return;
    if (self->bg) self->bg->GetSceneObject().SetActive(false);
    if (self->callButton) self->callButton->SetEnabled(true);
    if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
  };
  // Without content there is no fade to wait for, so the closing steps run immediately.
  if (body)
    engine::Tween::Fade(*body, 0, FadeOutSeconds).SetUnscaled().OnComplete(finish);
  else
    finish();
}

void PopUp::SetContent(const std::string& text) {
  if (txtContent) txtContent->SetText(text);
}

void PopUp::OnCallback() {
  if (!onYesCallback) return;
  // Moved out and cleared before the call, so the action may set a new callback without losing it,
  // and a nested call cannot run the old one again.
  std::function<void()> callback = std::move(onYesCallback);
  onYesCallback = nullptr;
  callback();
}

}  // namespace game
