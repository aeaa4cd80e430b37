#pragma once
// A half line in world space, as cast from a screen point into the scene.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 Origin;
  Vec3 Direction;  // unit length

  Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
