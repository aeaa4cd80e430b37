/*
 * Finds where an interface object lies on the screen by walking up its parents and then composing
 * frames back down. Nothing is cached here: each call repeats the walk, so a changed anchor or
 * parent shows up in the next result. The topmost canvas object itself gets the screen's frame.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", AnchorMin);
  v.Field("anchorMax", AnchorMax);
  v.Field("pivot", Pivot);
  v.Field("anchoredPosition", AnchoredPosition);
  v.Field("sizeDelta", SizeDelta);
}

Rect RectTransform::GetRect() const { return Frame().Local; }

UiFrame RectTransform::Frame(Vec2 screenSize) const { return FrameOf(GetSceneObject(), screenSize); }

UiFrame RectTransform::Frame() const { return Frame(ScreenSize()); }

Vec2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

UiFrame FrameOf(const SceneObject& object, Vec2 screenSize) {
  // The topmost canvas above (or on) the object covers the screen; nested
  // canvases lay out like any other rectangle.
  const SceneObject* canvasObject = nullptr;
  // Does not stop at the first canvas, so the last one found, the topmost, wins.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (o->GetComponent<Canvas>()) canvasObject = o;

  std::vector<const SceneObject*> chain;  // the object first, up to below the canvas
  for (const SceneObject* o = &object; o && o != canvasObject; o = o->Parent()) chain.push_back(o);

  UiFrame frame = canvasObject
                      ? UiFrame::ForScreen(screenSize, canvasObject->GetComponent<Canvas>()->ScaleFactor(screenSize))
                      : UiFrame::ForScreen(screenSize, 1);
  // Runs from the outermost object inwards, because each child's frame is computed from its
  // parent's.
  for (size_t i = chain.size(); i-- > 0;)
    frame = UiFrame::ForChild(frame, chain[i]->GetComponent<RectTransform>(), chain[i]->GetTransform());
  return frame;
}

}  // namespace engine
