#pragma once
// A screen-space canvas: the root of an interface drawn over the scene. Canvases
// draw in ascending SortingOrder (equal orders in creation order), each one
// depth first in hierarchy order, later siblings on top. A canvas nested in
// another draws as part of the outer one.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
  RUBOUT_COMPONENT(Canvas)

 public:
  int SortingOrder = 0;

  void Fields(FieldVisitor& v) override;

  // The topmost canvas this one sits in (itself when it is a root).
  Canvas& RootCanvas();
  const Canvas& RootCanvas() const;
  bool IsRootCanvas() const { return &RootCanvas() == this; }
  // Screen pixels per canvas unit: the root canvas's scaler decides, 1 without one.
  float ScaleFactor(Vec2 screenSize) const;
  float ScaleFactor() const;
};

}  // namespace engine
