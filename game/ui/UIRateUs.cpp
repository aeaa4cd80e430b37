#include "game/ui/UIRateUs.h"

#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "game/core/GlobalController.h"
#include "game/ui/CanvasGroups.h"
#include "game/core/GameState.h"
#include "game/ui/GameUIController.h"

namespace game {

namespace {
constexpr float PopDuration = 0.2f;
constexpr float PopFrom = 0.6f;
constexpr float CloseDelay = 0.2f;
constexpr int PositiveRating = 4;
}  // namespace

void UIRateUs::Fields(engine::FieldVisitor& v) {
  v.Field("canvas", canvas);
  v.Field("content", content);
  v.Field("txtSay", txtSay);
  v.Field("stars", stars);
}

void UIRateUs::Show() {
  if (GameState::Current().IsRated) return;
  answered = false;
  if (GameUIController* ui = GameUIController::Instance()) ui->NoteOpened(*this);
  // The result screen's MREC would cover the stars.
  if (GlobalController* global = GlobalController::Instance()) global->HideMREC();
  if (engine::SceneObject* body = content.Get()) {
    body->GetTransform().LocalScale = engine::Vec3::One() * PopFrom;
    engine::Tween::Scale(body->GetTransform(), engine::Vec3::One(), PopDuration);
  }
  if (engine::CanvasGroup* group = canvas.Get()) {
    engine::Ref<engine::CanvasGroup> weak = group;
    engine::Tween::Fade(*group, 1, PopDuration).OnComplete([weak] {
      if (weak) SetTouches(*weak, true);
    });
  }
}

void UIRateUs::OnStarChosen(int rate) {
  if (answered) return;
  answered = true;
  if (rate >= PositiveRating) {
    Close(true);
    if (GlobalController* global = GlobalController::Instance()) global->RateGame();
  } else {
    if (txtSay) txtSay->SetText("Thank you for your rating!");
    if (canvas) SetTouches(*canvas, false);
    Close(false);
  }
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::SceneObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < rate);
}

void UIRateUs::Close(bool positive) {
  GameState::Current().IsRated = true;
  if (GameUIController* ui = GameUIController::Instance()) ui->NoteClosed(*this);
  if (engine::StoredSettings* settings = engine::StoredSettings::Find()) {
    settings->SetInt("RateUs", 1);
    settings->Flush();
  }
  engine::Ref<UIRateUs> self = this;
  auto finish = [self, positive] {
    if (!self) return;
    self->GetSceneObject().SetActive(false);
    const std::function<void()> action = positive ? self->OnRatePositive : self->OnClose;
    if (action) action();
  };
  if (engine::CanvasGroup* group = canvas.Get()) {
    engine::Tween::Fade(*group, 0, PopDuration).SetDelay(CloseDelay).OnComplete(finish);
  } else {
    engine::Tween::DelayedCall(CloseDelay + PopDuration, finish, &GetSceneObject());
  }
}

}  // namespace game
