/*
 * Draws a skeleton on a canvas by enlarging skeleton units to canvas units before the map to the
 * screen applies, and advances it in Update while AutoAdvance is set.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonGraphic::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  PlayerFields(v);
}

void SkeletonGraphic::AppendScreenDrawItems(const Mat4& localToScreen, std::vector<DrawItem>& out) const {
  Mat4 toCanvas;
  toCanvas.At(0, 0) = CanvasUnitsPerUnit;
  toCanvas.At(1, 1) = CanvasUnitsPerUnit;
  GetSkeleton().AppendDrawItems(localToScreen * toCanvas, out);
}

void SkeletonGraphic::Update() {
  if (AutoAdvance) Advance(Time::DeltaTime());
}

}  // namespace engine
