#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void VisitTree(const SceneObject& object, const Canvas& root, const UiFrame& frame, const GroupState& groups,
               const std::function<void(const GraphicInCanvas&)>& visit) {
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->IsActiveAndEnabled()) visit({*graphic, root, frame, groups});
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    UiFrame childFrame = UiFrame::ForChild(frame, child.GetComponent<RectTransform>(), child.GetTransform());
    VisitTree(child, root, childFrame, groups.Under(child), visit);
  }
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
  return roots;
}

void ForEachGraphicInDrawOrder(const World& world, Vec2 screenSize,
                               const std::function<void(const GraphicInCanvas&)>& visit) {
  for (const Canvas* canvas : CanvasesInDrawOrder(world)) {
    const SceneObject& object = canvas->GetSceneObject();
    UiFrame frame = UiFrame::ForScreen(screenSize, canvas->ScaleFactor(screenSize));
    VisitTree(object, *canvas, frame, GroupStateOf(object), visit);
  }
}

}  // namespace engine
