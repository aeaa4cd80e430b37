#pragma once
// The level's movers. Each is authored disabled; GamePlayController enables it
// when the stage ends, which starts its move.
//
//   Movement      walks its object to `target` after a win, at `speed`
//   MovementLose  the same after a loss
//   MovePingPong  shuttles its object between two points after a win, each leg
//                 lasting `speed` seconds, facing the way it goes
//
// Movement and MovementLose each raise their own OnReachedTarget (one per
// class and world) once per mover, on arrival (within 0.1 of the target, z
// included).

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ReachedTargetEvent.h"

namespace game {

// What Movement and MovementLose share: the walk to the target and the arrival.
class TargetMover : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float speed = 5;  // world units a second, in the x-y plane
  bool isMoving = true;
  bool isDone = false;  // arrival reported

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
  virtual ReachedTargetEvent& ReachedEvent() const = 0;
};

class Movement : public TargetMover {
  RUBOUT_COMPONENT(Movement)

 public:
  // The current world's: raised when a win mover arrives.
  static ReachedTargetEvent& OnReachedTarget();

 protected:
  ReachedTargetEvent& ReachedEvent() const override;
};

class MovementLose : public TargetMover {
  RUBOUT_COMPONENT(MovementLose)

 public:
  // The current world's: raised when a loss mover arrives.
  static ReachedTargetEvent& OnReachedTarget();

 protected:
  ReachedTargetEvent& ReachedEvent() const override;
};

class MovePingPong : public engine::Component {
  RUBOUT_COMPONENT(MovePingPong)

 public:
  engine::Ref<engine::SceneObject> target_1;
  engine::Ref<engine::SceneObject> target_2;
  float speed = 0;  // seconds of each leg, not a speed
  engine::Vec2 previousPosition;
  bool isRote = false;  // faces the other way

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Tweens to the point `to` has now, then runs `next`.
  void Leg(const engine::Ref<engine::SceneObject>& to, void (MovePingPong::*next)());
  void LegA();
  void LegB();
};

}  // namespace game
