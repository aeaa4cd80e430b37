#include "engine/scratch/ScratchMask.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// a * b / 255, rounded as 8-bit compositing rounds it.
inline uint8_t MultiplyBytes(unsigned a, unsigned b) {
  unsigned t = a * b + 0x80;
  return static_cast<uint8_t>(((t >> 8) + t) >> 8);
}

// Whole pixel of a coordinate, kept inside int range for any input.
int FloorToPixel(float v) {
  constexpr float Limit = 1e9f;
  if (!(v > -Limit)) return static_cast<int>(-Limit);  // also catches NaN
  if (v > Limit) return static_cast<int>(Limit);
  return static_cast<int>(std::floor(v));
}

// A full-strength span clears the coverage. Only coverage at or above 128 has
// its top bit set, so the pixels that become erased are counted eight at a
// time by the top bits of each word. Returns whether any byte changed.
static_assert(ScratchMask::ErasedBelow == 128, "the top-bit count below relies on the erased line at 128");
bool EraseSolid(uint8_t* coverage, int count, long long& newlyErased) {
  constexpr uint64_t TopBits = 0x8080808080808080ull;
  uint64_t any = 0;
  int covered = 0;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, coverage + i, sizeof word);
    any |= word;
    covered += std::popcount(word & TopBits);
  }
  for (; i < count; ++i) {
    any |= coverage[i];
    covered += coverage[i] >> 7;
  }
  if (any == 0) return false;
  std::memset(coverage, 0, static_cast<size_t>(count));
  newlyErased += covered;
  return true;
}

// A soft span lowers the coverage by the brush alpha, pixel by pixel.
bool EraseSoft(uint8_t* coverage, const uint8_t* brush, int count, long long& newlyErased) {
  unsigned any = 0;
  int crossed = 0;
  for (int i = 0; i < count; ++i) {
    unsigned before = coverage[i];
    unsigned after = MultiplyBytes(before, 255u - brush[i]);
    crossed += static_cast<int>((before >= ScratchMask::ErasedBelow) & (after < ScratchMask::ErasedBelow));
    any |= before ^ after;
    coverage[i] = static_cast<uint8_t>(after);
  }
  newlyErased += crossed;
  return any != 0;
}

}  // namespace

ScratchMask::ScratchMask(int width, int height, std::span<const uint8_t> alpha) {
  if (width <= 0 || height <= 0 || alpha.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  this->width = width;
  this->height = height;
  initial.resize(alpha.size());
  for (size_t i = 0; i < alpha.size(); ++i) {
    initial[i] = alpha[i] != 0 ? Covered : 0;
    cardPixels += alpha[i] != 0;
  }
  coverage = initial;
}

void ScratchMask::BrushOrigin(Vec2 centre, const ScratchBrush& brush, int& x, int& y) {
  x = FloorToPixel(centre.X - static_cast<float>(brush.Width()) * 0.5f + 0.5f);
  y = FloorToPixel(centre.Y - static_cast<float>(brush.Height()) * 0.5f + 0.5f);
}

void ScratchMask::Stamp(Vec2 centre, const ScratchBrush& brush) {
  if (brush.Empty() || coverage.empty()) return;
  int originX, originY;
  BrushOrigin(centre, brush, originX, originY);
  // Brush rows and columns that land on the mask (far-off origins give none).
  int firstRow = std::max(0, -originY), endRow = std::min(brush.Height(), height - originY);
  if (originX >= width || originX + brush.Width() <= 0) return;

  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  long long newlyErased = 0;
  for (int by = firstRow; by < endRow; ++by) {
    const ScratchBrush::RowSpan& span = brush.Span(by);
    int begin = std::max(span.Begin, -originX), end = std::min(span.End, width - originX);
    if (begin >= end) continue;
    int x = originX + begin, y = originY + by, count = end - begin;
    uint8_t* row = coverage.data() + static_cast<size_t>(y) * width + x;
    bool rowChanged = span.Solid ? EraseSolid(row, count, newlyErased)
                                 : EraseSoft(row, brush.Row(by) + begin, count, newlyErased);
    if (!rowChanged) continue;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + count);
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
  coverage = initial;
  erased = 0;
  changed = changed.Union(Bounds());
}

float ScratchMask::ErasedFraction() const {
  if (cardPixels == 0) return 0;
  return static_cast<float>(static_cast<double>(erased) / static_cast<double>(cardPixels));
}

}  // namespace engine
