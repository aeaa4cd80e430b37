#pragma once
// The erasable surface of a scratch card: one coverage byte per pixel of the
// card's picture, 255 where it is still covered, 0 where it is rubbed away.
//
// Only the picture's own pixels (alpha not 0) belong to the card; the others
// start, and stay, at coverage 0 and never count.
//
// A brush stamp multiplies coverage by (255 - brush alpha) / 255, rounded the
// way 8-bit compositing rounds, so a full-strength brush pixel clears the
// coverage and a soft one lowers it. What counts as erased is the mask's
// Counting: HalfGone counts a card pixel once its coverage is below
// ErasedBelow (more than half rubbed away), Touched as soon as any stamp
// lowered it (a painter counting the pixels its brush reached). Coverage only
// falls between clears, so each pixel crosses that line at most once and the
// erased count is kept exactly by counting the crossings of the pixels a stamp
// touches: ErasedFraction() is the exact share at any time, read in O(1).
//
// Two bits per pixel keep "coverage is not 0" (live) and "coverage is not
// below the counting line yet" (high), 64 pixels a word, the two words of the
// same pixels side by side. A full-strength row span then only clears bits and
// counts the high bits it clears; the coverage bytes are read and written only
// by soft brush pixels, and a pixel whose live bit is clear reads 0 whatever
// its byte holds.
//
// Coordinates are the picture's pixels, bottom-left origin: pixel (x, y)
// covers [x, x + 1) x [y, y + 1), so its centre is (x + 0.5, y + 0.5).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/IntRect.h"
#include "engine/scratch/ScratchBrush.h"

namespace engine {

class ScratchMask {
 public:
  static constexpr uint8_t Covered = 255;
  static constexpr uint8_t ErasedBelow = 128;
  enum class Counting { HalfGone, Touched };

  ScratchMask() = default;
  // `alpha` holds width x height bytes, bottom row first; a size mismatch (or a
  // negative size) gives an empty mask of 0 x 0.
  ScratchMask(int width, int height, std::span<const uint8_t> alpha, Counting counting = Counting::HalfGone);

  int Width() const { return width; }
  int Height() const { return height; }
  IntRect Bounds() const { return {0, 0, width, height}; }

  // Erases under `brush` with its centre at `centre`. The brush is placed on
  // whole pixels: its lower left pixel is the one nearest to centre - size / 2.
  // Pixels outside the mask are skipped.
  void Stamp(Vec2 centre, const ScratchBrush& brush);
  // Stamps along a drag from `from` to `to`, at equal steps of at most
  // `spacing` pixels (at least one), ending on `to`. `from` itself is not
  // stamped: it is the end of the previous segment, or the press, which the
  // caller stamped already, so no point of a drag is stamped twice. Steps that
  // cannot reach the mask are skipped without being visited.
  void StampSegment(Vec2 from, Vec2 to, const ScratchBrush& brush, float spacing);

  // Restores every card pixel to covered; the erased fraction is 0 again.
  void Clear();

  // Card pixels erased (by the mask's Counting) over card pixels; 0 for a
  // card with no pixels.
  float ErasedFraction() const;
  long long ErasedCount() const { return erased; }
  long long CardPixelCount() const { return cardPixels; }

  uint8_t CoverageAt(int x, int y) const {
    return LiveBit(x, y) ? coverage[static_cast<size_t>(y) * width + x] : uint8_t{0};
  }
  // True when pixel (x, y) is part of the card (its picture alpha is not 0).
  bool IsCardPixel(int x, int y) const { return (fresh[WordIndex(x, y)] >> (x & 63)) & 1; }

  // The pixels whose coverage changed since the last ClearChanged (by the
  // whole brush rows that changed something); empty when nothing changed.
  const IntRect& ChangedRect() const { return changed; }
  void ClearChanged() { changed = {}; }

  // a * b / 255 for bytes, rounded as 8-bit compositing rounds it.
  static constexpr uint8_t MultiplyBytes(unsigned a, unsigned b) {
    unsigned t = a * b + 0x80;
    return static_cast<uint8_t>(((t >> 8) + t) >> 8);
  }
  // The lower left pixel a stamp of `brush` centred on `centre` covers.
  static void BrushOrigin(Vec2 centre, const ScratchBrush& brush, int& x, int& y);

 private:
  // Pixel x of row y has its live bit in bits[2w] and its high bit in
  // bits[2w + 1] (w = y * wordsPerRow + x / 64), bit x % 64 of each.
  bool LiveBit(int x, int y) const { return (bits[WordIndex(x, y)] >> (x & 63)) & 1; }
  size_t WordIndex(int x, int y) const { return 2 * (static_cast<size_t>(y) * wordsPerRow + (x >> 6)); }
  // Erases the soft pixels [x, end) of row y under the brush alpha `brush`;
  // true when a pixel's coverage changed.
  bool EraseSoft(int y, int x, int end, const uint8_t* brush, long long& newlyErased);
  // The coverage a pixel counts as erased below.
  unsigned CountBelow() const { return counting == Counting::Touched ? Covered : ErasedBelow; }

  int width = 0;
  int height = 0;
  int wordsPerRow = 0;
  Counting counting = Counting::HalfGone;
  std::vector<uint64_t> bits;
  std::vector<uint64_t> fresh;    // the bits of an untouched card: both set on card pixels
  std::vector<uint8_t> coverage;  // meaningful where the live bit is set
  IntRect softWritten;            // bytes that soft stamps lowered since the last clear
  long long cardPixels = 0;
  long long erased = 0;
  IntRect changed;
};

}  // namespace engine
