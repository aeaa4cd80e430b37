#pragma once
// An image showing a texture (or a part of it) over its rectangle.
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  RUBOUT_COMPONENT(RawImage)

 public:
  AssetRef<engine::Texture> Texture;
  // The part of the texture shown, 0 to 1 on each axis from the lower left.
  Vec2 UvPosition{0, 0};
  Vec2 UvSize{1, 1};

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("texture", Texture);
    v.Field("uvPosition", UvPosition);
    v.Field("uvSize", UvSize);
  }

  Rect UvRect() const { return {UvPosition.X, UvPosition.Y, UvSize.X, UvSize.Y}; }
};

}  // namespace engine
