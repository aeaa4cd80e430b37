/*
 * Gives the shape builder a circle of the stored radius and rebuilds the shapes when that radius
 * is set.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v.Field("radius", radius);
}

void CircleCollider2D::SetRadius(float value) {
  radius = value;
  Rebuild();
}

bool CircleCollider2D::AddShapes(ShapeBuilder& builder, std::string& error) const {
  // Written as a negation so that NaN is refused too.
  if (!(radius >= 0)) {
    error = "radius must not be negative";
    return false;
  }
  builder.AddCircle(Offset(), radius);
  return true;
}

}  // namespace engine
