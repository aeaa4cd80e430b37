// The level selectors on the real game, headless, with 200 main and 200
// special levels (the authored pictures repeated): the frame in which a
// selector opens for the first time and builds its whole grid (cells and native
// ad cells copied from their templates), and a frame of a finger dragging the
// grid. Each frame also walks the interface the way the drawing pass does
// (every graphic in draw order with its place on screen and its clip), so the
// figure is the frame's work on the CPU short of putting pixels on a GPU.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/RectTransform.h"
#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"
#include "game/ui/GameUIController.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/LevelSpecialSelectorUI.h"

namespace {

constexpr int Levels = 200;

class MenuGame {
 public:
  static MenuGame& Get() {
    static MenuGame game;
    return game;
  }

  app::GameHost& Host() { return *host; }
  const std::string& Error() const { return error; }

  // One frame, then the interface walk of the drawing pass; returns the graphics walked.
  int Frame() {
    host->Step();
    int graphics = 0;
    engine::ForEachGraphicInDrawOrder(
        host->World(), engine::ScreenSize(),
        [&graphics](const engine::GraphicInCanvas& g) { graphics += g.Frame.ScreenRect().Width > 0 ? 1 : 0; });
    return graphics;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  template <class Selector>
  Selector* Find() {
    return host->World().FindFirstObjectOfType<Selector>();
  }

 private:
  MenuGame() {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "rubout-menus-bench";
    std::filesystem::remove_all(data);
    app::Options options;
    options.Headless = true;
    options.DataDir = data.string();
    // No full-screen ad covers the game, and no native ad ever loads: the local
    // stand-in of the ad network scales its pictures on the main thread, work a
    // real network does elsewhere. The native cells keep their no-ad covers.
    options.ServicesPath = std::string(RUBOUT_SOURCE_DIR) + "/bench/menus_services.json";
    host = std::make_unique<app::GameHost>(options);
    // The start-up scene's bar, then the first launch plays level 1.
    for (int i = 0; i < 1200 && !Find<game::LevelSelectorUI>(); ++i) Frame();
    Frames(120);
    game::StageController* stage = game::StageController::Instance();
    auto* main = Find<game::LevelSelectorUI>();
    auto* special = Find<game::LevelSpecialSelectorUI>();
    if (!stage || !main || !special) {
      error = "the game scene has no stage flow or no selectors";
      return;
    }
    stage->GetBackHome();
    Frames(60);
    stage->LevelLimit = Levels;
    // The special selector is as long as the loader's list: repeat its entries.
    if (game::LevelController* levels = game::LevelController::Instance(); levels && !levels->ListLevelSpecials.empty())
      for (size_t i = 0; levels->ListLevelSpecials.size() < static_cast<size_t>(Levels); ++i)
        levels->ListLevelSpecials.push_back(levels->ListLevelSpecials[i]);
    for (game::SelectorScreen* selector :
         {static_cast<game::SelectorScreen*>(main), static_cast<game::SelectorScreen*>(special)}) {
      const auto pictures = selector->levelAvatars;
      while (selector->levelAvatars.size() < Levels)
        selector->levelAvatars.push_back(pictures[selector->levelAvatars.size() % pictures.size()]);
    }
  }

  std::unique_ptr<app::GameHost> host;
  std::string error;
};

// Opening a selector whose grid is not built yet: each run empties the grid and
// opens it again, so it builds every cell in the timed frame.
template <class Selector>
void OpenSelector(benchmark::State& state, void (game::GameUIController::*show)(),
                  void (game::GameUIController::*hide)()) {
  MenuGame& game = MenuGame::Get();
  if (!game.Error().empty()) return state.SkipWithError(game.Error().c_str());
  game::GameUIController* ui = game::GameUIController::Instance();
  Selector* selector = game.Find<Selector>();
  int graphics = 0;
  for (auto _ : state) {
    state.PauseTiming();
    (ui->*hide)();
    game.Frames(20);
    // As a fresh scene has it: no cells at all.
    selector->listLevels.clear();
    for (size_t i = 0; i < selector->grid->ChildCount(); ++i) game.Host().World().Destroy(*selector->grid->Child(i));
    game.Frame();
    state.ResumeTiming();
    (ui->*show)();
    graphics = game.Frame();
  }
  (ui->*hide)();
  game.Frames(20);
  state.counters["cells"] = static_cast<double>(selector->grid->ChildCount());
  state.counters["graphics"] = graphics;
}

void BM_OpenLevelSelector200(benchmark::State& state) {
  OpenSelector<game::LevelSelectorUI>(state, &game::GameUIController::ShowLevelSelector,
                                      &game::GameUIController::HideLevelSelector);
}
BENCHMARK(BM_OpenLevelSelector200)->Unit(benchmark::kMillisecond);

void BM_OpenSpecialSelector200(benchmark::State& state) {
  OpenSelector<game::LevelSpecialSelectorUI>(state, &game::GameUIController::ShowSpecialLevelSelector,
                                             &game::GameUIController::HideLevelSpecialSelector);
}
BENCHMARK(BM_OpenSpecialSelector200)->Unit(benchmark::kMillisecond);

// The level selector open with its 200 levels and a finger held on the grid,
// moving up and down: every frame scrolls.
void BM_ScrollLevelSelector200(benchmark::State& state) {
  MenuGame& game = MenuGame::Get();
  if (!game.Error().empty()) return state.SkipWithError(game.Error().c_str());
  game::GameUIController* ui = game::GameUIController::Instance();
  auto* selector = game.Find<game::LevelSelectorUI>();
  ui->ShowLevelSelector();
  game.Frames(60);
  const engine::Rect view = selector->scroll->GetSceneObject().GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vec2 centre{view.X + view.Width / 2, view.Y + view.Height / 2};
  auto& input = *game.Host().World().FindSystem<engine::Input>();
  input.PointerDown(centre);
  game.Frame();
  float angle = 0;
  int graphics = 0;
  for (auto _ : state) {
    angle += 0.05f;
    input.PointerMove({centre.X, centre.Y + std::sin(angle) * view.Height * 0.4f});
    graphics = game.Frame();
  }
  input.PointerUp();
  game.Frames(60);
  ui->HideLevelSelector();
  game.Frames(20);
  state.counters["graphics"] = graphics;
}
BENCHMARK(BM_ScrollLevelSelector200)->Unit(benchmark::kMicrosecond);

}  // namespace
