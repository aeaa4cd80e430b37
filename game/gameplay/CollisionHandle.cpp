/*
 * Makes an object whose name matches collisionName fade out and halt when it enters the trigger.
 * With isFade off, nothing happens to the object, its body included. The object is neither removed
 * nor deactivated here.
 */
#include "game/gameplay/CollisionHandle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tintable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

void CollisionHandle::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("isFade", isFade);
  v.Field("collisionName", collisionName);
}

void CollisionHandle::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::SceneObject& object = other.GetSceneObject();
  if (object.Name != collisionName || !isFade) return;
  for (size_t i = 0; i < object.ComponentCount(); ++i)
    if (auto* tint = dynamic_cast<engine::Tintable*>(&object.GetComponentAt(i))) {
      engine::Tween::Fade(*tint, 0, FadeSeconds);
      break;
    }
  // Caught: it stops where it is instead of sliding on through the catcher while it fades.
  if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
    // A kinematic body ignores forces but still moves with the velocity it has, so both velocities
    // must be cleared too.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

}  // namespace game
