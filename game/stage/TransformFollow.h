#pragma once
// Follows a target object on the chosen axes, every physics step. With `All`
// it sits on the target (plus the offset) at once; on other axes it closes the
// share `Stickiness` of the gap each step. The camera rig sets its target and
// offset (CameraController::FollowTarget, SetFollowOffset).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/stage/CameraController.h"

namespace game {

enum class Vector3Axis { All = 0, X = 1, Y = 2, Z = 3, XY = 4, XZ = 5, YZ = 6 };

class TransformFollow : public engine::Component, public CameraFollow {
  RUBOUT_COMPONENT(TransformFollow)

 public:
  Vector3Axis FollowAxis = Vector3Axis::All;
  engine::Ref<engine::SceneObject> Target;
  float Stickiness = 0.5f;
  engine::Vec3 Offset;

  void Fields(engine::FieldVisitor& v) override;
  void SetTarget(engine::Ref<engine::SceneObject> target) override { Target = target; }
  void SetOffset(engine::Vec3 offset) override { Offset = offset; }

  // One step of the follow rule: where a follower at `position` goes.
  // Clears the parts of `offset` that the Z and XZ modes do not use.
  static engine::Vec3 Step(Vector3Axis axis, engine::Vec3 position, engine::Vec3 target, engine::Vec3& offset,
                           float stickiness);

 protected:
  void FixedUpdate() override;
};

}  // namespace game
