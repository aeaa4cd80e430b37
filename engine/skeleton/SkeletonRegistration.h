#pragma once
// Hooks the skeleton module into the asset loader and the component registry.
namespace engine {

class AssetLoader;
class ComponentRegistry;

// Skeleton files (".json" under content/, see docs/SKELETON.md) load as
// SkeletonData, with their attachments' sprites through the same loader.
void RegisterSkeletonAssets(AssetLoader& loader);
// SkeletonAnimation and SkeletonGraphic, by those names.
void RegisterSkeletonComponents(ComponentRegistry& registry);

}  // namespace engine
