/*
 * Measures DataController::SaveData on a large record, with StoredSettings working in a temporary
 * folder of its own. FillProgress writes straight into the controller's Data, and each iteration
 * then alters the coin count and saves. After the loop the stored string is read back for its
 * size, and the folder is deleted.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/DataController.h"
#include "game/items/AssetController.h"

namespace {

// A player far into the game: 300 finished levels, a large catalogue with
// progress everywhere, every decoration slot with several unlocked items.
void FillProgress(game::GameData& data) {
  data.Coin = 12345;
  // One past the last finished level pushed below.
  data.LevelIndex = 301;
  for (int level = 1; level <= 300; ++level) data.Levels.push_back(level);
  for (int id = 0; id < 40; ++id) {
    data.SkinIDs.push_back(id);
    data.SkinUnlockProgress.push_back(id % 4);
    data.WeaponIDs.push_back(id);
    data.WeaponUnlockProgress.push_back(id % 3);
  }
  for (int slot = 0; slot < 20; ++slot) {
    // Cycles through 0 to 4 (slot 7 gives 2), so the item in use is always in the slot's unlocked
    // list.
    data.DecoItemInUseIDs.push_back(slot % 5);
    data.DecoItemIDs.push_back("0,1,2,3,4,5");
  }
  for (int special = 0; special < 30; ++special) data.ListLevelSpecialPlayed.push_back(special);
}

// One SaveData: serialise the whole record, store it, flush the store to disk.
void BM_SaveData(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  std::string folder = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so folder holds the real path from here on.
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    // The world lives in this inner block so that it is destroyed before its folder is removed.
    auto world = std::make_unique<engine::World>();
    world->AddSystem<engine::StoredSettings>(folder);
    game::DataController* data = nullptr;
    {
      engine::World::ConstructionScope scope(*world);
      engine::SceneObject& core = world->Scenes().ActiveScene().CreateObject("Core");
      core.AddComponent<game::AssetController>();
      data = &core.AddComponent<game::DataController>();
    }
    FillProgress(data->Data);
    for (auto _ : state) {
      ++data->Data.Coin;  // every save changes the stored document
      data->SaveData();
    }
    const std::string saved = world->FindSystem<engine::StoredSettings>()->GetString(data->DataName());
    state.counters["document_bytes"] = static_cast<double>(saved.size());
    // The size after the last save stands for every iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * saved.size()));
  }
  std::filesystem::remove_all(folder);
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

}  // namespace
