#pragma once
// Listens to Box2D while it steps and writes down which colliders began or
// stopped touching, to be told to the objects once Box2D is done. A collider
// made of several pieces counts as touching while any piece touches.
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

struct ContactEvent {
  bool Begin = true;
  bool Trigger = false;
  Ref<Collider2D> A, B;
  // At first touch: the points, Box2D's normal (from A to B) and both velocities.
  int PointCount = 0;
  Vec2 Points[2];
  Vec2 Normal;
  Vec2 VelocityA, VelocityB;
};

class ContactRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  bool HasEvents() const { return !events.empty(); }
  // The events so far, oldest first; the recorder starts a new list.
  std::vector<ContactEvent> TakeEvents();

 private:
  using Pair = std::pair<const Collider2D*, const Collider2D*>;
  // Counts the touching pieces; true when the pair changed state.
  bool Count(const Collider2D* a, const Collider2D* b, int change);

  std::map<Pair, int> touching;
  std::vector<ContactEvent> events;
};

}  // namespace engine
