/*
 * Fits the stage and interface cameras to the screen and animates the rig. Start runs FitToScreen,
 * which stores the fitted size that ResetCam later restores, so fitting has to come before a
 * reset. EndCam reads the finish point from the current level's rules and starts tweens that
 * outlive the call.
 */
#include "game/stage/CameraController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "game/core/GlobalController.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

void CameraController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("GameCamera", GameCamera);
  v.Field("UICamera", UICamera);
  v.Field("minOrthoSize", minOrthoSize);
  v.Field("minPerspectiveFOV", minPerspectiveFOV);
  v.Field("maxPerspectiveFOV", maxPerspectiveFOV);
  v.Field("anim", anim);
  v.Field("followScript", followScript);
  v.Field("camEndY", camEndY);
  v.Field("camEndSize", camEndSize);
}

// Keeps the visible width constant, since half-width is size times aspect. An authored size of 10
// on 1080 x 2400 becomes 10 * 0.5625 / 0.45 = 12.5, and on 1536 x 2048 it becomes 7.5, which a
// minimum of 8 raises to 8.
float CameraController::FittedOrthoSize(float authoredSize, int screenWidth, int screenHeight, float minSize) {
  const float stageAspect = GlobalController::FixedStageResolution.X / GlobalController::FixedStageResolution.Y;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float size = authoredSize * stageAspect / screenAspect;
  return size < minSize ? minSize : size;
}

void CameraController::FitToScreen() {
  if (!GameCamera) return;
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  // Landscape when the whole-number ratio is 1 or more.
  GameCamera->FieldOfView = width / height >= 1 ? minPerspectiveFOV : maxPerspectiveFOV;
  // Reads and overwrites the same field, so a second call would scale the already fitted size
  // again.
  GameCamera->OrthographicSize = FittedOrthoSize(GameCamera->OrthographicSize, width, height, minOrthoSize);
  if (UICamera) UICamera->OrthographicSize = GameCamera->OrthographicSize;
  gameCameraOriginalSize = GameCamera->OrthographicSize;
}

void CameraController::EndCam(const std::function<void()>& onComplete) {
  const GamePlayController* gameplay = rules.Get();
  const engine::SceneObject* finish = gameplay ? gameplay->finish.Get() : nullptr;
  if (!finish) {
    engine::Log::Warning("end camera: the level has no finish point; the camera stays");
    // The callback still runs, at once, so a caller waiting for the end move is not left hanging.
    if (onComplete) onComplete();
    return;
  }
  const engine::Vec3 target = finish->GetTransform().Position();
  engine::Transform& rig = GetTransform();
  engine::Tween::LocalMove(rig, engine::Vec3(target.X, target.Y - 5, target.Z), EndMoveSeconds).OnComplete(onComplete);
  if (camEndSize <= 0) return;
  // The zoom's height tween carries the completion too, so it runs twice.
  engine::Tween::LocalMoveY(rig, camEndY, EndMoveSeconds).OnComplete(onComplete);
  if (GameCamera) {
    // Copied into the lambda because the tween runs on after EndCam returns; the check inside
    // covers a camera destroyed during the zoom.
    const engine::Ref<engine::Camera> camera = GameCamera;
    engine::Tween::Value(camera->GetSceneObject(), camera->OrthographicSize, camEndSize, EndMoveSeconds,
                         [camera](float size) {
                           if (camera) camera->OrthographicSize = size;
                         });
  }
}

// Puts back the position and the zoom only; a rotation made by ChangeCameraAngle stays.
void CameraController::ResetCam() {
  GetTransform().LocalPosition = engine::Vec3(0, 0, 0);
  if (GameCamera) GameCamera->OrthographicSize = gameCameraOriginalSize;
}

void CameraController::Shake() {
  if (anim) anim->Play("Shake", 0, 0);
}

void CameraController::FollowTarget(const engine::Ref<engine::SceneObject>& target) {
  // followScript can hold any component, so the cast finds out whether it implements CameraFollow;
  // if it is unset or does not, the call does nothing.
  if (auto* follow = dynamic_cast<CameraFollow*>(followScript.Get())) follow->SetTarget(target);
}

void CameraController::SetFollowOffset(engine::Vec3 v) {
  if (auto* follow = dynamic_cast<CameraFollow*>(followScript.Get())) follow->SetOffset(v);
}

void CameraController::ChangeCameraAngle(engine::Vec3 v) {
  engine::Tween::LocalRotate(GetTransform(), v, EndMoveSeconds);
}

}  // namespace game
