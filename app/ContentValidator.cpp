#include "app/ContentValidator.h"

#include <algorithm>
#include <filesystem>

#include "app/Registration.h"
#include "sdk/ServiceConfig.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/FigureAnimations.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"
#include "game/ui/CollectionRoom.h"
#include "game/ui/Shop.h"
#include "game/stage/StageController.h"
#include "game/core/ButtonActions.h"
#include "game/ui/UIBaseInteractive.h"

namespace fs = std::filesystem;

namespace app {
namespace {

// Everything built while it lives stays asleep: its objects are destroyed
// before any component is awoken.
class Checker {
 public:
  explicit Checker(const std::string& contentDir)
      : assets(world.AddSystem<engine::AssetLoader>(contentDir)),
        registry(world.AddSystem<engine::ComponentRegistry>()),
        asleep(world) {
    RegisterEverything(assets, registry);
  }
  ~Checker() {
    for (engine::Scene* scene : world.Scenes().LoadedScenes())
      while (scene->RootCount() > 0) world.DestroyImmediate(*scene->Root(0));
  }

  ContentReport Run() {
    std::vector<fs::path> sceneFiles;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(assets.ContentRoot()) / "scenes", ec))
      if (entry.path().extension() == ".json") sceneFiles.push_back(entry.path());
    if (ec) report.Problems.push_back(assets.ContentRoot() + "/scenes: " + ec.message());
    std::sort(sceneFiles.begin(), sceneFiles.end());
    for (const fs::path& file : sceneFiles) CheckScene(file);
    CheckServices();
    return std::move(report);
  }

 private:
  // The platform services' defaults must give every key, each of its kind.
  void CheckServices() {
    const fs::path file = fs::path(assets.ContentRoot()) / "config" / "services.json";
    sdk::ServiceConfig::LoadResult services = sdk::ServiceConfig::LoadFiles(file.string());
    if (!services.Config) report.Problems.push_back(services.Error);
  }

  void CheckScene(const fs::path& file) {
    std::string label = "content/scenes/" + file.filename().string(), text, error;
    if (!engine::ReadTextFile(file.string(), text, error)) {
      report.Problems.push_back(label + ": " + error);
      return;
    }
    engine::OrderedJson document;
    if (!engine::JsonRecord::Parse(text, document, error)) {
      report.Problems.push_back(label + ": " + error);
      return;
    }
    engine::Scene& scene = world.Scenes().ActiveScene();
    engine::BuildScene(document, label, scene, report.Problems);
    ++report.Scenes;
    std::vector<game::StageController*> stages;
    std::vector<game::LevelController*> loaders;
    for (size_t i = 0; i < scene.RootCount(); ++i) {
      engine::SceneObject& root = *scene.Root(i);
      CheckBindings(root, label);
      CheckCellTemplates(root, label);
      for (auto* stage : root.GetComponentsInChildren<game::StageController>(true)) stages.push_back(stage);
      for (auto* loader : root.GetComponentsInChildren<game::LevelController>(true)) loaders.push_back(loader);
    }
    if (!stages.empty() && loaders.empty())
      report.Problems.push_back(label + ": a StageController needs a LevelController in its scene");
    if (!stages.empty() && !loaders.empty()) CheckLevels(*stages.front(), *loaders.front(), label);
    while (scene.RootCount() > 0) world.DestroyImmediate(*scene.Root(0));
  }

  void CheckBindings(engine::SceneObject& root, const std::string& label) {
    for (auto* widget : root.GetComponentsInChildren<game::UIBaseInteractive>(true))
      for (const game::ButtonBinding& binding : widget->onPress.Bindings) {
        std::string where = label + ": " + widget->GetSceneObject().Path() + ": " + widget->TypeName() + ".onPress: ";
        if (!game::ButtonActions::Has(binding.operation))
          report.Problems.push_back(where + "no operation \"" + binding.operation + "\"");
        else if (!binding.target)
          report.Problems.push_back(where + binding.operation + " has no target");
      }
  }

  // The shop's and the room's cells are made from templates: each must hold
  // its cell component, and its bindings must name registered operations.
  void CheckCellTemplates(engine::SceneObject& root, const std::string& label) {
    for (auto* shop : root.GetComponentsInChildren<game::Shop>(true))
      CheckCell<game::ShopItem>(shop->shopItemPrefab, label + ": " + shop->GetSceneObject().Path() + ": Shop.shopItemPrefab");
    for (auto* room : root.GetComponentsInChildren<game::CollectionRoom>(true))
      CheckCell<game::CollectionDecoItem>(room->decoItemPrefab,
                                          label + ": " + room->GetSceneObject().Path() + ": CollectionRoom.decoItemPrefab");
  }

  template <class Cell>
  void CheckCell(const engine::AssetRef<engine::Template>& cell, const std::string& where) {
    if (!cell) {
      report.Problems.push_back(where + ": no cell template");
      return;
    }
    engine::SceneObject& holder = world.Scenes().KeptScene().CreateObject("Validation");
    holder.SetActive(false);
    engine::SceneObject& copy = engine::Instantiate(*cell.Get(), &holder, report.Problems);
    if (!copy.GetComponent<Cell>()) report.Problems.push_back(cell->Label + ": the cell has no " + Cell::ComponentName);
    CheckBindings(copy, cell->Label);
    world.DestroyImmediate(holder);
  }

  // Every animation a level's endings and start-up helpers name must be in
  // the skeleton file of the figure they drive.
  void CheckAnimationNames(engine::SceneObject& level, const std::string& label) {
    for (const game::NamedAnimation& named : game::NamedAnimations(level)) {
      const engine::SkeletonAnimation* figure = named.Figure;
      if (!figure || !figure->Data || figure->Data->FindAnimation(named.Name)) continue;
      report.Problems.push_back(label + ": " + named.User->GetSceneObject().Path() + ": " + named.User->TypeName() +
                                "." + named.Field + ": no animation \"" + named.Name + "\" in " + figure->Data.Path);
    }
  }

  void CheckLevels(const game::StageController& stage, game::LevelController& loader, const std::string& label) {
    if (stage.LevelLimit < 1) report.Problems.push_back(label + ": StageController.LevelLimit: no main levels");
    for (int n = 1; n <= stage.LevelLimit; ++n)
      CheckLevel(loader.MainLevelPath(n), report.Levels);
    if (static_cast<size_t>(stage.SpecialLevelLimit) != loader.ListLevelSpecials.size())
      report.Problems.push_back(label + ": StageController.SpecialLevelLimit is " +
                                std::to_string(stage.SpecialLevelLimit) + " but LevelController lists " +
                                std::to_string(loader.ListLevelSpecials.size()) + " special level(s)");
    for (size_t i = 0; i < loader.ListLevelSpecials.size(); ++i) {
      const std::string& path = loader.ListLevelSpecials[i].Prefab.Path;
      if (path.empty())
        report.Problems.push_back(label + ": LevelController.ListLevelSpecials[" + std::to_string(i) + "].Prefab: empty");
      else
        CheckLevel(path, report.SpecialLevels);
    }
  }

  void CheckLevel(const std::string& path, int& counter) {
    std::string error;
    std::shared_ptr<engine::Template> level = assets.Load<engine::Template>(path, &error);
    if (!level) {
      report.Problems.push_back(path + ": missing level template (" + error + ")");
      return;
    }
    engine::SceneObject& holder = world.Scenes().KeptScene().CreateObject("Validation");
    holder.SetActive(false);
    engine::SceneObject& copy = engine::Instantiate(*level, &holder, report.Problems);
    if (!copy.GetComponent<game::SingleLevelController>() || !copy.GetComponentInChildren<game::GamePlayController>(true))
      report.Problems.push_back(level->Label + ": a level needs a SingleLevelController and a GamePlayController");
    CheckBindings(copy, level->Label);
    CheckAnimationNames(copy, level->Label);
    world.DestroyImmediate(holder);
    ++counter;
  }

  engine::World world;
  engine::AssetLoader& assets;
  engine::ComponentRegistry& registry;
  engine::World::ConstructionScope asleep;
  ContentReport report;
};

}  // namespace

ContentReport ValidateContent(const std::string& contentDir) { return Checker(contentDir).Run(); }

}  // namespace app
