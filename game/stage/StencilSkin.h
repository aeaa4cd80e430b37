#pragma once
// A paintable character skin: a sprite whose picture the player stamps back
// through a brush (Stamp: the skin starts invisible) or scratches away pixel
// by pixel (Erase: it starts whole). The skin paints on a runtime texture of
// its own and counts the pixels it made visible or transparent; IsComplete
// compares that share with `percent`.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace game {

enum class SkinPaintMode { Color = 0, Stamp = 1, Erase = 2 };

class StencilSkin : public engine::Component {
  RUBOUT_COMPONENT(StencilSkin)

 public:
  // Side of the blank picture that stands in for a missing one.
  static constexpr int BlankPictureSize = 128;

  std::shared_ptr<engine::Sprite> sampleSprite;  // the authored picture
  std::shared_ptr<engine::Texture> tex;          // the runtime texture being painted
  int pixelLocationX = 0, pixelLocationY = 0;
  std::vector<engine::Color32> changingColors;  // one per brush cell of the last step
  bool isValidPaint = false;
  SkinPaintMode mode = SkinPaintMode::Color;
  int numPaintedPixels = 0;
  int numTotalPixels = 0;
  engine::Ref<engine::SpriteRenderer> SpriteRenderer;
  bool IsRightSkin = false;
  bool keepMinPercent = false;
  float percent = 0;
  // Texture uploads so far: one per stroke step that touched the picture.
  int UploadCount = 0;

  void Fields(engine::FieldVisitor& v) override;

  void SetUp(SkinPaintMode mode, std::shared_ptr<engine::Sprite> sampleSprite);
  // One stroke step: the brush centred on `pixelPos` (pixels from the picture's
  // centre). False when the brush is empty or lies wholly off the picture.
  bool Paint(engine::Vec2 pixelPos, SkinPaintMode mode, int brushSize, const engine::Texture* brushTex);
  // Per-pixel writes of the runtime texture; pixels off it are ignored.
  void PaintAtPixel(int pixelX, int pixelY, engine::Color32 color);
  void EraseAtPixel(int pixelX, int pixelY);

  float PaintedFraction() const;
  bool IsComplete() const;
  void CompletePainting();
  void ResetPainting() {}

 private:
  // The picture's pixel (x, y) of the runtime texture's frame.
  engine::Color32 PicturePixel(int x, int y) const;
  // The picture painting reads from: the sample sprite's, or the blank stand-in.
  std::shared_ptr<engine::Texture> picture;
  engine::IntRect pictureRect;
};

}  // namespace game
