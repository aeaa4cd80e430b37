#pragma once
// Keeps a sprite glued to a bone of a skeleton: late in every frame, after the
// skeletons have moved, the sprite takes the bone's world position and the
// bone's own rotation.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SetSpineSlot : public engine::Component {
  RUBOUT_COMPONENT(SetSpineSlot)

 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::string boneName;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void LateUpdate() override;
};

}  // namespace game
