/*
 * Hit-tests by walking the graphics in draw order, keeping those under the point and reversing the
 * list at the end.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Graphic*> UiRaycaster::RaycastAll(const World& world, Vec2 screenPoint, Vec2 screenSize) {
  std::vector<Graphic*> hits;
  ForEachGraphicInDrawOrder(world, screenSize, [&](const GraphicInCanvas& g) {
    // A clipped graphic must contain the point in its clip as well; the part cut away is no hit.
    if (g.Item.RaycastTarget && g.Groups.BlocksRaycasts && g.Frame.ScreenRect().Contains(screenPoint) &&
        (!g.Clipped || g.Clip.Contains(screenPoint)))
      hits.push_back(&g.Item);
  });
  std::reverse(hits.begin(), hits.end());  // the last one drawn is on top
  return hits;
}

std::vector<Graphic*> UiRaycaster::RaycastAll(const World& world, Vec2 screenPoint) {
  return RaycastAll(world, screenPoint, ScreenSize());
}

}  // namespace engine
