#pragma once
// Walks the interface in draw order: canvases by ascending SortingOrder (equal
// orders in creation order), each depth first in hierarchy order, so a later
// sibling draws over an earlier one and a child over its parent. Inactive
// objects and disabled canvases are skipped with everything below them;
// disabled graphics are skipped alone. Below a RectMask a graphic is clipped to
// the mask's rectangle, and one lying wholly outside it is skipped; so is an
// object with a rectangle of its own (not an empty one) lying wholly outside,
// with everything below it: children are expected to lie within such an object,
// as a cell's parts lie within the cell. The renderer draws in this order and
// the raycaster hits in its reverse.
#include <functional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas;
class Graphic;
class World;

struct GraphicInCanvas {
  Graphic& Item;
  const Canvas& Root;
  UiFrame Frame;      // where it sits on screen
  GroupState Groups;  // alpha and touch state of the groups above it
  bool Clipped = false;
  Rect Clip;  // screen pixels it shows through, when Clipped
};

// The overlap of two rectangles (empty, at a's corner, when they do not meet).
Rect Intersect(Rect a, Rect b);

// The enabled root canvases in draw order, from the last one that covers the
// screen on when one does.
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);
// An enabled root canvas covers the screen: the world's sprites are not drawn.
bool ScreenIsCovered(const World& world);
void ForEachGraphicInDrawOrder(const World& world, Vec2 screenSize,
                               const std::function<void(const GraphicInCanvas&)>& visit);

}  // namespace engine
