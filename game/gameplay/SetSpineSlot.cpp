/*
 * Copies a bone's position and rotation to a sprite every frame, and leaves the sprite where it is
 * when a reference or the bone is missing.
 */
#include "game/gameplay/SetSpineSlot.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

void SetSpineSlot::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("skeletonAnimation", skeletonAnimation);
  v.Field("spriteRenderer", spriteRenderer);
  v.Field("boneName", boneName);
}

void SetSpineSlot::LateUpdate() {
  if (!skeletonAnimation || !spriteRenderer) return;
  // Looked up by name each frame, so a changed boneName takes effect on the next one.
  const engine::Bone* bone = skeletonAnimation->GetSkeleton().FindBone(boneName);
  if (!bone) return;
  engine::Transform& sprite = spriteRenderer->GetTransform();
  sprite.SetPosition(bone->WorldPosition(skeletonAnimation->GetTransform()));
  sprite.SetEulerAngles({0, 0, bone->Rotation});
}

}  // namespace game
