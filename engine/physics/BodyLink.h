#pragma once
// A Box2D body tied to a scene object's transform. The transform is read
// before each step when something else moved it (so tweens and game code can
// place any body), and a moving body writes its pose back after the step.
#include "engine/core/Math.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace engine {

class Transform;

struct BodyPose {
  Vec2 Position;
  float Angle = 0;  // degrees about Z
  bool operator==(const BodyPose&) const = default;
  static BodyPose Of(const Transform& transform);
};

struct BodyLink {
  b2Body* Body = nullptr;
  BodyPose Synced;      // the transform's pose when the two last agreed
  float BodyAngle = 0;  // the body's angle then, radians

  // Makes the body for `transform`'s pose in `world`.
  void Create(b2World& world, const b2BodyDef& definition, const Transform& transform);
  // Destroys the body with its fixtures.
  void Destroy();

  // Moves the body to the transform when the transform moved since they agreed.
  void Pull(const Transform& transform);
  // Writes a moving body's pose into the transform.
  void Push(Transform& transform);
};

}  // namespace engine
