#include "engine/physics/BodyLink.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// A root turned only about Z, the common case: its pose is its local one, with
// no rotations to compose (the general way costs several per body and step).
bool IsFlatRoot(const Transform& transform) {
  return !transform.Parent() && transform.LocalEulerAngles.X == 0 && transform.LocalEulerAngles.Y == 0;
}

}  // namespace

BodyPose BodyPose::Of(const Transform& transform) {
  if (IsFlatRoot(transform)) return {transform.LocalPosition.XY(), transform.LocalEulerAngles.Z};
  return {transform.Position().XY(), transform.EulerAngles().Z};
}

void BodyLink::Create(b2World& world, const b2BodyDef& definition, const Transform& transform) {
  Synced = BodyPose::Of(transform);
  BodyAngle = Synced.Angle * DegToRad;
  b2BodyDef placed = definition;
  placed.position.Set(Synced.Position.X, Synced.Position.Y);
  placed.angle = BodyAngle;
  Body = world.CreateBody(&placed);
}

void BodyLink::Destroy() {
  if (Body) Body->GetWorld()->DestroyBody(Body);
  Body = nullptr;
}

void BodyLink::Pull(const Transform& transform) {
  BodyPose now = BodyPose::Of(transform);
  if (now == Synced) return;
  BodyAngle = now.Angle * DegToRad;
  Body->SetTransform({now.Position.X, now.Position.Y}, BodyAngle);
  if (Body->GetType() != b2_staticBody) Body->SetAwake(true);
  Synced = now;
}

void BodyLink::Push(Transform& transform) {
  if (Body->GetType() == b2_staticBody || !Body->IsAwake() || !Body->IsEnabled()) return;
  b2Vec2 p = Body->GetPosition();
  bool turned = Body->GetAngle() != BodyAngle;
  BodyAngle = Body->GetAngle();
  if (IsFlatRoot(transform)) {
    transform.LocalPosition.X = p.x;
    transform.LocalPosition.Y = p.y;
    if (turned) transform.LocalEulerAngles.Z = BodyAngle * RadToDeg;
  } else {
    Vec3 position = transform.Position();
    transform.SetPosition({p.x, p.y, position.Z});
    // Only a turned body rewrites the rotation, so authored angles stay as they are.
    if (turned) {
      Vec3 euler = transform.EulerAngles();
      transform.SetEulerAngles({euler.X, euler.Y, BodyAngle * RadToDeg});
    }
  }
  Synced = BodyPose::Of(transform);
}

}  // namespace engine
