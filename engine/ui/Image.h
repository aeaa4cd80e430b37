#pragma once
// An image showing a sprite over its rectangle. It can keep the sprite's
// aspect ratio (fitted and centred inside the rectangle) and, as a filled
// image, show only a part of itself: a bar filled from one side.
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1 };
enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

class Image : public Graphic {
  RUBOUT_COMPONENT(Image)

 public:
  AssetRef<engine::Sprite> Sprite;
  bool PreserveAspect = false;
  ImageType Type = ImageType::Simple;
  FillMethod Method = FillMethod::Horizontal;
  FillOrigin Origin = FillOrigin::LeftOrBottom;
  float FillAmount = 1;  // 0 to 1, for a filled image

  void Fields(FieldVisitor& v) override;

  // The part of `rect` the image covers: fitted to the sprite's aspect when
  // asked, then cut to the fill amount when filled.
  Rect DrawRect(Rect rect) const;
  // The part of the sprite (0 to 1 on each axis) shown in the draw rectangle.
  Rect UvRect() const;

 private:
  // The part of `rect` a filled image keeps.
  Rect CutToFill(Rect rect) const;
};

// The largest rectangle of the given width-to-height ratio centred in `rect`.
Rect FitAspect(Rect rect, float aspect);

}  // namespace engine
