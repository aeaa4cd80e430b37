#pragma once
// Interface pointer events and the handler interfaces components implement to
// receive them:
//
//   class MyButton : public Component, public PointerClickHandler {
//     void OnPointerClick(const PointerEvent& e) override { ... }
//   };
//
// Down, up, click and the drag events go to the first object, from the one
// under the pointer up through its parents, that has an enabled component
// handling them; every such component on that object receives the event.
// Enter and exit go to every object that the pointer starts or stops being
// over, the hit object and each of its parents.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

struct PointerEvent {
  Vec2 Position;             // screen pixels, origin at the bottom left
  Vec2 PressPosition;        // where the current press went down
  Vec2 Delta;                // movement since the previous frame
  Ref<SceneObject> Pressed;  // the object that took the current press
  Ref<SceneObject> Hovered;  // the topmost object under the pointer
  bool Dragging = false;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Sent when the pointer is released over the object that took the press.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

// An object with a drag handler is the one that receives a press's drags.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// Selection: a press selects the first object, from the one under the pointer
// up through its parents, that has a select handler, and deselects the one
// selected before; a press on anything else only deselects. The selected object
// receives the keyboard's text.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};

class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Editing keys, beside the text they type.
enum class TextKey { None, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

// Typed text (UTF-8) or one editing key, sent to the selected object.
struct TextInputEvent {
  std::string Text;
  TextKey Key = TextKey::None;
  // Set by the handler to give up the selection (after a submit, say).
  bool ReleaseSelection = false;
};

class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(TextInputEvent& event) = 0;
};

}  // namespace engine
