/*
 * Makes eight component types known to the engine's registry in two independent groups, so a
 * caller can register the camera helpers without the painter types or the reverse; neither
 * function keeps any state of its own.
 */
#include "game/stage/StageHelperComponents.h"

#include "game/stage/FacingCamera.h"
#include "game/stage/MoveOnMouse.h"
#include "game/stage/PaintingLevel.h"
#include "game/stage/SkinPainterController.h"
#include "game/stage/TransformFollow.h"

namespace game {

void RegisterCameraHelperComponents(engine::ComponentRegistry& registry) {
  registry.Register<TransformFollow>();
  registry.Register<CameraFacingBillboard>();
  registry.Register<FacingCamera>();
  registry.Register<MoveOnMouse>();
}

void RegisterPainterComponents(engine::ComponentRegistry& registry) {
  registry.Register<StencilSkin>();
  registry.Register<Cursor>();
  registry.Register<SkinPainterController>();
  registry.Register<PaintingLevel>();
}

}  // namespace game
