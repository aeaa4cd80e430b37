#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v.Field("size", size);
}

void BoxCollider2D::SetSize(Vec2 value) {
  size = value;
  Rebuild();
}

bool BoxCollider2D::AddShapes(ShapeBuilder& builder, std::string& error) const {
  if (!(size.X >= 0 && size.Y >= 0)) {
    error = "size must not be negative";
    return false;
  }
  if (size.X == 0 || size.Y == 0) return true;  // a flat box touches nothing
  Vec2 half = size * 0.5f;
  Vec2 c = Offset();
  // The corners go through the object's scale and turn, so the body gets a polygon.
  builder.AddPolygon({{c.X - half.X, c.Y - half.Y},
                      {c.X + half.X, c.Y - half.Y},
                      {c.X + half.X, c.Y + half.Y},
                      {c.X - half.X, c.Y + half.Y}});
  return true;
}

}  // namespace engine
