/*
 * Computes tile centres from the arguments alone, so the caller picks the layout by picking the
 * function. Both generators step through X in the outer loop and Z in the inner one. A fractional
 * count rounds up: 2.5 gives indexes 0, 1 and 2.
 */
#include "game/core/TileGenerator.h"

#include <cmath>

namespace game {

void TileGenerator::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("Type", Type);
}

namespace {

// Where tile `index` of `count` sits along an axis `width` wide; one tile sits
// in the middle (the spread formula would divide by zero).
float Spread(float width, float count, int index) {
  if (count - 1 == 0) return 0;
  // Width 10 and count 3 give -5, 0 and 5.
  return width / (count - 1) * static_cast<float>(index) - width / 2;
}

}  // namespace

std::vector<engine::Vec3> TileGenerator::GenerateSquareTilePos(engine::Vec2 d, float size, float gap) {
  std::vector<engine::Vec3> positions;
  const float wx = d.X * (size + gap) - size;
  const float wz = d.Y * (size + gap) - size;
  for (int i = 0; static_cast<float>(i) < d.X; ++i)
    for (int j = 0; static_cast<float>(j) < d.Y; ++j) positions.push_back({Spread(wx, d.X, i), 0, Spread(wz, d.Y, j)});
  return positions;
}

std::vector<engine::Vec3> TileGenerator::GenerateHexTilePos(engine::Vec2 d, float inner, float outer, float gap) {
  std::vector<engine::Vec3> positions;
  // The do loop below adds a column before it tests the count, so zero must leave here.
  if (d.X <= 0) return positions;
  const float ri = inner + gap, ro = outer + gap;
  const int h = static_cast<int>(d.X) / 2;
  const float a = (ri * (d.X + d.Y * 0.5f - static_cast<float>(h)) * 2 - inner) * 0.5f;
  const float b = (d.Y * ro * 1.5f - outer) * 0.5f;
  int i = 0;
  do {
    for (int j = 0; static_cast<float>(j) < d.Y; ++j) {
      // Odd rows shift by half a tile: j = 1 adds 0.5, while j = 2 adds 1 - 1 = 0.
      const float row = static_cast<float>(i) + static_cast<float>(j) * 0.5f - std::floor(static_cast<float>(j) / 2);
      positions.push_back({2 * ri * row - a, 0, ro * 1.5f * static_cast<float>(j) - b});
    }
    ++i;
  } while (static_cast<float>(i) < d.X);
  return positions;
}

}  // namespace game
