#pragma once
// The frame's draw list: every visible sprite as a plain item a backend can
// draw without looking at scene objects, in drawing order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/IntRect.h"
#include "engine/render/Texture.h"

namespace engine {

class World;
class Component;
class SpriteRenderer;
class DrawItemSource;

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
  // sorting order, then by creation order. Runs every frame: the renderers are
  // found again only when the world's components change, and the buffers are kept.
  void CollectSprites(const World& world);
  void Clear() { items.clear(); }

  const std::vector<DrawItem>& Items() const { return items; }
  size_t Size() const { return items.size(); }

 private:
  // A sprite renderer or another draw item source, in creation order.
  struct Drawer {
    const SpriteRenderer* Sprite;
    const DrawItemSource* Source;
    const Component* Owner;
  };
  struct Entry {
    int SortingOrder;
    uint32_t Drawer;
  };
  void FindDrawers(const World& world);
  // Orders `visible` by sorting order, keeping creation order among equals.
  void SortVisible();

  std::vector<DrawItem> items;
  std::vector<Drawer> drawers;
  const World* drawersWorld = nullptr;
  unsigned long long drawersVersion = 0;
  std::vector<Entry> visible, sorted;
  std::vector<uint32_t> counts;
};

}  // namespace engine
