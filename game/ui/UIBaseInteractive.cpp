/*
 * Turns pointer callbacks into finger-down, finger-up and press events. OnPointerDown resets the
 * flags of one touch, OnDrag updates them from the distance to the press position, and
 * OnPointerClick reads them to decide on a press. Drags are also passed to the handlers on
 * draggableRoot, so that a scroll view can still move when the touch starts on a widget inside it.
 */
#include "game/ui/UIBaseInteractive.h"

#include <cmath>

#include "engine/core/World.h"

namespace game {

namespace {

// Every handler of one drag callback on the scroll view object.
template <class Handler, class Call>
void PassToRoot(const engine::Ref<engine::SceneObject>& root, Call call) {
  engine::SceneObject* object = root.Get();
  if (!object) return;
  for (Handler* h : object->GetComponents<Handler>()) {
    // Handlers are found by interface, so the cast is needed to ask whether the component is
    // enabled.
    auto* component = dynamic_cast<engine::Component*>(h);
    if (component && component->IsActiveAndEnabled()) call(*h);
  }
}

}  // namespace

void UIBaseInteractive::Fields(engine::FieldVisitor& v) {
  v.Field("draggableRoot", draggableRoot);
  v.Field("IsOneTimeInteractable", IsOneTimeInteractable);
  v.Field("onPress", onPress.Bindings);
  v.Field("onFingerDown", onFingerDown.Bindings);
  v.Field("onFingerUp", onFingerUp.Bindings);
  v.Field("maxPressThresholdX", maxPressThresholdX);
  v.Field("maxPressThresholdY", maxPressThresholdY);
  v.Field("maxDragThresholdX", maxDragThresholdX);
  v.Field("maxDragThresholdY", maxDragThresholdY);
}

void UIBaseInteractive::OnPointerDown(const engine::PointerEvent&) {
  // isTapped is not reset here, which keeps a one-time widget used up across touches.
  isDragged = false;
  currentDragFinished = false;
  onFingerDown.Invoke();
}

void UIBaseInteractive::OnPointerUp(const engine::PointerEvent&) { onFingerUp.Invoke(); }

void UIBaseInteractive::OnPointerClick(const engine::PointerEvent&) {
  if (!isTapped && !isDragged) onPress.Invoke();
  // Set after the check, so the first click can still press.
  if (IsOneTimeInteractable) isTapped = true;
}

void UIBaseInteractive::OnDrag(const engine::PointerEvent& e) {
  dragX = std::fabs(e.PressPosition.X - e.Position.X);
  dragY = std::fabs(e.PressPosition.Y - e.Position.Y);
  // Measured from the press position, not along the path: a finger that comes back near its start
  // can press again. With the default 100, a move of 100 is a drag and 99 is not.
  isDragged = dragX >= maxPressThresholdX || dragY >= maxPressThresholdY;
  // Raised once per touch; with the default 400, at 401 and not at 400. OnPointerUp raises
  // onFingerUp again later, so listeners must bear two calls.
  if (!currentDragFinished && (dragX > maxDragThresholdX || dragY > maxDragThresholdY)) {
    currentDragFinished = true;
    onFingerUp.Invoke();
  }
  PassToRoot<engine::DragHandler>(draggableRoot, [&e](engine::DragHandler& h) { h.OnDrag(e); });
}

void UIBaseInteractive::OnBeginDrag(const engine::PointerEvent& e) {
  PassToRoot<engine::BeginDragHandler>(draggableRoot, [&e](engine::BeginDragHandler& h) { h.OnBeginDrag(e); });
  if (rootOnBeginDrag) rootOnBeginDrag(e);
}

void UIBaseInteractive::OnEndDrag(const engine::PointerEvent& e) {
  PassToRoot<engine::EndDragHandler>(draggableRoot, [&e](engine::EndDragHandler& h) { h.OnEndDrag(e); });
  if (rootOnEndDrag) rootOnEndDrag(e);
}

std::vector<std::string> UIBaseInteractive::BoundOperations() const {
  std::vector<std::string> names;
  for (const ButtonBinding& b : onPress.Bindings) names.push_back(b.operation);
  return names;
}

std::vector<UIBaseInteractive*> FindWidgetsBoundTo(const std::string& operation) {
  std::vector<UIBaseInteractive*> found;
  for (UIBaseInteractive* widget : engine::World::Current().FindObjectsOfType<UIBaseInteractive>()) {
    for (const ButtonBinding& b : widget->onPress.Bindings) {
      if (b.operation == operation) {
        found.push_back(widget);
        // A widget bound twice to the operation is listed once.
        break;
      }
    }
  }
  return found;
}

}  // namespace game
