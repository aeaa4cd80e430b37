#pragma once
// A collider of any simple outline (convex or not, either winding), its
// corners in its object's own space, moved by Offset. Box2D takes only small
// convex pieces, so a longer or concave outline is cut into triangles.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  RUBOUT_COMPONENT(PolygonCollider2D)

 public:
  void Fields(FieldVisitor& v) override;

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value);

 protected:
  bool AddShapes(ShapeBuilder& builder, std::string& error) const override;

 private:
  // A unit square until authored.
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
