#include "game/gameplay/UIMiniGameBase.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/CameraController.h"
#include "game/ui/GameUIController.h"

namespace game {

void UIMiniGameBase::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("canvasScalers", canvasScalers);
  v.Field("canvas", canvas);
}

void UIMiniGameBase::Start() {
  canvas = GetSceneObject().GetComponent<engine::Canvas>();
  const float match = GameUIController::IsUIMatchWidth() ? 0.0f : 1.0f;
  for (const auto& scaler : canvasScalers)
    if (scaler) scaler->MatchWidthOrHeight = match;
  CameraController* rig = CameraController::Instance();
  if (canvas && rig) canvas->WorldCamera = rig->GameCamera;
}

}  // namespace game
