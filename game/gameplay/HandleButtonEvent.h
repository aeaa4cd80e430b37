#pragma once
// On a HUD control: counts the pointer over controls, so that a finger
// released over a button is not judged as an erase stroke.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"

namespace game {

class HandleButtonEvent : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
  RUBOUT_COMPONENT(HandleButtonEvent)

 public:
  // Raise and lower GameState::OverButtonsCount; nothing else bounds it.
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
};

}  // namespace game
