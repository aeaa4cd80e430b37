#pragma once
// A sprite: a rectangle of a texture shown in the world at a size set by its
// pixels per unit, placed so that its pivot sits on the object's position.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/IntRect.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
 public:
  static constexpr float DefaultPixelsPerUnit = 100;

  // `rect` is in pixels of `texture` (bottom-left origin); `pivot` is normalised
  // over the rectangle, (0, 0) its lower left corner, (0.5, 0.5) its centre.
  // Pixels per unit of 0 or less (or not a number) fall back to the default.
  Sprite(std::shared_ptr<Texture> texture, IntRect rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = DefaultPixelsPerUnit);
  // The whole of a texture.
  explicit Sprite(const std::shared_ptr<Texture>& texture, Vec2 pivot = {0.5f, 0.5f},
                  float pixelsPerUnit = DefaultPixelsPerUnit);

  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  const IntRect& TextureRect() const { return rect; }
  Vec2 Pivot() const { return pivot; }
  float PixelsPerUnit() const { return pixelsPerUnit; }

  // Size in world units: the rectangle's pixels divided by pixels per unit.
  Vec2 WorldSize() const;
  // The sprite's area in its object's local space, the pivot at the origin.
  Rect LocalBounds() const;

 private:
  std::shared_ptr<Texture> texture;
  IntRect rect;
  Vec2 pivot;
  float pixelsPerUnit;
};

}  // namespace engine
