#pragma once
// Eases its object after the pointer across the horizontal plane through it:
// each frame it moves by the share `moveEase` of how far the pointer's point
// on that plane moved (only while IsAuto).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "game/core/Collaborator.h"

namespace game {

class CameraController;

class MoveOnMouse : public engine::Component {
  RUBOUT_COMPONENT(MoveOnMouse)

 public:
  struct Plane {
    engine::Vec3 Normal{0, 1, 0};
    float Distance = 0;  // along the normal from the origin
  };
  Plane plane;
  engine::Ray ray;
  engine::Vec3 movePos;
  engine::Vec3 nextPos;
  float distance = 0;
  float moveEase = 0.5f;
  bool IsAuto = false;
  engine::Vec3 lastPos;
  engine::Vec3 delta;

  void Fields(engine::FieldVisitor& v) override;
  void UpdateMovePos(engine::Vec3 inPoint, bool withEase);

 protected:
  void Start() override;
  void Update() override;

 private:
  Collaborator<CameraController> rig{*this, "it does not follow the pointer"};
};

}  // namespace game
