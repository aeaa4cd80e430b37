#pragma once
// Builds the world the game runs in: the engine's services, the component
// types, the content, and the start scene. The headless runner and the window
// share it; only the backends differ.
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class ContentSceneSource;
}
namespace sdk {
class CallbackQueue;
}

namespace app {

class GameHost {
 public:
  // The data folder must exist or be creatable; the log opens there. Frames
  // are drawn by `backend`, or by nothing at all when it is null; sound plays
  // through `audio`, or silently when it is null.
  explicit GameHost(const Options& options, std::unique_ptr<engine::RenderBackend> backend = nullptr,
                    std::unique_ptr<engine::AudioBackend> audio = nullptr);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  engine::World& World() { return *world; }
  const Options& Settings() const { return options; }
  const std::string& DataDir() const { return dataDir; }

  // Called when the application goes to the background (true) and comes back
  // (false); the game's pause-and-resume handler by default.
  std::function<void(bool paused)> OnApplicationPause;

  // The application goes to the background (true) or comes back (false). In
  // the background no frame runs, as on a phone: the game clock, its sequences
  // and tweens, the ad networks' timers and the sound all hold until it comes back.
  void SetInBackground(bool background);
  bool InBackground() const { return inBackground; }

  // Replaces the open scene, at the end of the frame, with the plain screen
  // of a level that does not load, showing `message`; the next load brings the scenes back.
  void ShowLevelError(const std::string& message);

  static constexpr float FrameStep = 1.0f / 60.0f;
  // One frame of the fixed headless clock; none while in the background.
  void Step() {
    if (!inBackground) world->Tick(FrameStep);
  }

 private:
  // The local platform services (ad networks, store, analytics, review, leaderboard),
  // as the services configuration sets them.
  void AddLocalServices(engine::World& w, sdk::CallbackQueue& callbacks);

  Options options;
  std::string dataDir;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::ContentSceneSource> scenes;
  bool inBackground = false;
};

}  // namespace app
