/*
 * Copies a picture's pixels into a private texture and lets brush steps reveal or clear them
 * there, so the authored picture is only read. SetUp has to come first: it fixes the source
 * rectangle, builds the texture and its sprite, and counts the pixels that can be won. Each Paint
 * step then reads the source and the current pixel and hands the change to PaintAtPixel or
 * EraseAtPixel, which keep the painted count. PaintedFraction and IsComplete only compare those
 * two counts, and CompletePainting swaps the sprite for the final look.
 */
#include "game/stage/StencilSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {

constexpr engine::Color32 TransparentWhite{255, 255, 255, 0};

// Colours within 1e-10 (sum of squared channel differences, channels 0 to 1)
// are the same: bytes one step apart already differ by (1/255)^2, so that is byte equality.
bool SameColor(engine::Color32 a, engine::Color32 b) { return a == b; }

}  // namespace

void StencilSkin::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("SpriteRenderer", SpriteRenderer);
  v.Field("IsRightSkin", IsRightSkin);
  v.Field("keepMinPercent", keepMinPercent);
  v.Field("percent", percent);
}

// Shifts by the clipped rectangle's origin, because the picture may be one part of a larger
// texture while the runtime texture starts at (0, 0).
engine::Color32 StencilSkin::PicturePixel(int x, int y) const {
  return picture->GetPixel(pictureRect.X + x, pictureRect.Y + y);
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
  if (sampleSprite && sampleSprite->GetTexture() && !sampleSprite->TextureRect().Empty()) {
    picture = sampleSprite->GetTexture();
    const engine::IntRect r = sampleSprite->TextureRect();
    const engine::IntRect b = picture->Bounds();
    const int x0 = std::max(r.X, 0), y0 = std::max(r.Y, 0);
    // The rectangle is cut to the texture so that later reads stay inside it. One that lies wholly
    // outside gets a negative width or height here, which the next step turns into an empty
    // runtime texture.
    pictureRect = {x0, y0, std::min(r.Right(), b.Width) - x0, std::min(r.Y + r.Height, b.Height) - y0};
    pixelsPerUnit = sampleSprite->PixelsPerUnit();
  } else {
    engine::Log::Warning("StencilSkin: " + object.Path() + " has no picture; a blank one stands in");
    picture = std::make_shared<engine::Texture>(BlankPictureSize, BlankPictureSize);
    pictureRect = picture->Bounds();
  }
  const int w = std::max(pictureRect.Width, 0), h = std::max(pictureRect.Height, 0);
  tex = std::make_shared<engine::Texture>(w, h);
  std::span<engine::Color32> pixels = tex->WritablePixels();
  const bool counts = mode == SkinPaintMode::Erase || mode == SkinPaintMode::Stamp;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const engine::Color32 c = PicturePixel(x, y);
      // Only pixels that are not fully transparent count towards the total. In Color mode the
      // total stays 0, which makes PaintedFraction 0 / 0.
      if (counts && c.A > 0) ++numTotalPixels;
      // Erase and Color show the picture as it is; Stamp starts from nothing.
      pixels[static_cast<size_t>(x + w * y)] = mode == SkinPaintMode::Stamp ? TransparentWhite : c;
    }
  tex->MarkDirty(tex->Bounds());
  ++UploadCount;
  // The pivot is the middle of the texture, matching Paint, whose positions are measured from the
  // centre.
  SpriteRenderer->SetSprite(std::make_shared<engine::Sprite>(tex, engine::Vec2{0.5f, 0.5f}, pixelsPerUnit));
  SpriteRenderer->SetColor(engine::Color::White());
}

bool StencilSkin::Paint(engine::Vec2 pixelPos, SkinPaintMode paintMode, int brushSize, const engine::Texture* brushTex) {
  // A brush texture overrides the size passed in, and its width serves as the side of a square
  // brush.
  if (brushTex) brushSize = brushTex->Width();
  isValidPaint = false;
  // The bound also keeps the casts to int below within range, since converting a larger float
  // would be undefined.
  const bool onTexture = std::fabs(pixelPos.X) < 1e8f && std::fabs(pixelPos.Y) < 1e8f;  // also false for NaN
  if (brushSize <= 0 || !tex || !onTexture) {
    changingColors.clear();
    return false;
  }
  changingColors.assign(static_cast<size_t>(brushSize) * static_cast<size_t>(brushSize), {});
  const int w = tex->Width(), h = tex->Height();
  // Finds the brush's lowest corner in texture pixels. With a picture 100 wide and a brush of 16,
  // x = 0 gives 0 + 50 - 8 = 42, so columns 42 to 57 are covered. At x = -50 left is -8, and jFrom
  // = 8 skips the half that hangs off the edge.
  const int left = static_cast<int>(pixelPos.X) + w / 2 - brushSize / 2;
  const int bottom = static_cast<int>(pixelPos.Y) + h / 2 - brushSize / 2;
  // Only the brush cells over the picture are visited.
  const int jFrom = std::max(0, -left), jTo = std::min(brushSize, w - left);
  const int iFrom = std::max(0, -bottom), iTo = std::min(brushSize, h - bottom);
  if (jFrom >= jTo || iFrom >= iTo) return false;
  isValidPaint = true;
  const engine::Color32* current = tex->Pixels().data();
  const engine::Color32* source = picture->Pixels().data();
  const int sourceStride = picture->Width();
  for (int i = iFrom; i < iTo; ++i)
    for (int j = jFrom; j < jTo; ++j) {
      pixelLocationX = left + j;
      pixelLocationY = bottom + i;
      engine::Color32& cell = changingColors[static_cast<size_t>(i * brushSize + j)];
      const engine::Color32 from =
          source[(pictureRect.Y + pixelLocationY) * sourceStride + pictureRect.X + pixelLocationX];
      const uint8_t brushAlpha = brushTex ? brushTex->GetPixel(j, i).A : 0;
      const engine::Color32 now = current[pixelLocationX + w * pixelLocationY];
      if (paintMode == SkinPaintMode::Erase) {
        // Erasing needs a brush texture, and the check on the current alpha keeps an already
        // cleared pixel from being handled twice. The cell keeps the picture's colour with alpha
        // 0, while the texture itself receives transparent white.
        if (brushTex && from.A > 0 && brushAlpha > 0 && now.A != 0) {
          cell = {from.R, from.G, from.B, 0};
          EraseAtPixel(pixelLocationX, pixelLocationY);
        }
      } else if (paintMode == SkinPaintMode::Stamp) {
        cell = from;
        // The brush's alpha applies only while the pixel is still invisible. With a picture alpha
        // of 255 and a brush alpha of 90, the first step writes 90 and the next one that covers
        // the pixel writes the full 255. Without a brush texture the picture's own alpha is
        // written at once.
        if (from.A > 0 && brushTex && now.A == 0) cell.A = brushAlpha;
        PaintAtPixel(pixelLocationX, pixelLocationY, cell);
      }
    }
  // One upload for the whole step: the brush's area of the texture.
  tex->MarkDirty({left + jFrom, bottom + iFrom, jTo - jFrom, iTo - iFrom});
  ++UploadCount;
  return true;
}

void StencilSkin::PaintAtPixel(int x, int y, engine::Color32 color) {
  if (!tex || x < 0 || y < 0 || x >= tex->Width() || y >= tex->Height()) return;
  engine::Color32& pixel = tex->WritablePixels()[static_cast<size_t>(x + tex->Width() * y)];
  if (SameColor(color, pixel)) return;
  // Counts only the change from invisible to visible, so a later step that strengthens the same
  // pixel does not raise the share again.
  if (color.A > 0 && pixel.A == 0) ++numPaintedPixels;
  pixel = color;
}

void StencilSkin::EraseAtPixel(int x, int y) {
  if (!tex || x < 0 || y < 0 || x >= tex->Width() || y >= tex->Height()) return;
  engine::Color32& pixel = tex->WritablePixels()[static_cast<size_t>(x + tex->Width() * y)];
  // A transparent pixel returns before the count, so each pixel is counted once however often the
  // brush passes over it.
  if (pixel.A == 0) return;
  ++numPaintedPixels;
  pixel = TransparentWhite;
}

float StencilSkin::PaintedFraction() const {
  return static_cast<float>(numPaintedPixels) / static_cast<float>(numTotalPixels);
}

// A right skin is complete from `percent` upwards: with 0.9 and 200 countable pixels, 180 are
// enough. Any other skin is complete from the start, and with keepMinPercent it stops being so
// once the share reaches `percent`.
bool StencilSkin::IsComplete() const {
  const float fraction = PaintedFraction();  // 0 / 0 in Color mode: no comparison holds
  if (IsRightSkin) return percent <= fraction;
  return !keepMinPercent || fraction < percent;
}

void StencilSkin::CompletePainting() {
  if (!SpriteRenderer) return;
  // Erase drops the sprite, so leftover specks vanish too. The other modes show the authored
  // sprite, which fills whatever the brush missed.
  SpriteRenderer->SetSprite(mode == SkinPaintMode::Erase ? nullptr : sampleSprite);
}

}  // namespace game
