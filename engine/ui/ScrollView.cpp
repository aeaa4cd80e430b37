/*
 * Scrolls by shifting the content's anchored position, reckoning in screen pixels until
 * MoveContent converts to the parent's units. A drag records where pointer and content started,
 * and each move places the content relative to those. LateUpdate samples the velocity during the
 * drag; after release it springs the content back into range or lets it coast. OutOfRange supplies
 * the correction both paths use, from rectangles that GetGeometry reads anew each time.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.X : v.Y; }

// How far a drag past the end moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result approaches the view's size but never reaches it: 500 pixels over in a view of 1000
  // gives 1 - 1 / 1.275, about 216 pixels.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

}  // namespace

// One step of a critically damped spring. The caller keeps speed between calls, since each step
// continues from the last.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 for any non-negative x, so a long frame doesn't
  // make the spring blow up.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

void ScrollView::Fields(FieldVisitor& v) {
  v.Field("content", Content);
  v.Field("viewport", Viewport);
  v.Field("horizontal", Horizontal);
  v.Field("vertical", Vertical);
  v.Field("elasticity", Elasticity);
  v.Field("inertia", Inertia);
  v.Field("decelerationRate", DecelerationRate);
}

// Both rectangles are in screen pixels, so they can be compared directly whatever their scales.
// Without a viewport the scroll view's own object serves as the view; without content there is no
// geometry and the callers do nothing or return a default.
bool ScrollView::GetGeometry(Geometry& out) const {
  RectTransform* shown = Content.Get();
  if (!shown) return false;
  Vec2 screen = ScreenSize();
  const SceneObject& view = Viewport ? Viewport->GetSceneObject() : GetSceneObject();
  out.View = FrameOf(view, screen).ScreenRect();
  out.Content = FrameOf(shown->GetSceneObject(), screen).ScreenRect();
  return true;
}

// Gives the correction needed if the content were first moved by delta. With a view from 0 to 1000
// and content 1500 high whose bottom would be at -600, the top is at 900 and the correction is
// 100. Content that fits the view is held to the left and the top.
Vec2 ScrollView::OutOfRange(const Geometry& g, Vec2 delta) const {
  Vec2 offset;
  if (Horizontal) {
    float left = g.Content.X + delta.X, right = left + g.Content.Width;
    float viewLeft = g.View.X, viewRight = g.View.X + g.View.Width;
    if (g.Content.Width <= g.View.Width || left > viewLeft) offset.X = viewLeft - left;
    else if (right < viewRight) offset.X = viewRight - right;
  }
  if (Vertical) {
    float bottom = g.Content.Y + delta.Y, top = bottom + g.Content.Height;
    float viewBottom = g.View.Y, viewTop = g.View.Y + g.View.Height;
    if (g.Content.Height <= g.View.Height || top < viewTop) offset.Y = viewTop - top;
    else if (bottom > viewBottom) offset.Y = viewBottom - bottom;
  }
  return offset;
}

Vec2 ScrollView::ContentScreenPosition() const {
  RectTransform* shown = Content.Get();
  return shown ? FrameOf(shown->GetSceneObject(), ScreenSize()).Origin : Vec2{};
}

void ScrollView::MoveContent(Vec2 screenDelta) {
  RectTransform* shown = Content.Get();
  if (!shown || (screenDelta.X == 0 && screenDelta.Y == 0)) return;
  // The anchored position is in the parent's units.
  Vec2 scale{1, 1};
  if (const SceneObject* parent = shown->GetSceneObject().Parent()) scale = FrameOf(*parent, ScreenSize()).Scale;
  // At a parent scale of 2, a move of 30 pixels becomes 15 units. An axis scaled to zero can't be
  // converted and stays put.
  if (scale.X != 0) shown->AnchoredPosition.X += screenDelta.X / scale.X;
  if (scale.Y != 0) shown->AnchoredPosition.Y += screenDelta.Y / scale.Y;
}

// 1 is the top and 0 the bottom: content 3000 high with its bottom 2000 below that of a 1000 high
// view gives 2000 / 2000 = 1. The value isn't clamped, so it can leave 0 to 1 while the content is
// pulled past an end.
float ScrollView::VerticalNormalizedPosition() const {
  Geometry g;
  if (!GetGeometry(g)) return 1;
  float range = g.Content.Height - g.View.Height;
  if (range <= 0) return 1;
  return (g.View.Y - g.Content.Y) / range;
}

float ScrollView::HorizontalNormalizedPosition() const {
  Geometry g;
  if (!GetGeometry(g)) return 0;
  float range = g.Content.Width - g.View.Width;
  if (range <= 0) return 0;
  return (g.View.X - g.Content.X) / range;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
  Geometry g;
  if (!GetGeometry(g)) return;
  // Otherwise leftover coasting would carry the content away from the position just set.
  velocity.Y = 0;
  float range = g.Content.Height - g.View.Height;
  if (range <= 0) {
    // Content that fits goes to the top, where OutOfRange also wants it, so no spring starts
    // afterwards.
    MoveContent({0, g.View.Y + g.View.Height - (g.Content.Y + g.Content.Height)});
    return;
  }
  float bottom = g.View.Y - Clamp01(value) * range;
  MoveContent({0, bottom - g.Content.Y});
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
  Geometry g;
  if (!GetGeometry(g)) return;
  velocity.X = 0;
  float range = g.Content.Width - g.View.Width;
  // 0 is the left end here, and content that fits rests there whatever the value.
  float left = range <= 0 ? g.View.X : g.View.X - Clamp01(value) * range;
  MoveContent({left - g.Content.X, 0});
}

// Only computes the move in screen pixels; nothing is shifted. A target already in view yields
// zero unless the content itself is out of range.
Vec2 ScrollView::MoveToReveal(Rect target) const {
  Geometry g;
  if (!GetGeometry(g)) return {};
  Vec2 move;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !Horizontal) || (axis == 1 && !Vertical)) continue;
    float low = axis == 0 ? target.X : target.Y, size = axis == 0 ? target.Width : target.Height;
    float viewLow = axis == 0 ? g.View.X : g.View.Y, viewSize = axis == 0 ? g.View.Width : g.View.Height;
    float contentLow = axis == 0 ? g.Content.X : g.Content.Y;
    float contentSize = axis == 0 ? g.Content.Width : g.Content.Height;
    float want = 0;
    // A target larger than the view shows its top (vertically) or its start.
    bool fromHigh = axis == 1;
    if (size > viewSize) want = fromHigh ? (viewLow + viewSize) - (low + size) : viewLow - low;
    else if (low < viewLow) want = viewLow - low;
    else if (low + size > viewLow + viewSize) want = (viewLow + viewSize) - (low + size);
    // The content never leaves its range.
    float range = std::max(contentSize - viewSize, 0.0f);
    // For a view from 0 to 1000 and content 3000 high starting at -500, most is 500 and least is
    // -1500, so a wish to move by 700 is cut to 500.
    float most = viewLow - contentLow;           // up to the content's low end at the view's low end
    float least = viewLow - range - contentLow;  // down to its high end at the view's high end
    if (contentSize <= viewSize)                 // small content rests at the top, or at the start
      least = most = fromHigh ? (viewLow + viewSize) - (contentLow + contentSize) : viewLow - contentLow;
    AxisOf(move, axis) = std::clamp(want, std::min(least, most), std::max(least, most));
  }
  return move;
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  if (!IsActiveAndEnabled()) return;
  dragging = true;
  // From where the finger went down, so the content stays under it.
  pointerStart = e.PressPosition;
  contentStart = ContentScreenPosition();
  // A new drag cancels any coasting left from the last one.
  velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!dragging || !IsActiveAndEnabled()) return;
  Geometry g;
  if (!GetGeometry(g)) return;
  Vec2 pointerDelta = e.Position - pointerStart;
  if (!Horizontal) pointerDelta.X = 0;
  if (!Vertical) pointerDelta.Y = 0;
  Vec2 current = ContentScreenPosition();
  // Measured from the start of the drag rather than added up per frame, so the damping past an end
  // doesn't accumulate.
  Vec2 wanted = contentStart + pointerDelta;
  Vec2 offset = OutOfRange(g, wanted - current);
  // This is the nearest position in range. The offset points back into range, so subtracting its
  // damped amount below lets the content stick out a little.
  Vec2 position = wanted + offset;
  // Past an end the content follows the finger less and less.
  if (offset.X != 0) position.X -= RubberDelta(offset.X, g.View.Width);
  if (offset.Y != 0) position.Y -= RubberDelta(offset.Y, g.View.Height);
  MoveContent(position - current);
}

// The velocity is kept, and LateUpdate coasts or springs with it from here.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::LateUpdate() {
  float dt = Time::UnscaledDeltaTime();
  Geometry g;
  // A frame without elapsed time is skipped, as the velocity below divides by dt.
  if (dt <= 0 || !GetGeometry(g)) return;
  Vec2 current = ContentScreenPosition();
  Vec2 offset = OutOfRange(g, {});
  if (!dragging && (offset.X != 0 || offset.Y != 0 || velocity.X != 0 || velocity.Y != 0)) {
    Vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = AxisOf(velocity, axis);
      float& at = AxisOf(position, axis);
      float off = AxisOf(offset, axis);
      if (off != 0) {
        // The speed is a reference into velocity, so the spring starts with the speed of the
        // release.
        at = SmoothDamp(at, at + off, speed, Elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        // Ends the spring once it is slow and within half a pixel, instead of creeping toward the
        // limit.
        if (speed == 0 && std::fabs(AxisOf(current, axis) + off - at) < 0.5f) at = AxisOf(current, axis) + off;
      } else if (Inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: a rate of 0.1
        // leaves a tenth of the speed after one second.
        speed *= std::pow(DecelerationRate, dt);
        if (std::fabs(speed) < 1) speed = 0;
        at += speed * dt;
      } else {
        speed = 0;
      }
    }
    MoveContent(position - current);
    current = position;
  }
  if (dragging && Inertia && hasPrevious) {
    Vec2 newVelocity = (current - previousPosition) / dt;
    // Blending evens out jerky pointer movement: a frame of 0.02 seconds takes over a fifth of the
    // new velocity, and one of 0.1 seconds or more takes all of it.
    float t = std::min(dt * 10, 1.0f);
    velocity = velocity + (newVelocity - velocity) * t;
  }
  if (dragging && !Inertia) velocity = {};
  // Recorded when idle too, so a drag's first sample is measured against the previous frame and
  // not a stale position.
  previousPosition = current;
  hasPrevious = true;
}

}  // namespace engine
