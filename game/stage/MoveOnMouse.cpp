/*
 * Turns pointer travel into object travel by casting the camera's ray onto a level plane and
 * comparing the hit with the last one. The travel is added to the object's position, so the object
 * keeps its offset from the pointer.
 */
#include "game/stage/MoveOnMouse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/stage/CameraController.h"

namespace game {

void MoveOnMouse::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("moveEase", moveEase);
  v.Field("IsAuto", IsAuto);
}

void MoveOnMouse::Start() { lastPos = GetTransform().Position(); }

void MoveOnMouse::Update() {
  if (IsAuto) UpdateMovePos(GetTransform().Position(), true);
}

void MoveOnMouse::UpdateMovePos(engine::Vec3 inPoint, bool withEase) {
  plane = {{0, 1, 0}, engine::Dot({0, 1, 0}, inPoint)};
  const CameraController* cameras = rig.Get();
  if (!cameras || !cameras->GameCamera) return;
  const engine::Vec2 pointer = engine::Input::PointerPosition();
  ray = cameras->GameCamera->ScreenPointToRay({pointer.X, pointer.Y, 0});
  const float along = engine::Dot(plane.Normal, ray.Direction);
  if (std::fabs(along) < 1e-6f) {
    distance = 0;  // parallel: the point stays where it was
  } else {
    // A ray from height 10 that falls 0.5 per unit meets height 2 at (2 - 10) / -0.5 = 16. A
    // negative result lies behind the ray's origin and leaves movePos alone.
    distance = (plane.Distance - engine::Dot(plane.Normal, ray.Origin)) / along;
    if (distance > 0) movePos = ray.GetPoint(distance);
  }
  delta = movePos - lastPos;
  if (withEase) {
    engine::Transform& self = GetTransform();
    nextPos = self.Position() + delta;
    self.SetPosition(self.Position() + (nextPos - self.Position()) * std::clamp(moveEase, 0.0f, 1.0f));
  }
  // Stored without easing too, so a call with withEase false just resets the point that later
  // travel is measured from.
  lastPos = movePos;
}

}  // namespace game
