#pragma once
// The press animation the game's buttons and toggles share: while the finger
// is down the picture sinks 5 units, shrinks by 2 % and darkens; when it comes
// up the picture goes back to its rest. Each step takes 0.1 s of unscaled
// time, so it also plays while the game is paused. A new step first ends the
// running one (its tweens jump to their ends).
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace game {

struct PressAnimation {
  static constexpr float Duration = 0.1f;
  static constexpr float Depth = 5;
  static constexpr float Shrink = 0.98f;

  // Sinks, shrinks to restScale × Shrink and tints the picture `pressed`, from
  // where it stands; returns that height, its resting height.
  static float Down(engine::Image& image, engine::TweenHandle& colourTween, engine::Vec3 restScale,
                    engine::Color pressed);
  // Back to the resting height, scale and colour.
  static void Up(engine::Image& image, engine::TweenHandle& colourTween, float restY, engine::Vec3 restScale,
                 engine::Color rest);

 private:
  static void Cancel(engine::Image& image, engine::TweenHandle& colourTween);
  static void TweenTo(engine::Image& image, engine::TweenHandle& colourTween, float y, engine::Vec3 scale,
                      engine::Color colour);
};

}  // namespace game
