#pragma once
// A rectangle collider, centred on Offset in its object's own space.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  RUBOUT_COMPONENT(BoxCollider2D)

 public:
  void Fields(FieldVisitor& v) override;

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

 protected:
  bool AddShapes(ShapeBuilder& builder, std::string& error) const override;

 private:
  Vec2 size{1, 1};
};

}  // namespace engine
