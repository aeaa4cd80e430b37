/*
 * Hands each component type to the caller's registry as a template argument. Another helper of
 * this kind needs its header included above and its own Register line here.
 */
#include "game/core/VisualHelperComponents.h"

#include "game/core/BackgroundColors.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/ParticleRecycler.h"
#include "game/core/ScrollingBg.h"
#include "game/core/TileGenerator.h"

namespace game {

void RegisterVisualHelperComponents(engine::ComponentRegistry& registry) {
  registry.Register<ScrollingBg>();
  registry.Register<GradientBackground>();
  registry.Register<PlaneBackground>();
  registry.Register<ParticleRecycler>();
  registry.Register<ObjectPoolManager>();
  registry.Register<TileGenerator>();
}

}  // namespace game
