/*
 * Derives a sprite's world size and local box from its pixel rectangle, pivot and pixels per unit.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <utility>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, IntRect rect, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(texture)),
      rect(rect),
      pivot(pivot),
      pixelsPerUnit(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : DefaultPixelsPerUnit) {}

// A null texture gives an empty rectangle.
Sprite::Sprite(const std::shared_ptr<Texture>& texture, Vec2 pivot, float pixelsPerUnit)
    : Sprite(texture, texture ? texture->Bounds() : IntRect{}, pivot, pixelsPerUnit) {}

Vec2 Sprite::WorldSize() const {
  return {static_cast<float>(rect.Width) / pixelsPerUnit, static_cast<float>(rect.Height) / pixelsPerUnit};
}

// A 200 by 100 pixel rectangle at 100 pixels per unit with pivot (0.5, 0) gives size 2 by 1 and a
// box from (-1, 0) to (1, 1).
Rect Sprite::LocalBounds() const {
  Vec2 size = WorldSize();
  return {-pivot.X * size.X, -pivot.Y * size.Y, size.X, size.Y};
}

}  // namespace engine
