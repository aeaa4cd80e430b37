/*
 * Builds each scene file and the levels it leads to in a private world and collects what is wrong
 * as text, without running any of it. Run walks the scene files; CheckScene builds one, checks its
 * widgets and cell templates, measures its HUD and passes its stage and level loader on to the
 * level checks. CheckLevel then instantiates one template at a time and puts the copy through the
 * content checks and the clearance checks against that HUD. Problems add up in one report and
 * seldom stop the work, so a single run shows many at once. With a level choice set, the scenes
 * are still checked, but just that level is.
 */
#include "app/ContentValidator.h"

#include <algorithm>
#include <filesystem>

#include "app/HudClearance.h"
#include "app/Registration.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/fx/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/ButtonActions.h"
#include "game/gameplay/CollisionHandle.h"
#include "game/gameplay/FigureAnimations.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/Hint.h"
#include "game/gameplay/ObjectsMovement.h"
#include "game/gameplay/SetAnimEnd.h"
#include "game/gameplay/ShakeAndTint.h"
#include "game/gameplay/SpineAnimController.h"
#include "game/gameplay/StartAnimations.h"
#include "game/gameplay/Tutorial.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"
#include "game/stage/StageController.h"
#include "game/ui/CollectionRoom.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/Shop.h"
#include "game/ui/UIBaseInteractive.h"
#include "sdk/ServiceConfig.h"

namespace fs = std::filesystem;

namespace app {
namespace {

// Everything built while it lives stays asleep: its objects are destroyed
// before any component is awoken.
class Checker {
 public:
  // An empty `only` means all levels. The initialisers run in the order the members are declared
  // at the end of the class, not in the order written here.
  explicit Checker(const std::string& contentDir, std::optional<game::LevelChoice> only = std::nullopt)
      : only(only),
        assets(world.AddSystem<engine::AssetLoader>(contentDir)),
        registry(world.AddSystem<engine::ComponentRegistry>()),
        asleep(world) {
    // Has to come before Run, since building scenes and loading templates goes through these two
    // systems.
    RegisterEverything(assets, registry);
  }
  // The body runs before any member is destroyed, so the construction scope is still in force
  // while the objects go.
  ~Checker() {
    // Takes root 0 until none is left, because the roots shift down as each is destroyed.
    for (engine::Scene* scene : world.Scenes().LoadedScenes())
      while (scene->RootCount() > 0) world.DestroyImmediate(*scene->Root(0));
  }

  // Good for one call: the report is moved out at the end.
  ContentReport Run() {
    std::vector<fs::path> sceneFiles;
    std::error_code ec;
    // With `ec` a folder that cannot be opened gives an empty loop instead of an exception, and is
    // reported after it.
    for (const auto& entry : fs::directory_iterator(fs::path(assets.ContentRoot()) / "scenes", ec))
      if (entry.path().extension() == ".json") sceneFiles.push_back(entry.path());
    if (ec) report.Problems.push_back(assets.ContentRoot() + "/scenes: " + ec.message());
    // Directory order is unspecified; sorting makes the problems come out in the same order on
    // each run.
    std::sort(sceneFiles.begin(), sceneFiles.end());
    for (const fs::path& file : sceneFiles) CheckScene(file);
    // Services belong to no level, so a single-level run leaves them out.
    if (!only) CheckServices();
    // `report` is a member, so without std::move it would be copied.
    return std::move(report);
  }

 private:
  // The platform services' defaults must give every key, each of its kind.
  void CheckServices() {
    const fs::path file = fs::path(assets.ContentRoot()) / "config" / "services.json";
    sdk::ServiceConfig::LoadResult services = sdk::ServiceConfig::LoadFiles(file.string());
    // A failed load adds one problem, the loader's own error text.
    if (!services.Config) report.Problems.push_back(services.Error);
  }

  // Each file is built into the same active scene, which must therefore be empty on entry and is
  // emptied again at the end. A file that cannot be read or parsed is reported and not counted in
  // Scenes.
  void CheckScene(const fs::path& file) {
    // The label has a fixed prefix whatever the content root is, so messages read alike for any
    // folder.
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
    // BuildScene adds its own problems to the list; the checks go on with whatever it built.
    engine::BuildScene(document, label, scene, report.Problems);
    ++report.Scenes;
    // Gathered over all the roots first, since the stage and the loader may sit under different
    // ones. The level checks use the first of each.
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
    // Measured while the scene's objects exist and before CheckLevels, because CheckLevel compares
    // each level with it.
    hud = MeasureHud(scene);
    CheckHudOverlaps(hud, label, report.Problems);
    // Levels need both components, the stage for the limit and the loader for the paths; the
    // thumbnails need the stage alone.
    if (!stages.empty() && !loaders.empty()) CheckLevels(*stages.front(), *loaders.front(), label);
    if (!stages.empty()) CheckThumbnails(scene, *stages.front(), label);
    // The measurements hold for this scene only, so they go with it. Roots left behind would be
    // checked again under the next file's label.
    hud = {};
    while (scene.RootCount() > 0) world.DestroyImmediate(*scene.Root(0));
  }

  // Shared by scene roots, cell copies and level copies; `label` tells which of them a message is
  // about.
  void CheckBindings(engine::SceneObject& root, const std::string& label) {
    for (auto* widget : root.GetComponentsInChildren<game::UIBaseInteractive>(true))
      for (const game::ButtonBinding& binding : widget->onPress.Bindings) {
        std::string where = label + ": " + widget->GetSceneObject().Path() + ": " + widget->TypeName() + ".onPress: ";
        // The target is looked at only once the operation is known, so a binding yields one
        // problem at most.
        if (!game::ButtonActions::Has(binding.operation))
          report.Problems.push_back(where + "no operation \"" + binding.operation + "\"");
        else if (!binding.target) report.Problems.push_back(where + binding.operation + " has no target");
      }
  }

  // The shop's and the room's cells are made from templates: each must hold
  // its cell component, and its bindings must name registered operations.
  void CheckCellTemplates(engine::SceneObject& root, const std::string& label) {
    // A template is a separate asset, so walking the scene does not reach the widgets inside it;
    // each has to be instantiated to be checked.
    for (auto* shop : root.GetComponentsInChildren<game::Shop>(true))
      CheckCell<game::ShopItem>(shop->shopItemPrefab,
                                label + ": " + shop->GetSceneObject().Path() + ": Shop.shopItemPrefab");
    for (auto* room : root.GetComponentsInChildren<game::CollectionRoom>(true))
      CheckCell<game::CollectionDecoItem>(
          room->decoItemPrefab, label + ": " + room->GetSceneObject().Path() + ": CollectionRoom.decoItemPrefab");
  }

  // `Cell` must be a component type with a ComponentName that can be appended to a string, as the
  // message uses it.
  template <class Cell>
  void CheckCell(const engine::AssetRef<engine::Template>& cell, const std::string& where) {
    if (!cell) {
      report.Problems.push_back(where + ": no cell template");
      return;
    }
    engine::SceneObject& holder = world.Scenes().KeptScene().CreateObject("Validation");
    // Switched off before the copy is made, so that the copy is inactive in the hierarchy from the
    // start.
    holder.SetActive(false);
    engine::SceneObject& copy = engine::Instantiate(*cell.Get(), &holder, report.Problems);
    // The bindings are still checked when the component is missing, so both kinds of problem show
    // in one run.
    if (!copy.GetComponent<Cell>()) report.Problems.push_back(cell->Label + ": the cell has no " + Cell::ComponentName);
    CheckBindings(copy, cell->Label);
    // Destroying the holder takes the copy with it. It must come after the checks, which work on
    // references into the copy.
    world.DestroyImmediate(holder);
  }

  // Every animation a level's endings and start-up helpers name must be in
  // the skeleton file of the figure they drive.
  void CheckAnimationNames(engine::SceneObject& level, const std::string& label) {
    for (const game::NamedAnimation& named : game::NamedAnimations(level)) {
      const engine::SkeletonAnimation* figure = named.Figure;
      // Passes over a name whose figure or skeleton data is absent, as there is no animation list
      // to search; only a name missing from loaded data is reported here.
      if (!figure || !figure->Data || figure->Data->FindAnimation(named.Name)) continue;
      report.Problems.push_back(label + ": " + named.User->GetSceneObject().Path() + ": " + named.User->TypeName() +
                                "." + named.Field + ": no animation \"" + named.Name + "\" in " + figure->Data.Path);
    }
  }

  // The level's hint is seen when granted: it has a picture, blinks (its Hint component) and
  // sits on a right area, hidden until the hint button shows it.
  void CheckHint(engine::SceneObject& level, const std::string& label) {
    auto* single = level.GetComponent<game::SingleLevelController>();
    // Returns without a message because CheckLevel has already reported the missing component.
    if (!single) return;
    const std::string where = label + ": SingleLevelController.hint: ";
    if (!single->hint) {
      report.Problems.push_back(where + "the level has no hint object");
      // The remaining checks all look at the hint object, so nothing more can be said without one.
      return;
    }
    engine::SceneObject& hint = *single->hint;
    auto* picture = hint.GetComponent<engine::SpriteRenderer>();
    if (!picture || !picture->GetSprite()) report.Problems.push_back(where + hint.Path() + " shows no picture");
    if (!hint.GetComponent<game::Hint>())
      report.Problems.push_back(where + hint.Path() + " has no Hint component, so it never blinks");
    // Asks for the hint's own flag: the copy hangs under an inactive holder, so its state in the
    // hierarchy would be off whatever the template says.
    if (hint.ActiveSelf()) report.Problems.push_back(where + hint.Path() + " is shown before the hint is granted");
    auto* rules = level.GetComponentInChildren<game::GamePlayController>(true);
    if (!rules || rules->scratchCardManagers_right.empty()) return;  // a painting level has no cards to sit on
    // The hint's pivot is what counts, not its picture's extent.
    const engine::Vec3 at = hint.GetTransform().Position();
    bool onRight = false;
    for (const auto& card : rules->scratchCardManagers_right) {
      auto* sprite = card ? card->GetSceneObject().GetComponent<engine::SpriteRenderer>() : nullptr;
      // A card without a sprite has no box and cannot hold the hint. If no card has one, the hint
      // is reported as sitting on no right area.
      if (!sprite) continue;
      const engine::Bounds box = sprite->WorldBounds();
      // Depth is ignored and the edges count as inside: for a box of X -1 to 1 and Y 2 to 4, a
      // hint at (1, 3) is on it and one at (1.2, 3) is not. One matching card is enough.
      onRight = onRight || (at.X >= box.Min().X && at.X <= box.Max().X && at.Y >= box.Min().Y && at.Y <= box.Max().Y);
    }
    if (!onRight) report.Problems.push_back(where + hint.Path() + " sits on no right area");
  }

  // Every level says in the HUD what to do, and a stroke voided by a fail area shows whose it was.
  void CheckTask(engine::SceneObject& level, const std::string& label) {
    auto* single = level.GetComponent<game::SingleLevelController>();
    // A missing SingleLevelController is passed over here, as CheckLevel reports it.
    if (single && single->task.empty())
      report.Problems.push_back(label + ": SingleLevelController.task: the level has no task line for the HUD");
    auto* rules = level.GetComponentInChildren<game::GamePlayController>(true);
    if (!rules) return;
    // Null entries are skipped; each fail area lacking the component gets its own message.
    for (const auto& card : rules->scratchCardManagers)
      if (card && !card->GetSceneObject().GetComponent<game::ShakeAndTint>())
        report.Problems.push_back(label + ": " + card->GetSceneObject().Path() +
                                  ": the fail area has no ShakeAndTint, so a stroke it voids shows nothing");
  }

  // A tutorial hand walks its line: standing on the point it first heads for, it never moves.
  void CheckTutorials(engine::SceneObject& level, const std::string& label) {
    for (auto* hand : level.GetComponentsInChildren<game::Tutorial>(true)) {
      const std::string where = label + ": " + hand->GetSceneObject().Path() + ": Tutorial: ";
      const engine::LineRenderer* line = hand->lineRenderer.Get();
      // The three tests build on each other: without points there is no valid index, and without a
      // valid index no point to measure to. Each failure therefore moves on to the next hand.
      if (!line || line->PositionCount() == 0) {
        report.Problems.push_back(where + "lineRenderer has no points to walk");
        continue;
      }
      const int first = hand->currentWaypoint;
      // Valid indices run from 0 to the count less one, so a line of 3 points accepts 0, 1 and 2.
      if (first < 0 || first >= line->PositionCount()) {
        report.Problems.push_back(where + "currentWaypoint " + std::to_string(first) + " is not a point of the line");
        continue;
      }
      // The hand's local position is compared directly with the line's point, so both must be in
      // the same space. With minDistance 0.1, a hand 0.05 away is reported and one 0.3 away
      // passes.
      if (engine::Distance(hand->GetTransform().LocalPosition, line->GetPosition(first)) <= hand->minDistance)
        report.Problems.push_back(where + "the hand starts on point " + std::to_string(first) +
                                  ", which it heads for first, so it never moves");
    }
  }

  // A catcher without isFade lets what it is meant to catch fall through.
  void CheckCatchers(engine::SceneObject& level, const std::string& label) {
    // The message quotes collisionName so that the reader can see which object would fall through.
    for (auto* catcher : level.GetComponentsInChildren<game::CollisionHandle>(true))
      if (!catcher->isFade)
        report.Problems.push_back(label + ": " + catcher->GetSceneObject().Path() +
                                  ": CollisionHandle.isFade: off, so " + catcher->collisionName + " is never caught");
  }

  void CheckLevels(const game::StageController& stage, game::LevelController& loader, const std::string& label) {
    // A chosen level replaces the whole walk, including the tests of the limit and of the template
    // after it.
    if (only) return CheckOneLevel(stage, loader, *only, label);
    if (stage.LevelLimit < 1) report.Problems.push_back(label + ": StageController.LevelLimit: no main levels");
    // Main levels are numbered from 1 and the limit itself is included. A limit below 1 skips the
    // loop, having been reported above.
    for (int n = 1; n <= stage.LevelLimit; ++n) CheckLevel(loader.MainLevelPath(n), report.Levels);
    // A template past the limit is never played: the limit was not raised with it.
    const std::string next = loader.levelPrefabPath + game::LevelController::levelPrefix +
                             std::to_string(std::max(stage.LevelLimit, 0) + 1) + ".json";
    // With LevelLimit 40 the path probed is number 41. A negative limit is taken as 0, so number 1
    // is probed.
    if (assets.Exists(next))
      report.Problems.push_back(label + ": StageController.LevelLimit is " + std::to_string(stage.LevelLimit) +
                                ", so " + next + " is never played");
    // Specials come from the loader's own list, not from a limit, and the index in the message
    // counts from 0.
    for (size_t i = 0; i < loader.ListLevelSpecials.size(); ++i) {
      const std::string& path = loader.ListLevelSpecials[i].Prefab.Path;
      if (path.empty())
        report.Problems.push_back(label + ": LevelController.ListLevelSpecials[" + std::to_string(i) +
                                  "].Prefab: empty");
      else CheckLevel(path, report.SpecialLevels);
    }
  }

  // The level selector shows one thumbnail a main level, in level order.
  void CheckThumbnails(engine::Scene& scene, const game::StageController& stage, const std::string& label) {
    // Compares counts only; whether a thumbnail shows the right level is not looked at. Each
    // selector in the scene is held to the same limit.
    for (size_t i = 0; i < scene.RootCount(); ++i)
      for (auto* selector : scene.Root(i)->GetComponentsInChildren<game::LevelSelectorUI>(true))
        if (static_cast<int>(selector->levelAvatars.size()) != stage.LevelLimit)
          report.Problems.push_back(label + ": " + selector->GetSceneObject().Path() +
                                    ": LevelSelectorUI.levelAvatars has " +
                                    std::to_string(selector->levelAvatars.size()) + " thumbnail(s) for " +
                                    std::to_string(stage.LevelLimit) + " main levels (StageController.LevelLimit)");
  }

  // The two kinds count differently. Main numbers start at 1, so a limit of 40 takes 1 to 40;
  // special numbers are list indices, so 5 entries take 0 to 4. A number outside its range becomes
  // a problem and no level is checked.
  void CheckOneLevel(const game::StageController& stage, const game::LevelController& loader,
                     const game::LevelChoice& level, const std::string& label) {
    if (level.Type == game::LevelType::Main) {
      if (level.Number >= 1 && level.Number <= stage.LevelLimit)
        return CheckLevel(loader.MainLevelPath(level.Number), report.Levels);
      report.Problems.push_back(label + ": no main level " + std::to_string(level.Number) +
                                " (StageController.LevelLimit " + std::to_string(stage.LevelLimit) + ")");
      return;
    }
    if (level.Number >= 0 && static_cast<size_t>(level.Number) < loader.ListLevelSpecials.size())
      return CheckLevel(loader.ListLevelSpecials[static_cast<size_t>(level.Number)].Prefab.Path, report.SpecialLevels);
    report.Problems.push_back(label + ": no special level " + std::to_string(level.Number) +
                              " (LevelController lists " + std::to_string(loader.ListLevelSpecials.size()) + ")");
  }

  // `counter` must be report.Levels or report.SpecialLevels itself, as its address also tells
  // which kind of level this is. It goes up for each template that loads, even one with problems.
  void CheckLevel(const std::string& path, int& counter) {
    std::string error;
    std::shared_ptr<engine::Template> level = assets.Load<engine::Template>(path, &error);
    // Without a template there is nothing to instantiate, so the loader's error is passed on and
    // the level stays uncounted.
    if (!level) {
      report.Problems.push_back(path + ": missing level template (" + error + ")");
      return;
    }
    engine::SceneObject& holder = world.Scenes().KeptScene().CreateObject("Validation");
    // Inactive before the copy is attached, as in CheckCell.
    holder.SetActive(false);
    engine::SceneObject& copy = engine::Instantiate(*level, &holder, report.Problems);
    // Reported, but the checks below still run, so each of them has to cope with either component
    // being absent.
    if (!copy.GetComponent<game::SingleLevelController>() ||
        !copy.GetComponentInChildren<game::GamePlayController>(true))
      report.Problems.push_back(level->Label + ": a level needs a SingleLevelController and a GamePlayController");
    CheckBindings(copy, level->Label);
    CheckAnimationNames(copy, level->Label);
    CheckHint(copy, level->Label);
    CheckTask(copy, level->Label);
    CheckTutorials(copy, level->Label);
    CheckCatchers(copy, level->Label);
    // Compares addresses, not values: the two counters may well hold the same number. A separate
    // variable passed as `counter` would make a special level be checked as a main one.
    const bool special = &counter == &report.SpecialLevels;
    // The clearance checks read `hud`, so CheckScene must have measured the scene before this is
    // reached.
    CheckHudClearance(copy, special, hud, level->Label, report.Problems);
    CheckBannerClearance(copy, hud, level->Label, report.Problems);
    CheckNativeAdClearance(copy, special, hud, level->Label, report.Problems);
    // Done after each level, so the copies do not pile up in the world while the list is walked.
    world.DestroyImmediate(holder);
    ++counter;
  }

  std::optional<game::LevelChoice> only;  // check this level alone
  // Must stay above the two references and the scope, which are initialised from it; being
  // declared earlier, it is also destroyed after them.
  engine::World world;
  engine::AssetLoader& assets;
  engine::ComponentRegistry& registry;
  // Held from construction until after the destructor's body, which covers everything Run builds.
  engine::World::ConstructionScope asleep;
  ContentReport report;
  Hud hud;  // of the scene whose levels are being checked
};

}  // namespace

// The Checker is a temporary: the report is moved out first, then the destructor clears the world
// at the end of the statement.
ContentReport ValidateContent(const std::string& contentDir) { return Checker(contentDir).Run(); }

// Problems in the scenes themselves are reported too, not only those of the chosen level.
ContentReport ValidateLevel(const std::string& contentDir, const game::LevelChoice& level) {
  return Checker(contentDir, level).Run();
}

}  // namespace app
