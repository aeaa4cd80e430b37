#pragma once
// The frame's draw list: every visible sprite as a plain item a backend can
// draw without looking at scene objects, in drawing order.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/IntRect.h"
#include "engine/render/Texture.h"

namespace engine {

class World;

struct DrawItem {
  std::shared_ptr<Texture> SourceTexture;
  IntRect SourceRect;  // pixels of SourceTexture, bottom-left origin
  // Maps the unit square onto the world: its (0, 0) corner shows the lower
  // left of SourceRect and its (1, 1) corner the upper right.
  Mat4 World;
  Color Tint;
};

class DrawList {
 public:
  // Rebuilds the list from the visible sprite renderers and the active draw
  // item sources (DrawItemSource.h) of the world's loaded scenes, ordered by
  // sorting order, then by creation order.
  void CollectSprites(const World& world);
  void Clear() { items.clear(); }

  const std::vector<DrawItem>& Items() const { return items; }
  size_t Size() const { return items.size(); }

 private:
  std::vector<DrawItem> items;
};

}  // namespace engine
