/*
 * Scales the listed canvases through GlobalController, then points this object's canvas at the
 * stage's level camera when both exist.
 */
#include "game/gameplay/UIMiniGameBase.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/GlobalController.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace game {

void UIMiniGameBase::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("canvasScalers", canvasScalers);
  v.Field("canvas", canvas);
}

void UIMiniGameBase::Start() {
  // Replaces an authored value, even with null if this object has no canvas.
  canvas = GetSceneObject().GetComponent<engine::Canvas>();
  GlobalController::MatchCanvases(canvasScalers);
  const StageCamera* cameras = rig.Get();
  if (canvas && cameras) canvas->WorldCamera = cameras->LevelCamera();
}

}  // namespace game
