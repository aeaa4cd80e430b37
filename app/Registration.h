#pragma once
// Every asset type and component type the game's files may name, registered
// in one place for the running game and the content validator alike.
namespace engine {
class AssetLoader;
class ComponentRegistry;
}  // namespace engine

namespace app {

void RegisterEverything(engine::AssetLoader& assets, engine::ComponentRegistry& registry);

}  // namespace app
