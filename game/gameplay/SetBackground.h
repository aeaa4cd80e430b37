#pragma once
// Makes sure a background image is showing: on its first frame it switches
// the image's object on when it is not active in the hierarchy.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class SetBackground : public engine::Component {
  RUBOUT_COMPONENT(SetBackground)

 public:
  engine::Ref<engine::Image> image;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace game
