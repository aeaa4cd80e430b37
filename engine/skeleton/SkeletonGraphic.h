#pragma once
// A skeleton on an interface canvas: its origin sits on the rect transform's
// pivot and one skeleton unit spans CanvasUnitsPerUnit canvas units (as a
// sprite's pixels show one to one at the default pixels per unit). Advanced
// like SkeletonAnimation; drawn by the interface pass in the canvas's order,
// tinted by the graphic's colour and the alpha of the groups above it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ScreenDrawItemSource.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonPlayer, public ScreenDrawItemSource {
  RUBOUT_COMPONENT(SkeletonGraphic)

 public:
  static constexpr float CanvasUnitsPerUnit = Sprite::DefaultPixelsPerUnit;

  void Fields(FieldVisitor& v) override;

  void AppendScreenDrawItems(const Mat4& localToScreen, std::vector<DrawItem>& out) const override;

 protected:
  void Awake() override { Rebuild(); }
  void Update() override;
};

}  // namespace engine
