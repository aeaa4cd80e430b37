// The game on its real content, headless: the frame in which the shop opens
// (its cells made from the catalogue, both tabs laid out) and the frame in
// which a collection-room slot is selected (its strip of cells made anew).
// The game must keep either under 30 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameHost.h"
#include "engine/core/World.h"
#include "game/ui/CollectionRoom.h"
#include "game/ui/Shop.h"

namespace {

class ShopGame {
 public:
  static ShopGame& Get() {
    static ShopGame game;
    return game;
  }
  app::GameHost& Host() { return *host; }
  game::Shop* Shop() { return host->World().FindFirstObjectOfType<game::Shop>(true); }
  game::CollectionRoom* Room() { return host->World().FindFirstObjectOfType<game::CollectionRoom>(true); }

 private:
  ShopGame() {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "rubout-shop-bench";
    std::filesystem::remove_all(data);
    app::Options options;
    options.Headless = true;
    options.DataDir = data.string();
    host = std::make_unique<app::GameHost>(options);
    // Past the start-up scene (its bar and any app-open ad), into the game scene.
    for (int i = 0; i < 1200 && !Shop(); ++i) host->Step();
    for (int i = 0; i < 60; ++i) host->Step();
  }
  std::unique_ptr<app::GameHost> host;
};

void BM_ShopOpeningFrame(benchmark::State& state) {
  ShopGame& game = ShopGame::Get();
  game::Shop* shop = game.Shop();
  if (!shop) return state.SkipWithError("the game scene has no shop");
  for (auto _ : state) {
    shop->Show();
    game.Host().Step();
    state.PauseTiming();
    shop->Hide();
    game.Host().Step();  // the old cells go at the end of a frame
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(shop->listSkinItems.size() + shop->listWeaponItems.size());
}
BENCHMARK(BM_ShopOpeningFrame)->Unit(benchmark::kMillisecond);

void BM_RoomSlotSelectionFrame(benchmark::State& state) {
  ShopGame& game = ShopGame::Get();
  game::CollectionRoom* room = game.Room();
  if (!room) return state.SkipWithError("the game scene has no collection room");
  room->Show();
  game.Host().Step();
  const int slots = static_cast<int>(room->collectionDecos.size());
  int slot = 0;
  for (auto _ : state) {
    room->SelectDeco(slot);
    game.Host().Step();
    slot = (slot + 1) % slots;
  }
  state.counters["cells"] = static_cast<double>(room->listDecoItems.size());
}
BENCHMARK(BM_RoomSlotSelectionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
