/*
 * Schedules a single delayed call that switches the object to the chosen active state.
 */
#include "game/gameplay/SetDisableEnd.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

void SetDisableEnd::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("timeDelay", timeDelay);
  v.Field("isSet", isSet);
}

void SetDisableEnd::Start() {
  engine::Ref<engine::SceneObject> object(GetSceneObject());
  // Copied now, so changing isSet during the delay has no effect.
  const bool active = isSet;
  engine::Tween::DelayedCall(
      timeDelay,
      [object, active] {
        if (object) object->SetActive(active);
      },
      &GetSceneObject());
}

}  // namespace game
