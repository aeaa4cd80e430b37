#pragma once
// A button that animates its picture while pressed (darker, 5 units lower, 2 %
// smaller, optionally a pressed sprite) and plays a click sound when the
// finger goes down. The animation runs on unscaled time, so it also plays
// while the game is paused.
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/core/Collaborator.h"
#include "game/ui/UIBaseInteractive.h"

namespace game {

class SoundController;

class UIButton : public UIBaseInteractive {
  RUBOUT_COMPONENT(UIButton)
 public:
  engine::Ref<engine::Image> avatar;               // none: the image on this object
  engine::AssetRef<engine::Sprite> spritePressed;  // none: the normal sprite
  bool soundOn = true;
  engine::AssetRef<engine::AudioClip> sfxPress;  // none: the sound controller's button sound
  engine::AssetRef<engine::Sprite> spriteNormal;
  float pressedY = 0;
  engine::Vec3 startScale = engine::Vec3::One();
  engine::Color StartColor = engine::Color::White();

  void Fields(engine::FieldVisitor& v) override;

  // StartColor with red, green and blue halved.
  engine::Color pressedColor() const {
    return {StartColor.R * 0.5f, StartColor.G * 0.5f, StartColor.B * 0.5f, StartColor.A};
  }

  // The press animations, registered on the finger events when the button starts.
  void OnFingerDown();
  void OnFingerUp();

 protected:
  void Start() override;

 private:
  void PlayClick() const;
  engine::TweenHandle tweenColor;  // the running colour tween

  Collaborator<SoundController> soundPlayer{*this, "its press is silent"};
};

}  // namespace game
