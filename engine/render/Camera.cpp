/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices from the object's transform and the view settings. HalfExtentsAt is the shared base: it
 * gives the half size of the view at a depth, by which the conversions and the projection scale.
 * Screen size is read on each call and nothing is cached, so changed settings take effect at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// A perspective point exactly on the camera's plane has no screen position;
// nudging its depth keeps the result finite.
float SafeDepth(float depth) {
  constexpr float Tiny = 1e-6f;
  return std::fabs(depth) < Tiny ? (depth < 0 ? -Tiny : Tiny) : depth;
}

}  // namespace

void Camera::Fields(FieldVisitor& v) {
  v.Field("orthographic", Orthographic);
  v.Field("orthographicSize", OrthographicSize);
  v.Field("fieldOfView", FieldOfView);
  v.Field("nearClipPlane", NearClipPlane);
  v.Field("farClipPlane", FarClipPlane);
  v.Field("backgroundColor", BackgroundColor);
}

Camera* Camera::Main() {
  if (!World::HasCurrent()) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : World::Current().FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // A tagged camera ends the search at once, while an untagged one must wait until the whole
    // list has been seen.
    if (camera->GetSceneObject().Tag == "MainCamera") return camera;
    if (!first) first = camera;
  }
  return first;
}

float Camera::Aspect() const { return Screen::Aspect(); }

Vec2 Camera::HalfExtentsAt(float depth) const {
  if (Orthographic) return {OrthographicSize * Aspect(), OrthographicSize};
  // With a 60 degree view at depth 10 this is tan(30) * 10, about 5.77 units above and below the
  // centre.
  float halfHeight = std::tan(FieldOfView * DegToRad * 0.5f) * depth;
  return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = GetTransform();
  Vec3 local = t.Rotation().Inverse().Rotate(world - t.Position());
  Vec2 half = HalfExtentsAt(Orthographic ? local.Z : SafeDepth(local.Z));
  // From -1..1 across the view to pixels: local x 5 with a half width of 10 on an 800 pixel screen
  // gives 1.5 * 0.5 * 800 = 600.
  float x = (local.X / half.X + 1) * 0.5f * static_cast<float>(Screen::Width());
  float y = (local.Y / half.Y + 1) * 0.5f * static_cast<float>(Screen::Height());
  // Returns the true depth, not the nudged one. A negative z marks a point behind the camera,
  // where a perspective x and y come out mirrored.
  return {x, y, local.Z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 half = HalfExtentsAt(screen.Z);
  float ndcX = screen.X / static_cast<float>(Screen::Width()) * 2 - 1;
  float ndcY = screen.Y / static_cast<float>(Screen::Height()) * 2 - 1;
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation().Rotate({ndcX * half.X, ndcY * half.Y, screen.Z});
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint({viewport.X * static_cast<float>(Screen::Width()),
                             viewport.Y * static_cast<float>(Screen::Height()), viewport.Z});
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  Vec3 origin = ScreenToWorldPoint({screen.X, screen.Y, NearClipPlane});
  if (Orthographic) return {origin, GetTransform().Rotation().Rotate({0, 0, 1})};
  // Perspective rays fan out from the camera's position through the near plane; orthographic ones
  // all run parallel to its forward axis.
  Vec3 direction = origin - GetTransform().Position();
  float length = direction.Length();
  // A near plane at 0 puts the origin on the camera itself, leaving no direction to normalise.
  if (length == 0) return {origin, GetTransform().Rotation().Rotate({0, 0, 1})};
  return {origin, direction / length};
}

Mat4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  return Mat4::TRS(t.Position(), t.Rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::ProjectionMatrix() const {
  const float n = NearClipPlane, f = FarClipPlane;
  const Vec2 half = HalfExtentsAt(1);  // for a perspective view, its half size one unit in front
  Mat4 p;
  p.At(0, 0) = 1 / half.X;
  p.At(1, 1) = 1 / half.Y;
  if (Orthographic) {
    // Maps near to -1 and far to 1: with n = 1 and f = 3 the scale is 1 and the offset -2.
    p.At(2, 2) = 2 / (f - n);
    p.At(2, 3) = -(f + n) / (f - n);
  } else {
    // These reach -1 and 1 only after the divide by w: with n = 1 and f = 3, depth 3 gives (2 * 3
    // - 3) / 3 = 1.
    p.At(2, 2) = (f + n) / (f - n);
    p.At(2, 3) = -2 * f * n / (f - n);
    p.At(3, 2) = 1;  // w = depth, for the perspective divide
    p.At(3, 3) = 0;
  }
  return p;
}

}  // namespace engine
