/*
 * Turns a world's components into items in drawing order in three stages: a cached table of
 * drawers, a per-frame list of what is visible, and the items themselves. Visible entries refer to
 * drawers by index, so the table must stay unchanged from filtering until the items are built.
 * Sorting moves only small entries, and the work buffers keep their capacity between frames.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/DrawItemSource.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void DrawList::FindDrawers(const World& world) {
  drawers.clear();
  for (const Component* component : world.FindObjectsOfAnyType<SpriteRenderer, DrawItemSource>(true)) {
    // A component that is both kinds is listed once, as a sprite renderer.
    if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component))
      drawers.push_back({renderer, nullptr, component});
    else if (const auto* source = dynamic_cast<const DrawItemSource*>(component))
      drawers.push_back({nullptr, source, component});
  }
  drawersWorld = &world;
  drawersVersion = world.ComponentListVersion();
}

void DrawList::SortVisible() {
  if (visible.empty()) return;
  int low = visible.front().SortingOrder, high = low;
  for (const Entry& e : visible) {
    low = std::min(low, e.SortingOrder);
    high = std::max(high, e.SortingOrder);
  }
  // Sorting orders are a handful of small numbers: a counting sort, stable by
  // nature, in one pass. A wide spread falls back to a stable sort.
  const long long span = static_cast<long long>(high) - low + 1;
  if (span > 4096) {
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Entry& a, const Entry& b) { return a.SortingOrder < b.SortingOrder; });
    return;
  }
  // One extra slot shifts the counts so that the running sum gives each order's first position.
  // Orders 0, 2, 0 count to [0, 2, 0, 1] and sum to [0, 2, 2, 3]: order 0 starts at 0, order 2 at
  // 2.
  counts.assign(static_cast<size_t>(span) + 1, 0);
  for (const Entry& e : visible) ++counts[static_cast<size_t>(e.SortingOrder - low) + 1];
  for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
  sorted.resize(visible.size());
  // Each placement advances its order's next position, so equals keep creation order.
  for (const Entry& e : visible) sorted[counts[static_cast<size_t>(e.SortingOrder - low)]++] = e;
  visible.swap(sorted);
}

void DrawList::CollectSprites(const World& world) {
  if (drawersWorld != &world || drawersVersion != world.ComponentListVersion()) FindDrawers(world);
  visible.clear();
  for (uint32_t i = 0; i < drawers.size(); ++i) {
    const Drawer& d = drawers[i];
    if (d.Owner->IsDestroyed()) continue;
    if (d.Sprite) {
      if (d.Sprite->Visible()) visible.push_back({d.Sprite->SortingOrder, i});
    } else if (d.Owner->IsActiveAndEnabled()) {
      visible.push_back({d.Source->DrawSortingOrder(), i});
    }
  }
  SortVisible();

  items.clear();
  items.reserve(visible.size());
  for (const Entry& entry : visible) {
    const Drawer& d = drawers[entry.Drawer];
    if (d.Source) {
      d.Source->AppendDrawItems(items);
      continue;
    }
    // Visible() has already required a sprite, so the pointer is not null.
    const Sprite& sprite = *d.Sprite->GetSprite();
    items.push_back({sprite.GetTexture(), sprite.TextureRect(), d.Sprite->QuadToWorld(), d.Sprite->GetColor()});
  }
}

}  // namespace engine
