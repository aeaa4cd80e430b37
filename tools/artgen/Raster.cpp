/*
 * Turns a path into rows of pixel coverage by sweeping its edges from top to bottom. EdgesOf
 * flattens the contours into a list sorted by upper end, Rasterize keeps the edges that meet the
 * current row, and AddSpan collects the spans between crossings in two row buffers. Those buffers
 * are reused, so each row must leave them zeroed for the next.
 */
#include "tools/artgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int SubRows = 16;

struct Edge {
  double X0, Y0, X1, Y1;  // Y0 < Y1
  int Winding;
  // Divides by the edge's height, which is never zero because EdgesOf drops horizontal edges.
  double XAt(double y) const { return X0 + (X1 - X0) * (y - Y0) / (Y1 - Y0); }
};

struct Crossing {
  double X;
  int Winding;
};

std::vector<Edge> EdgesOf(const Path& path) {
  std::vector<Edge> edges;
  for (const Contour& contour : path.Contours) {
    for (size_t i = 0; i < contour.size(); ++i) {
      // The modulo joins the last point back to the first, so a contour need not repeat its start.
      Point a = contour[i], b = contour[(i + 1) % contour.size()];
      if (a.Y == b.Y) continue;
      if (a.Y < b.Y) edges.push_back({a.X, a.Y, b.X, b.Y, 1});
      else edges.push_back({b.X, b.Y, a.X, a.Y, -1});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.Y0 < r.Y0; });
  return edges;
}

// Adds `weight` times the part of [from, to) that falls on each pixel.
// `partial` takes the fractional ends; `steps` is a difference array for the
// whole pixels between them.
void AddSpan(double from, double to, float weight, int width, std::vector<float>& partial, std::vector<float>& steps) {
  from = std::clamp(from, 0.0, static_cast<double>(width));
  to = std::clamp(to, 0.0, static_cast<double>(width));
  if (to <= from) return;
  int first = static_cast<int>(from), last = static_cast<int>(to);
  if (first == last) {
    partial[first] += static_cast<float>(to - from) * weight;
    return;
  }
  // With from 2.25 and to 5.5, partial[2] gains 0.75 and partial[5] gains 0.5 of the weight, while
  // steps turns on at 3 and off at 5, so pixels 3 and 4 count whole.
  partial[first] += static_cast<float>(first + 1 - from) * weight;
  steps[first + 1] += weight;
  steps[last] -= weight;
  if (last < width) partial[last] += static_cast<float>(to - last) * weight;
}

}  // namespace

void Rasterize(const Path& path, int width, int height,
               const std::function<void(int, int, std::span<const float>)>& row) {
  std::vector<Edge> edges = EdgesOf(path);
  if (edges.empty() || width <= 0 || height <= 0) return;
  Box box = Bounds(path);
  int x0 = std::clamp(static_cast<int>(std::floor(box.X0)), 0, width);
  int x1 = std::clamp(static_cast<int>(std::ceil(box.X1)) + 1, 0, width);
  int y0 = std::clamp(static_cast<int>(std::floor(box.Y0)), 0, height);
  int y1 = std::clamp(static_cast<int>(std::ceil(box.Y1)) + 1, 0, height);
  if (x0 >= x1 || y0 >= y1) return;

  // The spare last entry takes steps[last] when a span is cut off at the right edge and last
  // equals width.
  std::vector<float> partial(width + 1), steps(width + 1), coverage(x1 - x0);
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  size_t next = 0;
  const float weight = 1.0f / SubRows;
  for (int y = y0; y < y1; ++y) {
    // Edges enter the active list when they reach this row and leave once past it.
    while (next < edges.size() && edges[next].Y0 < y + 1) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->Y1 <= y; });
    if (active.empty()) continue;

    for (int s = 0; s < SubRows; ++s) {
      double sampleY = y + (s + 0.5) / SubRows;
      crossings.clear();
      for (const Edge* e : active)
        if (e->Y0 <= sampleY && sampleY < e->Y1) crossings.push_back({e->XAt(sampleY), e->Winding});
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.X < r.X; });
      int winding = 0;
      // Closed contours bring the winding back to zero at the last crossing, so no span starts
      // there.
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].Winding;
        if (winding == 0) continue;
        AddSpan(crossings[i].X, crossings[i + 1].X, weight, width, partial, steps);
      }
    }
    float running = 0;
    for (int x = x0; x < x1; ++x) {
      running += steps[x];
      coverage[x - x0] = std::clamp(running + partial[x], 0.0f, 1.0f);
      partial[x] = steps[x] = 0;
    }
    partial[x1] = steps[x1] = 0;  // a span may end exactly on the right edge
    // The span points into a buffer that the next row overwrites, so the callback must use or copy
    // it before returning.
    row(y, x0, coverage);
  }
}

}  // namespace artgen
