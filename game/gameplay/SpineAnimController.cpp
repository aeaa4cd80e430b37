/*
 * Forwards animation requests to one of two skeletons. PlayAnim, ChangeSkin and SetTimeScale reach
 * theirs through Driven, and Fade makes the same choice by isGraphic. Queueing, flipping,
 * stopping, posing and the current-name calls use SkeletonData whatever isGraphic says, and do
 * nothing when it is unset. Update advances the world skeleton by real time during a pause.
 */
#include "game/gameplay/SpineAnimController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"

namespace game {

void SpineAnimController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("SkeletonData", SkeletonData);
  v.Field("animatorGraphic", animatorGraphic);
  v.Field("isGraphic", isGraphic);
  v.Field("meshRenderer", meshRenderer);
  v.Field("IgnoreTimescale", IgnoreTimescale);
  v.Field("deltaTime", deltaTime);
  v.Field("lastRecordTime", lastRecordTime);
}

// Gives no fallback to the other skeleton: if the chosen one is unset the result is null, so
// callers test it.
engine::SkeletonPlayer* SpineAnimController::Driven() const {
  if (isGraphic) return animatorGraphic.Get();
  return SkeletonData.Get();
}

SpineAnimController::EntryPtr SpineAnimController::PlayAnim(const std::string& anim, bool loop, bool mixPrevious,
                                                            float delay, CompleteHandler onEnd) {
  engine::SkeletonPlayer* player = Driven();
  if (!player) {
    engine::Log::Warning("SpineAnimController '" + GetSceneObject().Path() + "': no skeleton to play '" + anim + "'");
    return nullptr;
  }
  EntryPtr entry = player->GetState().SetAnimation(0, anim, loop);
  // A null entry must leave here, since the lines below write to it.
  if (!entry) return nullptr;
  if (!mixPrevious) entry->MixDuration = 0;
  entry->Delay = delay;
  if (onEnd) entry->OnComplete(std::move(onEnd));
  return entry;
}

SpineAnimController::EntryPtr SpineAnimController::AddAnimToQueue(const std::string& anim, bool loop, float delay,
                                                                  float mixDuration) {
  if (!SkeletonData) return nullptr;
  EntryPtr entry = SkeletonData->GetState().AddAnimation(0, anim, loop, delay);
  if (entry) entry->MixDuration = mixDuration;
  return entry;
}

void SpineAnimController::ChangeSkin(const std::string& skin) {
  if (engine::SkeletonPlayer* player = Driven()) player->SetSkin(skin);
}

void SpineAnimController::FlipX(bool isFlip) {
  // Assigns the sign outright instead of negating it, so repeating a call with the same value does
  // not flip the figure back.
  if (SkeletonData) SkeletonData->GetSkeleton().ScaleX = isFlip ? -1.0f : 1.0f;
}

void SpineAnimController::StopAllAnimations(bool resetPose) {
  if (!SkeletonData) return;
  SkeletonData->GetState().ClearTracks();
  if (resetPose) SkeletonData->GetSkeleton().SetToSetupPose();
}

// Applies the current animation state; the setup pose itself comes from StopAllAnimations with
// resetPose.
void SpineAnimController::SetUpPose() {
  if (SkeletonData) SkeletonData->GetState().Apply(SkeletonData->GetSkeleton());
}

void SpineAnimController::SetDrawOrder(int order) {
  // An authored meshRenderer is kept. Otherwise the component found is stored, and the lookup
  // repeats on the next call only if none was found.
  if (!meshRenderer) meshRenderer = GetSceneObject().GetComponent<engine::SkeletonAnimation>();
  if (meshRenderer) meshRenderer->SortingOrder = order;
}

void SpineAnimController::SetTimeScale(float timeScale) {
  if (engine::SkeletonPlayer* player = Driven()) player->TimeScale = timeScale;
}

void SpineAnimController::Fade(float to, float time) {
  // The two skeleton types convert to Tintable separately, and Driven returns a SkeletonPlayer, so
  // the choice is written out again here.
  engine::Tintable* tint = nullptr;
  if (isGraphic) tint = animatorGraphic.Get();
  else tint = SkeletonData.Get();
  if (tint) engine::Tween::Fade(*tint, to, time);
}

std::string SpineAnimController::CurrentAnimationName() const {
  return SkeletonData ? SkeletonData->CurrentAnimationName() : std::string();
}

void SpineAnimController::SetCurrentAnimationName(const std::string& name) {
  if (SkeletonData) SkeletonData->SetCurrentAnimationName(name);
}

void SpineAnimController::Update() {
  // Only a time scale of exactly 0 passes; a slowed game, say at 0.5, returns here.
  if (!IgnoreTimescale || engine::Time::TimeScale() != 0) return;
  const auto now = static_cast<float>(engine::Time::RealTimeSinceStart());
  deltaTime = now - lastRecordTime;
  if (SkeletonData) SkeletonData->Advance(deltaTime);
  lastRecordTime = now;
}

}  // namespace game
