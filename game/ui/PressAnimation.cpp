/*
 * Moves, scales and tints an image on press and brings it back on release. Down returns the height
 * it started from, which the caller must keep and pass to Up along with the rest scale and colour.
 */
#include "game/ui/PressAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

float PressAnimation::Down(engine::Image& image, engine::TweenHandle& colourTween, engine::Vec3 restScale,
                           engine::Color pressed) {
  // Running tweens are ended before the height is read, since that height becomes the one Up
  // returns to.
  Cancel(image, colourTween);
  const float restY = image.GetTransform().LocalPosition.Y;
  TweenTo(image, colourTween, restY - Depth, restScale * Shrink, pressed);
  return restY;
}

void PressAnimation::Up(engine::Image& image, engine::TweenHandle& colourTween, float restY, engine::Vec3 restScale,
                        engine::Color rest) {
  Cancel(image, colourTween);
  TweenTo(image, colourTween, restY, restScale, rest);
}

void PressAnimation::Cancel(engine::Image& image, engine::TweenHandle& colourTween) {
  // The colour tween is ended through its own handle, the move and scale through the scene object.
  colourTween.Kill(true);
  engine::Tween::Kill(image.GetSceneObject(), true);
}

void PressAnimation::TweenTo(engine::Image& image, engine::TweenHandle& colourTween, float y, engine::Vec3 scale,
                             engine::Color colour) {
  engine::Transform& t = image.GetTransform();
  // The new handle replaces the old one, so Cancel must have dealt with the earlier tween first.
  colourTween = engine::Tween::Color(image, colour, Duration).SetUnscaled();
  engine::Tween::LocalMoveY(t, y, Duration).SetUnscaled();
  engine::Tween::Scale(t, scale, Duration).SetUnscaled();
}

}  // namespace game
