#pragma once
// Makes the interface components and assets known to the loaders.
namespace engine {

class AssetLoader;
class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);
// Fonts (".ttf", ".otf" files under content/).
void RegisterUiAssets(AssetLoader& loader);

}  // namespace engine
