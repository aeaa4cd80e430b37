/*
 * Moves the hand along a line's points with a chain of tasks. Start launches Move, which steps
 * once a frame until the current point is reached; GetNewWaypoint then picks the next point and
 * launches another Move.
 */
#include "game/gameplay/Tutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fx/LineRenderer.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

// Past the last point the hand comes back this far to the right of the first,
// so that the first is not already reached.
constexpr float WrapOffsetX = 0.4f;

// Never overshoots: with maxStep 0.08, a distance of 0.2 covers 0.4 of the way, while a distance
// of 0.05 lands on the target.
engine::Vec3 StepToward(engine::Vec3 from, engine::Vec3 to, float maxStep) {
  const engine::Vec3 d = to - from;
  const float distance = d.Length();
  if (distance <= maxStep || distance == 0) return to;
  return from + d * (maxStep / distance);
}

}  // namespace

void Tutorial::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("minDistance", minDistance);
  v.Field("lineRenderer", lineRenderer);
  v.Field("currentWaypoint", currentWaypoint);
  v.Field("isStop", isStop);
}

void Tutorial::Start() { engine::Tasks::Start(*this, Move()); }

float Tutorial::DistanceToWaypoint() const {
  return engine::Distance(GetTransform().LocalPosition, lineRenderer->GetPosition(currentWaypoint));
}

engine::Task Tutorial::Move() {
  if (!lineRenderer || lineRenderer->PositionCount() == 0) co_return;
  float d = DistanceToWaypoint();
  while (d > minDistance) {
    // Checked again each pass because the line may have gone while the task waited for the frame.
    if (!lineRenderer) co_return;
    d = DistanceToWaypoint();
    engine::Transform& hand = GetTransform();
    if (!isStop)
      hand.LocalPosition =
          StepToward(hand.LocalPosition, lineRenderer->GetPosition(currentWaypoint), speed * engine::Time::DeltaTime());
    // d keeps the reached distance, so this Move leaves its loop after the wait while the new one
    // carries on.
    if (d <= minDistance) GetNewWaypoint();
    co_await engine::NextFrame();
  }
}

void Tutorial::GetNewWaypoint() {
  if (!lineRenderer || lineRenderer->PositionCount() == 0) return;
  int next = currentWaypoint + 1;
  // With 3 points, leaving index 2 gives 3, which is past 2 and wraps to 0.
  if (next > lineRenderer->PositionCount() - 1) {
    GetTransform().SetPosition(lineRenderer->WorldPosition(0) + engine::Vec3{WrapOffsetX, 0, 0});
    next = 0;
  }
  currentWaypoint = next;
  engine::Tasks::Start(*this, Move());
}

}  // namespace game
