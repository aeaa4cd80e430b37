// The game running on its real content, headless: the cost of one frame of
// the heaviest level (the one with the most objects) while the finger rubs
// its first right card, and of a frame of its scripted ending (figures,
// movers, bodies and confetti at work, from the deciding release to the
// result screen). The counter `realtime_factor` is how many times faster
// than real time (60 frames a second) the headless game runs on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scratch/ScratchCard.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/StageController.h"

namespace {

int CountObjects(const engine::OrderedJson& object) {
  int count = 1;
  if (object.contains("children"))
    for (const auto& child : object["children"]) count += CountObjects(child);
  return count;
}

// One game for every benchmark of this file: the game's static state lives
// for the whole process, as it does in the game itself.
class RunningGame {
 public:
  static RunningGame& Get() {
    static RunningGame game;
    return game;
  }

  app::GameHost& Host() { return *host; }
  int HeaviestLevel() const { return heaviest; }

  // Runs frames until a level is being played; false after 20 s of game time.
  bool UntilPlaying() {
    for (int i = 0; i < 1200; ++i) {
      game::StageController* stage = game::StageController::Instance();
      game::GamePlayController* play = game::GamePlayController::Instance();
      if (stage && !stage->IsOver && play && play->GetSceneObject().ActiveInHierarchy() && i > 30) return true;
      host->Step();
    }
    return false;
  }

 private:
  RunningGame() {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "rubout-level-bench";
    std::filesystem::remove_all(data);
    app::Options options;
    options.Headless = true;
    options.ForTesting = true;
    options.DataDir = data.string();
    host = std::make_unique<app::GameHost>(options);
    auto* assets = host->World().FindSystem<engine::AssetLoader>();
    int most = 0;
    for (int n = 1;; ++n) {
      auto level = assets->Load<engine::Template>("StageLevel/Level_" + std::to_string(n));
      if (!level) break;
      if (int objects = CountObjects(level->Root); objects > most) most = objects, heaviest = n;
    }
  }

  std::unique_ptr<app::GameHost> host;
  int heaviest = 1;
};

// The finger goes down on the heaviest level's first right card once, and
// stays down for every run of the benchmark: circles inside the card keep it
// erasing without a release, so nothing is judged and every frame rubs.
struct Stroke {
  std::string Error;
  engine::Vec2 Centre;
  engine::Rect Card;
  float Angle = 0;
};

Stroke& StartStroke(RunningGame& game) {
  static Stroke stroke = [&game] {
    Stroke s;
    if (!game.UntilPlaying()) return s.Error = "the first level never started", s;
    game::StageController::Instance()->ForceStartLevel(game.HeaviestLevel());
    if (!game.UntilPlaying()) return s.Error = "the heaviest level never started", s;
    game::GamePlayController* play = game::GamePlayController::Instance();
    if (play->scratchCardManagers_right.empty() || !play->scratchCardManagers_right[0])
      return s.Error = "the heaviest level has no right card", s;
    s.Card = play->scratchCardManagers_right[0]->ScreenRect(*engine::Camera::Main());
    s.Centre = {s.Card.X + s.Card.Width / 2, s.Card.Y + s.Card.Height / 2};
    game.Host().World().FindSystem<engine::Input>()->PointerDown(s.Centre);
    game.Host().Step();
    return s;
  }();
  return stroke;
}

void BM_HeaviestLevelFrameDuringStroke(benchmark::State& state) {
  RunningGame& game = RunningGame::Get();
  Stroke& stroke = StartStroke(game);
  if (!stroke.Error.empty()) return state.SkipWithError(stroke.Error.c_str());
  auto& input = *game.Host().World().FindSystem<engine::Input>();
  for (auto _ : state) {
    stroke.Angle += 0.35f;
    input.PointerMove({stroke.Centre.X + std::cos(stroke.Angle) * stroke.Card.Width * 0.3f,
                       stroke.Centre.Y + std::sin(stroke.Angle) * stroke.Card.Height * 0.3f});
    game.Host().Step();
  }
  state.counters["level"] = game.HeaviestLevel();
  state.counters["realtime_factor"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeaviestLevelFrameDuringStroke)->Unit(benchmark::kMicrosecond);

// Runs after the stroke: the finger lifts over the rubbed card, the level is
// won, and each timed run replays the first 2.5 s of the ending, restarting
// the level (untimed) when the result screen is reached.
void BM_HeaviestLevelFrameDuringEnding(benchmark::State& state) {
  RunningGame& game = RunningGame::Get();
  Stroke& stroke = StartStroke(game);
  if (!stroke.Error.empty()) return state.SkipWithError(stroke.Error.c_str());
  auto& input = *game.Host().World().FindSystem<engine::Input>();
  auto win = [&] {
    game::GamePlayController* play = game::GamePlayController::Instance();
    for (auto& card : play->scratchCardManagers_right)
      if (card) card->ScratchTo(1);
    if (!input.IsHeld()) {
      input.PointerDown(stroke.Centre);
      game.Host().Step();
    }
    input.PointerUp();
    game.Host().Step();
    return game::StageController::Instance()->IsOver;
  };
  constexpr int EndingFrames = 150;  // the result screen comes in 2.5 s after the release
  int frame = 0;
  for (auto _ : state) {
    if (frame == 0) {
      state.PauseTiming();
      bool won = win();
      state.ResumeTiming();
      if (!won) return state.SkipWithError("rubbing out the right cards did not win the heaviest level");
    }
    game.Host().Step();
    if (++frame == EndingFrames) {
      state.PauseTiming();
      game::StageController::Instance()->ForceStartLevel(game.HeaviestLevel());
      game.UntilPlaying();
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["level"] = game.HeaviestLevel();
  state.counters["realtime_factor"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeaviestLevelFrameDuringEnding)->Unit(benchmark::kMicrosecond);

}  // namespace
