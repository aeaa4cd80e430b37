#pragma once
// Makes a level's hint object blink (fade out and back in, half a second
// each) until the player first touches the screen. The blink in progress is
// finished, so the hint ends fully visible.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace game {

class Hint : public engine::Component {
  RUBOUT_COMPONENT(Hint)

 public:
  bool isStop = false;  // no further blink starts

  void Fields(engine::FieldVisitor& v) override;

  // One blink; the next starts when it ends, unless isStop by then.
  void SetAnimHint();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
