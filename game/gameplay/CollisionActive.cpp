#include "game/gameplay/CollisionActive.h"

namespace game {

void CollisionActive::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("lsEnable", lsEnable);
  v.Field("lsDisable", lsDisable);
}

// Off first, then on: an object in both lists ends up active.
void CollisionActive::OnCollisionEnter2D(const engine::Collision2D&) {
  for (const auto& o : lsDisable)
    if (o) o->SetActive(false);
  for (const auto& o : lsEnable)
    if (o) o->SetActive(true);
}

}  // namespace game
