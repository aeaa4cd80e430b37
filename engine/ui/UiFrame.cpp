/*
 * Computes where interface rectangles land on screen. A root frame comes from the screen size, and
 * each child frame is derived from its parent's, so a parent must be computed first: the child's
 * origin goes through the parent's ToScreen and its scale multiplies the parent's. Only position
 * and scale are taken from the transform; rotation plays no part.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 UiFrame::ToLocal(Vec2 screen) const {
  Vec2 local;
  if (Scale.X != 0) local.X = (screen.X - Origin.X) / Scale.X;
  if (Scale.Y != 0) local.Y = (screen.Y - Origin.Y) / Scale.Y;
  return local;
}

Rect UiFrame::ScreenRect() const {
  Vec2 a = ToScreen({Local.X, Local.Y});
  Vec2 b = ToScreen({Local.X + Local.Width, Local.Y + Local.Height});
  float x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
  return {x, y, std::max(a.X, b.X) - x, std::max(a.Y, b.Y) - y};
}

UiFrame UiFrame::ForScreen(Vec2 screenSize, float scaleFactor) {
  // Zero would divide by zero below and a negative factor would turn the canvas over, so both
  // count as 1.
  if (scaleFactor <= 0) scaleFactor = 1;
  UiFrame frame;
  frame.Local = {0, 0, screenSize.X / scaleFactor, screenSize.Y / scaleFactor};
  frame.Scale = {scaleFactor, scaleFactor};
  return frame;
}

UiFrame UiFrame::ForChild(const UiFrame& parent, const RectTransform* rect, const Transform& transform) {
  Vec2 anchorMin = rect ? rect->AnchorMin : Vec2{0, 0};
  Vec2 anchorMax = rect ? rect->AnchorMax : Vec2{1, 1};
  Vec2 pivot = rect ? rect->Pivot : Vec2{0.5f, 0.5f};
  Vec2 anchoredPosition = rect ? rect->AnchoredPosition : Vec2{};
  Vec2 sizeDelta = rect ? rect->SizeDelta : Vec2{};

  const Rect& p = parent.Local;
  Vec2 cornerMin{p.X + p.Width * anchorMin.X, p.Y + p.Height * anchorMin.Y};
  Vec2 cornerMax{p.X + p.Width * anchorMax.X, p.Y + p.Height * anchorMax.Y};
  Vec2 span = cornerMax - cornerMin;
  // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 180; where the anchors
  // coincide, the span is 0 and sizeDelta is the whole size.
  Vec2 size = span + sizeDelta;
  // The anchored position places the pivot relative to the anchors' own pivot point.
  Vec2 pivotInParent = Vec2{cornerMin.X + span.X * pivot.X, cornerMin.Y + span.Y * pivot.Y} + anchoredPosition +
                       transform.LocalPosition.XY();

  UiFrame frame;
  frame.Local = {-size.X * pivot.X, -size.Y * pivot.Y, size.X, size.Y};
  frame.Origin = parent.ToScreen(pivotInParent);
  frame.Scale = {parent.Scale.X * transform.LocalScale.X, parent.Scale.Y * transform.LocalScale.Y};
  return frame;
}

}  // namespace engine
