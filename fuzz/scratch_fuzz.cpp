// Drives the scratch mask the three ways the game erases with it, from
// arbitrary bytes: the scratch card (a soft, scaled brush along drags at a
// share of its width), the mini-game's stroke (a full-strength brush that
// turns with the drag, one-pixel steps) and a stencil skin's step (a brush
// counting every pixel it touches, shown stamped back or scratched away). The
// picture is a rectangle of a texture that may reach past it. Positions are
// raw floats, so NaN, infinities and far-off points come through.
//
// After every step the erased count must match a recount of the coverage, no
// more than the card may be counted, the changed area must lie on the mask,
// and the shown texture must be the picture scaled by the coverage.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scratch/ScratchBrush.h"
#include "engine/scratch/ScratchMask.h"
#include "engine/scratch/ScratchSurface.h"

using namespace engine;

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}
  bool Empty() const { return at >= size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  int Int(int low, int high) { return low + Byte() % (high - low + 1); }
  float Float() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // Mostly a point near the mask, sometimes any float at all.
  float Coordinate(int side) {
    if (Byte() % 4 == 0) return Float();
    return static_cast<float>(Int(0, 255)) / 255.0f * static_cast<float>(side * 2 + 40) -
           static_cast<float>(side / 2 + 20);
  }

 private:
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};

enum class Use { Card, MiniGame, Skin };

void Check(const ScratchSurface& surface, ScratchMask::Counting counting, ScratchSurface::Shows shows, bool shown) {
  const ScratchMask& mask = surface.Mask();
  const unsigned below = counting == ScratchMask::Counting::Touched ? ScratchMask::Covered : ScratchMask::ErasedBelow;
  long long erased = 0;
  const std::span<const Color32> picture = surface.Picture();
  const std::span<const Color32> pixels = surface.GetTexture()->Pixels();
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) {
      const size_t i = static_cast<size_t>(y) * mask.Width() + x;
      const uint8_t coverage = mask.CoverageAt(x, y);
      if (mask.IsCardPixel(x, y) != (picture[i].A != 0)) __builtin_trap();
      if (!mask.IsCardPixel(x, y) && coverage != 0) __builtin_trap();
      if (mask.IsCardPixel(x, y) && coverage < below) ++erased;
      if (!shown) continue;
      const unsigned kept = shows == ScratchSurface::Shows::Left ? coverage : 255u - coverage;
      if (pixels[i].A != ScratchMask::MultiplyBytes(picture[i].A, kept)) __builtin_trap();
    }
  if (erased != mask.ErasedCount() || erased > mask.CardPixelCount()) __builtin_trap();
  const IntRect changed = mask.ChangedRect();
  if (!changed.Empty() &&
      (changed.X < 0 || changed.Y < 0 || changed.Right() > mask.Width() || changed.Top() > mask.Height()))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  const Use use = static_cast<Use>(in.Byte() % 3);

  // The picture: a rectangle of a texture, which it may leave.
  const int textureWidth = in.Int(1, 80), textureHeight = in.Int(1, 80);
  std::vector<Color32> texels(static_cast<size_t>(textureWidth) * textureHeight);
  const uint8_t fill = in.Byte();
  for (size_t i = 0; i < texels.size(); ++i) {
    const uint8_t seed = static_cast<uint8_t>(fill * 31 + i * 7);
    texels[i] = {seed, fill, 9, static_cast<uint8_t>(seed % 5 == 0 ? 0 : seed % 5 == 1 ? seed : 255)};
  }
  Texture picture(textureWidth, textureHeight);
  picture.SetPixels(texels);
  const IntRect rect{in.Int(-8, textureWidth), in.Int(-8, textureHeight), in.Int(0, 90), in.Int(0, 90)};

  // The brush: a shape of its own bytes, full or soft.
  const int brushWidth = in.Int(1, 70), brushHeight = in.Int(1, 40);
  std::vector<uint8_t> shape(static_cast<size_t>(brushWidth) * brushHeight);
  const uint8_t soft = in.Byte();
  for (size_t i = 0; i < shape.size(); ++i) {
    const uint8_t roll = static_cast<uint8_t>(soft + i * 13);
    shape[i] = roll % 3 == 0 ? 0 : roll % 3 == 1 ? 255 : roll;
  }

  ScratchMask::Counting counting = ScratchMask::Counting::HalfGone;
  ScratchSurface::Shows shows = ScratchSurface::Shows::Left;
  ScratchBrush brush;
  ScratchBrush turned[4];
  float spacing = 1;
  switch (use) {
    case Use::Card: {
      // Any scale, NaN and below 0 too, but no brush larger than 4 times its
      // shape: the largest one (4096 pixels a side) would only slow the run.
      float scale = in.Byte() % 8 == 0 ? in.Float() : static_cast<float>(in.Int(1, 40)) / 10.0f;
      if (scale > 4) scale = 4;
      brush = ScratchBrush::FromAlpha(brushWidth, brushHeight, shape, scale);
      spacing = std::max(1.0f, in.Float() * static_cast<float>(brush.Width()));
      break;
    }
    case Use::MiniGame:
      brush = ScratchBrush::FromAlpha(brushWidth, brushHeight, shape).FullStrength();
      for (int i = 0; i < 4; ++i) turned[i] = brush.Mirrored((i & 1) != 0, (i & 2) != 0);
      break;
    case Use::Skin: {
      counting = ScratchMask::Counting::Touched;
      const bool stamps = in.Byte() % 2 == 0;
      shows = stamps ? ScratchSurface::Shows::Taken : ScratchSurface::Shows::Left;
      brush = ScratchBrush::FromAlpha(brushWidth, brushHeight, shape);
      if (!stamps) brush = brush.FullStrength();
      break;
    }
  }
  ScratchSurface surface(picture, rect, counting, shows);
  ScratchMask& mask = surface.Mask();
  Check(surface, counting, shows, true);

  Vec2 last{0, 0};
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    const uint8_t op = in.Byte() % 8;
    const Vec2 point{in.Coordinate(mask.Width()), in.Coordinate(mask.Height())};
    if (op == 0) {
      mask.Clear();
    } else if (op == 1 || use == Use::Skin) {
      mask.Stamp(point, use == Use::MiniGame ? turned[0] : brush);  // a press, or a skin's step
    } else if (use == Use::MiniGame) {
      const int facing = (last.X > point.X ? 1 : 0) + (last.Y > point.Y ? 2 : 0);
      mask.StampSegment(last, point, turned[facing], 1);
    } else {
      mask.StampSegment(last, point, brush, spacing);
    }
    last = point;
    const bool show = op % 2 == 0;
    if (show) surface.ShowChanges();
    Check(surface, counting, shows, show && mask.ChangedRect().Empty());
  }
  return 0;
}
