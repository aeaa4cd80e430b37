#pragma once
// A brush for the scratch card: an alpha mask, 255 where it erases fully, 0
// where it leaves the surface alone, values between erasing partly.
//
// Each row also keeps the span of its non-zero pixels and whether that span is
// fully opaque, so a stamp walks spans instead of testing every pixel.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ScratchBrush {
 public:
  // The span of one row's non-zero pixels, [Begin, End); empty when Begin == End.
  struct RowSpan {
    int Begin = 0;
    int End = 0;
    bool Solid = false;  // every pixel of the span is 255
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

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return width == 0 || height == 0; }
  uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
  const uint8_t* Row(int y) const { return alpha.data() + static_cast<size_t>(y) * width; }
  const RowSpan& Span(int y) const { return spans[y]; }

 private:
  ScratchBrush(int width, int height, std::vector<uint8_t> alpha);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
  std::vector<RowSpan> spans;
};

}  // namespace engine
