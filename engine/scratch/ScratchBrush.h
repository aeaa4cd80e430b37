#pragma once
// A brush for the scratch card: an alpha mask, 255 where it erases fully, 0
// where it leaves the surface alone, values between erasing partly.
//
// Each row also keeps its full-strength pixels as bits (bit i of word k is
// pixel 64k + i) and the span of its partial ones, so a stamp clears whole
// words of the card at once and visits single pixels only where the brush is
// soft.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ScratchBrush {
 public:
  struct RowInfo {
    int Begin = 0, End = 0;          // the row's non-zero pixels lie in [Begin, End)
    int SoftBegin = 0, SoftEnd = 0;  // its pixels between 1 and 254 lie in [SoftBegin, SoftEnd)
    bool HasSolid = false;           // some pixel of the row is 255
  };

  // The largest brush side, in pixels; bigger requests are clamped to it.
  static constexpr int MaxSide = 4096;

  ScratchBrush() = default;  // an empty brush: stamping it erases nothing

  // A hard-edged disc: a pixel belongs to it when its centre lies within
  // `radius` of the brush centre. The brush is ceil(2 * radius) pixels square.
  // A radius of 0 or less (or not a number) gives an empty brush.
  static ScratchBrush Round(float radius);

  // A brush from an alpha mask of width x height bytes (bottom row first),
  // resized by `scale` with bilinear sampling (scale 1 keeps it as it is).
  // An empty brush when the sizes do not match the bytes or the scale is not
  // a positive number.
  static ScratchBrush FromAlpha(int width, int height, std::span<const uint8_t> alpha, float scale = 1);

  // The same brush turned over: along x it reaches left where it reached
  // right, along y down where it reached up (a brush that follows the drag).
  ScratchBrush Mirrored(bool alongX, bool alongY) const;
  // The same shape at full strength: every pixel that is not 0 erases fully.
  ScratchBrush FullStrength() const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return width == 0 || height == 0; }
  uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
  const uint8_t* Row(int y) const { return alpha.data() + static_cast<size_t>(y) * width; }
  const RowInfo& Info(int y) const { return rows[y]; }
  // Words of full-strength bits per row, and row y's words. Each row ends in
  // one zero word, so a row shifted onto the card's word grid is read word by
  // word without a bounds check.
  int SolidWordsPerRow() const { return solidWordsPerRow; }
  const uint64_t* SolidBits(int y) const { return solid.data() + static_cast<size_t>(y) * solidWordsPerRow; }

 private:
  ScratchBrush(int width, int height, std::vector<uint8_t> alpha);

  int width = 0;
  int height = 0;
  int solidWordsPerRow = 0;
  std::vector<uint8_t> alpha;
  std::vector<RowInfo> rows;
  std::vector<uint64_t> solid;
};

}  // namespace engine
