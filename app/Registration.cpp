/*
 * Fills the asset loader and the component registry by calling the register function of each
 * engine module and of the game. The asset types go to the loader first, then the component types
 * to the registry. Scratch and physics add components only. A new module's types become known here
 * only once its call is added.
 */
#include "app/Registration.h"

#include "engine/audio/AudioRegistration.h"
#include "engine/fx/FxRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderAssets.h"
#include "engine/scratch/ScratchRegistration.h"
#include "engine/skeleton/SkeletonRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/GameComponents.h"

namespace app {

void RegisterEverything(engine::AssetLoader& assets, engine::ComponentRegistry& registry) {
  engine::RegisterRenderAssets(assets);
  engine::RegisterUiAssets(assets);
  engine::RegisterAudioAssets(assets);
  engine::RegisterFxAssets(assets);
  engine::RegisterSkeletonAssets(assets);
  engine::RegisterRenderComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterScratchComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterFxComponents(registry);
  engine::RegisterSkeletonComponents(registry);
  game::RegisterGameComponents(registry);
}

}  // namespace app
