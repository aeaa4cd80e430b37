/*
 * Start reads the delay once and hands SelfRecycle to a delayed call, so changing duration
 * afterwards does not move the moment of removal.
 */
#include "game/core/ParticleRecycler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace game {

void ParticleRecycler::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("e", e);
  v.Field("eMat", eMat);
  v.Field("duration", duration);
}

void ParticleRecycler::Start() {
  if (duration == 0 && e) duration = e->Duration();
  // The call may outlive this component, so it holds a Ref and tests it before use.
  const engine::Ref<ParticleRecycler> self(this);
  engine::Tween::DelayedCall(
      duration,
      [self] {
        if (self) self->SelfRecycle();
      },
      &GetSceneObject());
}

void ParticleRecycler::SelfRecycle() { engine::Destroy(GetSceneObject()); }

void ParticleRecycler::Play() {
  if (e) e->Play();
}

}  // namespace game
