#pragma once
// The tweening calls game code makes. Each tween is bound to a scene object
// (the transform's, or the tintable component's) and dies with it; each one
// starts from the value its target has when it starts running, after its
// delay, and eases OutQuad unless told otherwise:
//
//   Tween::Fade(cover, 1, 0.2f).OnComplete([this] { ... });
//   Tween::LocalMoveY(avatar, pressedY - 5, 0.1f).SetUnscaled();
//   Tween::DelayedCall(delayTime, [this] { RunAnim(); });
//
// Timing and pooling: TweenManager.h.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SceneObject;

namespace Tween {

// World position.
TweenHandle Move(Transform& transform, Vec3 to, float duration);
// Local position, all axes or the height alone.
TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
TweenHandle LocalMoveY(Transform& transform, float to, float duration);
// Local scale.
TweenHandle Scale(Transform& transform, Vec3 to, float duration);
// Euler angles in degrees, world or local; each axis turns the short way round.
TweenHandle Rotate(Transform& transform, Vec3 to, float duration);
TweenHandle LocalRotate(Transform& transform, Vec3 to, float duration);

// The colour, or only the alpha, of a tintable component. A tintable that is
// not a component is refused with an error (the handle is inactive).
TweenHandle Color(Tintable& tintable, engine::Color to, float duration);
TweenHandle Fade(Tintable& tintable, float alpha, float duration);

// A plain value from `from` to `to`, written through `setter` every step.
TweenHandle Value(SceneObject& target, float from, float to, float duration, std::function<void(float)> setter);
TweenHandle Value(SceneObject& target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
TweenHandle Value(SceneObject& target, engine::Color from, engine::Color to, float duration,
                  std::function<void(engine::Color)> setter);

// Calls `action` after `seconds`; bound to `target` when one is given. Its
// action is its completion, so Kill(complete = true) runs it at once.
TweenHandle DelayedCall(float seconds, std::function<void()> action, SceneObject* target = nullptr);

// Each returns how many tweens it stopped. With `complete` every one jumps to
// its end value and runs its completion first.
int Kill(SceneObject& target, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const SceneObject& target);

// Sizes the current world's pool (the game asks for 2000 at start-up).
void SetCapacity(int capacity);

}  // namespace Tween
}  // namespace engine
