#pragma once
// A small game for the stage tests: the application core of GameTestWorld kept
// across loads, a content folder of tiny level templates, and a "Game" scene
// built by the test (level loader, stage flow, service controllers, camera
// rig) that the stage flow can reload in the background.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"
#include "game/stage/CameraController.h"
#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"
#include "tests/game/GameTestWorld.h"

namespace stagetest {

using gametest::Frame;

// One line of a service's JSON-lines file.
struct Event {
  double T = 0;
  std::string Name;
  nlohmann::ordered_json Params;
};

// How the test authors the game scene.
struct GameScene {
  int LevelLimit = 50;
  int SpecialCount = 0;
  bool NoHomeScreen = false;
  bool UseSavedLevel = true;
  bool CameraRig = false;
};

class StageTestWorld {
 public:
  StageTestWorld() {
    content = game.Folder() + "/content";
    std::filesystem::create_directories(content + "/StageLevel");
    std::filesystem::create_directories(content + "/Special");
    std::filesystem::create_directories(content + "/scenes");
  }

  // A level template: a root "Level_<n>" (or `name`) with its controller (a win
  // paying `coinReward`) and a gameplay controller whose finish point is the child "Finish" at (x, y).
  void WriteLevel(const std::string& path, const std::string& name, float finishX = 0, float finishY = 0,
                  int coinReward = 0) {
    nlohmann::ordered_json root = {
        {"name", name},
        {"components",
         {{{"type", "SingleLevelController"}, {"coinReward", coinReward}},
          {{"type", "GamePlayController"}, {"finish", "Finish"}}}},
        {"children", {{{"name", "Finish"}, {"transform", {{"position", {finishX, finishY, 0}}}}}}}};
    std::ofstream(content + "/" + path + ".json") << root.dump(1);
  }
  void WriteMainLevels(int count) {
    for (int n = 1; n <= count; ++n) WriteLevel("StageLevel/Level_" + std::to_string(n), "Level_" + std::to_string(n));
  }

  // Launches the application (core object, stored data) and opens the game
  // scene. `prepare` runs on the stored data before the game scene exists.
  void Launch(const GameScene& scene = {}, const std::function<void(game::DataController&)>& prepare = {}) {
    authored = scene;
    engine::World& world = game.Launch();
    // As after the start-up scene, in a new process.
    game::GameState::Current().StartSceneName = "Splash";
    loader = &world.AddSystem<engine::AssetLoader>(content);
    auto& registry = world.AddSystem<engine::ComponentRegistry>();
    registry.Register<game::SingleLevelController>();
    registry.Register<game::GamePlayController>();
    engine::TweenManager::Of(world);
    source = std::make_unique<Source>(*this);
    world.Scenes().SetSource(source.get());
    world.Scenes().KeepAcrossLoads(*world.Scenes().ActiveScene().Find("Core"));
    game.Tick();  // the core's first frame: the saved level is read
    if (prepare) {
      prepare(game.Data());
      game.Data().SaveData();
      game::GameState::Current().CurrentLevelIndex = game.Data().Data.LevelIndex;
    }
    world.Scenes().LoadScene("Game");
    game.Tick();  // the game scene is built at the end of this frame
  }

  void Tick(int frames = 1) { game.Tick(frames); }
  // Ticks until the background reload has replaced the scene and the next level started.
  void TickThroughReload() { Tick(4); }

  game::StageController& Stage() { return *game::StageController::Instance(); }
  game::LevelController& Levels() { return *game::LevelController::Instance(); }
  game::GameData& Data() { return game.Data().Data; }
  engine::StoredSettings& Settings() { return game.Settings(); }
  engine::AssetLoader& Loader() { return *loader; }
  gametest::GameTestWorld& Game() { return game; }
  // The live level's name, or "" when there is none.
  std::string LiveLevel() {
    game::LevelController* levels = game::LevelController::Instance();
    return levels && levels->Level ? levels->Level->GetSceneObject().Name : "";
  }

  std::vector<Event> Events(const std::string& fileName) const {
    std::vector<Event> events;
    for (const std::string& line : game.Lines(fileName)) {
      const auto json = nlohmann::ordered_json::parse(line);
      events.push_back({json["t"].get<double>(), json["event"].get<std::string>(), json["params"]});
    }
    return events;
  }
  std::vector<std::string> EventNames(const std::string& fileName) const {
    std::vector<std::string> names;
    for (const Event& e : Events(fileName)) names.push_back(e.Name);
    return names;
  }
  // Placements of the interstitial requests made so far.
  std::vector<std::string> Interstitials() const {
    std::vector<std::string> placements;
    for (const Event& e : Events("ads.jsonl"))
      if (e.Name == "interstitial show") placements.push_back(e.Params["placement"].get<std::string>());
    return placements;
  }

 private:
  // Builds "Game" as the test authored it; any other scene is empty.
  class Source : public engine::SceneSource {
   public:
    explicit Source(StageTestWorld& owner) : owner(&owner) {}
    std::shared_ptr<void> Prepare(const std::string& name) override { return std::make_shared<std::string>(name); }
    void Build(const std::shared_ptr<void>& prepared, engine::Scene& into) override {
      if (*std::static_pointer_cast<std::string>(prepared) == "Game") owner->BuildGame(into);
    }

   private:
    StageTestWorld* owner;
  };

  void BuildGame(engine::Scene& scene) {
    const GameScene& s = authored;
    auto& levels = scene.CreateObject("Levels").AddComponent<game::LevelController>();
    for (int i = 0; i < s.SpecialCount; ++i) {
      const std::string path = "Special/Special_" + std::to_string(i);
      WriteLevel(path, "Special_" + std::to_string(i));
      game::LevelAsset asset;
      asset.ID = 100 + i;
      asset.Prefab.Path = path;
      asset.Prefab.Asset = loader->Load<engine::Template>(path);
      levels.ListLevelSpecials.push_back(asset);
    }
    auto& services = scene.CreateObject("Services");
    services.AddComponent<game::AnalyticsController>();
    services.AddComponent<game::AppsflyerController>();
    if (s.CameraRig) {
      engine::SceneObject& rig = scene.CreateObject("Rig");
      auto& camera = rig.AddComponent<game::CameraController>();
      camera.GameCamera = &scene.CreateObject("GameCamera", &rig).AddComponent<engine::Camera>();
    }
    auto& stage = scene.CreateObject("Stage").AddComponent<game::StageController>();
    stage.LevelLimit = s.LevelLimit;
    stage.noHomeScreen = s.NoHomeScreen;
    stage.useSavedLevel = s.UseSavedLevel;
  }

  gametest::GameTestWorld game;
  std::string content;
  GameScene authored;
  engine::AssetLoader* loader = nullptr;
  std::unique_ptr<Source> source;
};

}  // namespace stagetest
