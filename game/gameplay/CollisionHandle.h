#pragma once
// A trigger area that catches one object by name: when the object named
// collisionName enters and isFade is set, it fades out over 0.3 seconds and
// its body turns kinematic (it stops falling and is no longer pushed).
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/Collision2D.h"

namespace game {

class CollisionHandle : public engine::Component, public engine::TriggerHandler2D {
  RUBOUT_COMPONENT(CollisionHandle)

 public:
  bool isFade = false;
  std::string collisionName;

  void Fields(engine::FieldVisitor& v) override;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
