#pragma once
// Shows a sprite at its object's transform, tinted by a colour. Renderers
// are drawn by SortingOrder (lower first), then in creation order.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component, public Tintable {
  RUBOUT_COMPONENT(SpriteRenderer)

 public:
  // Mirror the sprite about its pivot.
  bool FlipX = false;
  bool FlipY = false;
  int SortingOrder = 0;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite.Asset; }
  // Shows a sprite made at run time (or nothing, with null); it has no content path.
  void SetSprite(std::shared_ptr<Sprite> value);

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  // Drawn this frame: active and enabled, showing a sprite with pixels.
  bool Visible() const;
  // Maps the unit square (0..1 on x and y, (0, 0) the lower left of the
  // sprite's rectangle) to world space, with the pivot and flips applied.
  Mat4 QuadToWorld() const;
  // The box in world space around the drawn sprite; a point at the object's
  // position when there is no sprite.
  Bounds WorldBounds() const;

 private:
  AssetRef<Sprite> sprite;
  Color color = Color::White();
};

}  // namespace engine
