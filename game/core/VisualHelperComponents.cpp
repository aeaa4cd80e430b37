#include "game/core/VisualHelperComponents.h"

#include "game/core/BackgroundColors.h"
#include "game/core/FacingCamera.h"
#include "game/core/MoveOnMouse.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/ParticleRecycler.h"
#include "game/core/ScrollingBg.h"
#include "game/core/TileGenerator.h"
#include "game/core/TransformFollow.h"

namespace game {

void RegisterVisualHelperComponents(engine::ComponentRegistry& registry) {
  registry.Register<TransformFollow>();
  registry.Register<ScrollingBg>();
  registry.Register<CameraFacingBillboard>();
  registry.Register<FacingCamera>();
  registry.Register<GradientBackground>();
  registry.Register<PlaneBackground>();
  registry.Register<MoveOnMouse>();
  registry.Register<ParticleRecycler>();
  registry.Register<ObjectPoolManager>();
  registry.Register<TileGenerator>();
}

}  // namespace game
