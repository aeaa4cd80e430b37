/*
 * Holds an authored outline and, when shapes are wanted, checks it, shifts it by the collider's
 * offset and hands it to the ShapeBuilder, describing a refused outline in the error text.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

namespace engine {

void PolygonCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v.Field("points", points);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
  points = std::move(value);
  Rebuild();
}

bool PolygonCollider2D::AddShapes(ShapeBuilder& builder, std::string& error) const {
  if (points.size() < 3) {
    error = "points: an outline needs at least 3 corners, got " + std::to_string(points.size());
    return false;
  }
  std::vector<Vec2> moved;
  for (Vec2 p : points) {
    // NaN compares false both ways, so IsConvex could accept such an outline and the builder would
    // then drop it with no error.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
      error = "points: a corner is not a finite number";
      return false;
    }
    moved.push_back(p + Offset());
  }
  if (!builder.AddPolygon(moved)) {
    error = "points: the outline crosses itself or encloses no area";
    return false;
  }
  return true;
}

}  // namespace engine
