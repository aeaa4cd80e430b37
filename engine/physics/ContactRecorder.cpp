/*
 * Turns Box2D's contact callbacks into a list of touch changes between colliders. Each callback
 * finds both colliders through the fixtures' user data and adjusts the pair's count of touching
 * pieces; an event is appended only when the pair as a whole starts or stops touching. No object
 * is told anything here, as the list waits for TakeEvents.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <functional>

#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
  // Box2D keeps our pointer as an integer.
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

Vec2 ToVec2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

bool ContactRecorder::Count(const Collider2D* a, const Collider2D* b, int change) {
  // Ordering the pair lets (a, b) and (b, a) share one count; std::less orders even unrelated
  // pointers consistently.
  Pair key = std::less<const Collider2D*>()(a, b) ? Pair(a, b) : Pair(b, a);
  int& count = touching[key];
  count += change;
  // With two pieces touching and parting the count runs 1, 2, 1, 0, and only the first 1 and the
  // final 0 report a change.
  bool changed = change > 0 ? count == 1 : count == 0;
  if (count <= 0) touching.erase(key);
  return changed;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!Count(a, b, 1)) return;
  ContactEvent e;
  e.Begin = true;
  e.Trigger = fa->IsSensor() || fb->IsSensor();
  e.A = a;
  e.B = b;
  if (!e.Trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    e.PointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.PointCount; ++i) e.Points[i] = ToVec2(manifold.points[i]);
    e.Normal = ToVec2(manifold.normal);
  }
  e.VelocityA = ToVec2(fa->GetBody()->GetLinearVelocity());
  e.VelocityB = ToVec2(fb->GetBody()->GetLinearVelocity());
  events.push_back(e);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!Count(a, b, -1)) return;
  ContactEvent e;
  e.Begin = false;
  e.Trigger = fa->IsSensor() || fb->IsSensor();
  e.A = a;
  e.B = b;
  events.push_back(e);
}

std::vector<ContactEvent> ContactRecorder::TakeEvents() {
  std::vector<ContactEvent> taken;
  taken.swap(events);
  return taken;
}

}  // namespace engine
