/*
 * Teaches the asset loader to turn a skeleton file into SkeletonData, and lists the two skeleton
 * components with the component registry.
 */
#include "engine/skeleton/SkeletonRegistration.h"

#include <fstream>
#include <iterator>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void RegisterSkeletonAssets(AssetLoader& loader) {
  // Both lambdas hold the loader by reference, so it must be alive whenever a skeleton loads.
  loader.RegisterType<SkeletonData>([&loader](const std::string& fullPath, std::string& error) {
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) {
      error = fullPath + ": cannot be read";
      return std::shared_ptr<SkeletonData>();
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Messages name the file as "content/<path>", the way authors know it.
    std::string label = fullPath;
    const std::string& root = loader.ContentRoot();
    // The added "/" keeps a sibling folder from matching: with root "/g/data", "/g/data/a.json"
    // becomes "content/a.json" while "/g/data2/a.json" stays as it is.
    if (!root.empty() && label.rfind(root + "/", 0) == 0) label = "content/" + label.substr(root.size() + 1);
    return ParseSkeletonData(
        text, label, [&loader](const std::string& path, std::string& spriteError) {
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
