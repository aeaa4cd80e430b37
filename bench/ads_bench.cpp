// What a full-screen ad costs a drawn frame: the game in level 1, drawn
// offscreen with its interface, once as it plays and once under a rewarded
// ad's overlay (which stays up for the whole run). The counter `vs_no_ad` of
// the second is its mean frame time over the first's; it should stay at or
// under 1.2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/SdlUiPass.h"
#include "game/core/GlobalController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/StageController.h"
#include "sdk/local/AdScreen.h"

namespace {

class DrawnGame {
 public:
  static DrawnGame& Get() {
    static DrawnGame game;
    return game;
  }
  app::GameHost* Host() { return host.get(); }
  const std::string& Error() const { return error; }
  double meanWithoutAd = 0;  // seconds, from the first benchmark

 private:
  DrawnGame() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rubout-ads-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // No app-open ad, and a rewarded ad that stays until closed.
    std::ofstream(dir / "services.json")
        << R"({"second": {"appOpen": {"failLoads": -1}}, "mediation": {"rewarded": {"showSeconds": 86400}}})";
    app::Options options;
    options.Headless = true;
    options.DataDir = (dir / "data").string();
    options.ServicesPath = (dir / "services.json").string();
    std::unique_ptr<engine::SdlBackend> backend =
        engine::SdlBackend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight, error);
    if (!backend) return;
    engine::SdlBackend& drawn = *backend;
    host = std::make_unique<app::GameHost>(options, std::move(backend));
    ui = std::make_unique<engine::SdlUiPass>(drawn);
    host->World().FindSystem<engine::Renderer>()->AddPass(*ui);
    for (int i = 0; i < 1200 && !Playing(); ++i) host->Step();
    if (!Playing()) error = "level 1 never started";
  }
  static bool Playing() {
    game::StageController* stage = game::StageController::Instance();
    game::GamePlayController* play = game::GamePlayController::Instance();
    return stage && !stage->IsOver && play && play->GetSceneObject().ActiveInHierarchy();
  }

  std::string error;
  std::unique_ptr<app::GameHost> host;
  std::unique_ptr<engine::SdlUiPass> ui;
};

double TimedFrames(benchmark::State& state, app::GameHost& host) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    host.Step();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
}

void BM_DrawnLevelFrame(benchmark::State& state) {
  DrawnGame& game = DrawnGame::Get();
  if (!game.Host()) return state.SkipWithError(game.Error().c_str());
  game.meanWithoutAd = TimedFrames(state, *game.Host());
}
BENCHMARK(BM_DrawnLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnLevelFrameUnderFullScreenAd(benchmark::State& state) {
  DrawnGame& game = DrawnGame::Get();
  if (!game.Host()) return state.SkipWithError(game.Error().c_str());
  auto* screen = game.Host()->World().FindSystem<sdk::AdScreen>();
  if (!screen->FullScreen()) {
    game::GlobalController::Instance()->ShowRewardedVideo([] {}, "Hint");
    game.Host()->Step();
  }
  if (!screen->FullScreen()) return state.SkipWithError("no rewarded ad came on screen");
  const double mean = TimedFrames(state, *game.Host());
  if (game.meanWithoutAd > 0) state.counters["vs_no_ad"] = mean / game.meanWithoutAd;
}
BENCHMARK(BM_DrawnLevelFrameUnderFullScreenAd)->Unit(benchmark::kMicrosecond);

}  // namespace
