/*
 * Keeps a Box2D world in step with the objects' transforms and passes its contacts on to their
 * handlers. A collider's shapes sit on the body BodyFor finds, or on a static body of the
 * collider's own; Attach puts them there and Detach takes them off. Box2D reports contacts to the
 * recorder while it steps or while fixtures are destroyed, and DeliverPending turns them into
 * calls later. Methods that add or remove something finish their own bookkeeping first and deliver
 * last, since a handler may call back into this class.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// How far a collider's placement on its body may drift before its shapes are rebuilt.
constexpr float PlacementTolerance = 1e-4f;

Collider2D* ColliderOf(b2Fixture* fixture) {
  // Box2D keeps our pointer as an integer.
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Keeps the order of the remaining items; an item that is not in the list changes nothing.
template <class T>
void EraseFrom(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The query reports fixtures whose bounding boxes overlap, so each still needs the exact test.
// Returning false ends the query: with overlapping colliders the winner is the first one visited,
// not the topmost or nearest.
class FirstContaining : public b2QueryCallback {
 public:
  explicit FirstContaining(b2Vec2 point) : point(point) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!fixture->TestPoint(point)) return true;
    Found = ColliderOf(fixture);
    return false;
  }
  Collider2D* Found = nullptr;

 private:
  b2Vec2 point;
};

class NearestSolid : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (fixture->IsSensor()) return -1;  // look through triggers
    Hit.Collider = ColliderOf(fixture);
    Hit.Point = {point.x, point.y};
    Hit.Normal = {normal.x, normal.y};
    Fraction = fraction;
    return fraction;
  }
  RaycastHit2D Hit;
  float Fraction = 1;
};

}  // namespace

Physics2D::Physics2D(World& world)
    : world(&world),
      recorder(std::make_unique<ContactRecorder>()),
      simulation(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  // The world keeps this raw pointer. The recorder is declared before the simulation, so it is
  // destroyed after it.
  simulation->SetContactListener(recorder.get());
}

Physics2D::~Physics2D() {
  // Components outliving the physics keep their settings and forget their bodies.
  for (Rigidbody2D* body : bodies) {
    body->physics = nullptr;
    // Just forgotten, not destroyed: the Box2D world frees its bodies and fixtures when it goes.
    // With physics null as well, the component's destructor won't call back into this object.
    body->link.Body = nullptr;
  }
  for (Collider2D* collider : colliders) {
    collider->physics = nullptr;
    collider->attached = nullptr;
    collider->own.Body = nullptr;
    collider->fixtures.clear();
  }
}

Physics2D& Physics2D::Of(World& world) {
  if (Physics2D* physics = world.FindSystem<Physics2D>()) return *physics;
  return world.AddSystem<Physics2D>(world);
}

void Physics2D::SetGravity(Vec2 gravity) { simulation->SetGravity({gravity.X, gravity.Y}); }

int Physics2D::BodyCount() const { return simulation->GetBodyCount(); }

void Physics2D::Step(FramePhase phase) {
  if (phase == FramePhase::FixedStep) Simulate(world->GetClock().FixedDeltaTime);
}

// Handlers run last because Box2D locks its world during its step and bodies can't be created or
// destroyed then. By that time the transforms already hold the new poses.
void Physics2D::Simulate(float seconds) {
  PullTransforms();
  simulation->Step(seconds, VelocityIterations, PositionIterations);
  PushTransforms();
  DeliverPending();
}

// Bodies go first, because a collider's placement is measured against the pose its link last
// synced. A child moving along with its body keeps its placement and its shapes: body at 5 and
// child at 6 is still an offset of 1. Moving the child alone to 6.5 makes it 1.5 and forces a
// rebuild.
void Physics2D::PullTransforms() {
  for (Rigidbody2D* body : bodies) body->link.Pull(body->GetTransform());
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider2D& collider = *colliders[i];
    BodyLink& link = collider.attached ? collider.attached->link : collider.own;
    if (!collider.attached) link.Pull(collider.GetTransform());
    Affine2 now = Affine2::BetweenSpaces(collider.GetTransform(), link.Synced.Position, link.Synced.Angle);
    if (now.NearlyEquals(collider.placement, PlacementTolerance) && BodyFor(collider) == collider.attached) continue;
    Detach(collider);  // rescaled, moved on its body or moved to another: new shapes
    Attach(collider);
  }
}

void Physics2D::PushTransforms() {
  for (Rigidbody2D* body : bodies) body->link.Push(body->GetTransform());
}

bool Physics2D::InSimulation(const Collider2D& collider) {
  return collider.physics && !collider.IsDestroyed() && collider.IsActiveAndEnabled() &&
         collider.GetSceneObject().ActiveInHierarchy();
}

// Starts at the collider's own object. A Rigidbody2D without a Box2D body is passed over, so a
// collider enabled before its body attaches higher up or to a static body of its own until AddBody
// moves it.
Rigidbody2D* Physics2D::BodyFor(const Collider2D& collider) const {
  for (const SceneObject* o = &collider.GetSceneObject(); o; o = o->Parent())
    if (Rigidbody2D* body = o->GetComponent<Rigidbody2D>(); body && body->HasBody()) return body;
  return nullptr;
}

void Physics2D::AddBody(Rigidbody2D& body) {
  body.physics = this;
  // Must come before the loop below, as BodyFor ignores a component that has no body yet.
  body.CreateBody(*simulation);
  bodies.push_back(&body);
  // Colliders already in the simulation below this body now belong to it.
  for (Collider2D* collider : body.GetSceneObject().GetComponentsInChildren<Collider2D>()) {
    if (!collider->physics || BodyFor(*collider) == collider->attached) continue;
    Detach(*collider);
    Attach(*collider);
  }
  // Attach refreshes the mass for each collider it moves; this covers a body that gained none.
  body.RefreshMass();
  DeliverPending();
}

void Physics2D::RemoveBody(Rigidbody2D& body, bool reattach) {
  // Makes a second removal harmless, such as the destructor running after OnDisable.
  if (!body.physics) return;
  // Gathered up front, since Detach clears the attached pointer this search relies on.
  std::vector<Collider2D*> carried;
  for (Collider2D* collider : colliders)
    if (collider->attached == &body) carried.push_back(collider);
  for (Collider2D* collider : carried) Detach(*collider);
  EraseFrom(bodies, &body);
  // The body has to be gone before the colliders attach again, or BodyFor could choose it once
  // more.
  body.link.Destroy();
  body.physics = nullptr;
  if (!reattach) return;
  // Colliders that stay fall back to a body above or to their own static body.
  for (Collider2D* collider : carried)
    if (InSimulation(*collider)) Attach(*collider);
  DeliverPending();
}

void Physics2D::AddCollider(Collider2D& collider) {
  collider.physics = this;
  colliders.push_back(&collider);
  Attach(collider);
  DeliverPending();
}

void Physics2D::RemoveCollider(Collider2D& collider, bool deliver) {
  if (!collider.physics) return;
  Detach(collider);
  EraseFrom(colliders, &collider);
  // Cleared before delivery, so InSimulation turns this collider away: it does not hear of its own
  // exits, while the colliders it touched still do.
  collider.physics = nullptr;
  if (deliver) DeliverPending();
}

// Destroying the old fixtures ends their contacts, so a touching pair hears an exit now and an
// enter after a later step if they still touch.
void Physics2D::RebuildCollider(Collider2D& collider) {
  if (!collider.physics) return;
  Detach(collider);
  Attach(collider);
  DeliverPending();
}

void Physics2D::Attach(Collider2D& collider) {
  Rigidbody2D* body = BodyFor(collider);
  BodyLink* link = &collider.own;
  if (body) {
    link = &body->link;
    // Takes in a transform changed since the last sync; otherwise the placement below would be
    // measured from an old pose.
    link->Pull(body->GetTransform());
  } else {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    collider.own.Create(*simulation, definition, collider.GetTransform());
  }
  collider.attached = body;
  collider.placement = Affine2::BetweenSpaces(collider.GetTransform(), link->Synced.Position, link->Synced.Angle);

  ShapeBuilder builder(collider.placement);
  std::string error;
  // A failure is logged and the collider stays attached, with whatever shapes the builder holds.
  if (!collider.AddShapes(builder, error))
    Log::Error(std::string(collider.TypeName()) + " on '" + collider.GetSceneObject().Path() + "': " + error);

  b2FixtureDef definition;
  definition.friction = collider.friction;
  definition.restitution = collider.bounciness;
  definition.density = collider.density;
  definition.isSensor = collider.isTrigger;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  for (const b2CircleShape& circle : builder.Circles()) {
    // CreateFixture copies the shape, so it may point into the local builder.
    definition.shape = &circle;
    collider.fixtures.push_back(link->Body->CreateFixture(&definition));
  }
  for (const b2PolygonShape& polygon : builder.Polygons()) {
    definition.shape = &polygon;
    collider.fixtures.push_back(link->Body->CreateFixture(&definition));
  }
  // Adding fixtures with density makes Box2D recompute the mass from the shapes, so an authored
  // mass is applied again once all are on.
  if (body) body->RefreshMass();
}

void Physics2D::Detach(Collider2D& collider) {
  // Uses the recorded body, not BodyFor: the hierarchy may have changed since the fixtures were
  // made.
  Rigidbody2D* body = collider.attached;
  if (body) {
    for (b2Fixture* fixture : collider.fixtures) body->link.Body->DestroyFixture(fixture);
  } else {
    collider.own.Destroy();  // its fixtures go with it
  }
  collider.fixtures.clear();
  collider.attached = nullptr;
  if (body) body->RefreshMass();
}

void Physics2D::DeliverPending() {
  // A handler that ends more contacts (by deactivating an object, or changing
  // a body's type) hears of them after the current round, not inside itself.
  if (delivering) return;
  delivering = true;
  while (recorder->HasEvents()) {
    // Taking the list out leaves the recorder free to collect new events while handlers run,
    // without disturbing this loop.
    std::vector<ContactEvent> batch = recorder->TakeEvents();
    for (const ContactEvent& event : batch) {
      Deliver(event, true);
      Deliver(event, false);
    }
  }
  delivering = false;
}

void Physics2D::Deliver(const ContactEvent& event, bool toA) {
  Collider2D* self = (toA ? event.A : event.B).Get();
  Ref<Collider2D> other = toA ? event.B : event.A;
  if (!self || !other || !InSimulation(*self)) return;

  Collision2D collision;
  collision.Collider = other.Get();
  collision.OtherCollider = self;
  collision.Rigidbody = other->AttachedRigidbody();
  collision.PointCount = event.PointCount;
  for (int i = 0; i < event.PointCount; ++i) collision.Points[i] = event.Points[i];
  // The recorded normal runs from A to B, but each side wants it pointing at itself. With A left
  // of B the normal is (1, 0): A is told (-1, 0) and B (1, 0). If A moves at (3, 0) towards a
  // resting B, A gets a relative velocity of (-3, 0) and B gets (3, 0).
  collision.Normal = toA ? event.Normal * -1.0f : event.Normal;
  collision.RelativeVelocity = toA ? event.VelocityB - event.VelocityA : event.VelocityA - event.VelocityB;

  // The collider's object hears it, and the body's object when that is another.
  std::vector<Ref<Component>> listeners;
  std::vector<SceneObject*> objects = {&self->GetSceneObject()};
  if (Rigidbody2D* body = self->AttachedRigidbody(); body && &body->GetSceneObject() != objects[0])
    objects.push_back(&body->GetSceneObject());
  // Listed before the first call, because a handler may add or remove components; the references
  // let the loop below notice those that are gone.
  for (SceneObject* object : objects)
    for (size_t i = 0; i < object->ComponentCount(); ++i) listeners.emplace_back(object->GetComponentAt(i));

  for (const Ref<Component>& ref : listeners) {
    Component* listener = ref.Get();
    if (!other) return;  // destroyed at once by an earlier handler
    if (!listener || listener->IsDestroyed() || !listener->IsActiveAndEnabled()) continue;
    if (event.Trigger) {
      // The handler classes are not Components, so this is a cast across to a sibling base, null
      // when the component does not derive from it.
      auto* handler = dynamic_cast<TriggerHandler2D*>(listener);
      if (!handler) continue;
      if (event.Begin) handler->OnTriggerEnter2D(*other);
      else handler->OnTriggerExit2D(*other);
    } else {
      auto* handler = dynamic_cast<CollisionHandler2D*>(listener);
      if (!handler) continue;
      if (event.Begin) handler->OnCollisionEnter2D(collision);
      else handler->OnCollisionExit2D(collision);
    }
  }
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
  // Picks up transforms moved since the last step. Contacts ended by a rebuild here wait in the
  // recorder for the next delivery.
  PullTransforms();
  b2Vec2 p(point.X, point.Y);
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  FirstContaining query(p);
  simulation->QueryAABB(&query, box);
  return query.Found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
  float length = direction.Length();
  // Written so that NaN is refused too, along with a ray of no length.
  if (!(length > 0) || !(distance > 0)) return {};
  PullTransforms();
  // The direction may have any length: (0, 2) with distance 10 is scaled by 5 and ends 10 units
  // away. A hit at fraction 0.3 then lies at distance 3.
  Vec2 end = origin + direction * (distance / length);
  NearestSolid ray;
  simulation->RayCast(&ray, {origin.X, origin.Y}, {end.X, end.Y});
  if (ray.Hit) ray.Hit.Distance = ray.Fraction * distance;
  return ray.Hit;
}

}  // namespace engine
