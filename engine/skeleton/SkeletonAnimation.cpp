/*
 * Ties a skeleton player to the object's component callbacks: Update moves the animation on by the
 * frame's time while AutoAdvance is set, and drawing passes the object's LocalToWorld so the items
 * come out in world space.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void SkeletonAnimation::Fields(FieldVisitor& v) {
  PlayerFields(v);
  v.Field("sortingOrder", SortingOrder);
}

Vec3 SkeletonAnimation::BoneWorldPosition(const std::string& bone) const {
  const Bone* found = GetSkeleton().FindBone(bone);
  return found ? found->WorldPosition(GetTransform()) : GetTransform().Position();
}

void SkeletonAnimation::AppendDrawItems(std::vector<DrawItem>& out) const {
  GetSkeleton().AppendDrawItems(GetTransform().LocalToWorld(), out);
}

void SkeletonAnimation::Update() {
  if (AutoAdvance) Advance(Time::DeltaTime());
}

}  // namespace engine
