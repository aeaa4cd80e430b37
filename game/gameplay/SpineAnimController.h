#pragma once
// The game's handle on one animated figure: every animation the game starts
// goes through PlayAnim. It drives a world skeleton (SkeletonData), or in UI
// mode (isGraphic) an interface skeleton (animatorGraphic), always on track 0.
//
//   spine->PlayAnim("win", false, false, 0, [](engine::TrackEntry&) { ... });
//
// With IgnoreTimescale the figure keeps moving in real time while the game's
// time scale is 0 (a paused game still shows a waving character).
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/AnimationState.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonPlayer;
}  // namespace engine

namespace game {

class SpineAnimController : public engine::Component {
  RUBOUT_COMPONENT(SpineAnimController)

 public:
  using EntryPtr = std::shared_ptr<engine::TrackEntry>;
  using CompleteHandler = engine::TrackEntry::CompleteHandler;

  engine::Ref<engine::SkeletonAnimation> SkeletonData;
  engine::Ref<engine::SkeletonGraphic> animatorGraphic;
  bool isGraphic = false;
  // The drawer whose sorting order SetDrawOrder sets: the world skeleton on
  // this object, looked up on first use.
  engine::Ref<engine::SkeletonAnimation> meshRenderer;
  bool IgnoreTimescale = false;
  float deltaTime = 0;       // last real-time step applied while the game was paused
  float lastRecordTime = 0;  // real time of that step

  void Fields(engine::FieldVisitor& v) override;

  // Plays `anim` on track 0 from its start, replacing what plays there. Unless
  // `mixPrevious`, it cuts without blending. `onEnd` is raised at each end of
  // the animation (each cycle when looping) until another replaces it.
  // Null when there is no skeleton or no such animation.
  EntryPtr PlayAnim(const std::string& anim, bool loop, bool mixPrevious = false, float delay = 0,
                    CompleteHandler onEnd = nullptr);
  // Queues `anim` on the world skeleton's track 0 after what plays now.
  EntryPtr AddAnimToQueue(const std::string& anim, bool loop, float delay, float mixDuration);
  void ChangeSkin(const std::string& skin);
  // Mirrors the world skeleton horizontally.
  void FlipX(bool isFlip);
  engine::SkeletonAnimation* GetSkeleton() const { return SkeletonData.Get(); }
  // Clears every track of the world skeleton; with `resetPose` it also stands in its setup pose.
  void StopAllAnimations(bool resetPose);
  // Poses the world skeleton from its animation state at once.
  void SetUpPose();
  void SetDrawOrder(int order);
  void SetTimeScale(float timeScale);
  // Tweens the skeleton's alpha to `to` over `time` seconds, keeping its colour.
  void Fade(float to, float time);
  // What plays on the world skeleton's track 0; empty for nothing.
  std::string CurrentAnimationName() const;
  void SetCurrentAnimationName(const std::string& name);

  // The skeleton PlayAnim drives (the interface one in UI mode); null when not set.
  engine::SkeletonPlayer* Driven() const;

 protected:
  void Update() override;
};

}  // namespace game
