#pragma once
// Start-up helpers for a level's animated objects.
//
//   RandomAnimationStart  loops AnimationName from a random point of its first
//                         animationDuration seconds, so copies of one figure
//                         move out of step
//   QuickAnimPlayer       plays an animator state and sets a trigger, and keeps
//                         the animator's state while its object is off
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FigureAnimations.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class RandomAnimationStart : public engine::Component, public NamesFigureAnimations {
  RUBOUT_COMPONENT(RandomAnimationStart)

 public:
  std::string AnimationName;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // this object's, taken when created
  const engine::SkeletonAnimation* Figure() const override { return skeletonAnimation.Get(); }
  float animationDuration = 1;  // seconds

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
};

class QuickAnimPlayer : public engine::Component {
  RUBOUT_COMPONENT(QuickAnimPlayer)

 public:
  engine::Ref<engine::Animator> anim;  // empty: this object's animator
  std::string animName;                // state to play
  std::string triggerName;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace game
