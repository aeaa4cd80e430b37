#include "engine/scratch/ScratchMask.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Whole pixel of a coordinate, kept inside int range for any input.
int FloorToPixel(float v) {
  constexpr float Limit = 1e9f;
  if (!(v > -Limit)) return static_cast<int>(-Limit);  // also catches NaN
  if (v > Limit) return static_cast<int>(Limit);
  return static_cast<int>(std::floor(v));
}

// Stamping counts bits word by word. The x86-64 baseline has no popcount
// instruction, so there the stamp is built twice, with and without it, and
// the loader picks the one the processor runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SCRATCH_COUNTS_BITS_FAST __attribute__((target_clones("popcnt", "default")))
#else
#define SCRATCH_COUNTS_BITS_FAST
#endif

// Clears the full-strength bits of one brush row laid on a card row with its
// first pixel at column x. `row` holds the card row's live and high words in
// pairs; brush word k lands on card words x / 64 + k and x / 64 + k + 1.
// Counts the high bits it clears into newlyErased; true when a live bit was
// cleared. Bits past the card's right edge are never set, so clearing them
// is harmless.
inline bool EraseSolidRow(uint64_t* row, int wordsPerRow, int x, const uint64_t* brushBits, int brushWords,
                          long long& newlyErased) {
  int firstWord = x >> 6;  // rounds down for negative x too
  unsigned shift = static_cast<unsigned>(x) & 63u;
  uint64_t any = 0, carry = 0;
  int crossed = 0;
  for (int k = 0; k < brushWords; ++k) {
    uint64_t word = brushBits[k];
    uint64_t span = (word << shift) | carry;
    carry = (word >> 1) >> (63 - shift);  // the bits shifted out; 0 when shift is 0
    unsigned w = static_cast<unsigned>(firstWord + k);
    if (w >= static_cast<unsigned>(wordsPerRow)) continue;
    uint64_t* pair = row + 2 * w;
    any |= pair[0] & span;
    crossed += std::popcount(pair[1] & span);
    pair[0] &= ~span;
    pair[1] &= ~span;
  }
  newlyErased += crossed;
  return any != 0;
}

}  // namespace

ScratchMask::ScratchMask(int width, int height, std::span<const uint8_t> alpha) {
  if (width <= 0 || height <= 0 || alpha.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  this->width = width;
  this->height = height;
  wordsPerRow = (width + 63) / 64;
  fresh.assign(2 * static_cast<size_t>(wordsPerRow) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (alpha[static_cast<size_t>(y) * width + x] == 0) continue;
      size_t w = WordIndex(x, y);
      fresh[w] |= 1ull << (x & 63);
      fresh[w + 1] |= 1ull << (x & 63);
      ++cardPixels;
    }
  }
  bits = fresh;
  coverage.assign(alpha.size(), Covered);
}

void ScratchMask::BrushOrigin(Vec2 centre, const ScratchBrush& brush, int& x, int& y) {
  x = FloorToPixel(centre.X - static_cast<float>(brush.Width()) * 0.5f + 0.5f);
  y = FloorToPixel(centre.Y - static_cast<float>(brush.Height()) * 0.5f + 0.5f);
}

bool ScratchMask::EraseSoft(int y, int x, int end, const uint8_t* brush, long long& newlyErased) {
  uint8_t* bytes = coverage.data() + static_cast<size_t>(y) * width;
  bool any = false;
  for (int px = x; px < end; ++px, ++brush) {
    uint64_t* pair = bits.data() + WordIndex(px, y);
    uint64_t bit = 1ull << (px & 63);
    if (!(pair[0] & bit) || *brush == 0) continue;
    unsigned before = bytes[px];
    unsigned after = MultiplyBytes(before, 255u - *brush);
    if (after == before) continue;
    any = true;
    bytes[px] = static_cast<uint8_t>(after);
    if (after == 0) pair[0] &= ~bit;
    if (before >= ErasedBelow && after < ErasedBelow) {
      pair[1] &= ~bit;
      ++newlyErased;
    }
  }
  if (any) softWritten = softWritten.Union({x, y, end - x, 1});
  return any;
}

SCRATCH_COUNTS_BITS_FAST void ScratchMask::Stamp(Vec2 centre, const ScratchBrush& brush) {
  if (brush.Empty() || coverage.empty()) return;
  int originX, originY;
  BrushOrigin(centre, brush, originX, originY);
  // Brush rows and columns that land on the mask (far-off origins give none).
  int firstRow = std::max(0, -originY), endRow = std::min(brush.Height(), height - originY);
  if (originX >= width || originX + brush.Width() <= 0) return;

  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  long long newlyErased = 0;
  for (int by = firstRow; by < endRow; ++by) {
    const ScratchBrush::RowInfo& info = brush.Info(by);
    int y = originY + by;
    bool rowChanged = false;
    if (info.HasSolid) {
      uint64_t* row = bits.data() + 2 * static_cast<size_t>(y) * wordsPerRow;
      rowChanged = EraseSolidRow(row, wordsPerRow, originX, brush.SolidBits(by), brush.SolidWordsPerRow(), newlyErased);
    }
    int softBegin = std::max(info.SoftBegin, -originX), softEnd = std::min(info.SoftEnd, width - originX);
    if (softBegin < softEnd)
      rowChanged |= EraseSoft(y, originX + softBegin, originX + softEnd, brush.Row(by) + softBegin, newlyErased);
    if (!rowChanged) continue;
    minX = std::min(minX, std::max(0, originX + info.Begin));
    maxX = std::max(maxX, std::min(width, originX + info.End));
    minY = std::min(minY, y);
    maxY = std::max(maxY, y + 1);
  }
  erased += newlyErased;
  if (minX < maxX) changed = changed.Union({minX, minY, maxX - minX, maxY - minY});
}

void ScratchMask::StampSegment(Vec2 from, Vec2 to, const ScratchBrush& brush, float spacing) {
  if (brush.Empty() || coverage.empty()) return;
  double fromX = from.X, fromY = from.Y, dx = double{to.X} - from.X, dy = double{to.Y} - from.Y;
  double length = std::sqrt(dx * dx + dy * dy);
  if (!std::isfinite(length) || length == 0) return;
  // A segment longer than this is no drag (a broken position); ignoring it
  // also keeps the step numbers exact in doubles.
  constexpr double LongestSegment = 1e12;
  if (length > LongestSegment) return;
  double step = spacing >= 1 ? spacing : 1.0;  // NaN also becomes 1
  double steps = std::ceil(length / step);

  // Clip the segment to the centres whose stamp can reach the mask: the mask
  // grown by half the brush and a pixel of rounding (Liang-Barsky).
  double growX = brush.Width() * 0.5 + 1, growY = brush.Height() * 0.5 + 1;
  double t0 = 0, t1 = 1;
  auto clip = [&](double delta, double start, double low, double high) {
    if (delta == 0) return start >= low && start <= high;
    double a = (low - start) / delta, b = (high - start) / delta;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
  };
  if (!clip(dx, fromX, -growX, width + growX) || !clip(dy, fromY, -growY, height + growY)) return;

  double first = std::max(1.0, std::ceil(t0 * steps)), last = std::floor(t1 * steps);
  for (double i = first; i <= last; ++i) {
    double t = i / steps;
    Stamp({static_cast<float>(fromX + dx * t), static_cast<float>(fromY + dy * t)}, brush);
  }
}

void ScratchMask::Clear() {
  bits = fresh;
  for (int y = softWritten.Y; y < softWritten.Top(); ++y) {
    uint8_t* row = coverage.data() + static_cast<size_t>(y) * width;
    std::fill(row + softWritten.X, row + softWritten.Right(), Covered);
  }
  softWritten = {};
  erased = 0;
  changed = changed.Union(Bounds());
}

float ScratchMask::ErasedFraction() const {
  if (cardPixels == 0) return 0;
  return static_cast<float>(static_cast<double>(erased) / static_cast<double>(cardPixels));
}

}  // namespace engine
