#pragma once
// An axis-aligned box in world space.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 Center;
  Vec3 Extents;  // half the size along each axis

  constexpr Vec3 Min() const { return Center - Extents; }
  constexpr Vec3 Max() const { return Center + Extents; }
  constexpr Vec3 Size() const { return Extents * 2; }
  constexpr bool operator==(const Bounds&) const = default;

  static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

}  // namespace engine
