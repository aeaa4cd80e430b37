#pragma once
// A scrolling area: a content rectangle moved inside a viewport by dragging,
// with inertia after the finger lifts and elastic ends that pull the content
// back when it is dragged past them. Put a RectMask on the viewport so the
// content shows only through it.
//
//   ScrollView            viewport: this object unless `viewport` names one
//     Viewport  RectMask + Image (a raycast target, so drags on gaps scroll)
//       Content GridLayout, the cells
//
// The normalised position runs from 0 to 1 on each scrolling axis: vertically
// 1 shows the top of the content and 0 its bottom; horizontally 0 shows its
// start (left edge) and 1 its end. Content smaller than the viewport sits at
// the top and the start and reads 1 (vertical) and 0 (horizontal).
//
// Drags come from the event system, or from a widget that passes its own drags
// on (a button inside the content), so a drag that starts on a cell scrolls.
// Movement runs on unscaled time: the list scrolls while the game is paused.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectTransform;
struct UiFrame;

class ScrollView : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
  RUBOUT_COMPONENT(ScrollView)

 public:
  Ref<RectTransform> Content;   // moved by the scroll; required
  Ref<RectTransform> Viewport;  // what shows the content; none: this object
  bool Horizontal = false;
  bool Vertical = true;
  float Elasticity = 0.1f;  // seconds the content takes to spring back inside
  bool Inertia = true;
  float DecelerationRate = 0.135f;  // share of the speed left after one second of gliding

  void Fields(FieldVisitor& v) override;

  float VerticalNormalizedPosition() const;
  float HorizontalNormalizedPosition() const;
  // Moves the content at once (clamped to 0 to 1) and stops any glide.
  void SetVerticalNormalizedPosition(float value);
  void SetHorizontalNormalizedPosition(float value);

  // Content speed in screen pixels per second (while gliding or springing back).
  Vec2 Velocity() const { return velocity; }
  bool IsDragging() const { return dragging; }
  void StopMovement() { velocity = {}; }

  // Where a rectangle of screen pixels lies against the viewport: the move of
  // the content (screen pixels, per axis) that brings it wholly inside, or as
  // far inside as the content's range allows. Zero when it is inside already.
  Vec2 MoveToReveal(Rect screen) const;

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  void LateUpdate() override;

 private:
  // The viewport's and the content's rectangles in screen pixels.
  struct Geometry {
    Rect View;
    Rect Content;
  };
  bool GetGeometry(Geometry& out) const;
  // The content move (screen pixels) that would bring it back inside its range
  // after moving it by `delta`.
  Vec2 OutOfRange(const Geometry& g, Vec2 delta) const;
  // Moves the content by screen pixels.
  void MoveContent(Vec2 screenDelta);
  Vec2 ContentScreenPosition() const;

  bool dragging = false;
  Vec2 pointerStart;      // screen point where the drag began
  Vec2 contentStart;      // content position (screen pixels) at that moment
  Vec2 velocity;          // screen pixels per second
  Vec2 previousPosition;  // content position at the end of the last frame
  bool hasPrevious = false;
};

// Springs `current` towards `target` the way a critically damped spring does,
// reaching it in about `smoothTime` seconds; `speed` carries over between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime);

}  // namespace engine
