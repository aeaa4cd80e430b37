#pragma once
// Scan conversion: the fraction of each pixel a path covers, by the non-zero
// rule. Each pixel row is sampled on 16 sub-rows and every sub-row's spans are
// measured exactly across x, so edges come out smooth in every direction.
#include <functional>
#include <span>

#include "tools/artgen/Geometry.h"

namespace artgen {

// Calls `row(y, x0, coverage)` for every pixel row the path touches inside a
// width x height area, with coverage[i] in [0, 1] for pixel (x0 + i, y).
// Pixel (x, y) spans [x, x + 1) x [y, y + 1) in path space.
void Rasterize(const Path& path, int width, int height,
               const std::function<void(int y, int x0, std::span<const float> coverage)>& row);

}  // namespace artgen
