#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

// One tween update with 2000 position tweens running at once, the most the
// game sizes its pool for. Half the objects are children, so world positions
// go through their parents.
static void BM_TweenUpdate2000Moves(benchmark::State& state) {
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  Tween::SetCapacity(2000);
  SceneObject& parent = scene.CreateObject("Parent");
  parent.GetTransform().LocalPosition = {1, 2, 0};
  for (int i = 0; i < 2000; ++i) {
    SceneObject& o = scene.CreateObject("Mover" + std::to_string(i), i % 2 ? &parent : nullptr);
    Tween::Move(o.GetTransform(), {static_cast<float>(i), 10, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  world.Tick(1.0f / 60.0f);  // past the frame they were made in
  TweenManager& manager = TweenManager::Of(world);
  for (auto _ : state) manager.Step(FramePhase::Tweens);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_TweenUpdate2000Moves);
