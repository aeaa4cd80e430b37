#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/DrawItemSource.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void DrawList::CollectSprites(const World& world) {
  // Sprite renderers and other draw item sources, kept in the world's creation order.
  struct Entry {
    int SortingOrder;
    const SpriteRenderer* Sprite;
    const DrawItemSource* Source;
  };
  std::vector<Entry> visible;
  for (const Component* component : world.FindObjectsOfAnyType<SpriteRenderer, DrawItemSource>()) {
    if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component)) {
      if (renderer->Visible()) visible.push_back({renderer->SortingOrder, renderer, nullptr});
    } else if (const auto* source = dynamic_cast<const DrawItemSource*>(component)) {
      if (component->IsActiveAndEnabled()) visible.push_back({source->DrawSortingOrder(), nullptr, source});
    }
  }
  // A stable sort keeps creation order among equals.
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Entry& a, const Entry& b) { return a.SortingOrder < b.SortingOrder; });

  items.clear();
  items.reserve(visible.size());
  for (const Entry& entry : visible) {
    if (entry.Source) {
      entry.Source->AppendDrawItems(items);
      continue;
    }
    const Sprite& sprite = *entry.Sprite->GetSprite();
    items.push_back({sprite.GetTexture(), sprite.TextureRect(), entry.Sprite->QuadToWorld(), entry.Sprite->GetColor()});
  }
}

}  // namespace engine
