#pragma once
// Finds what the pointer touches in the interface: the graphics under a screen
// point that are raycast targets, topmost first. A group with BlocksRaycasts
// false lets the pointer through to what lies behind it; a graphic's alpha
// does not matter.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class World;

class UiRaycaster {
 public:
  static std::vector<Graphic*> RaycastAll(const World& world, Vec2 screenPoint, Vec2 screenSize);
  // On the current screen.
  static std::vector<Graphic*> RaycastAll(const World& world, Vec2 screenPoint);
};

}  // namespace engine
