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
// the loader picks the one the processor runs. GCC only: clang before 16
// gives the dispatcher a name of its own, so callers in other files (the fuzz
// build's) would not link.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SCRATCH_COUNTS_BITS_FAST __attribute__((target_clones("popcnt", "default")))
#else
#define SCRATCH_COUNTS_BITS_FAST
#endif

// Clears the full-strength bits of one brush row laid on a card row with its
// first pixel at column 64 * firstWord + shift. `row` holds the card row's
// live and high words in pairs; brush word k lands on card words firstWord + k
// and firstWord + k + 1, and only brush words [first, end) lie on the card. Counts
// the high bits it clears into `crossed`; true when a live bit was cleared.
// Bits past the card's right edge are never set, so clearing them is harmless.
inline bool EraseSolidRow(uint64_t* row, int firstWord, unsigned shift, const uint64_t* brushBits, int first, int end,
                          int& crossed) {
  // The bits the word before `first` carries into it; 0 when shift is 0.
  uint64_t carry = first > 0 ? (brushBits[first - 1] >> 1) >> (63 - shift) : 0;
  uint64_t any = 0;
  for (int k = first; k < end; ++k) {
    uint64_t word = brushBits[k];
    uint64_t span = (word << shift) | carry;
    carry = (word >> 1) >> (63 - shift);
    uint64_t* pair = row + 2 * (firstWord + k);
    any |= pair[0] & span;
    crossed += std::popcount(pair[1] & span);
    pair[0] &= ~span;
    pair[1] &= ~span;
  }
  return any != 0;
}

}  // namespace

ScratchMask::ScratchMask(int width, int height, std::span<const uint8_t> alpha, Counting counting)
    : counting(counting) {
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
    if (before >= CountBelow() && after < CountBelow()) {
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
  if (originX >= width || originX + brush.Width() <= 0) return;
  // Brush rows that land on the mask, and the brush words that land on its
  // words (far-off origins give none).
  const int firstRow = std::max(0, -originY), endRow = std::min(brush.Height(), height - originY);
  const int firstWord = originX >> 6;  // rounds down for negative x too
  const unsigned shift = static_cast<unsigned>(originX) & 63u;
  const int words = brush.SolidWordsPerRow();
  const int firstOnCard = std::max(0, -firstWord), endOnCard = std::min(words, wordsPerRow - firstWord);
  const size_t rowWords = 2 * static_cast<size_t>(wordsPerRow);

  // The changed rows, and the brush columns their spans cover.
  int minY = INT_MAX, maxY = INT_MIN, minBegin = INT_MAX, maxEnd = INT_MIN;
  int crossed = 0;
  long long newlyErased = 0;
  uint64_t* row = bits.data() + static_cast<size_t>(originY + firstRow) * rowWords;
  for (int by = firstRow; by < endRow; ++by, row += rowWords) {
    const ScratchBrush::RowInfo& info = brush.Info(by);
    bool rowChanged =
        info.HasSolid && EraseSolidRow(row, firstWord, shift, brush.SolidBits(by), firstOnCard, endOnCard, crossed);
    if (info.SoftBegin < info.SoftEnd) {
      int softBegin = std::max(info.SoftBegin, -originX), softEnd = std::min(info.SoftEnd, width - originX);
      if (softBegin < softEnd)
        rowChanged |=
            EraseSoft(originY + by, originX + softBegin, originX + softEnd, brush.Row(by) + softBegin, newlyErased);
    }
    if (!rowChanged) continue;
    minY = std::min(minY, by);
    maxY = by;
    minBegin = std::min(minBegin, info.Begin);
    maxEnd = std::max(maxEnd, info.End);
  }
  erased += newlyErased + crossed;
  if (maxY < minY) return;
  const int minX = std::max(0, originX + minBegin), maxX = std::min(width, originX + maxEnd);
  changed = changed.Union({minX, originY + minY, maxX - minX, maxY - minY + 1});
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
