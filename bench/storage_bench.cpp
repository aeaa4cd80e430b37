#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"

namespace {

// A progress document of about 1 KB, like the one saved at the end of a level.
std::string ProgressDocument(int coin) {
  std::string levels;
  for (int level = 1; level <= 200; ++level) levels += (level > 1 ? "," : "") + std::to_string(level);
  return R"({"ChestKey":0,"Coin":)" + std::to_string(coin) +
         R"(,"BestScore":0,"LevelCycleCount":0,"LevelIndex":201,"Levels":[)" + levels +
         R"(],"SkinID":3,"WeaponID":1,"LastUnlockItemByLevel":-1,"SkinIDs":[0,1,2,3],)"
         R"("SkinUnlockProgress":[0,0,0,0,2,1,0,0,0,0,0,0],"WeaponIDs":[0,1],)"
         R"("WeaponUnlockProgress":[0,0,1,0,0,0,0,0],"DecoItemInUseIDs":[0,2,1,0,0,3],)"
         R"("DecoItemIDs":["0,1,2","0,2","0,1","0","0","0,3"],"ListLevelSpecialPlayed":[0,2,4]})";
}

// One save: store the whole document, then flush it durably.
void BM_SaveDocumentAndFlush(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  std::string folder = (std::filesystem::temp_directory_path() / "storage-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    engine::StoredSettings settings(folder);
    // Two documents taken in turn, so every save changes the stored value.
    const std::string documents[] = {ProgressDocument(100), ProgressDocument(125)};
    const size_t bytes = documents[0].size();
    int turn = 0;
    for (auto _ : state) {
      settings.SetString("com.rubout.gamedata", documents[turn ^= 1]);
      settings.Flush();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["document_bytes"] = static_cast<double>(bytes);
  }
  std::filesystem::remove_all(folder);
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_SaveDocumentAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
