#include "game/gameplay/ObjectsMovement.h"

#include "game/gameplay/Movers.h"
#include "game/gameplay/SpineAnimController.h"

namespace game {

const engine::SkeletonAnimation* ObjectsMovement::Figure() const { return spineAnim ? spineAnim->GetSkeleton() : nullptr; }

void ObjectsMovement::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("spineAnim", spineAnim);
  v.Field("animEnd", animEnd);
}

void ObjectsMovement::Start() {
  engine::Ref<ObjectsMovement> self(this);
  subscription = Movement::OnReachedTarget().Add([self] {
    if (self) self->OnReached();
  });
}

void ObjectsMovement::OnDisable() {
  if (subscription == 0) return;
  Movement::OnReachedTarget().Remove(subscription);
  subscription = 0;
}

void ObjectsMovement::OnReached() {
  if (spineAnim) spineAnim->PlayAnim(animEnd, true);
}

}  // namespace game
