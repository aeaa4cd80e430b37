#pragma once
// Hooks the effects module into the asset loader and the component registry.
namespace engine {

class AssetLoader;
class ComponentRegistry;

// Particle files (ParticleEffect, their sprites loaded through the loader) and
// animator files (AnimatorController), both JSON; ".json" is added to a path without one.
void RegisterFxAssets(AssetLoader& loader);
// ParticleSystem, Animator and LineRenderer, by those names.
void RegisterFxComponents(ComponentRegistry& registry);

}  // namespace engine
