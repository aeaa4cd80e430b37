#pragma once
// A camera: what part of the world the screen shows.
//
// The camera looks along +z of its object, with +y up and +x to the right,
// its rotation applied; a 2D stage sits at z = 0 with the camera at z = -10.
// Screen points are in pixels with (0, 0) at the bottom-left corner of the
// screen (Screen::Width() by Screen::Height()) and z the distance in front of
// the camera in world units. Viewport points are the same with x and y from
// 0 to 1.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
  RUBOUT_COMPONENT(Camera)

 public:
  bool Orthographic = true;
  float OrthographicSize = 5;  // half the height of the view, in world units
  float FieldOfView = 60;      // vertical, in degrees, when not orthographic
  float NearClipPlane = 0.3f;
  float FarClipPlane = 1000;
  Color BackgroundColor = Color::Black();

  void Fields(FieldVisitor& v) override;

  // The camera the scene is drawn with: the first active camera on an object
  // tagged "MainCamera", otherwise the first active camera; null when none.
  static Camera* Main();

  // Width over height of what the camera shows (the screen's).
  float Aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // From the near plane under the screen point (z is ignored) into the scene.
  Ray ScreenPointToRay(Vec3 screen) const;

  // World space to camera space (+z forward), ignoring the object's scale.
  Mat4 WorldToCameraMatrix() const;
  // Camera space to clip space: x and y from -1 to 1 across the screen, z from
  // -1 at the near plane to 1 at the far plane after the divide by w.
  Mat4 ProjectionMatrix() const;

 private:
  // Half the width and height of the view at `depth` in front of the camera.
  Vec2 HalfExtentsAt(float depth) const;
};

}  // namespace engine
