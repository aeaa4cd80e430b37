#pragma once
// Tile floor layouts, centred on the origin in the x-z plane: a grid of
// squares, or hexagons in offset rows.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

enum class TileType { Square = 0, Hexagon = 1 };

class TileGenerator : public engine::Component {
  RUBOUT_COMPONENT(TileGenerator)

 public:
  TileType Type = TileType::Square;

  void Fields(engine::FieldVisitor& v) override;

  // d tiles across (x) and deep (y), columns first. A single tile along an axis
  // sits at 0 on it; no tiles (or a negative count) give an empty list.
  static std::vector<engine::Vec3> GenerateSquareTilePos(engine::Vec2 tileFloorDimension, float tileSize,
                                                         float tileGap);
  static std::vector<engine::Vec3> GenerateHexTilePos(engine::Vec2 tileFloorDimension, float tileInnerRadius,
                                                      float tileOuterRadius, float tileGap);
};

}  // namespace game
