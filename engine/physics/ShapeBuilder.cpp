/*
 * Maps circles and outlines from an object's space into a body's space and collects them as Box2D
 * shapes. BetweenSpaces computes the map, AddPolygon chooses between one convex piece and
 * triangles, and AddConvex maps each piece and leaves out those too small to use. Outlines are
 * judged before mapping, so a false result speaks of the authored points, not of the scale.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PolygonTriangulation.h"

namespace engine {
namespace {

bool Near(Vec2 a, Vec2 b, float tolerance) {
  return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance;
}

Vec2 Rotated(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.X - s * v.Y, s * v.X + c * v.Y};
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X); }

// Box2D welds corners closer than half its slop and needs a real area; a
// corner set it would refuse is one the scale has flattened.
bool UsableConvex(const std::vector<Vec2>& corners) {
  const float minEdge = b2_linearSlop;
  for (size_t i = 0; i < corners.size(); ++i)
    for (size_t j = i + 1; j < corners.size(); ++j)
      if ((corners[i] - corners[j]).Length() < minEdge) return false;
  // A fan of triangles from the first corner sums to twice the area; a mirroring scale makes it
  // negative, hence the fabs below.
  float area = 0;
  for (size_t i = 1; i + 1 < corners.size(); ++i) area += Cross(corners[0], corners[i], corners[i + 1]);
  return std::fabs(area) > minEdge * minEdge;
}

}  // namespace

bool Affine2::NearlyEquals(const Affine2& other, float tolerance) const {
  return Near(X, other.X, tolerance) && Near(Y, other.Y, tolerance) && Near(Origin, other.Origin, tolerance);
}

Affine2 Affine2::BetweenSpaces(const Transform& object, Vec2 bodyPosition, float bodyAngle) {
  float undo = -bodyAngle * DegToRad;
  Affine2 map;
  if (!object.Parent() && object.LocalEulerAngles.X == 0 && object.LocalEulerAngles.Y == 0) {
    // A root turned only about Z: no matrices needed.
    float turn = object.LocalEulerAngles.Z * DegToRad + undo;
    // The offset from the body is taken in world space and then turned back by the body's angle:
    // an object at (3, 2) and a body at (1, 2) turned 90 degrees give (2, 0), which becomes (0,
    // -2).
    map.Origin = Rotated(object.LocalPosition.XY() - bodyPosition, undo);
    map.X = Rotated({object.LocalScale.X, 0}, turn);
    map.Y = Rotated({0, object.LocalScale.Y}, turn);
    return map;
  }
  Mat4 toWorld = object.LocalToWorld();
  // The images of the origin and of the two unit axes fix the whole map; tilt and depth are
  // flattened by dropping z.
  map.Origin = Rotated(toWorld.MultiplyPoint({0, 0, 0}).XY() - bodyPosition, undo);
  map.X = Rotated(toWorld.MultiplyVector({1, 0, 0}).XY(), undo);
  map.Y = Rotated(toWorld.MultiplyVector({0, 1, 0}).XY(), undo);
  return map;
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
  // A Box2D circle cannot become an ellipse, so an uneven scale uses the longer axis: radius 0.5
  // with axes of length 2 and 3 gives 1.5.
  float scaled = radius * std::max(toBody.X.Length(), toBody.Y.Length());
  // Negative and NaN radii fail this test too and add no shape.
  if (!(scaled > b2_linearSlop * 0.5f)) return;
  b2CircleShape circle;
  Vec2 c = toBody.Apply(center);
  circle.m_p.Set(c.X, c.Y);
  circle.m_radius = scaled;
  circles.push_back(circle);
}

bool ShapeBuilder::AddPolygon(const std::vector<Vec2>& outline) {
  if (outline.size() >= 3 && outline.size() <= b2_maxPolygonVertices && IsConvex(outline) &&
      SignedDoubleArea(outline) != 0) {
    AddConvex(outline);
    return true;
  }
  std::vector<Triangle2> triangles = Triangulate(outline);
  if (triangles.empty()) return false;
  for (const Triangle2& t : triangles) AddConvex({t[0], t[1], t[2]});
  return true;
}

void ShapeBuilder::AddConvex(const std::vector<Vec2>& corners) {
  std::vector<Vec2> mapped;
  mapped.reserve(corners.size());
  for (Vec2 p : corners) mapped.push_back(toBody.Apply(p));
  if (!UsableConvex(mapped)) return;
  std::vector<b2Vec2> points;
  points.reserve(mapped.size());
  for (Vec2 p : mapped) points.emplace_back(p.X, p.Y);
  b2PolygonShape polygon;
  // Set builds the convex hull itself, so the winding of the corners does not matter, even after a
  // mirroring scale.
  polygon.Set(points.data(), static_cast<int32>(points.size()));
  polygons.push_back(polygon);
}

}  // namespace engine
