#pragma once
// Splitting an authored outline into pieces Box2D can simulate: Box2D only
// takes convex polygons of up to eight corners, while an outline may be
// concave or longer.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Triangle2 = std::array<Vec2, 3>;

// Twice the signed area of the outline: positive when it runs counter-clockwise.
float SignedDoubleArea(const std::vector<Vec2>& outline);
// True when every corner turns the same way (straight corners allowed).
bool IsConvex(const std::vector<Vec2>& outline);
// Ear clipping of a simple outline, either winding. Empty when the outline
// crosses itself or encloses no area.
std::vector<Triangle2> Triangulate(const std::vector<Vec2>& outline);

}  // namespace engine
