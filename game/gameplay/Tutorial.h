#pragma once
// The tutorial hand: walks its object over and over along the points of a
// line drawn on the picture, showing the stroke to make. After the last point
// it jumps back beside the first and starts again.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Tutorial : public engine::Component {
  RUBOUT_COMPONENT(Tutorial)

 public:
  float speed = 4;           // local units a second; not authored
  float minDistance = 0.1f;  // a point this close counts as reached
  engine::Ref<engine::LineRenderer> lineRenderer;
  int currentWaypoint = 0;  // the point the hand heads for
  bool isStop = false;      // the hand stands still while set

  void Fields(engine::FieldVisitor& v) override;

  // Walks the hand to the current point, then hands over to the next.
  engine::Task Move();
  // Heads for the next point, wrapping to the first, and starts a new Move.
  void GetNewWaypoint();

 protected:
  void Start() override;

 private:
  float DistanceToWaypoint() const;
};

}  // namespace game
