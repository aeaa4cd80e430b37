/*
 * Keeps a collider's fields in step with the simulation: enabling adds it to its world's
 * Physics2D, disabling or destroying removes it, and setters that alter the shape rebuild it.
 * While physics is null, those setters only store the value.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
  if (physics) physics->RemoveCollider(*this, false);
}

void Collider2D::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("isTrigger", isTrigger);
  v.Field("friction", friction);
  v.Field("bounciness", bounciness);
  v.Field("density", density);
  v.Field("offset", offset);
}

void Collider2D::OnEnable() { Physics2D::Of(GetSceneObject().GetWorld()).AddCollider(*this); }

void Collider2D::OnDisable() {
  if (physics) physics->RemoveCollider(*this);
}

void Collider2D::Rebuild() {
  if (physics) physics->RebuildCollider(*this);
}

void Collider2D::SetIsTrigger(bool value) {
  if (value == isTrigger) return;
  isTrigger = value;
  Rebuild();  // what touches it now starts again as the other kind of contact
}

void Collider2D::SetDensity(float value) {
  density = value;
  // Existing fixtures take the new density without a rebuild, so current contacts go on. Box2D
  // does not update the body's mass by itself, hence RefreshMass after the loop.
  for (b2Fixture* fixture : fixtures) fixture->SetDensity(value);
  if (attached) attached->RefreshMass();
}

void Collider2D::SetOffset(Vec2 value) {
  offset = value;
  Rebuild();
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  for (const b2Fixture* fixture : fixtures)
    if (fixture->TestPoint({world.X, world.Y})) return true;
  return false;
}

}  // namespace engine
