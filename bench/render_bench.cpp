#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

// Building the frame's draw list: 500 sprites of a level picture, layered in a
// few sorting orders, a part of them parented under figures and some hidden.
static void BM_CollectDrawListOf500Sprites(benchmark::State& state) {
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(64, 64));
  SceneObject* figure = nullptr;
  for (int i = 0; i < 500; ++i) {
    if (i % 25 == 0) figure = &scene.CreateObject("Figure");
    SceneObject& part = scene.CreateObject("Part", i % 2 ? figure : nullptr);
    part.GetTransform().LocalPosition = {static_cast<float>(i % 20) * 0.3f, static_cast<float>(i / 20) * 0.3f, 0};
    part.GetTransform().LocalEulerAngles = {0, 0, static_cast<float>(i % 360)};
    SpriteRenderer& renderer = part.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SortingOrder = (i * 13) % 7;
    if (i % 50 == 0) renderer.SetEnabled(false);
  }
  DrawList list;
  for (auto _ : state) {
    list.CollectSprites(world);
    benchmark::DoNotOptimize(list.Items().data());
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_CollectDrawListOf500Sprites);
