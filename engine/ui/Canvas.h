#pragma once
// A screen-space canvas: the root of an interface drawn over the scene. Canvases
// draw in ascending SortingOrder (equal orders in creation order), each one
// depth first in hierarchy order, later siblings on top. A canvas nested in
// another draws as part of the outer one.
//
// A canvas that covers the screen hides what is drawn before it. An overlay canvas draws over everything; a camera
// canvas is drawn by its world camera, in that camera's pass. Both cover the whole screen, so they lay out and take the
// pointer alike.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
  RUBOUT_COMPONENT(Canvas)

 public:
  int SortingOrder = 0;
  CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Ref<Camera> WorldCamera;  // draws a camera canvas
  // The canvas hides the whole screen behind it (a full-screen ad): while it
  // is active, neither the world's sprites nor the canvases sorted before it
  // are drawn or hit.
  bool CoversScreen = false;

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
