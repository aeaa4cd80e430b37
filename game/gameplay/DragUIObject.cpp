/*
 * Moves an interface object along with the pointer and changes its canvas group for the length of
 * the drag. Start looks up the components that the drag handlers then use, and each handler copes
 * with a missing one.
 */
#include "game/gameplay/DragUIObject.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float DraggedAlpha = 0.6f;

}  // namespace

void DragUIObject::Start() {
  engine::SceneObject& object = GetSceneObject();
  rectTransform = object.GetComponent<engine::RectTransform>();
  canvas = object.GetComponentInParent<engine::Canvas>();
  canvasGroup = object.GetComponent<engine::CanvasGroup>();
}

void DragUIObject::SetDragged(bool dragged) {
  if (!canvasGroup) return;
  canvasGroup->Alpha = dragged ? DraggedAlpha : 1.0f;
  canvasGroup->BlocksRaycasts = !dragged;
}

void DragUIObject::OnBeginDrag(const engine::PointerEvent&) { SetDragged(true); }

void DragUIObject::OnDrag(const engine::PointerEvent& event) {
  if (!rectTransform) return;
  // Pointer movement is divided by the canvas scale: at a scale of 2, a delta of 10 moves the
  // object 5 units.
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  rectTransform->AnchoredPosition = rectTransform->AnchoredPosition + event.Delta / scale;
}

void DragUIObject::OnEndDrag(const engine::PointerEvent&) { SetDragged(false); }

}  // namespace game
