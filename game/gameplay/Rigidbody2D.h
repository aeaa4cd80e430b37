#pragma once
// Stand-in for the 2D rigid body until the physics module arrives: it holds
// only the body type, which the end lists switch to Dynamic so that objects
// fall when a level is decided. The physics body takes over this name.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace game {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public engine::Component {
  RUBOUT_COMPONENT(Rigidbody2D)

 public:
  RigidbodyType2D BodyType = RigidbodyType2D::Dynamic;

  void Fields(engine::FieldVisitor& v) override {
    Component::Fields(v);
    v.Field("BodyType", BodyType);
  }
};

}  // namespace game
