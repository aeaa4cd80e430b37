#pragma once
// Sets its own object active or inactive (isSet) timeDelay seconds after its
// first frame, which comes when the object is first active: on an object an
// end list switches on, the delay counts from then.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace game {

class SetDisableEnd : public engine::Component {
  RUBOUT_COMPONENT(SetDisableEnd)

 public:
  float timeDelay = 0;  // seconds
  bool isSet = false;   // the active state to apply

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace game
