/*
 * Turns objects towards the view in two ways. FacingCamera aims at the rig's position, while
 * CameraFacingBillboard copies the camera's orientation onto a container that Start inserts above
 * the object.
 */
#include "game/stage/FacingCamera.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/LookRotation.h"
#include "game/stage/CameraController.h"

namespace game {

void FacingCamera::Start() { rig.Resolve(); }

void FacingCamera::Update() {
  const CameraController* camera = rig.Get();
  if (!camera) return;
  engine::Transform& self = GetTransform();
  self.SetRotation(LookRotation(camera->GetTransform().Position() - self.Position()));
}

void CameraFacingBillboard::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("m_Camera", m_Camera);
  v.Field("amActive", amActive);
  v.Field("autoInit", autoInit);
}

void CameraFacingBillboard::Start() {
  if (autoInit) {
    // A rig that is found replaces the authored camera; without one the authored camera stays in
    // use.
    if (const CameraController* camera = rig.Get()) m_Camera = camera->GameCamera;
    amActive = true;
  }
  engine::SceneObject& self = GetSceneObject();
  engine::Scene* scene = self.GetScene();
  if (!scene) return;
  engine::SceneObject& container = scene->CreateObject("CameraFacingBillboard", self.Parent());
  container.GetTransform().LocalScale = engine::Vec3::One();
  // The container takes the object's position before the object moves into it, so turning the
  // container spins the object in place.
  container.GetTransform().SetPosition(self.GetTransform().Position());
  self.SetParent(&container, true);
  self.GetTransform().LocalEulerAngles = {};
  myContainer = &container;
}

void CameraFacingBillboard::LateUpdate() {
  if (!amActive || !m_Camera || !myContainer) return;
  const engine::Quat view = m_Camera->GetTransform().Rotation();
  engine::Transform& container = myContainer->GetTransform();
  const engine::Vec3 forward = view.Rotate({0, 0, 1});
  // Uses the camera's direction and not its position, so billboards sharing a camera stay
  // parallel.
  container.SetRotation(LookRotation(forward, view.Rotate({0, 1, 0})));
}

}  // namespace game
