#pragma once
// Billboards. FacingCamera turns its object to look at the camera rig every
// frame. CameraFacingBillboard puts its object in a container of its own and,
// after every frame, turns the container to face the way the camera faces.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/core/Collaborator.h"

namespace game {

class CameraController;

class FacingCamera : public engine::Component {
  RUBOUT_COMPONENT(FacingCamera)

 protected:
  void Start() override;
  void Update() override;

 private:
  Collaborator<CameraController> rig{*this, "it does not turn to the camera"};
};

class CameraFacingBillboard : public engine::Component {
  RUBOUT_COMPONENT(CameraFacingBillboard)

 public:
  engine::Ref<engine::Camera> m_Camera;
  bool amActive = false;
  bool autoInit = false;
  engine::Ref<engine::SceneObject> myContainer;  // made on the first frame

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Collaborator<CameraController> rig{*this, "autoInit finds no camera"};
};

}  // namespace game
