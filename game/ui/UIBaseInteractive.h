#pragma once
// The game's touch widget base: turns the interface pointer callbacks into
// three events (finger down, finger up, press) with drag thresholds, and hands
// drags on to an enclosing scroll view when one is set.
//
// A press fires on a click (released over the widget it went down on) unless
// the touch moved at least the press threshold; moving beyond the drag
// threshold counts as lifting the finger, so the widget springs back while the
// finger is still down.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/ButtonActions.h"

namespace game {

class UIBaseInteractive : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerClickHandler,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
  RUBOUT_COMPONENT(UIBaseInteractive)
 public:
  bool isDragged = false;
  bool currentDragFinished = false;
  float dragX = 0;
  float dragY = 0;
  // The scroll view the widget sits in: its drag handlers receive this widget's drags.
  engine::Ref<engine::SceneObject> draggableRoot;
  std::function<void(const engine::PointerEvent&)> rootOnBeginDrag;
  std::function<void(const engine::PointerEvent&)> rootOnEndDrag;
  bool IsOneTimeInteractable = false;
  ActionEvent onPress;
  ActionEvent onFingerDown;
  ActionEvent onFingerUp;
  bool isTapped = false;
  float maxPressThresholdX = 100;
  float maxPressThresholdY = 100;
  float maxDragThresholdX = 400;
  float maxDragThresholdY = 400;

  void Fields(engine::FieldVisitor& v) override;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnEndDrag(const engine::PointerEvent& e) override;

  // The operations the press event is bound to, in binding order.
  std::vector<std::string> BoundOperations() const;
};

// Every live widget whose press is bound to `operation` ("Type.Operation"),
// in creation order; the script driver presses widgets through it.
std::vector<UIBaseInteractive*> FindWidgetsBoundTo(const std::string& operation);

}  // namespace game
