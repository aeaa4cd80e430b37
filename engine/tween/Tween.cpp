/*
 * Turns each tweening call into one filled-in slot of a world's TweenManager, which does the
 * stepping later. The public functions pack their end value into the four floats of a TweenValue
 * and pass it to a helper for transforms, tintables or plain values; the helper takes a slot from
 * Make, fills it and returns a weak handle. Calls that create something go through
 * TweenManager::Of, which adds the manager on first use, while the kill and query calls use
 * FindSystem and report nothing when there is no manager yet.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tween {
namespace {

constexpr uint8_t AllAxes = 0b111;

TweenValue ValueOf(float f) { return {{f, 0, 0, 0}}; }
TweenValue ValueOf(Vec3 v) { return {{v.X, v.Y, v.Z, 0}}; }
TweenValue ValueOf(engine::Color c) { return {{c.R, c.G, c.B, c.A}}; }

// Leaves From unset, because the manager reads the start value from the transform once the delay
// is over. The tween goes to the world that owns the transform's object, which need not be the
// current one.
TweenHandle TransformTween(TweenKind kind, Transform& transform, TweenValue to, float duration,
                           uint8_t axes = AllAxes) {
  SceneObject& target = transform.Owner();
  TweenManager& manager = TweenManager::Of(target.GetWorld());
  TweenSlot& s = manager.Make(kind, &target, duration);
  s.To = to;
  s.Axes = axes;
  return manager.HandleOf(s);
}

// A move of one axis (0 = x, 1 = y, 2 = z).
TweenHandle AxisMove(TweenKind kind, Transform& transform, int axis, float to, float duration) {
  // For LocalMoveY to 5, axis is 1, so V becomes {0, 5, 0, 0} and the mask 1 << 1 = 0b010. The
  // zeros left for x and z are not targets; the mask keeps those axes out of the move.
  TweenValue value;
  value.V[axis] = to;
  return TransformTween(kind, transform, value, duration, static_cast<uint8_t>(1 << axis));
}

TweenHandle TintTween(TweenKind kind, Tintable& tintable, TweenValue to, float duration) {
  // Tintable is not derived from Component, so this casts across to the other base of the same
  // object, and gives null when there is none.
  auto* component = dynamic_cast<Component*>(&tintable);
  if (!component) {
    Log::Error("colour tween refused: the tinted thing is not a component of a scene object");
    return {};
  }
  SceneObject& target = component->GetSceneObject();
  TweenManager& manager = TweenManager::Of(target.GetWorld());
  TweenSlot& s = manager.Make(kind, &target, duration);
  s.To = to;
  s.Tint = &tintable;
  // Tint is a raw pointer and cannot tell when its component is destroyed; this Ref to the same
  // object can.
  s.TintComponent = Ref<Component>(*component);
  return manager.HandleOf(s);
}

TweenHandle ValueTween(SceneObject& target, TweenValue from, TweenValue to, float duration,
                       std::function<void(const TweenValue&)> setter) {
  TweenManager& manager = TweenManager::Of(target.GetWorld());
  TweenSlot& s = manager.Make(TweenKind::Value, &target, duration);
  // A plain value has no property to read a start from, so the caller supplies it here.
  s.From = from;
  s.To = to;
  s.Setter = std::move(setter);
  return manager.HandleOf(s);
}

// Null when there is no current world or it has no manager; callers must check.
TweenManager* CurrentManager() { return World::HasCurrent() ? World::Current().FindSystem<TweenManager>() : nullptr; }

}  // namespace

TweenHandle Move(Transform& t, Vec3 to, float d) { return TransformTween(TweenKind::Position, t, ValueOf(to), d); }

TweenHandle LocalMove(Transform& t, Vec3 to, float d) {
  return TransformTween(TweenKind::LocalPosition, t, ValueOf(to), d);
}
TweenHandle LocalMoveY(Transform& t, float to, float d) { return AxisMove(TweenKind::LocalPosition, t, 1, to, d); }

TweenHandle Scale(Transform& t, Vec3 to, float d) { return TransformTween(TweenKind::Scale, t, ValueOf(to), d); }
TweenHandle Rotate(Transform& t, Vec3 to, float d) { return TransformTween(TweenKind::Rotation, t, ValueOf(to), d); }
TweenHandle LocalRotate(Transform& t, Vec3 to, float d) {
  return TransformTween(TweenKind::LocalRotation, t, ValueOf(to), d);
}

TweenHandle Color(Tintable& tintable, engine::Color to, float d) {
  return TintTween(TweenKind::Color, tintable, ValueOf(to), d);
}
TweenHandle Fade(Tintable& tintable, float alpha, float d) {
  // The alpha travels in V[0], not in V[3] where a full colour keeps it.
  return TintTween(TweenKind::Alpha, tintable, ValueOf(alpha), d);
}

TweenHandle Value(SceneObject& target, float from, float to, float d, std::function<void(float)> setter) {
  // Wrapping an empty setter in the lambda would make a callable that throws
  // std::bad_function_call when run; passing nullptr keeps the slot's Setter testably empty.
  if (!setter) return ValueTween(target, ValueOf(from), ValueOf(to), d, nullptr);
  return ValueTween(target, ValueOf(from), ValueOf(to), d,
                    [setter = std::move(setter)](const TweenValue& v) { setter(v.V[0]); });
}

TweenHandle Value(SceneObject& target, Vec3 from, Vec3 to, float d, std::function<void(Vec3)> setter) {
  if (!setter) return ValueTween(target, ValueOf(from), ValueOf(to), d, nullptr);
  return ValueTween(target, ValueOf(from), ValueOf(to), d, [setter = std::move(setter)](const TweenValue& v) {
    setter({v.V[0], v.V[1], v.V[2]});
  });
}

TweenHandle Value(SceneObject& target, engine::Color from, engine::Color to, float d,
                  std::function<void(engine::Color)> setter) {
  if (!setter) return ValueTween(target, ValueOf(from), ValueOf(to), d, nullptr);
  return ValueTween(target, ValueOf(from), ValueOf(to), d, [setter = std::move(setter)](const TweenValue& v) {
    setter({v.V[0], v.V[1], v.V[2], v.V[3]});
  });
}

TweenHandle DelayedCall(float seconds, std::function<void()> action, SceneObject* target) {
  // Without a target the call belongs to the current world, so one must exist.
  TweenManager& manager = TweenManager::Of(target ? target->GetWorld() : World::Current());
  TweenSlot& s = manager.Make(TweenKind::Call, target, seconds);
  s.Completed = std::move(action);
  return manager.HandleOf(s);
}

int Kill(SceneObject& target, bool complete) {
  // Searches the target's own world, whereas the id overloads and KillAll reach only the current
  // world's tweens.
  TweenManager* manager = target.GetWorld().FindSystem<TweenManager>();
  return manager ? manager->KillTarget(target, complete) : 0;
}

int Kill(int id, bool complete) {
  TweenManager* manager = CurrentManager();
  return manager ? manager->KillId(id, complete) : 0;
}

int Kill(const std::string& id, bool complete) {
  TweenManager* manager = CurrentManager();
  return manager ? manager->KillId(id, complete) : 0;
}

int KillAll(bool complete) {
  TweenManager* manager = CurrentManager();
  return manager ? manager->KillAll(complete) : 0;
}

bool IsTweening(const SceneObject& target) {
  TweenManager* manager = target.GetWorld().FindSystem<TweenManager>();
  return manager && manager->IsTweening(target);
}

// Creates the manager if needed, so the pool can be sized before the first tween is made.
void SetCapacity(int capacity) { TweenManager::Of(World::Current()).SetCapacity(capacity); }

}  // namespace engine::Tween
