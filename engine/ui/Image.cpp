/*
 * Works out which part of a rectangle an image covers. The aspect fit comes first and the fill cut
 * second; the same cut applied to the unit square gives the matching part of the sprite, so a
 * partly filled image is cropped and not squashed.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", Sprite);
  v.Field("preserveAspect", PreserveAspect);
  v.Field("imageType", Type);  // "type" names the component itself in files
  v.Field("fillMethod", Method);
  v.Field("fillOrigin", Origin);
  v.Field("fillAmount", FillAmount);
}

Rect FitAspect(Rect rect, float aspect) {
  if (aspect <= 0 || rect.Width <= 0 || rect.Height <= 0) return rect;
  // Too wide for the ratio: 200 by 100 at aspect 1 keeps the height, becomes 100 wide and moves in
  // by 50.
  if (rect.Width / rect.Height > aspect) {
    float width = rect.Height * aspect;
    return {rect.X + (rect.Width - width) / 2, rect.Y, width, rect.Height};
  }
  float height = rect.Width / aspect;
  return {rect.X, rect.Y + (rect.Height - height) / 2, rect.Width, height};
}

Rect Image::CutToFill(Rect rect) const {
  if (Type != ImageType::Filled) return rect;
  float amount = Clamp01(FillAmount);
  bool fromEnd = Origin == FillOrigin::RightOrTop;
  if (Method == FillMethod::Horizontal) {
    float width = rect.Width * amount;
    // Filling from the end at 0.25 turns X 0, width 200 into X 150, width 50.
    return {fromEnd ? rect.X + rect.Width - width : rect.X, rect.Y, width, rect.Height};
  }
  float height = rect.Height * amount;
  return {rect.X, fromEnd ? rect.Y + rect.Height - height : rect.Y, rect.Width, height};
}

Rect Image::DrawRect(Rect rect) const {
  if (PreserveAspect && Sprite) {
    const IntRect& pixels = Sprite->TextureRect();
    if (pixels.Height > 0) rect = FitAspect(rect, static_cast<float>(pixels.Width) / pixels.Height);
  }
  return CutToFill(rect);
}

Rect Image::UvRect() const { return CutToFill({0, 0, 1, 1}); }

}  // namespace engine
