/*
 * Starts animations once, when a level object comes to life: one component loops a skeleton
 * animation from a random time, the other sets an animator going. Both do nothing when their
 * target is not found.
 */
#include "game/gameplay/StartAnimations.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

void RandomAnimationStart::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("AnimationName", AnimationName);
  v.Field("skeletonAnimation", skeletonAnimation);
  v.Field("animationDuration", animationDuration);
}

// Overwrites any authored reference with this object's own skeleton, before Start uses it.
void RandomAnimationStart::Awake() { skeletonAnimation = GetSceneObject().GetComponent<engine::SkeletonAnimation>(); }

void RandomAnimationStart::Start() {
  if (!skeletonAnimation) return;
  const float t = GetSceneObject().GetWorld().GetRandom().Range(0.0f, animationDuration);
  // Moves the new entry to the drawn time: with animationDuration 1 and a draw of 0.3, the loop
  // begins 0.3 seconds in.
  if (auto entry = skeletonAnimation->GetState().SetAnimation(0, AnimationName, true)) entry->TrackTime = t;
}

void QuickAnimPlayer::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("anim", anim);
  v.Field("animName", animName);
  v.Field("triggerName", triggerName);
}

void QuickAnimPlayer::Start() {
  // An authored animator wins; only an empty field falls back to this object's.
  if (!anim) anim = GetSceneObject().GetComponent<engine::Animator>();
  if (!anim) return;
  anim->Play(animName, 0, 0);
  anim->SetTrigger(triggerName);
  anim->KeepStateOnDisable = true;
}

}  // namespace game
