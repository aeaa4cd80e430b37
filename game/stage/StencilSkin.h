#pragma once
// A paintable character skin: a sprite whose picture the player stamps back
// through a brush (Stamp: the skin starts invisible) or scratches away (Erase:
// it starts whole). The picture lies under a scratch mask (engine/scratch)
// that counts every picture pixel a brush reached: the pixels made visible or
// transparent. IsComplete compares that share with `percent`.
//
// Stamping shows the picture with the share of the mask the brush took, so a
// soft brush paints faintly and builds up where it passes again; erasing
// removes fully wherever the brush is not transparent.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scratch/ScratchBrush.h"
#include "engine/scratch/ScratchSurface.h"

namespace game {

enum class SkinPaintMode { Color = 0, Stamp = 1, Erase = 2 };

class StencilSkin : public engine::Component {
  RUBOUT_COMPONENT(StencilSkin)

 public:
  // Side of the blank picture that stands in for a missing one.
  static constexpr int BlankPictureSize = 128;

  std::shared_ptr<engine::Sprite> sampleSprite;  // the authored picture
  std::shared_ptr<engine::Texture> tex;          // the runtime texture being painted
  bool isValidPaint = false;
  SkinPaintMode mode = SkinPaintMode::Color;
  int numPaintedPixels = 0;
  int numTotalPixels = 0;
  engine::Ref<engine::SpriteRenderer> SpriteRenderer;
  bool IsRightSkin = false;
  bool keepMinPercent = false;
  float percent = 0;
  // Texture uploads so far: one at set-up, then one per stroke step that changed a pixel.
  int UploadCount = 0;

  void Fields(engine::FieldVisitor& v) override;

  void SetUp(SkinPaintMode mode, std::shared_ptr<engine::Sprite> sampleSprite);
  // One stroke step: the brush (`brushTex`'s alpha, or a full square of
  // `brushSize` without one) centred on `pixelPos`, pixels from the picture's
  // centre. Only a step in the skin's own mode writes, and erasing needs a
  // brush texture. False when the brush is empty or lies wholly off the picture.
  bool Paint(engine::Vec2 pixelPos, SkinPaintMode mode, int brushSize, const engine::Texture* brushTex);

  float PaintedFraction() const;
  bool IsComplete() const;
  void CompletePainting();
  void ResetPainting() {}

 private:
  // The brush for a step, built again only when its source changes.
  const engine::ScratchBrush& Brush(int brushSize, const engine::Texture* brushTex);

  engine::ScratchSurface surface;  // the picture under its mask; its texture is tex
  engine::ScratchBrush brush;
  const engine::Texture* brushSource = nullptr;
  int brushSourceSize = 0;
};

}  // namespace game
