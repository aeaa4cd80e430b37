#pragma once
// Hooks the render module into the asset loader and the component registry.
namespace engine {

class AssetLoader;
class ComponentRegistry;

// Textures and sprites load from PNG files (sprites with their optional
// ".json" sidecar, see SpriteFile.h).
void RegisterRenderAssets(AssetLoader& loader);
// Camera and SpriteRenderer, by those names.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
