#pragma once
// A component that draws through the world's draw list with items of its own
// (particles, lines), sorted among the sprite renderers by its sorting order.
// The draw list asks only sources that are active and enabled.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class DrawItemSource {
 public:
  virtual ~DrawItemSource() = default;
  // Lower first, like SpriteRenderer::SortingOrder; creation order among equals.
  virtual int DrawSortingOrder() const = 0;
  // Appends this frame's items, in drawing order.
  virtual void AppendDrawItems(std::vector<DrawItem>& out) const = 0;
};

}  // namespace engine
