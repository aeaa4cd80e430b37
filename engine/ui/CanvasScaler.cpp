/*
 * Blends the screen's width and height ratios to the reference resolution into one factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::Fields(FieldVisitor& v) {
  v.Field("referenceResolution", ReferenceResolution);
  v.Field("matchWidthOrHeight", MatchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
  // Zero or negative sizes have no finite logarithm, so the scale falls back to 1.
  if (ReferenceResolution.X <= 0 || ReferenceResolution.Y <= 0 || screenSize.X <= 0 || screenSize.Y <= 0) return 1;
  float logWidth = std::log2(screenSize.X / ReferenceResolution.X);
  float logHeight = std::log2(screenSize.Y / ReferenceResolution.Y);
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(MatchWidthOrHeight)));
}

}  // namespace engine
