#pragma once
// A circle collider, centred on Offset in its object's own space. Under an
// uneven scale it stays a circle, sized by the larger of the two scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  RUBOUT_COMPONENT(CircleCollider2D)

 public:
  void Fields(FieldVisitor& v) override;

  float Radius() const { return radius; }
  void SetRadius(float value);

 protected:
  bool AddShapes(ShapeBuilder& builder, std::string& error) const override;

 private:
  float radius = 0.5f;
};

}  // namespace engine
