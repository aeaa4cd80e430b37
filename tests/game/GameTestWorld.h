#pragma once
// A small world for the game's core tests: stored settings in a temporary data
// folder, timed sequences, and the application core object (catalogue, then
// save data) built the way the start-up scene builds it. Each Launch is one
// run of the application: a new world on the same data folder, and with it a
// new run-time state (GameState) at its start values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Date.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/CoreComponents.h"
#include "game/core/DataController.h"
#include "game/items/AssetController.h"

namespace gametest {

constexpr float Frame = 1.0f / 60.0f;

// The catalogue a launch authors: counts of skins, weapons, decoration slots
// (each with `itemsPerSlot` items), every item with default conditions.
struct Catalogue {
  int Skins = 2;
  int Weapons = 2;
  int DecoSlots = 1;
  int ItemsPerSlot = 6;
  // Runs on the catalogue before it indexes itself, to author conditions.
  std::function<void(game::AssetController&)> Author;
};

inline game::ShopItemData Item(int id, game::ItemType type) {
  game::ShopItemData item;
  item.ID = id;
  item.Type = type;
  return item;
}

class GameTestWorld {
 public:
  GameTestWorld() {
    folder = (std::filesystem::temp_directory_path() / "rubout-game-XXXXXX").string();
    if (!mkdtemp(folder.data())) ADD_FAILURE() << "cannot create a temporary folder";
  }
  ~GameTestWorld() {
    world.reset();
    std::filesystem::remove_all(folder);
  }
  GameTestWorld(const GameTestWorld&) = delete;
  GameTestWorld& operator=(const GameTestWorld&) = delete;

  // A new run without the core object: the store and the clock only.
  engine::World& Open(engine::Date today = {2026, 12, 22}, const std::string& region = "US") {
    world.reset();
    world = std::make_unique<engine::World>();
    world->GetDevice().Today = today;
    world->GetDevice().Region = region;
    world->AddSystem<engine::StoredSettings>(folder);
    world->AddSystem<engine::TaskScheduler>(*world);
    return *world;
  }

  // A new run with the core object: GlobalController, then the catalogue,
  // then the save data, awoken together in that order.
  engine::World& Launch(engine::Date today = {2026, 12, 22}, const Catalogue& catalogue = {},
                        const std::string& region = "US") {
    Open(today, region);
    if (BeforeCore) BeforeCore();
    engine::World::ConstructionScope scope(*world);
    engine::SceneObject& core = world->Scenes().ActiveScene().CreateObject("Core");
    // By name, as the start-up scene makes it (and so without GlobalController's header).
    engine::ComponentRegistry coreTypes;
    game::RegisterCoreComponents(coreTypes);
    core.Attach(coreTypes.Create("GlobalController"));
    Author(core.AddComponent<game::AssetController>(), catalogue);
    core.AddComponent<game::DataController>();
    return *world;
  }

  // Runs in each launch just before the core object is made.
  std::function<void()> BeforeCore;

  // Writes keys as an earlier run would have left them.
  void Store(const std::function<void(engine::StoredSettings&)>& write) {
    Open();
    write(Settings());
    Settings().Flush();
    world.reset();
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Tick(Frame);
  }

  engine::World& World() { return *world; }
  engine::StoredSettings& Settings() { return *world->FindSystem<engine::StoredSettings>(); }
  game::DataController& Data() { return *game::DataController::Instance(); }
  game::AssetController& Assets() { return *game::AssetController::Instance(); }
  const std::string& Folder() const { return folder; }

  // The lines of a JSON-lines file in the data folder.
  std::vector<std::string> Lines(const std::string& fileName) const {
    std::ifstream in(std::filesystem::path(folder) / fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  static void Author(game::AssetController& assets, const Catalogue& c) {
    using game::ItemType;
    for (int i = 0; i < c.Skins; ++i) {
      assets.ListSkinSprites.emplace_back();
      assets.ListSkinItemData.push_back(Item(i, ItemType::Skin));
    }
    for (int i = 0; i < c.Weapons; ++i) {
      assets.ListHeadsetSprites.emplace_back();
      assets.ListWeaponItemData.push_back(Item(i, ItemType::Weapon));
    }
    for (int slot = 0; slot < c.DecoSlots; ++slot) {
      assets.ListDecoSprites.emplace_back();
      game::CollectionDecoData deco;
      deco.DecoID = slot;
      for (int i = 0; i < c.ItemsPerSlot; ++i) deco.ListDecoItems.push_back(Item(i, ItemType::Deco));
      assets.ListDecoData.push_back(deco);
    }
    if (c.Author) c.Author(assets);
  }

  std::string folder;
  std::unique_ptr<engine::World> world;
};

}  // namespace gametest
