/*
 * Turns one frame's pointer state and typed text into calls on handler components. Process is the
 * way in: it casts one ray, then runs hover, press, drag, release and text in that order, with the
 * gesture kept in members between frames. Handlers are found by dynamic_cast on an object's
 * components, in many cases walking up from the hit object through its parents. Since a handler
 * may destroy or switch off others, targets are held as Ref and looked at again before later
 * calls.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// The enabled components of an object that handle H.
template <class H>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<Component>> handlers;
  if (!object.ActiveInHierarchy()) return handlers;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.GetComponentAt(i);
    if (c.IsActiveAndEnabled() && !c.IsDestroyed() && dynamic_cast<H*>(&c)) handlers.emplace_back(c);
  }
  return handlers;
}

// The first object from `start` up through its parents with a handler for H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->Parent())
    if (!HandlersOn<H>(*o).empty()) return o;
  return nullptr;
}

// Calls every handler for H on the object. A handler may destroy or deactivate
// anything; those it switched off are not called.
template <class H>
void Deliver(SceneObject* target, const PointerEvent& event, void (H::*callback)(const PointerEvent&)) {
  if (!target) return;
  for (const Ref<Component>& ref : HandlersOn<H>(*target)) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled() && !c->IsDestroyed()) (dynamic_cast<H*>(c)->*callback)(event);
  }
}

// What takes a press on `hit`: the first object up from it with a down handler, failing that with a click handler.
SceneObject* PressTaker(SceneObject* hit) {
  // A down handler further up wins over a nearer click handler: with a click-only label inside a
  // panel that handles down, the panel takes the press.
  SceneObject* downTarget = FindHandler<PointerDownHandler>(hit);
  return downTarget ? downTarget : FindHandler<PointerClickHandler>(hit);
}

// The topmost interface object under a screen point; null over none.
SceneObject* TopmostAt(const World& world, Vec2 screenPoint) {
  std::vector<Graphic*> hits = UiRaycaster::RaycastAll(world, screenPoint);
  return hits.empty() ? nullptr : &hits.front()->GetSceneObject();
}

bool Contains(const std::vector<SceneObject*>& list, const SceneObject* object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

bool Listens(const Component& c) { return c.IsActiveAndEnabled() && !c.IsDestroyed(); }

// Either interface is enough: an exit-only handler has to be tracked in entered too, or its exit
// would never be sent.
bool IsHoverHandler(Component& c) {
  return dynamic_cast<PointerEnterHandler*>(&c) || dynamic_cast<PointerExitHandler*>(&c);
}

}  // namespace

PointerEvent EventSystem::MakeEvent() const {
  PointerEvent e;
  e.Position = position;
  e.PressPosition = pressPosition;
  e.Delta = delta;
  e.Pressed = pressed;
  e.Hovered = Hovered();
  e.Dragging = dragging;
  return e;
}

void EventSystem::Process(const World& world, const Input& input) {
  // A press starts a new gesture: no movement is carried into it.
  bool freshStart = input.WasPressed() || !hadPosition;
  // Worked out before position is overwritten: moving from (10, 10) to (14, 10) gives (4, 0). The
  // first frame after a spell without a position also gives zero.
  delta = freshStart ? Vec2{} : input.Position() - position;
  position = input.Position();
  hadPosition = input.HasPosition();

  SceneObject* hit = input.HasPosition() ? TopmostAt(world, position) : nullptr;

  UpdateHover(hit);
  if (input.WasPressed()) Press(hit);
  // Drag runs before Release, so a frame that both moves and releases can still drag: 30 pixels at
  // once, with the default threshold, begins, drags and ends within that frame.
  if (pressActive) Drag();
  if (input.WasReleased()) Release(hit);
  DeliverText(input.TextThisFrame());
}

SceneObject* EventSystem::Selected() const {
  SceneObject* object = selected.Get();
  return object && object->ActiveInHierarchy() && !object->IsDestroyed() ? object : nullptr;
}

bool EventSystem::SelectedTakesText() const {
  SceneObject* object = Selected();
  return object && !HandlersOn<TextInputHandler>(*object).empty();
}

void EventSystem::SetSelected(SceneObject* object) {
  SceneObject* before = Selected();
  if (before == object) return;
  // Stored before the handlers run, so Selected() inside OnDeselect already gives the new object.
  selected = object;
  if (before)
    for (const Ref<Component>& ref : HandlersOn<DeselectHandler>(*before))
      if (Component* c = ref.Get()) dynamic_cast<DeselectHandler*>(c)->OnDeselect();
  // Asked again, since an OnDeselect may have destroyed or deactivated the new object, which is
  // then not told.
  if (SceneObject* now = Selected())
    for (const Ref<Component>& ref : HandlersOn<SelectHandler>(*now))
      if (Component* c = ref.Get()) dynamic_cast<SelectHandler*>(c)->OnSelect();
}

void EventSystem::DeliverText(const std::vector<TextInputEvent>& typed) {
  for (TextInputEvent event : typed) {
    // Looked up for each event: once one ends the selection, the rest of the frame's text is
    // dropped.
    SceneObject* target = Selected();
    if (!target) return;
    for (const Ref<Component>& ref : HandlersOn<TextInputHandler>(*target))
      if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
        dynamic_cast<TextInputHandler*>(c)->OnTextInput(event);
    if (event.ReleaseSelection && Selected() == target) SetSelected(nullptr);
  }
}

void EventSystem::UpdateHover(SceneObject* hit) {
  std::vector<SceneObject*> now;
  for (SceneObject* o = hit; o; o = o->Parent()) now.push_back(o);
  hovered.assign(now.begin(), now.end());
  PointerEvent event = MakeEvent();

  // Exits: handlers the pointer left, and those that stopped listening while hovered.
  std::vector<Ref<Component>> leaving;
  std::erase_if(entered, [&](const Ref<Component>& ref) {
    Component* c = ref.Get();
    if (!c) return true;  // destroyed
    // Moving from a button's label onto the button itself shortens the chain by the label only, so
    // the button stays entered and gets no exit.
    if (Contains(now, &c->GetSceneObject()) && Listens(*c)) return false;
    leaving.push_back(ref);
    return true;
  });
  for (const Ref<Component>& ref : leaving)
    if (auto* handler = dynamic_cast<PointerExitHandler*>(ref.Get())) handler->OnPointerExit(event);

  // Enters: listening handlers on the hovered objects that have not had theirs.
  std::vector<Ref<Component>> arriving;
  for (SceneObject* o : now) {
    if (!o->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
      Component& c = o->GetComponentAt(i);
      const bool known =
          std::any_of(entered.begin(), entered.end(), [&](const Ref<Component>& e) { return e.Get() == &c; });
      if (Listens(c) && IsHoverHandler(c) && !known) arriving.emplace_back(c);
    }
  }
  // A handler may switch others off: those are not called, and get their enter when they listen again.
  for (const Ref<Component>& ref : arriving) {
    Component* c = ref.Get();
    if (!c || !Listens(*c)) continue;
    // Recorded before the call, so a handler that disables itself in OnPointerEnter still gets its
    // exit next frame.
    entered.push_back(ref);
    if (auto* handler = dynamic_cast<PointerEnterHandler*>(c)) handler->OnPointerEnter(event);
  }
}

void EventSystem::Press(SceneObject* hit) {
  pressActive = true;
  dragging = false;
  pressPosition = position;
  SceneObject* downTarget = FindHandler<PointerDownHandler>(hit);
  pressed = PressTaker(hit);
  dragTarget = FindHandler<DragHandler>(hit);
  // With no select handler from the hit upwards, or no hit, this clears the selection. It comes
  // before the down event, whose handlers thus see the new selection.
  SetSelected(FindHandler<SelectHandler>(hit));
  if (downTarget) Deliver(downTarget, MakeEvent(), &PointerDownHandler::OnPointerDown);
}

void EventSystem::Drag() {
  if (!dragTarget) return;
  if (!dragging) {
    // With a press at (0, 0) and a threshold of 10, (6, 8) is exactly 10 away and does not drag
    // yet; (6, 9) does.
    if ((position - pressPosition).Length() <= DragThreshold) return;
    dragging = true;
    Deliver(dragTarget.Get(), MakeEvent(), &BeginDragHandler::OnBeginDrag);
    if (pressed && pressed.Get() != dragTarget.Get()) {  // the drag takes the press over
      Deliver(pressed.Get(), MakeEvent(), &PointerUpHandler::OnPointerUp);
      pressed.Reset();
    }
  }
  if (delta.X != 0 || delta.Y != 0) Deliver(dragTarget.Get(), MakeEvent(), &DragHandler::OnDrag);
}

void EventSystem::Release(SceneObject* hit) {
  // Built before the state is cleared, so up, click and drag end still carry Pressed and Dragging
  // as they were, while a handler that asks the event system finds the gesture over.
  PointerEvent event = MakeEvent();
  Ref<SceneObject> wasPressed = pressed;
  Ref<SceneObject> wasDragged = dragging ? dragTarget : Ref<SceneObject>();
  pressActive = false;
  dragging = false;
  pressed.Reset();
  dragTarget.Reset();

  Deliver(wasPressed.Get(), event, &PointerUpHandler::OnPointerUp);
  // The search starts from what is under the pointer now, so releasing over a child of the pressed
  // object still clicks when no click handler lies nearer.
  if (wasPressed && FindHandler<PointerClickHandler>(hit) == wasPressed.Get())
    Deliver(wasPressed.Get(), event, &PointerClickHandler::OnPointerClick);
  Deliver(wasDragged.Get(), event, &EndDragHandler::OnEndDrag);
}

// Shares PressTaker with Press, so both choose alike, and changes no state.
SceneObject* EventSystem::PressTargetAt(const World& world, Vec2 screenPoint, SceneObject** hit) {
  SceneObject* top = TopmostAt(world, screenPoint);
  if (hit) *hit = top;
  return PressTaker(top);
}

EventSystem* EventSystem::Current() {
  Input* input = Input::Find();
  return input ? &input->Events() : nullptr;
}

bool EventSystem::IsPointerOverUi() {
  const EventSystem* events = Current();
  return events && events->PointerOverUi();
}

SceneObject* EventSystem::CurrentHovered() {
  const EventSystem* events = Current();
  return events ? events->Hovered() : nullptr;
}

}  // namespace engine
