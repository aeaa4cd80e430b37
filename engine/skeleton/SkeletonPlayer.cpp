/*
 * Owns a Skeleton and an AnimationState built from the same data and keeps them in step: Advance
 * moves the state's time, then applies it to the skeleton. Both exist from construction on, using
 * empty placeholder data until Rebuild replaces them.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Has no bones or slots, but does have the default skin that Skeleton's constructor dereferences.
// One instance serves all players.
std::shared_ptr<const SkeletonData> EmptyData() {
  static const std::shared_ptr<const SkeletonData> empty = [] {
    auto data = std::make_shared<SkeletonData>();
    data->Name = "(no skeleton data)";
    data->Skins.push_back({"default", {}});
    return data;
  }();
  return empty;
}

}  // namespace

SkeletonPlayer::SkeletonPlayer()
    : skeleton(std::make_unique<Skeleton>(EmptyData())), state(std::make_unique<AnimationState>(EmptyData())) {}

void SkeletonPlayer::PlayerFields(FieldVisitor& v) {
  v.Field("skeletonData", Data);
  v.Field("initialSkin", InitialSkin);
  v.Field("animationName", AnimationName);
  v.Field("loop", Loop);
  v.Field("timeScale", TimeScale);
  v.Field("autoAdvance", AutoAdvance);
}

// Replaces both objects, so pointers into the old skeleton or state dangle and runtime changes to
// them are lost. Apply comes last so the starting pose is set without waiting for Advance.
void SkeletonPlayer::Rebuild() {
  std::shared_ptr<const SkeletonData> data = Data ? std::shared_ptr<const SkeletonData>(Data.Asset) : EmptyData();
  skeleton = std::make_unique<Skeleton>(data);
  state = std::make_unique<AnimationState>(data);
  if (!InitialSkin.empty()) SetSkin(InitialSkin);
  if (!AnimationName.empty()) state->SetAnimation(0, AnimationName, Loop);
  state->Apply(*skeleton);
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
  Data.Path.clear();
  Data.Asset = std::move(data);
  Rebuild();
}

void SkeletonPlayer::Advance(float delta) {
  state->Update(delta * TimeScale);
  state->Apply(*skeleton);
}

void SkeletonPlayer::SetSkin(const std::string& name) {
  if (!skeleton->SetSkin(name)) Log::Warning(skeleton->Data().Name + ": no skin named \"" + name + "\"; ignored");
}

void SkeletonPlayer::SetCurrentAnimationName(const std::string& name) { state->SetAnimation(0, name, Loop); }

}  // namespace engine
