// Level loading: parsing a template of about 200 objects, building a live copy
// of it, and copying a live level object by object.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// Carries plain values of four kinds, an integer, a float, a colour and a string, so parsing and
// copying meet each of them.
class Piece : public Component {
  RUBOUT_COMPONENT(Piece)

 public:
  int Layer = 0;
  float Alpha = 1;
  Color Tint;
  std::string Label;
  void Fields(FieldVisitor& v) override {
    v.Field("Layer", Layer);
    v.Field("Alpha", Alpha);
    v.Field("Tint", Tint);
    v.Field("Label", Label);
  }
};

// Holds references to objects and to a component instead of plain values, so the benchmarks cover
// those as well.
class Ending : public Component {
  RUBOUT_COMPONENT(Ending)

 public:
  std::vector<Ref<SceneObject>> lsFadeIn;
  Ref<Piece> Focus;
  void Fields(FieldVisitor& v) override {
    v.Field("lsFadeIn", lsFadeIn);
    v.Field("Focus", Focus);
  }
};

// A level root with 20 groups of 9 pieces and an ending that lists them all.
struct LevelFixture {
  World world;
  // Points to an object in the world's scene, so it is valid only as long as the world.
  SceneObject* level = nullptr;
  std::string text;

  // Makes 1 root, 20 groups and 180 pieces, 201 objects in all, with 180 references in the
  // ending's list.
  LevelFixture() {
    auto& registry = world.AddSystem<ComponentRegistry>();
    registry.Register<Piece>();
    registry.Register<Ending>();
    Scene& scene = world.Scenes().ActiveScene();
    level = &scene.CreateObject("Level_1");
    Ending& ending = level->AddComponent<Ending>();
    for (int g = 0; g < 20; ++g) {
      SceneObject& group = scene.CreateObject("Group_" + std::to_string(g), level);
      group.GetTransform().LocalPosition = {float(g), 0.5f * g, 0};
      for (int p = 0; p < 9; ++p) {
        SceneObject& piece = scene.CreateObject("Piece_" + std::to_string(p), &group);
        piece.GetTransform().LocalScale = {1.5f, 1.5f, 1};
        Piece& component = piece.AddComponent<Piece>();
        component.Layer = p;
        // Gives 0, 0.25, 0.5 and 0.75 in turn, so no piece keeps the default of 1.
        component.Alpha = 0.25f * (p % 4);
        component.Label = "piece";
        ending.lsFadeIn.emplace_back(piece);
        // True once, for the very last piece, so Focus refers to the end of the tree from a
        // component on its root.
        if (g == 19 && p == 8) ending.Focus = &component;
      }
    }
    std::vector<std::string> errors;
    text = WriteTemplateFile(*level, errors);
  }
};

// The fixture is built before the loop and is not timed. Each parsed template is released within
// its iteration, so freeing it is part of the measured time.
void BM_ParseLevelTemplate(benchmark::State& state) {
  LevelFixture fixture;
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(Template::Parse(fixture.text, "content/bench.json", error));
  // Iterations times the text's length lets the library report bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}
BENCHMARK(BM_ParseLevelTemplate);

void BM_InstantiateLevelTemplate(benchmark::State& state) {
  LevelFixture fixture;
  std::string error;
  // Parsed once outside the loop, so only building the objects is measured.
  std::shared_ptr<Template> parsed = Template::Parse(fixture.text, "content/bench.json", error);
  for (auto _ : state) {
    SceneObject& copy = Instantiate(*parsed, nullptr);
    // Destroying the copy is left out of the time, yet must happen each round or the world would
    // grow with every iteration.
    state.PauseTiming();
    fixture.world.DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateLevelTemplate);

// Copies from the live objects with no template involved. Only the copy is destroyed, so the
// source is the same in each iteration.
void BM_CopyLiveLevel(benchmark::State& state) {
  LevelFixture fixture;
  for (auto _ : state) {
    SceneObject& copy = Instantiate(*fixture.level, nullptr);
    state.PauseTiming();
    fixture.world.DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyLiveLevel);

}  // namespace
