#pragma once
// The painter's brush cursor: shown under the finger while it is down. Its
// Pointer is the brush tip; ePaintDust plays while a stroke touches a skin.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

class Cursor : public engine::Component {
  RUBOUT_COMPONENT(Cursor)

 public:
  engine::Ref<engine::SceneObject> Pointer;
  engine::Ref<engine::ParticleSystem> ePaintDust;

  void Fields(engine::FieldVisitor& v) override {
    Component::Fields(v);
    v.Field("Pointer", Pointer);
    v.Field("ePaintDust", ePaintDust);
  }
};

}  // namespace game
