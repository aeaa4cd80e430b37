/*
 * Times one frame of posing 20 skeletons that share one parsed SkeletonData. The animation file is
 * built as a string and parsed before the timed loop; each pass then advances every AnimationState
 * by 1/60 s and applies it to the skeleton at the same index.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;

namespace {

// A chain of 15 bones, each swinging and sliding in a looping 1 s animation
// with eased keys, as a level's figures do.
std::string FifteenBoneFile() {
  std::string bones = R"({"name": "b0"})", keyed;
  // Each bone names the one before it as parent, so b14 sits at the end of a chain 15 deep and
  // parents come before children in the file.
  for (int i = 1; i < 15; ++i)
    bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + R"(", "x": 0.5})";
  for (int i = 0; i < 15; ++i) {
    if (i) keyed += ", ";
    keyed += R"("b)" + std::to_string(i) + R"(": {
      "rotate": [{"time": 0, "curve": "easeInOut"}, {"time": 0.5, "angle": 20, "curve": "easeInOut"}, {"time": 1}],
      "translate": [{"time": 0}, {"time": 0.5, "x": 0.1, "y": 0.2}, {"time": 1}]})";
  }
  return R"({"bones": [)" + bones + R"(], "animations": {"swing": {"bones": {)" + keyed + "}}}}";
}

}  // namespace

// One frame of 20 animated skeletons: advance their states and pose their bones.
static void BM_SkeletonUpdateApply20x15Bones(benchmark::State& state) {
  std::string error;
  std::shared_ptr<SkeletonData> data = ParseSkeletonData(FifteenBoneFile(), "bench.json", nullptr, error);
  if (!data) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<Skeleton> skeletons;
  std::vector<AnimationState> states;
  for (int i = 0; i < 20; ++i) {
    skeletons.emplace_back(data);
    states.emplace_back(data);
    // Starts the copies 0.05 s apart, from 0 to 0.95 s, so they sample different points of the 1 s
    // loop.
    states.back().SetAnimation(0, "swing", true)->TrackTime = i * 0.05;
  }
  for (auto _ : state) {
    for (size_t i = 0; i < skeletons.size(); ++i) {
      states[i].Update(1.0f / 60.0f);
      states[i].Apply(skeletons[i]);
    }
    benchmark::DoNotOptimize(skeletons.back().Bones().back().WorldPosition());
  }
  // An item is one skeleton, so each pass counts as 20.
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_SkeletonUpdateApply20x15Bones);
