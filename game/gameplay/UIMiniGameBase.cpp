/*
 * Sets up the canvas side of a mini-game once, at start, from the shared match value and the
 * registered camera rig. An override of Start must call this one to keep that setup.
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
  canvas = GetSceneObject().GetComponent<engine::Canvas>();
  const float match = GlobalController::CanvasMatch();
  for (const auto& scaler : canvasScalers)
    if (scaler) scaler->MatchWidthOrHeight = match;
  const StageCamera* rig = Registered<StageCamera>();
  // Without a registered rig the canvas keeps the camera it had.
  if (canvas && rig) canvas->WorldCamera = rig->LevelCamera();
}

}  // namespace game
