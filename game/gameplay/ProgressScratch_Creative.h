#pragma once
// For creative levels: once a scratch card is erased to `limit`, this
// object's area is removed for good (the object is switched off, and the
// judging no longer restores areas that are off).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScratchCard;
}

namespace game {

class ProgressScratch_Creative : public engine::Component {
  RUBOUT_COMPONENT(ProgressScratch_Creative)

 public:
  engine::Ref<engine::ScratchCard> scratchCardManager;
  float limit = 0.7f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
