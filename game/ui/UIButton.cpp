/*
 * Swaps a button's picture between its resting and its pressed look and plays the click. Start
 * records the resting sprite, colour, height and scale, then hooks both animations to the base
 * widget's finger events. The two animations share tweenColor and pressedY, so a release continues
 * from what the press left there.
 */
#include "game/ui/UIButton.h"

#include "game/audio/SoundController.h"
#include "game/ui/PressAnimation.h"

namespace game {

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
  // Has to follow the capture of spriteNormal; before it, the fallback would be an unset sprite.
  if (!spritePressed) spritePressed = spriteNormal;
  onFingerDown.AddListener([this] { OnFingerDown(); }, this);
  onFingerUp.AddListener([this] { OnFingerUp(); }, this);
}

void UIButton::OnFingerDown() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  image->Sprite = spritePressed;
  // The value Down returns replaces the height read in Start and is handed to Up on release.
  pressedY = PressAnimation::Down(*image, tweenColor, startScale, pressedColor());
  PlayClick();
}

void UIButton::OnFingerUp() {
  engine::Image* image = avatar.Get();
  if (!image) return;
  image->Sprite = spriteNormal;
  PressAnimation::Up(*image, tweenColor, pressedY, startScale, StartColor);
}

void UIButton::PlayClick() const {
  SoundController* sound = soundPlayer.Get();
  if (!soundOn || !sound) return;
  sound->PlaySingle(sfxPress ? sfxPress.Asset : sound->SfxButton.Asset, 1, false, 1);
}

}  // namespace game
