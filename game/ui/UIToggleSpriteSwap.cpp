#include "game/ui/UIToggleSpriteSwap.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr float PressDuration = 0.1f;
constexpr float PressDepth = 5;
constexpr float PressScale = 0.98f;
constexpr engine::Color PressedColor{0.8f, 0.8f, 0.8f, 1};
}  // namespace

void UIToggleSpriteSwap::Fields(engine::FieldVisitor& v) {
  UIBaseInteractive::Fields(v);
  v.Field("avatar", avatar);
  v.Field("spriteOn", spriteOn);
  v.Field("spriteOff", spriteOff);
  v.Field("isOn", isOn);
  v.Field("OnValueChange", OnValueChange.Bindings);
}

void UIToggleSpriteSwap::SetIsOn(bool value) {
  isOn = value;
  if (engine::Image* image = avatar.Get()) image->Sprite = value ? spriteOn : spriteOff;
}

void UIToggleSpriteSwap::Start() {
  if (!avatar) avatar = GetSceneObject().GetComponent<engine::Image>();
  SetIsOn(isOn);
  onFingerDown.AddListener([this] { OnFingerDown(); }, this);
  onFingerUp.AddListener([this] { OnFingerUp(); }, this);
}

void UIToggleSpriteSwap::OnPointerClick(const engine::PointerEvent& e) {
  UIBaseInteractive::OnPointerClick(e);
  SetIsOn(!isOn);
  OnValueChange.Invoke(isOn);
}

void UIToggleSpriteSwap::CancelTweens() {
  tweenColor.Kill(true);
  if (engine::Image* image = avatar.Get()) engine::Tween::Kill(image->GetSceneObject(), true);
}

void UIToggleSpriteSwap::OnFingerDown() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  CancelTweens();
  engine::Transform& t = image->GetTransform();
  pressedY = t.LocalPosition.Y;
  tweenColor = engine::Tween::Color(*image, PressedColor, PressDuration).SetUnscaled();
  engine::Tween::LocalMoveY(t, pressedY - PressDepth, PressDuration).SetUnscaled();
  engine::Tween::Scale(t, engine::Vec3::One() * PressScale, PressDuration).SetUnscaled();
}

void UIToggleSpriteSwap::OnFingerUp() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  CancelTweens();
  engine::Transform& t = image->GetTransform();
  tweenColor = engine::Tween::Color(*image, engine::Color::White(), PressDuration).SetUnscaled();
  engine::Tween::LocalMoveY(t, pressedY, PressDuration).SetUnscaled();
  engine::Tween::Scale(t, engine::Vec3::One(), PressDuration).SetUnscaled();
}

}  // namespace game
