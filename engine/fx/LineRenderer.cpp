/*
 * Keeps a list of points and turns each pair of neighbours into one coloured quad in world space.
 * Fewer than two points draw nothing.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/WhiteTexture.h"

namespace engine {

void LineRenderer::Fields(FieldVisitor& v) {
  v.Field("points", points);
  v.Field("useWorldSpace", UseWorldSpace);
  v.Field("width", Width);
  v.Field("color", color);
  v.Field("sortingOrder", SortingOrder);
}

bool LineRenderer::InRange(int index, const char* what) const {
  // The single bounds check for reading and writing points; `what` begins the logged message.
  if (index >= 0 && index < PositionCount()) return true;
  Log::Warning("LineRenderer on \"" + GetSceneObject().Path() + "\": " + what + " point " + std::to_string(index) +
               " of " + std::to_string(PositionCount()));
  return false;
}

Vec3 LineRenderer::GetPosition(int index) const { return InRange(index, "no") ? points[index] : Vec3{}; }

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (InRange(index, "cannot set")) points[index] = point;
}

Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 point = GetPosition(index);
  return UseWorldSpace ? point : GetTransform().TransformPoint(point);
}

void LineRenderer::AppendDrawItems(std::vector<DrawItem>& out) const {
  // World points need no change, so the default matrix stands in for the object's.
  const Mat4 toWorld = UseWorldSpace ? Mat4{} : GetTransform().LocalToWorld();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = toWorld.MultiplyPoint(points[i - 1]), to = toWorld.MultiplyPoint(points[i]);
    const Vec3 along = to - from;
    const float length = along.XY().Length();
    // Length is measured in x and y only and is divided by below. Repeated points, or points that
    // differ only in z, draw nothing.
    if (length <= 0) continue;
    // The quad's x runs along the segment, its y across it, centred on the line.
    const Vec3 across = Vec3{-along.Y, along.X, 0} * (Width / length);
    const Vec3 corner = from - across * 0.5f;
    Mat4 quad;
    // Column 0 is the segment, column 1 the width and column 3 the starting corner, half a width
    // to the side of `from`.
    quad.At(0, 0) = along.X, quad.At(1, 0) = along.Y, quad.At(2, 0) = along.Z;
    quad.At(0, 1) = across.X, quad.At(1, 1) = across.Y;
    quad.At(0, 3) = corner.X, quad.At(1, 3) = corner.Y, quad.At(2, 3) = corner.Z;
    out.push_back({WhiteTexture(), {0, 0, 1, 1}, quad, color});
  }
}

}  // namespace engine
