#pragma once
// The interface event system: each frame, after the pointer state is updated,
// it finds the topmost raycast target under the pointer and delivers what
// changed, in this order: exit and enter, down (on a press), drag begin and
// drag (while held), then up, click and drag end (on a release).
//
// A press goes to the first object up from the hit one with a down handler
// (failing that, with a click handler): that object "took" the press. The
// first object with a drag handler receives the press's drags once the pointer
// has moved more than DragThreshold pixels from where it went down; if that is
// not the object that took the press, the press is handed over: the pressed
// object gets its up at once and no click follows. On release the pressed
// object gets its up, and a click when the pointer is released over it.
// Objects destroyed or deactivated meanwhile receive nothing more.
//
// A press also moves the selection (see SelectHandler); the text and keys of
// the frame then go to the selected object's text handlers.
//
// The pointer stays where it was released (like a mouse), so what it is over
// stays hovered until it moves off.
//
// Every enter a handler receives is matched by one exit: when the pointer moves
// off its object, and also when the object is hidden from the pointer (no longer
// a raycast target), deactivated or destroyed, or the handler disabled while
// hovered; that exit comes at the next frame's events, to the handler even though
// it is now inactive or on its way out. A handler enabled or shown under a still
// pointer gets its enter then. One destroyed at once (DestroyImmediate) gets no
// exit: its OnDestroy is its last call.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Component;
class Input;
class World;

class EventSystem {
 public:
  float DragThreshold = 10;  // screen pixels

  // One frame of events; the Input system calls it in its phase.
  void Process(const World& world, const Input& input);

  // True while the pointer is over a raycast target of the interface.
  bool PointerOverUi() const { return Hovered() != nullptr; }
  // The topmost interface object under the pointer; null over none.
  SceneObject* Hovered() const { return hovered.empty() ? nullptr : hovered.front().Get(); }
  // The object that took the current press, and the one being dragged.
  SceneObject* Pressed() const { return pressed.Get(); }
  SceneObject* Dragged() const { return dragging ? dragTarget.Get() : nullptr; }
  // The selected object; null when none (or it is gone or inactive).
  SceneObject* Selected() const;
  bool SelectedTakesText() const;
  // Moves the selection: the old object is told first, then the new one.
  void SetSelected(SceneObject* object);

  // The object a press at `screenPoint` would go to now, by the rule above, and
  // the topmost raycast target there (`hit`, may be null); null when nothing takes it.
  static SceneObject* PressTargetAt(const World& world, Vec2 screenPoint, SceneObject** hit = nullptr);

  // The event system of the current world; null when it has no Input.
  static EventSystem* Current();
  static bool IsPointerOverUi();
  static SceneObject* CurrentHovered();

 private:
  PointerEvent MakeEvent() const;
  void UpdateHover(SceneObject* hit);
  void Press(SceneObject* hit);
  void Drag();
  void Release(SceneObject* hit);
  void DeliverText(const std::vector<TextInputEvent>& typed);

  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  bool hadPosition = false;
  bool pressActive = false;
  bool dragging = false;
  std::vector<Ref<SceneObject>> hovered;  // the hit object first, then its parents
  std::vector<Ref<Component>> entered;    // hover handlers that got an enter and no exit yet
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragTarget;
  Ref<SceneObject> selected;
};

}  // namespace engine
