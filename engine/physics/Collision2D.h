#pragma once
// What the 2D physics tells the objects that touch. A component that wants to
// hear it derives from CollisionHandler2D or TriggerHandler2D as well as from
// Component:
//
//   class Bumper : public Component, public CollisionHandler2D {
//     void OnCollisionEnter2D(const Collision2D& hit) override { ... }
//   };
//
// The calls come after the physics step (or, for an exit caused by an object
// leaving the simulation, right after it left), never from inside the solver,
// so a handler may move, deactivate or destroy any object. They go to the
// components of the collider's object and, when its body sits on a parent,
// of the body's object too; components that are disabled or destroyed are
// skipped.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
  Collider2D* Collider = nullptr;       // the other object's collider
  Collider2D* OtherCollider = nullptr;  // the collider of the object told
  Rigidbody2D* Rigidbody = nullptr;     // the other collider's body; null when static
  // Where the two first touched, in world units (none on an exit).
  int PointCount = 0;
  Vec2 Points[2];
  // Points from the other collider towards the one told.
  Vec2 Normal;
  // The other's velocity less that of the one told, at first touch.
  Vec2 RelativeVelocity;
};

class CollisionHandler2D {
 public:
  virtual ~CollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
};

// A trigger is a collider marked IsTrigger: it reports overlaps and pushes nothing.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
