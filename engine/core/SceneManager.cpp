/*
 * Queues scene loads and carries them out when ProcessLoads runs, so a request never replaces the
 * scene under its caller. Each request is a shared AsyncLoad: the queue advances it and the caller
 * polls it. Activate swaps in the new scene, while objects moved to the kept scene stay out of the
 * swap.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& w)
    : world(&w),
      active(std::make_unique<Scene>(w, "Untitled")),
      kept(std::make_unique<Scene>(w, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
  world->DestroyScene(*active);
  world->DestroyScene(*kept);
}

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncLoad>();
  load->name = name;
  pending.push_back(load);
  return load;
}

Scene& SceneManager::ActiveScene() { return *active; }

std::vector<Scene*> SceneManager::LoadedScenes() { return {active.get(), kept.get()}; }

void SceneManager::KeepAcrossLoads(SceneObject& object) {
  SceneObject& root = object.Root();
  if (root.GetScene() == kept.get()) return;
  if (&root != &object) Log::Warning("keeping '" + object.Name + "' across loads keeps its root '" + root.Name + "'");
  std::unique_ptr<SceneObject> owned = root.GetScene()->Release(root);
  if (!owned) return;
  kept->Adopt(std::move(owned));
  // Adopt updated the root alone; its descendants still point at the old scene.
  root.SetSceneRecursive(kept.get());
}

void SceneManager::ProcessLoads() {
  // Loads complete in the order they were asked for; one waiting for its
  // activation switch holds back those behind it.
  while (!pending.empty()) {
    std::shared_ptr<AsyncLoad> load = pending.front();
    // A load held back over several frames is prepared only once.
    if (!load->prepared && !load->failed) {
      load->prepared = source ? source->Prepare(load->name) : nullptr;
      if (!load->prepared) {
        Log::Error("scene '" + load->name + "' could not be loaded");
        load->failed = true;
        load->done = true;
        pending.erase(pending.begin());
        continue;
      }
      load->progress = 0.9f;
    }
    if (!load->AllowSceneActivation) return;
    // Removed before activation, so a load requested while the scene is being built joins the
    // queue behind it and is handled by this same loop.
    pending.erase(pending.begin());
    Activate(load->name, load->prepared);
    load->prepared.reset();
    load->progress = 1;
    load->done = true;
  }
}

void SceneManager::Activate(const std::string& name, const std::shared_ptr<void>& prepared) {
  std::unique_ptr<Scene> old = std::move(active);
  active = std::make_unique<Scene>(*world, name);
  // The new scene is already active here, so teardown code asking for the active scene gets the
  // new, still empty one.
  world->DestroyScene(*old);
  ++loadCount;
  // Holds back awakening until Build has finished, so components wake up in a complete scene.
  World::ConstructionScope scope(*world);
  source->Build(prepared, *active);
}

}  // namespace engine
