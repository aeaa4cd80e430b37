#pragma once
// An on/off toggle that shows one of two sprites and reports its new value
// when tapped. Setting IsOn from code changes only the sprite, never the event.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/ui/UIBaseInteractive.h"

namespace game {

class UIToggleSpriteSwap : public UIBaseInteractive {
  RUBOUT_COMPONENT(UIToggleSpriteSwap)
 public:
  engine::Ref<engine::Image> avatar;  // none: the image on this object
  engine::AssetRef<engine::Sprite> spriteOn;
  engine::AssetRef<engine::Sprite> spriteOff;
  bool isOn = true;
  float pressedY = 0;
  BoolEvent OnValueChange;  // the new value, after a tap

  void Fields(engine::FieldVisitor& v) override;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  // Flips the state without an event.
  void Toggle() { SetIsOn(!isOn); }

  // A tap: the base press handling, then the flip and its event (even when a drag suppressed the press).
  void OnPointerClick(const engine::PointerEvent& e) override;

  // The press animations, registered on the finger events when the toggle starts.
  void OnFingerDown();
  void OnFingerUp();

 protected:
  void Start() override;

 private:
  // The avatar's resting scale and colour, taken when the toggle starts
  // (authored as 1 and white on the game's toggles).
  engine::Vec3 startScale = engine::Vec3::One();
  engine::Color startColor = engine::Color::White();
  engine::TweenHandle tweenColor;  // the running colour tween
};

}  // namespace game
