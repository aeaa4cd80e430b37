#include "game/ui/UIButton.h"

#include "engine/tween/Tween.h"
#include "game/audio/SoundController.h"

namespace game {

namespace {
constexpr float PressDuration = 0.1f;
constexpr float PressDepth = 5;
constexpr float PressScale = 0.98f;
}  // namespace

void UIButton::Fields(engine::FieldVisitor& v) {
  UIBaseInteractive::Fields(v);
  v.Field("avatar", avatar);
  v.Field("spritePressed", spritePressed);
  v.Field("soundOn", soundOn);
  v.Field("sfxPress", sfxPress);
}

void UIButton::Start() {
  if (!avatar) avatar = GetSceneObject().GetComponent<engine::Image>();
  if (engine::Image* image = avatar.Get()) {
    spriteNormal = image->Sprite;
    StartColor = image->GetColor();
    pressedY = image->GetTransform().LocalPosition.Y;
    startScale = image->GetTransform().LocalScale;
  }
  if (!spritePressed) spritePressed = spriteNormal;
  onFingerDown.AddListener([this] { OnFingerDown(); }, this);
  onFingerUp.AddListener([this] { OnFingerUp(); }, this);
}

void UIButton::CancelTweens() {
  tweenColor.Kill(true);
  if (engine::Image* image = avatar.Get()) engine::Tween::Kill(image->GetSceneObject(), true);
}

void UIButton::OnFingerDown() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  image->Sprite = spritePressed;
  CancelTweens();
  engine::Transform& t = image->GetTransform();
  pressedY = t.LocalPosition.Y;
  tweenColor = engine::Tween::Color(*image, pressedColor(), PressDuration).SetUnscaled();
  engine::Tween::LocalMoveY(t, pressedY - PressDepth, PressDuration).SetUnscaled();
  engine::Tween::Scale(t, startScale * PressScale, PressDuration).SetUnscaled();
  PlayClick();
}

void UIButton::OnFingerUp() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  image->Sprite = spriteNormal;
  CancelTweens();
  engine::Transform& t = image->GetTransform();
  tweenColor = engine::Tween::Color(*image, StartColor, PressDuration).SetUnscaled();
  engine::Tween::LocalMoveY(t, pressedY, PressDuration).SetUnscaled();
  engine::Tween::Scale(t, startScale, PressDuration).SetUnscaled();
}

void UIButton::PlayClick() const {
  SoundController* sound = SoundController::Instance();
  if (!soundOn || !sound) return;
  sound->PlaySingle(sfxPress ? sfxPress.Asset : sound->SfxButton.Asset, 1, false, 1);
}

}  // namespace game
