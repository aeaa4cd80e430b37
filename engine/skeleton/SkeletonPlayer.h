#pragma once
// What the world and the interface skeleton components share: the authored
// fields, the posed skeleton and its animation state, and the step that
// advances one by the other. Until skeleton data is given it plays an empty
// skeleton, so calls made early are logged, never a crash.
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonPlayer {
 public:
  SkeletonPlayer();

  AssetRef<SkeletonData> Data;
  std::string InitialSkin;    // empty: the default skin
  std::string AnimationName;  // played on track 0 when the skeleton is built; empty for none
  bool Loop = true;           // for AnimationName
  float TimeScale = 1;        // multiplies every step
  // Advance by the game's scaled frame time in Update; off, only Advance moves it.
  bool AutoAdvance = true;

  // Builds the skeleton from Data (again): initial skin, initial animation, posed at once.
  void Rebuild();
  void SetSkeletonData(std::shared_ptr<SkeletonData> data);

  Skeleton& GetSkeleton() { return *skeleton; }
  const Skeleton& GetSkeleton() const { return *skeleton; }
  AnimationState& GetState() { return *state; }

  // Advances the animation state by `delta` seconds (times TimeScale) and poses the skeleton.
  void Advance(float delta);
  // Wears a skin by name; an unknown one is logged and ignored.
  void SetSkin(const std::string& name);
  // What plays on track 0; setting it plays that animation from its start with Loop.
  std::string CurrentAnimationName() const { return state->CurrentAnimationName(0); }
  void SetCurrentAnimationName(const std::string& name);

 protected:
  // The authored fields, for the components' Fields.
  void PlayerFields(FieldVisitor& v);

 private:
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<AnimationState> state;
};

}  // namespace engine
