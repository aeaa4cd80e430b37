/*
 * Registers a listener on the win movers' shared event and answers it by looping the end animation
 * on the figure.
 */
#include "game/gameplay/ObjectsMovement.h"

#include "game/gameplay/Movers.h"
#include "game/gameplay/SpineAnimController.h"

namespace game {

const engine::SkeletonAnimation* ObjectsMovement::Figure() const {
  return spineAnim ? spineAnim->GetSkeleton() : nullptr;
}

void ObjectsMovement::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("spineAnim", spineAnim);
  v.Field("animEnd", animEnd);
}

void ObjectsMovement::Start() {
  engine::Ref<ObjectsMovement> self(this);
  // Passing `this` as the owner is what lets OnDisable remove exactly this listener; the reference
  // is tested again when the event arrives.
  Movement::OnReachedTarget().AddListener(
      [self] {
        if (self) self->OnReached();
      },
      this);
}

void ObjectsMovement::OnDisable() { Movement::OnReachedTarget().RemoveListener(this); }

void ObjectsMovement::OnReached() {
  if (spineAnim) spineAnim->PlayAnim(animEnd, true);
}

}  // namespace game
