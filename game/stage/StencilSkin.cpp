/*
 * Lets a brush erase or stamp a picture and measures how much of it has been touched. SetUp copies
 * the sample's rectangle into a scratch surface and fixes the mode; it has to run before Paint,
 * which refuses while there is no texture. Paint then stamps a cached brush into the surface's
 * mask and refreshes the painted count, from which IsComplete judges the skin. CompletePainting
 * finally swaps the worked texture for the finished look.
 */
#include "game/stage/StencilSkin.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

// Only the renderer and the completion rule are listed here; mode, surface and counts come from
// SetUp.
void StencilSkin::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("SpriteRenderer", SpriteRenderer);
  v.Field("IsRightSkin", IsRightSkin);
  v.Field("keepMinPercent", keepMinPercent);
  v.Field("percent", percent);
}

void StencilSkin::SetUp(SkinPaintMode setMode, std::shared_ptr<engine::Sprite> sample) {
  numPaintedPixels = 0;
  numTotalPixels = 0;
  mode = setMode;
  engine::SceneObject& object = GetSceneObject();
  if (!SpriteRenderer) SpriteRenderer = object.GetComponent<engine::SpriteRenderer>();
  if (!SpriteRenderer) SpriteRenderer = &object.AddComponent<engine::SpriteRenderer>();
  sampleSprite = std::move(sample);

  float pixelsPerUnit = engine::Sprite::DefaultPixelsPerUnit;
  std::shared_ptr<engine::Texture> picture;
  engine::IntRect pictureRect;
  if (sampleSprite && sampleSprite->GetTexture() && !sampleSprite->TextureRect().Empty()) {
    picture = sampleSprite->GetTexture();
    const engine::IntRect r = sampleSprite->TextureRect();
    const engine::IntRect b = picture->Bounds();
    const int x0 = std::max(r.X, 0), y0 = std::max(r.Y, 0);
    // Clips the rectangle to the texture: X -4 with width 20 becomes X 0 with width 16.
    pictureRect = {x0, y0, std::min(r.Right(), b.Width) - x0, std::min(r.Y + r.Height, b.Height) - y0};
    pixelsPerUnit = sampleSprite->PixelsPerUnit();
  } else {
    engine::Log::Warning("StencilSkin: " + object.Path() + " has no picture; a blank one stands in");
    picture = std::make_shared<engine::Texture>(BlankPictureSize, BlankPictureSize);
    pictureRect = picture->Bounds();
  }
  // Erase and Color show the picture as it is; Stamp starts from nothing.
  const auto shows =
      mode == SkinPaintMode::Stamp ? engine::ScratchSurface::Shows::Taken : engine::ScratchSurface::Shows::Left;
  surface = engine::ScratchSurface(*picture, pictureRect, engine::ScratchMask::Counting::Touched, shows);
  tex = surface.GetTexture();
  brush = {};  // built again for this mode
  // Color mode leaves the total at zero, which IsComplete relies on.
  if (mode == SkinPaintMode::Erase || mode == SkinPaintMode::Stamp)
    numTotalPixels = static_cast<int>(surface.Mask().CardPixelCount());
  ++UploadCount;
  // The centred pivot matches Paint, whose positions are measured from the picture's centre.
  SpriteRenderer->SetSprite(std::make_shared<engine::Sprite>(tex, engine::Vec2{0.5f, 0.5f}, pixelsPerUnit));
  SpriteRenderer->SetColor(engine::Color::White());
}

const engine::ScratchBrush& StencilSkin::Brush(int brushSize, const engine::Texture* brushTex) {
  // The cache compares the texture by address, so pixels changed inside the same texture go
  // unnoticed until SetUp clears the brush.
  if (brushSource == brushTex && brushSourceSize == brushSize && !brush.Empty()) return brush;
  brushSource = brushTex;
  brushSourceSize = brushSize;
  if (brushTex) {
    std::vector<uint8_t> alpha;
    alpha.reserve(brushTex->Pixels().size());
    for (const engine::Color32 pixel : brushTex->Pixels()) alpha.push_back(pixel.A);
    brush = engine::ScratchBrush::FromAlpha(brushTex->Width(), brushTex->Height(), alpha);
    // Erasing removes fully wherever the brush is not transparent.
    if (mode == SkinPaintMode::Erase) brush = brush.FullStrength();
  } else {
    const int side = std::min(brushSize, engine::ScratchBrush::MaxSide);
    brush = engine::ScratchBrush::FromAlpha(side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side, 255));
  }
  return brush;
}

// Returns true when the brush overlaps the picture, even if this mode writes nothing.
bool StencilSkin::Paint(engine::Vec2 pixelPos, SkinPaintMode paintMode, int brushSize,
                        const engine::Texture* brushTex) {
  if (brushTex) brushSize = brushTex->Width();
  isValidPaint = false;
  const bool onTexture = std::fabs(pixelPos.X) < 1e8f && std::fabs(pixelPos.Y) < 1e8f;  // also false for NaN
  if (brushSize <= 0 || !tex || !onTexture) return false;
  const engine::ScratchBrush& stamp = Brush(brushSize, brushTex);
  if (stamp.Empty()) return false;
  engine::ScratchMask& mask = surface.Mask();
  // pixelPos is measured from the picture's centre, the mask from its lower left corner.
  const engine::Vec2 centre =
      pixelPos + engine::Vec2{static_cast<float>(tex->Width()) / 2, static_cast<float>(tex->Height()) / 2};
  int left, bottom;
  engine::ScratchMask::BrushOrigin(centre, stamp, left, bottom);
  const engine::IntRect reach{left, bottom, stamp.Width(), stamp.Height()};
  // Touching edges do not count: a brush 10 wide with left at -10 misses, at -9 it covers one
  // column.
  if (reach.Right() <= 0 || reach.Top() <= 0 || left >= tex->Width() || bottom >= tex->Height()) return false;
  isValidPaint = true;
  // Stamp accepts the plain square brush, Erase needs a brush texture, and Color never writes.
  const bool writes = paintMode == mode && (mode == SkinPaintMode::Stamp || (mode == SkinPaintMode::Erase && brushTex));
  if (!writes) return true;
  mask.Stamp(centre, stamp);
  // Read as a total from the mask, not added per stroke, so overlapping strokes are not counted
  // twice.
  numPaintedPixels = static_cast<int>(mask.ErasedCount());
  // One upload for the whole step: the area it changed.
  if (!surface.ShowChanges().Empty()) ++UploadCount;
  return true;
}

// A fraction, not a percentage: 250 of 1000 pixels gives 0.25, and percent is compared on that
// scale.
float StencilSkin::PaintedFraction() const {
  return static_cast<float>(numPaintedPixels) / static_cast<float>(numTotalPixels);
}

// A right skin needs at least percent painted; another must stay below it if keepMinPercent is
// set, so with 0.2, 150 of 1000 passes and 250 fails.
bool StencilSkin::IsComplete() const {
  const float fraction = PaintedFraction();  // 0 / 0 in Color mode: no comparison holds
  if (IsRightSkin) return percent <= fraction;
  return !keepMinPercent || fraction < percent;
}

void StencilSkin::CompletePainting() {
  if (!SpriteRenderer) return;
  // A finished Erase shows nothing at all; the other modes show the whole sample, hiding any gaps
  // left by the strokes.
  SpriteRenderer->SetSprite(mode == SkinPaintMode::Erase ? nullptr : sampleSprite);
}

}  // namespace game
