#pragma once
// Lets the player drag an interface object (a brush tool, say) with the
// finger. While dragged it is see-through and lets the pointer reach what
// lies under it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class DragUIObject : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
  RUBOUT_COMPONENT(DragUIObject)

 public:
  // All taken on the first frame.
  engine::Ref<engine::RectTransform> rectTransform;  // its own
  engine::Ref<engine::Canvas> canvas;                // the nearest above it
  engine::Ref<engine::CanvasGroup> canvasGroup;      // its own

  void OnBeginDrag(const engine::PointerEvent& event) override;
  // Follows the pointer's movement, in canvas units.
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  void SetDragged(bool dragged);
};

}  // namespace game
