#pragma once
// Where an interface rectangle sits on screen. Screen space is in pixels with
// the origin at the bottom left and y up.
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class Transform;

struct UiFrame {
  Rect Local;                 // the rectangle in its own units, its pivot at (0, 0)
  Vec2 Origin;                // screen position of the pivot
  Vec2 Scale = {1.0f, 1.0f};  // screen pixels per local unit, per axis

  Vec2 ToScreen(Vec2 local) const { return {Origin.X + local.X * Scale.X, Origin.Y + local.Y * Scale.Y}; }
  // The local point under a screen point; the pivot when the frame is scaled to nothing.
  Vec2 ToLocal(Vec2 screen) const;
  // The rectangle in screen pixels (a negative scale mirrors it, it stays a valid rectangle).
  Rect ScreenRect() const;

  // The whole screen for a canvas of the given scale factor: its local units are
  // canvas units, `scaleFactor` pixels each.
  static UiFrame ForScreen(Vec2 screenSize, float scaleFactor);
  // The frame of a child laid out in `parent` by its rect transform; an object
  // without one (`rect` null) fills its parent. The transform's local position
  // offsets the child and its local scale scales it (and its children) about its pivot.
  static UiFrame ForChild(const UiFrame& parent, const RectTransform* rect, const Transform& transform);
};

}  // namespace engine
