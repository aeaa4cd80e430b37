/*
 * Shifts the image's UV position once a frame, in one of two ways. Without a target it adds
 * moveSpeed and wraps; with one, Start records the target's position and each Update adds the
 * scaled movement since the last, unwrapped. Start also replaces the authored texLength with the
 * image's own size, which later SetSpeedByTime calls divide by.
 */
#include "game/core/ScrollingBg.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalController.h"

namespace game {

void TargetScroll::Begin(engine::Vec3 targetPosition, float ratio) {
  lastTargetPos = targetPosition;
  isFollowingTarget = true;
  moveRatio = ratio;
}

engine::Vec3 TargetScroll::Advance(engine::Vec3 targetPosition, Direction direction) {
  // The gap is measured from the previous call, so Advance must run once per frame after Begin; a
  // second call at the same position gives zero.
  targetGap = targetPosition - lastTargetPos;
  moveGap = direction == Direction::Horizontal ? engine::Vec3{targetGap.X * moveRatio, 0, 0}
                                               : engine::Vec3{0, targetGap.Y * moveRatio, 0};
  lastTargetPos = targetPosition;
  return moveGap;
}

void ScrollingBg::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("moveSpeed", moveSpeed);
  v.Field("texLength", texLength);
  v.Field("xOffset", xOffset);
  v.Field("bg", bg);
  v.Field("scrollingDirection", scrollingDirection);
  v.Field("target", target);
  v.Field("targetFollowRatio", targetFollowRatio);
  v.Field("NumTextures", NumTextures);
}

void ScrollingBg::Start() {
  if (bg)
    if (auto* rect = bg->GetSceneObject().GetComponent<engine::RectTransform>())
      texLength = scrollingDirection == Direction::Horizontal ? rect->SizeDelta.X : rect->SizeDelta.Y;
  if (target) {
    const engine::Vec2 screen = GlobalController::ScreenSize();
    // World units become texture shift. With texLength equal to the reference width, a follow
    // ratio of 1 and a screen 20 wide, the ratio is 0.05, so 2 units shift by 0.1.
    const float ratio =
        screen.X > 0 ? targetFollowRatio * (texLength / GlobalController::ScreenResolution.X) / screen.X : 0;
    scroll.Begin(target->GetTransform().Position(), ratio);
  }
}

float ScrollingBg::Wrap(float x, float tile) {
  // The negated test also catches NaN.
  if (!(tile > 0) || tile > 1) tile = 1;
  if (!std::isfinite(x)) return 0;
  // With a tile of 0.25, 0.6 loses two whole tiles and becomes 0.1; values below one tile,
  // negatives included, pass unchanged.
  return x >= tile ? x - tile * std::floor(x / tile) : x;
}

void ScrollingBg::Update() {
  if (!bg) return;
  if (!target) {
    bg->UvPosition.X = Wrap(bg->UvPosition.X + moveSpeed, xOffset);
    return;
  }
  if (!scroll.isFollowingTarget) return;
  const engine::Vec3 gap = scroll.Advance(target->GetTransform().Position(), scrollingDirection);
  bg->UvPosition.X += gap.X;
  bg->UvPosition.Y += gap.Y;
}

void ScrollingBg::SetSpeedByTime(float s) {
  if (texLength != 0) moveSpeed = engine::Time::FixedDeltaTime() * s / texLength;
}

void ScrollingBg::SetNumTextures(int num) {
  NumTextures = num;
  // Four copies make a tile of 0.25; a count of zero or less keeps the previous xOffset.
  if (num > 0) xOffset = 1.0f / static_cast<float>(num);
}

}  // namespace game
