/*
 * Turns a world's canvases into one back-to-front sequence of graphics. Root canvases are
 * gathered, sorted and cut at the last one that covers the screen, then each remaining tree is
 * walked recursively. Frame, group state and clip are handed down from parent to child, so
 * siblings start from the same state and cannot affect each other.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Clipping {
  bool On = false;
  Rect Area;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlaps(Rect a, Rect b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// Nested masks can only narrow the area: an outer span of 0 to 100 and an own span of 50 to 150
// leave 50 to 100.
Clipping ClippingOf(const SceneObject& object, const UiFrame& frame, Clipping outer) {
  const RectMask* mask = object.GetComponent<RectMask>();
  if (!mask || !mask->Enabled()) return outer;
  Rect own = frame.ScreenRect();
  return {true, outer.On ? Intersect(outer.Area, own) : own};
}

void VisitTree(const SceneObject& object, const Canvas& root, const UiFrame& frame, const GroupState& groups,
               Clipping clip, const std::function<void(const GraphicInCanvas&)>& visit) {
  // Taken before the object's own graphics are visited, so a mask limits those as well as the
  // children.
  clip = ClippingOf(object, frame, clip);
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    // Skips this graphic alone; children are still walked, as they may lie inside the area while
    // their parent does not.
    if (clip.On && !Overlaps(frame.ScreenRect(), clip.Area)) continue;
    visit({*graphic, root, frame, groups, clip.On, clip.Area});
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    UiFrame childFrame = UiFrame::ForChild(frame, child.GetComponent<RectTransform>(), child.GetTransform());
    VisitTree(child, root, childFrame, groups.Under(child), clip, visit);
  }
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  // Nothing before the last canvas that covers the screen shows.
  auto cover = std::find_if(roots.rbegin(), roots.rend(), [](const Canvas* c) { return c->CoversScreen; });
  // The reverse iterator's base() is one past the canvas found, so std::prev steps back onto it
  // and keeps it. With three roots and the second covering, only the first is erased.
  if (cover != roots.rend()) roots.erase(roots.begin(), std::prev(cover.base()));
  return roots;
}

bool ScreenIsCovered(const World& world) {
  const std::vector<Canvas*> roots = CanvasesInDrawOrder(world);
  // After the cut a covering canvas can only be the first one, so the front alone decides.
  return !roots.empty() && roots.front()->CoversScreen;
}

void ForEachGraphicInDrawOrder(const World& world, Vec2 screenSize,
                               const std::function<void(const GraphicInCanvas&)>& visit) {
  for (const Canvas* canvas : CanvasesInDrawOrder(world)) {
    const SceneObject& object = canvas->GetSceneObject();
    UiFrame frame = UiFrame::ForScreen(screenSize, canvas->ScaleFactor(screenSize));
    // GroupStateOf already includes the canvas object's own groups, which is why VisitTree applies
    // Under to children only; applying it here too would count that alpha twice.
    VisitTree(object, *canvas, frame, GroupStateOf(object), {}, visit);
  }
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
  float x1 = std::min(a.X + a.Width, b.X + b.Width), y1 = std::min(a.Y + a.Height, b.Y + b.Height);
  if (x1 <= x0 || y1 <= y0) return {a.X, a.Y, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
