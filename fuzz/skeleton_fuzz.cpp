// Feeds arbitrary bytes to the skeleton file parser: it must accept the file or
// name what is wrong with it, never crash. An accepted file is then played:
// every animation on a track, a few frames, posed and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetQuiet(true);
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto skeletonData = engine::ParseSkeletonData(text, "fuzz.json", nullptr, error);
  if (!skeletonData) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  engine::Skeleton skeleton(skeletonData);
  engine::AnimationState state(skeletonData);
  for (const engine::Skin& skin : skeletonData->Skins) skeleton.SetSkin(skin.Name);
  int track = 0;
  for (const engine::Animation& animation : skeletonData->Animations) {
    state.SetAnimation(track % 3, animation.Name, track % 2 == 0);
    state.AddAnimation(track % 3, animation.Name, true, 0.1f);
    ++track;
  }
  std::vector<engine::DrawItem> items;
  for (int frame = 0; frame < 8; ++frame) {
    state.Update(0.25f);
    state.Apply(skeleton);
    skeleton.AppendDrawItems(engine::Mat4{}, items);
  }
  return 0;
}
