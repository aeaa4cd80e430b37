/*
 * Opens and closes a modal panel and keeps its surroundings in step: the opening button, the
 * backdrop, the banner and the screen controller. Show changes them all at once, whereas Hide
 * splits the work, reporting the close immediately and leaving the button, backdrop object and
 * banner until the fade has ended. The yes action is separate and closes nothing by itself.
 */
#include "game/ui/PopUp.h"

#include "game/core/GlobalController.h"
#include "game/ui/GameUIController.h"
#include "game/ui/PanelPop.h"

namespace game {

namespace {

// The body shrinks as it fades out too, and neither waits for the game's time scale.
constexpr PanelPop Pop{.PopFrom = PopUp::ClosedScale,
                       .PopSeconds = 0.1f,
                       .FadeInSeconds = 0.05f,
                       .FadeOutSeconds = 0.1f,
                       .ShrinksOnClose = true,
                       .Unscaled = true};

engine::SceneObject* ObjectOf(engine::CanvasGroup* group) { return group ? &group->GetSceneObject() : nullptr; }

}  // namespace

void PopUp::Fields(engine::FieldVisitor& v) {
  v.Field("bg", bg);
  v.Field("content", content);
  v.Field("txtContent", txtContent);
  v.Field("callButton", callButton);
  v.Field("yesButton", yesButton);
  v.Field("onShown", onShown.Bindings);
}

void PopUp::Start() {
  gameUI.Resolve();
  globalController.Resolve();
}

void PopUp::Show() {
  if (callButton) callButton->SetEnabled(false);
  if (engine::Image* shade = bg.Get()) {
    shade->GetSceneObject().SetActive(true);
    shade->SetColor({0, 0, 0, ShadeAlpha});
  }
  open = true;
  if (GameUIController* ui = gameUI.Get()) ui->NoteOpened(*this);
  // The content grows from 1 / 1.1, about 0.91, to full size in 0.1 s, and has faded in after 0.05
  // s.
  Pop.In(content.Get(), ObjectOf(content.Get()));
  if (onShown.HasListeners()) onShown.Invoke();
  if (GlobalController* global = globalController.Get()) global->HideBanner();
}

void PopUp::Hide() {
  open = false;
  if (GameUIController* ui = gameUI.Get()) ui->NoteClosed(*this);
  // The shade clears at once, but its object stays active until the content has faded.
  if (bg) bg->SetColor(engine::Color::Clear());
  // The closing steps run about 0.1 s later, so they go through a reference that is checked first
  // instead of a bare `this`.
  engine::Ref<PopUp> self = this;
  auto finish = [self] {
    if (!self) return;
    if (self->bg) self->bg->GetSceneObject().SetActive(false);
    if (self->callButton) self->callButton->SetEnabled(true);
    if (GlobalController* global = self->globalController.Get()) global->ShowBanner();
  };
  Pop.Out(content.Get(), ObjectOf(content.Get()), GetSceneObject(), finish);
}

void PopUp::SetContent(const std::string& text) {
  if (txtContent) txtContent->SetText(text);
}

void PopUp::OnCallback() {
  if (!onYesCallback) return;
  // Moved out and cleared before the call, so the action can set a new callback without it being
  // wiped afterwards, and a repeated press finds nothing to run.
  std::function<void()> callback = std::move(onYesCallback);
  onYesCallback = nullptr;
  callback();
}

}  // namespace game
