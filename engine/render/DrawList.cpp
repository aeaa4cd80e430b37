#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void DrawList::CollectSprites(const World& world) {
  std::vector<SpriteRenderer*> visible = world.FindObjectsOfType<SpriteRenderer>();
  std::erase_if(visible, [](const SpriteRenderer* renderer) { return !renderer->Visible(); });
  // The world lists components in creation order; a stable sort keeps it among equals.
  std::stable_sort(visible.begin(), visible.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->SortingOrder < b->SortingOrder; });

  items.clear();
  items.reserve(visible.size());
  for (const SpriteRenderer* renderer : visible) {
    const Sprite& sprite = *renderer->GetSprite();
    items.push_back({sprite.GetTexture(), sprite.TextureRect(), renderer->QuadToWorld(), renderer->GetColor()});
  }
}

}  // namespace engine
