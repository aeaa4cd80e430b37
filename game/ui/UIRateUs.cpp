/*
 * Shows the rating popup until a rating is stored, then routes the answer by its height.
 * OnStarChosen takes the first star tapped and calls Close, which records the rating, tells the
 * screens and fades the popup out. The matching callback runs after the fade, when the object is
 * already inactive.
 */
#include "game/ui/UIRateUs.h"

#include "engine/storage/StoredSettings.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/GameUIController.h"
#include "game/ui/PanelPop.h"

namespace game {

namespace {
constexpr float CloseDelay = 0.2f;  // a rating shows for a moment before the popup goes
// Ratings of 4 and 5 go on to RateGame; 1 to 3 get a thank-you text instead.
constexpr int PositiveRating = 4;
}  // namespace

void UIRateUs::Fields(engine::FieldVisitor& v) {
  v.Field("canvas", canvas);
  v.Field("content", content);
  v.Field("txtSay", txtSay);
  v.Field("stars", stars);
}

void UIRateUs::Start() {
  gameUI.Resolve();
  globalController.Resolve();
}

void UIRateUs::Show() {
  // Returns without opening anything, so neither OnClose nor OnRatePositive runs for a player who
  // has rated.
  if (GameState::Current().IsRated) return;
  answered = false;
  if (GameUIController* ui = gameUI.Get()) ui->NoteOpened(*this);
  // The result screen's MREC would cover the stars.
  if (GlobalController* global = globalController.Get()) global->HideMREC();
  ResultPopup.In(canvas.Get(), content.Get());
}

void UIRateUs::OnStarChosen(int rate) {
  if (answered) return;
  answered = true;
  if (rate >= PositiveRating) {
    Close(true);
    if (GlobalController* global = globalController.Get()) global->RateGame();
  } else {
    if (txtSay) txtSay->SetText("Thank you for your rating!");
    if (canvas) SetTouches(*canvas, false);
    Close(false);
  }
  // Star i shows when i is below the rating: a 3 leaves indices 0, 1 and 2 on and turns 3 and 4
  // off.
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::SceneObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < rate);
}

void UIRateUs::Close(bool positive) {
  // Both outcomes count as rated, a low rating too.
  GameState::Current().IsRated = true;
  if (GameUIController* ui = gameUI.Get()) ui->NoteClosed(*this);
  if (engine::StoredSettings* settings = engine::StoredSettings::Find()) {
    settings->SetInt("RateUs", 1);
    settings->Flush();
  }
  engine::Ref<UIRateUs> self = this;
  auto finish = [self, positive] {
    if (!self) return;
    self->GetSceneObject().SetActive(false);
    // Runs a copy, so an action that replaces the popup's callbacks does not destroy the function
    // being executed.
    const std::function<void()> action = positive ? self->OnRatePositive : self->OnClose;
    if (action) action();
  };
  ResultPopup.Out(canvas.Get(), content.Get(), GetSceneObject(), finish, CloseDelay);
}

}  // namespace game
