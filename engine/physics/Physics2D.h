#pragma once
// The world's 2D physics: one Box2D world stepped at the fixed step, after
// the components' FixedUpdate. Before each step the bodies take any pose
// their transforms were given; after it the moving bodies write their poses
// into their transforms, and then the objects hear which colliders began and
// stopped touching (engine/physics/Collision2D.h).
//
//   Physics2D& physics = Physics2D::Of(world);   // added on first use
//   if (Collider2D* hit = physics.OverlapPoint(worldPoint)) ...
//
// Bodies live while their components are enabled on active objects:
// deactivating an object takes its bodies out, destroying it removes them,
// and a scene load clears the old scene's bodies with its objects.
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"

class b2World;

namespace engine {

class Collider2D;
class ContactRecorder;
class Rigidbody2D;
class World;
struct ContactEvent;

struct RaycastHit2D {
  Collider2D* Collider = nullptr;  // null when the ray hit nothing
  Vec2 Point;
  Vec2 Normal;
  float Distance = 0;
  explicit operator bool() const { return Collider != nullptr; }
};

class Physics2D : public FrameSystem {
 public:
  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The world's physics, added on first use.
  static Physics2D& Of(World& world);

  // World units per second squared; (0, -9.81) unless changed.
  void SetGravity(Vec2 gravity);

  void Step(FramePhase phase) override;
  // Advances the simulation by one step of `seconds`, with the transform sync
  // and the contact calls; the fixed step calls it.
  void Simulate(float seconds);

  // A collider (triggers too) containing the world point; null when none does.
  Collider2D* OverlapPoint(Vec2 point);
  // The nearest collider along the ray within `distance`; triggers are not hit.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1000);

  // Box2D bodies now in the simulation (a body per Rigidbody2D, one per
  // collider that has none).
  int BodyCount() const;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  void AddBody(Rigidbody2D& body);
  // `reattach` and `deliver` are false only from a component's destructor,
  // when the objects around it may already be gone.
  void RemoveBody(Rigidbody2D& body, bool reattach = true);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider, bool deliver = true);
  void RebuildCollider(Collider2D& collider);
  // Tells the handlers what the recorder holds; from inside a handler it
  // leaves the news to the round already running.
  void DeliverPending();

  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  // The enabled Rigidbody2D on the collider's object or the nearest above it.
  Rigidbody2D* BodyFor(const Collider2D& collider) const;
  // Still registered and on an active object: worth a body.
  static bool InSimulation(const Collider2D& collider);
  void PullTransforms();
  void PushTransforms();
  void Deliver(const ContactEvent& event, bool toA);

  World* world;
  std::unique_ptr<ContactRecorder> recorder;
  std::unique_ptr<b2World> simulation;
  std::vector<Rigidbody2D*> bodies;    // in the order they joined
  std::vector<Collider2D*> colliders;  // in the order they joined
  bool delivering = false;
};

}  // namespace engine
