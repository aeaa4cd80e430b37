#pragma once
// The scene manager's source of scenes: content/scenes/<name>.json, read and
// parsed when a load is prepared and built when it activates. Problems are
// logged; a scene that cannot be read is not loaded.
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"

namespace engine {

class AssetLoader;

class ContentSceneSource : public SceneSource {
 public:
  explicit ContentSceneSource(const AssetLoader& loader) : loader(&loader) {}

  std::shared_ptr<void> Prepare(const std::string& name) override;
  void Build(const std::shared_ptr<void>& prepared, Scene& into) override;

 private:
  const AssetLoader* loader;
};

}  // namespace engine
