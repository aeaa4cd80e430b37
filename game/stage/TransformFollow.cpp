/*
 * Moves an object towards its target in each physics step: FixedUpdate reads both positions and
 * hands them to Step, which works out the new one.
 */
#include "game/stage/TransformFollow.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace game {

void TransformFollow::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("FollowAxis", FollowAxis);
  v.Field("Target", Target);
  v.Field("Stickiness", Stickiness);
  v.Field("Offset", Offset);
}

engine::Vec3 TransformFollow::Step(Vector3Axis axis, engine::Vec3 p, engine::Vec3 t, engine::Vec3& offset,
                                   float stickiness) {
  if (axis == Vector3Axis::All) return t + offset;
  engine::Vec3 source = p;
  switch (axis) {
    case Vector3Axis::X:
    case Vector3Axis::YZ:  // follows x only, exactly as X
      source.X = t.X;
      break;
    case Vector3Axis::Y: source.Y = t.Y; break;
    case Vector3Axis::Z:
      source.Z = t.Z;
      // The offset is a reference to the component's own field. On these axes source equals p, so
      // an offset left here would push the follower on at each step.
      offset.X = offset.Y = 0;
      break;
    case Vector3Axis::XY:
      source.X = t.X;
      source.Y = t.Y;
      break;
    case Vector3Axis::XZ:
      source.X = t.X;
      source.Z = t.Z;
      offset.Y = 0;
      break;
    case Vector3Axis::All: break;
  }
  const float s = std::clamp(stickiness, 0.0f, 1.0f);
  // From p.X 0 with source.X 10, offset.X 2 and s 0.5, one step gives 6 and the next 9.
  return p + (source + offset - p) * s;
}

void TransformFollow::FixedUpdate() {
  if (!Target) return;
  engine::Transform& self = GetTransform();
  self.SetPosition(Step(FollowAxis, self.Position(), Target->GetTransform().Position(), Offset, Stickiness));
}

}  // namespace game
