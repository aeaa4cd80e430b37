// Feeds arbitrary bytes to the game as its stored progress document and loads
// it the way a launch does: it must never crash, hang or allocate without
// bound, and the progress it ends with must be one the game can play on from
// (every level number in range).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/Constants.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"

namespace {

// In memory where the machine has it: each run opens and writes the store.
// The folder goes when the fuzzer exits.
struct ScratchFolder {
  std::string Path;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
};

const std::string& Folder() {
  static const ScratchFolder folder{[] {
    std::error_code ec;
    const std::string base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/fuzz-save-data-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }()};
  return folder.Path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetQuiet(true);
  const std::string document(reinterpret_cast<const char*>(data), size);
  std::filesystem::remove(Folder() + "/settings.db");
  engine::World world;
  auto& settings = world.AddSystem<engine::StoredSettings>(Folder());
  settings.SetInt(game::DataController::DataResetKey, 0);
  settings.SetString(game::Constants::PackageName() + ".gamedata", document);
  settings.SetInt(game::DataController::LoginDayKey, static_cast<int>(size * 2654435761u));
  {
    engine::World::ConstructionScope scope(world);
    world.Scenes().ActiveScene().CreateObject("Core").AddComponent<game::DataController>();
  }
  const game::GameData& progress = game::DataController::Instance()->Data;
  if (progress.LevelIndex < 0 || progress.LevelIndex > game::GameData::MaxLevel) __builtin_trap();
  for (int level : progress.Levels)
    if (level < 1 || level > game::GameData::MaxLevel) __builtin_trap();
  // Each level at most once, but for level 1's repeats: never more entries than levels.
  if (progress.Levels.size() > static_cast<size_t>(game::GameData::MaxLevel)) __builtin_trap();
  if (game::GameState::Current().LoginDay < -1 || game::GameState::Current().LoginDay > 6) __builtin_trap();
  return 0;
}
