#pragma once
// Switches objects off (lsDisable), then on (lsEnable), every time its object
// starts touching another body in the 2D physics world.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision2D.h"

namespace game {

class CollisionActive : public engine::Component, public engine::CollisionHandler2D {
  RUBOUT_COMPONENT(CollisionActive)

 public:
  std::vector<engine::Ref<engine::SceneObject>> lsEnable;
  std::vector<engine::Ref<engine::SceneObject>> lsDisable;

  void Fields(engine::FieldVisitor& v) override;

  void OnCollisionEnter2D(const engine::Collision2D& hit) override;
};

}  // namespace game
