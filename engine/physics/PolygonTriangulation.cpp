#include "engine/physics/PolygonTriangulation.h"

#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X); }

// Inside the counter-clockwise triangle abc or on its edges: a corner lying on
// the cut of an ear would leave the ear poking out of the outline.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesItself(const std::vector<Vec2>& outline) {
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) return true;
    }
  return false;
}

// Drops repeated corners and corners on a straight line, which no ear can take.
std::vector<Vec2> WithoutStraightCorners(const std::vector<Vec2>& outline) {
  std::vector<Vec2> kept = outline;
  bool changed = true;
  while (changed && kept.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < kept.size(); ++i) {
      size_t n = kept.size();
      if (Cross(kept[(i + n - 1) % n], kept[i], kept[(i + 1) % n]) == 0) {
        kept.erase(kept.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return kept;
}

}  // namespace

float SignedDoubleArea(const std::vector<Vec2>& outline) {
  float sum = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    Vec2 a = outline[i];
    Vec2 b = outline[(i + 1) % outline.size()];
    sum += a.X * b.Y - b.X * a.Y;
  }
  return sum;
}

bool IsConvex(const std::vector<Vec2>& outline) {
  size_t n = outline.size();
  if (n < 3) return false;
  bool positive = false, negative = false;
  for (size_t i = 0; i < n; ++i) {
    float turn = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    positive = positive || turn > 0;
    negative = negative || turn < 0;
  }
  return !(positive && negative);
}

std::vector<Triangle2> Triangulate(const std::vector<Vec2>& authored) {
  std::vector<Triangle2> triangles;
  if (CrossesItself(authored)) return triangles;
  std::vector<Vec2> outline = WithoutStraightCorners(authored);
  float area = SignedDoubleArea(outline);
  if (outline.size() < 3 || std::fabs(area) <= 0) return triangles;

  // Work counter-clockwise on indices into the outline.
  std::vector<size_t> ring(outline.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = area > 0 ? i : ring.size() - 1 - i;

  size_t guard = 0;  // a full lap without an ear means the outline crosses itself
  size_t i = 0;
  while (ring.size() > 3) {
    size_t n = ring.size();
    Vec2 a = outline[ring[(i + n - 1) % n]];
    Vec2 b = outline[ring[i % n]];
    Vec2 c = outline[ring[(i + 1) % n]];
    bool ear = Cross(a, b, c) > 0;
    for (size_t k = 0; ear && k < n; ++k) {
      Vec2 p = outline[ring[k]];
      if (p == a || p == b || p == c) continue;
      ear = !InsideTriangle(p, a, b, c);
    }
    if (ear) {
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i % n));
      guard = 0;
    } else {
      i = (i + 1) % n;
      if (++guard > n) return {};
    }
  }
  Triangle2 last = {outline[ring[0]], outline[ring[1]], outline[ring[2]]};
  if (Cross(last[0], last[1], last[2]) <= 0) return {};
  triangles.push_back(last);
  return triangles;
}

}  // namespace engine
