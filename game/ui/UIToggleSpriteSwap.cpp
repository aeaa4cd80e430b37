/*
 * Keeps one image in step with an on/off flag and animates it while a finger is down. Start finds
 * the image, records its resting scale and colour, applies the initial flag and hooks up the
 * finger handlers, which work from those records. A tap updates the flag and sprite before the
 * event goes out, so listeners already see the new state.
 */
#include "game/ui/UIToggleSpriteSwap.h"

#include "game/ui/PressAnimation.h"

namespace game {

namespace {
// The pressed toggle keeps this share of its resting red, green and blue.
constexpr float PressedShade = 0.8f;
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
  if (engine::Image* image = avatar.Get()) {
    startScale = image->GetTransform().LocalScale;
    startColor = image->GetColor();
  }
  SetIsOn(isOn);
  onFingerDown.AddListener([this] { OnFingerDown(); }, this);
  onFingerUp.AddListener([this] { OnFingerUp(); }, this);
}

void UIToggleSpriteSwap::OnPointerClick(const engine::PointerEvent& e) {
  UIBaseInteractive::OnPointerClick(e);
  SetIsOn(!isOn);
  OnValueChange.Invoke(isOn);
}

void UIToggleSpriteSwap::OnFingerDown() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  // Shades the recorded colour, not the current one, so repeated presses do not darken further: a
  // red of 0.5 gives 0.4 each time.
  const engine::Color pressed{startColor.R * PressedShade, startColor.G * PressedShade, startColor.B * PressedShade,
                              startColor.A};
  // Down's result is kept because Up needs it to undo the press.
  pressedY = PressAnimation::Down(*image, tweenColor, startScale, pressed);
}

void UIToggleSpriteSwap::OnFingerUp() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  PressAnimation::Up(*image, tweenColor, pressedY, startScale, startColor);
}

}  // namespace game
