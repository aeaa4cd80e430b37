/*
 * Resolves which canvas governs a nested one and the scale its units are drawn at, with every
 * scale query answered by the outermost canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Fields(FieldVisitor& v) {
  v.Field("sortingOrder", SortingOrder);
  v.Field("renderMode", RenderMode);
  v.Field("worldCamera", WorldCamera);
  v.Field("coversScreen", CoversScreen);
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  // The walk goes on to the top of the hierarchy, so the last canvas found wins. Enabled state is
  // not checked: a disabled outer canvas still makes this one nested.
  for (const SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
  return *root;
}

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas()); }

float Canvas::ScaleFactor(Vec2 screenSize) const {
  const Canvas& root = RootCanvas();
  const CanvasScaler* scaler = root.GetSceneObject().GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->ScaleFactor(screenSize) : 1.0f;
}

float Canvas::ScaleFactor() const { return ScaleFactor(ScreenSize()); }

}  // namespace engine
