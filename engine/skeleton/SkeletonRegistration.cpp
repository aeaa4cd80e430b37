/*
 * Teaches the asset loader to turn a skeleton file into SkeletonData and adds the skeleton
 * components to the registry. Loading reads the file's text, then parses it with a second callback
 * that fetches sprites from the same loader.
 */
#include "engine/skeleton/SkeletonRegistration.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void RegisterSkeletonAssets(AssetLoader& loader) {
  // The callback holds `loader` by reference, so it must not outlive it.
  loader.RegisterType<SkeletonData>([&loader](const std::string& fullPath, std::string& error) {
    std::string text;
    if (!ReadTextFile(fullPath, text, error)) return std::shared_ptr<SkeletonData>();
    return ParseSkeletonData(
        text, loader.Label(fullPath),
        [&loader](const std::string& path, std::string& spriteError) {
          return loader.Load<Sprite>(path, &spriteError);
        },
        error);
  });
  loader.SetDefaultExtension<SkeletonData>(".json");
}

void RegisterSkeletonComponents(ComponentRegistry& registry) {
  registry.Register<SkeletonAnimation>();
  registry.Register<SkeletonGraphic>();
}

}  // namespace engine
