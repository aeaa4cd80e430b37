/*
 * Builds the alpha masks that scratch the card, together with the row data that lets a stamp skip
 * work. Round, FromAlpha, Mirrored and FullStrength each fill a byte array, bottom row first, and
 * pass it to the private constructor, which derives the spans and bits from it. A finished brush
 * is not altered, so the derived data cannot drift from the alpha.
 */
#include "engine/scratch/ScratchBrush.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// The word count rounds the width up to whole words and adds the zero word: 65 pixels need (65 +
// 63) / 64 = 2 words and get 3.
ScratchBrush::ScratchBrush(int width, int height, std::vector<uint8_t> alpha)
    : width(width),
      height(height),
      solidWordsPerRow((width + 63) / 64 + 1),
      alpha(std::move(alpha)),
      rows(static_cast<size_t>(height)),
      solid(static_cast<size_t>(solidWordsPerRow) * height, 0) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = Row(y);
    RowInfo& info = rows[y];
    // Both begins start past the last pixel so that the first hit lowers them through min.
    info.Begin = width;
    info.SoftBegin = width;
    uint64_t* bits = solid.data() + static_cast<size_t>(y) * solidWordsPerRow;
    for (int x = 0; x < width; ++x) {
      if (row[x] == 0) continue;
      info.Begin = std::min(info.Begin, x);
      info.End = x + 1;
      if (row[x] == 255) {
        bits[x >> 6] |= 1ull << (x & 63);
        info.HasSolid = true;
      } else {
        info.SoftBegin = std::min(info.SoftBegin, x);
        info.SoftEnd = x + 1;
      }
    }
    // A row without such pixels gets the empty span [0, 0) in place of [width, 0).
    if (info.End == 0) info.Begin = 0;
    if (info.SoftEnd == 0) info.SoftBegin = 0;
  }
}

ScratchBrush ScratchBrush::Round(float radius) {
  if (!(radius > 0)) return {};
  radius = std::min(radius, MaxSide * 0.5f);
  int side = std::max(1, static_cast<int>(std::ceil(2 * radius)));
  float centre = side * 0.5f;
  float radiusSquared = radius * radius;
  std::vector<uint8_t> disc(static_cast<size_t>(side) * side, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
      // Distances are taken from pixel centres. Radius 2 gives a side of 4: a corner pixel at
      // (1.5, 1.5) from the middle has 4.5 > 4 and stays out, while (0.5, 1.5) has 2.5 and is in.
      if (dx * dx + dy * dy <= radiusSquared) disc[static_cast<size_t>(y) * side + x] = 255;
    }
  }
  return {side, side, std::move(disc)};
}

ScratchBrush ScratchBrush::FromAlpha(int width, int height, std::span<const uint8_t> alpha, float scale) {
  if (width <= 0 || height <= 0 || alpha.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return {};
  if (!(scale > 0) || !std::isfinite(scale)) return {};
  auto scaled = [scale](int side) {
    // Each side is clamped on its own, so a thin brush keeps at least one pixel, but a very large
    // scale can change its proportions.
    float s = std::round(static_cast<float>(side) * scale);
    return static_cast<int>(std::clamp(s, 1.0f, static_cast<float>(MaxSide)));
  };
  int outWidth = scaled(width), outHeight = scaled(height);
  if (outWidth == width && outHeight == height) return {width, height, {alpha.begin(), alpha.end()}};

  auto source = [&](int x, int y) {
    // Sampling reaches one pixel beyond the mask at its borders; clamping repeats the edge pixel
    // there.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return static_cast<float>(alpha[static_cast<size_t>(y) * width + x]);
  };
  float stepX = static_cast<float>(width) / outWidth, stepY = static_cast<float>(height) / outHeight;
  std::vector<uint8_t> resized(static_cast<size_t>(outWidth) * outHeight);
  for (int y = 0; y < outHeight; ++y) {
    // The half pixels line up the centres of both grids. Going from 2 rows to 4 the step is 0.5,
    // so row 0 samples at -0.25, between row -1 and row 0, which both read as row 0.
    float sy = (y + 0.5f) * stepY - 0.5f;
    int y0 = static_cast<int>(std::floor(sy));
    float fy = sy - y0;
    for (int x = 0; x < outWidth; ++x) {
      float sx = (x + 0.5f) * stepX - 0.5f;
      int x0 = static_cast<int>(std::floor(sx));
      float fx = sx - x0;
      float bottom = std::lerp(source(x0, y0), source(x0 + 1, y0), fx);
      float top = std::lerp(source(x0, y0 + 1), source(x0 + 1, y0 + 1), fx);
      resized[static_cast<size_t>(y) * outWidth + x] = static_cast<uint8_t>(std::lround(std::lerp(bottom, top, fy)));
    }
  }
  return {outWidth, outHeight, std::move(resized)};
}

ScratchBrush ScratchBrush::Mirrored(bool alongX, bool alongY) const {
  std::vector<uint8_t> turned(alpha.size());
  for (int y = 0; y < height; ++y) {
    // Turning along y picks the rows from the other end, and turning along x reverses the bytes
    // within each row.
    const uint8_t* from = Row(alongY ? height - 1 - y : y);
    uint8_t* to = turned.data() + static_cast<size_t>(y) * width;
    if (alongX) std::reverse_copy(from, from + width, to);
    else std::copy(from, from + width, to);
  }
  return {width, height, std::move(turned)};
}

ScratchBrush ScratchBrush::FullStrength() const {
  std::vector<uint8_t> full(alpha.size());
  std::transform(alpha.begin(), alpha.end(), full.begin(),
                 [](uint8_t a) { return a != 0 ? uint8_t{255} : uint8_t{0}; });
  return {width, height, std::move(full)};
}

}  // namespace engine
