#pragma once
// The rectangle of an interface object, laid out in its parent's rectangle
// (or the canvas, which covers the screen).
//
// The anchors mark a region of the parent as fractions of its size (equal
// anchors make a point); the size is that region's size plus SizeDelta; the
// pivot, a fraction of the object's own size, sits AnchoredPosition away from
// the same fraction of the anchor region. The object's Transform adds its local
// position to that and scales the rectangle, with its children, about the pivot.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class RectTransform : public Component {
  RUBOUT_COMPONENT(RectTransform)

 public:
  Vec2 AnchorMin{0.5f, 0.5f};
  Vec2 AnchorMax{0.5f, 0.5f};
  Vec2 Pivot{0.5f, 0.5f};
  Vec2 AnchoredPosition;
  Vec2 SizeDelta{100, 100};

  void Fields(FieldVisitor& v) override;

  // The rectangle in its own units (canvas units), the pivot at (0, 0).
  Rect GetRect() const;
  // Where it sits on a screen of the given size (by default the current screen).
  UiFrame Frame(Vec2 screenSize) const;
  UiFrame Frame() const;
  Rect ScreenRect() const { return Frame().ScreenRect(); }
  bool ContainsScreenPoint(Vec2 screen) const { return ScreenRect().Contains(screen); }
  // The point in its own units under a screen point.
  Vec2 ScreenToLocal(Vec2 screen) const { return Frame().ToLocal(screen); }
};

// The frame of any object in the interface: the root canvas above it covers the
// screen, and every object below that is laid out by its rect transform (one
// without fills its parent). An object under no canvas is laid out on the
// screen at one pixel per unit.
UiFrame FrameOf(const SceneObject& object, Vec2 screenSize);
// The current screen's size in pixels.
Vec2 ScreenSize();

}  // namespace engine
