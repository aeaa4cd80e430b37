#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
  v.Field("sprite", sprite);
  v.Field("color", color);
  v.Field("flipX", FlipX);
  v.Field("flipY", FlipY);
  v.Field("sortingOrder", SortingOrder);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
  sprite.Path.clear();
  sprite.Asset = std::move(value);
}

bool SpriteRenderer::Visible() const {
  const Sprite* s = sprite.Get();
  return IsActiveAndEnabled() && s && s->GetTexture() && !s->TextureRect().Empty();
}

Mat4 SpriteRenderer::QuadToWorld() const {
  // Mirroring about the pivot negates the quad's offset and size on that axis.
  const float flipX = FlipX ? -1.0f : 1.0f, flipY = FlipY ? -1.0f : 1.0f;
  Rect local = sprite ? sprite->LocalBounds() : Rect{0, 0, 1, 1};
  // The world matrix times the quad's scale-then-offset, written out: the
  // quad only scales the first two columns and moves the last.
  const float width = local.Width * flipX, height = local.Height * flipY;
  const float x = local.X * flipX, y = local.Y * flipY;
  Mat4 m = GetTransform().World();
  for (int row = 0; row < 4; ++row) {
    const float c0 = m.At(row, 0), c1 = m.At(row, 1);
    m.At(row, 3) += c0 * x + c1 * y;
    m.At(row, 0) = c0 * width;
    m.At(row, 1) = c1 * height;
  }
  return m;
}

Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite) return {GetTransform().Position(), {}};
  Mat4 toWorld = QuadToWorld();
  Vec3 min = toWorld.MultiplyPoint({0, 0, 0}), max = min;
  for (Vec3 corner : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}}) {
    Vec3 p = toWorld.MultiplyPoint(corner);
    min = {std::min(min.X, p.X), std::min(min.Y, p.Y), std::min(min.Z, p.Z)};
    max = {std::max(max.X, p.X), std::max(max.Y, p.Y), std::max(max.Z, p.Z)};
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace engine
