#pragma once
// On a HUD control: counts the pointer over controls, so that a finger
// released over a button is not judged as an erase stroke.
//
// Each control adds at most one to GameState::OverButtonsCount and
// takes it back when the pointer leaves it, when it is hidden, deactivated or
// disabled under the pointer (the event system's exit, a frame later, so the
// release that hid it is still not judged), or when it is destroyed; a scene
// unloaded with the pointer over a control leaves the count as it found it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

class HandleButtonEvent : public engine::Component,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler {
  RUBOUT_COMPONENT(HandleButtonEvent)

 public:
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  // This control adds one to the count now.
  bool IsCounted() const { return counted; }

 protected:
  void OnDestroy() override;

 private:
  void Count(bool over);

  bool counted = false;
};

}  // namespace game
