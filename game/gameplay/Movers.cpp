/*
 * Drives the level's end-of-stage movement. A target mover reads its goal afresh in each update,
 * steps towards it in the x-y plane and invokes its class's event once it is close enough. The
 * shuttle instead hands its travel to tweens, whose completion callbacks start the opposite leg,
 * while its own update only compares positions to choose a facing. The events live in the game
 * state of a world, so listeners and movers must refer to the same world to meet.
 */
#include "game/gameplay/Movers.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"

namespace game {

namespace {

// Within this distance (z included) a mover has arrived.
constexpr float ArrivalDistance = 0.1f;
// Moves shorter than this (squared) do not turn the shuttle.
constexpr float StillSqrDistance = 9.99999944e-11f;

// Landing exactly on the target when it is within reach prevents overshoot, and a zero distance
// returns before the division. From (0,0) to (3,4) with a step of 1, the distance is 5, the scale
// 0.2 and the result (0.6, 0.8).
engine::Vec2 StepToward(engine::Vec2 from, engine::Vec2 to, float maxStep) {
  const engine::Vec2 d = to - from;
  const float distance = std::sqrt(d.X * d.X + d.Y * d.Y);
  if (distance <= maxStep || distance == 0) return to;
  return from + d * (maxStep / distance);
}

// A mover started without the points it needs stands still; say so once.
void WarnMissing(const engine::Component& mover, const char* field) {
  engine::Log::Warning(std::string(mover.TypeName()) + " '" + mover.GetSceneObject().Path() + "': " + field +
                       " is not set, it does not move");
}

}  // namespace

ReachedTargetEvent& Movement::OnReachedTarget() { return GameState::Current().MovementReachedTarget; }
// Uses the world that owns this object, whereas the static accessor uses the current one.
ReachedTargetEvent& Movement::ReachedEvent() const {
  return GameState::Of(GetSceneObject().GetWorld()).MovementReachedTarget;
}

ReachedTargetEvent& MovementLose::OnReachedTarget() { return GameState::Current().MovementLoseReachedTarget; }
ReachedTargetEvent& MovementLose::ReachedEvent() const {
  return GameState::Of(GetSceneObject().GetWorld()).MovementLoseReachedTarget;
}

void TargetMover::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("target", target);
  v.Field("speed", speed);
  v.Field("isMoving", isMoving);
  v.Field("isDone", isDone);
}

void TargetMover::Start() {
  if (!target) WarnMissing(*this, "target");
}

void TargetMover::Update() {
  if (!target) return;
  engine::Transform& self = GetTransform();
  // Read on every update, so a target that itself moves is followed.
  const engine::Vec3 goal = target->GetTransform().Position();
  if (isMoving) {
    const engine::Vec2 next = StepToward(self.Position().XY(), goal.XY(), speed * engine::Time::DeltaTime());
    // The walk puts the object at z 0, so the target's own z has to be within the arrival distance
    // of 0 for the arrival to count.
    self.SetPosition({next.X, next.Y, 0});
  }
  // Tested even when isMoving is false, so a mover standing at its target still reports. Both
  // flags change before the event is raised, so listeners find the mover already finished.
  if (engine::Distance(self.Position(), goal) <= ArrivalDistance && !isDone) {
    isMoving = false;
    isDone = true;
    ReachedEvent().Invoke();
  }
}

void MovePingPong::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("target_1", target_1);
  v.Field("target_2", target_2);
  v.Field("speed", speed);
  v.Field("previousPosition", previousPosition);
  v.Field("isRote", isRote);
}

void MovePingPong::Start() {
  if (!target_1 || !target_2) WarnMissing(*this, !target_1 ? "target_1" : "target_2");
  // Recorded before the first leg starts, so the first facing is judged from the starting place.
  previousPosition = GetTransform().Position().XY();
  LegA();
}

void MovePingPong::LegA() { Leg(target_1, &MovePingPong::LegB); }
void MovePingPong::LegB() { Leg(target_2, &MovePingPong::LegA); }

// The two legs call each other through `next`, which makes the shuttle endless. A point that is
// not set ends the chain there, and the reference is tested on completion because the component
// may be gone by then.
void MovePingPong::Leg(const engine::Ref<engine::SceneObject>& to, void (MovePingPong::*next)()) {
  if (!to) return;
  engine::Ref<MovePingPong> self(this);
  engine::Tween::Move(GetTransform(), to->GetTransform().Position(), speed).OnComplete([self, next] {
    if (self) (self.Get()->*next)();
  });
}

void MovePingPong::Update() {
  engine::Transform& self = GetTransform();
  const engine::Vec2 now = self.Position().XY();
  const engine::Vec2 d = now - previousPosition;
  // previousPosition stays as it was here, so tiny moves add up until they are large enough to
  // show a direction. A purely vertical move keeps the last facing.
  if (d.X * d.X + d.Y * d.Y < StillSqrDistance) return;
  // Figures are drawn facing left: turned half round about Y they face right.
  if (d.X > 0) self.SetEulerAngles({0, isRote ? 0.0f : 180.0f, 0});
  else if (d.X < 0) self.SetEulerAngles({0, isRote ? 180.0f : 0.0f, 0});
  previousPosition = now;
}

}  // namespace game
