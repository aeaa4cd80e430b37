#pragma once
// An effect that removes itself: its object is destroyed `duration` seconds
// after its first frame (0: the effect's own main duration).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

class ParticleRecycler : public engine::Component {
  RUBOUT_COMPONENT(ParticleRecycler)

 public:
  engine::Ref<engine::ParticleSystem> e;
  engine::Ref<engine::ParticleSystem> eMat;  // authored, not read
  float duration = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Play();
  void SelfRecycle();

 protected:
  void Start() override;
};

}  // namespace game
