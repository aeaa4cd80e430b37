/*
 * Answers a graphic's questions about layout and interactability by asking its scene object on
 * each call; no result is stored here, so answers follow the current hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", RaycastTarget);
}

bool Graphic::IsInteractable() const { return engine::IsInteractable(GetSceneObject()); }

RectTransform* Graphic::GetRectTransform() const { return GetSceneObject().GetComponent<RectTransform>(); }

UiFrame Graphic::Frame() const { return FrameOf(GetSceneObject(), ScreenSize()); }

}  // namespace engine
