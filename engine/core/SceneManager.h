#pragma once
// Loads scenes by name. A load in single mode replaces the open scene at the
// end of the frame; objects kept across loads live in their own scene and
// survive it. A background load prepares the scene at the end of the frame it
// was asked for (Progress reads 0.9 then) and activates it at the end of the
// first frame in which AllowSceneActivation is true.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Builds a scene's objects by name; the asset layer provides it.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Reads and checks the scene; null (with a log line) when it cannot be had.
  virtual std::shared_ptr<void> Prepare(const std::string& name) = 0;
  // Creates the prepared scene's objects in `into`.
  virtual void Build(const std::shared_ptr<void>& prepared, Scene& into) = 0;
};

class AsyncLoad {
 public:
  bool AllowSceneActivation = true;
  float Progress() const { return progress; }
  bool IsDone() const { return done; }
  const std::string& SceneName() const { return name; }

 private:
  friend class SceneManager;
  std::string name;
  std::shared_ptr<void> prepared;
  float progress = 0;
  bool done = false;
  bool failed = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  void SetSource(SceneSource* source) { this->source = source; }

  // Replaces the active scene at the end of this frame.
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

  // The active scene; an empty "Untitled" scene before anything was loaded.
  Scene& ActiveScene();
  const std::string& ActiveSceneName() { return ActiveScene().Name(); }
  // The scene of objects kept across loads.
  Scene& KeptScene() { return *kept; }
  void KeepAcrossLoads(SceneObject& object);
  // Active scene first, then the kept scene.
  std::vector<Scene*> LoadedScenes();

  // How many scenes have replaced the open one so far; a listener that sees it
  // change knows a new scene came in.
  long long LoadCount() const { return loadCount; }

  // Runs queued loads; the world calls it at the end of each frame.
  void ProcessLoads();

 private:
  void Activate(const std::string& name, const std::shared_ptr<void>& prepared);

  World* world;
  SceneSource* source = nullptr;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> kept;
  std::vector<std::shared_ptr<AsyncLoad>> pending;
  long long loadCount = 0;
};

}  // namespace engine
