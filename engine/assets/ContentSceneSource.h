#pragma once
// The scene manager's source of scenes: content/scenes/<name>.json, read and
// parsed when a load is prepared and built when it activates. Problems are
// logged. A scene that cannot be read is not loaded, unless an error screen is
// given: then the load goes ahead and shows that screen with what is wrong, so
// the player is never left on the screen before with nothing to do.
#include <functional>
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

  // Builds a plain screen into `into` that shows `message`.
  using ErrorScreen = std::function<void(const std::string& message, Scene& into)>;
  void SetErrorScreen(ErrorScreen screen) { errorScreen = std::move(screen); }
  // The next load builds `screen` with `message` in place of the scene asked
  // for (a level being authored that does not pass its check, say).
  void ShowErrorOnNextLoad(std::string message, ErrorScreen screen) {
    nextError = std::move(message);
    nextScreen = std::move(screen);
  }

 private:
  // The error screen's load, or null when there is none.
  std::shared_ptr<void> Failed(const std::string& name, const std::string& message);

  const AssetLoader* loader;
  ErrorScreen errorScreen;
  std::string nextError;
  ErrorScreen nextScreen;
};

}  // namespace engine
