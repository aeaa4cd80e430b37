#pragma once
// The game scene's camera rig. On its first frame it fits the stage camera to
// the screen shape so that the stage, designed for 1080 x 1920, stays fully
// visible; at the end of a level it moves onto the level's finish point (and
// may zoom); ResetCam puts it back.
#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fx/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace game {

class GamePlayController;

// What the rig asks of its follow component.
class CameraFollow {
 public:
  virtual ~CameraFollow() = default;
  virtual void SetTarget(engine::Ref<engine::SceneObject> target) = 0;
  virtual void SetOffset(engine::Vec3 offset) = 0;
};

class CameraController : public Singleton<CameraController>, public StageCamera {
  RUBOUT_COMPONENT(CameraController)

 public:
  engine::Ref<engine::Camera> GameCamera;
  engine::Camera* LevelCamera() const override { return GameCamera.Get(); }
  // Its orthographic size follows the stage camera's.
  engine::Ref<engine::Camera> UICamera;
  // Lower bound of the stage camera's half-height after fitting.
  float minOrthoSize = 8;
  // Field of view on landscape and on portrait screens.
  float minPerspectiveFOV = 35;
  float maxPerspectiveFOV = 40;
  // The rig's animator; its "Shake" state shakes the camera.
  engine::Ref<engine::Animator> anim;
  // A component implementing CameraFollow.
  engine::Ref<engine::Component> followScript;
  // Local height the rig moves to at a level's end, when camEndSize is set.
  float camEndY = 0;
  // Half-height zoomed to at a level's end; 0 or less: no zoom.
  float camEndSize = 0;
  // The fitted size, restored by ResetCam.
  float gameCameraOriginalSize = 0;

  // Length of the end move, the end zoom and an angle change.
  static constexpr float EndMoveSeconds = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  // The stage camera's half-height on a screen of this shape: the authored
  // size scaled by (1080 / 1920) / (width / height), at least `minSize`.
  static float FittedOrthoSize(float authoredSize, int screenWidth, int screenHeight, float minSize);

  // Fits the cameras to the current screen (done once, on the first frame).
  void FitToScreen();
  // Moves the rig to 5 units below the level's finish point over 0.5 s, then
  // runs `onComplete` (a second time when an end zoom is set).
  void EndCam(const std::function<void()>& onComplete);
  void ResetCam();
  void Shake();
  void FollowTarget(const engine::Ref<engine::SceneObject>& target);
  void SetFollowOffset(engine::Vec3 v);
  void ChangeCameraAngle(engine::Vec3 v);
  void ChangeCameraColor(engine::Color) {}

 protected:
  void Start() override { FitToScreen(); }

 private:
  // The rules come with each level.
  Collaborator<GamePlayController> rules{*this, "the end camera stays"};
};

}  // namespace game
