#pragma once
// Pieces of scenery the levels share: skies, ground, weather, and the
// little rewards of an ending.
#include "tools/artgen/Pen.h"

namespace artgen {

// A full-stage sky from `top` to `bottom` colour.
void DrawSky(Canvas& canvas, Rgba top, Rgba bottom);
// Ground from `horizon` (stage y) down, gently curved.
void DrawGround(const Pen& pen, double horizon, Rgba color);
// A room: wall with a skirting board, and a floor from `floorY` down.
void DrawRoom(const Pen& pen, double floorY, Rgba wall, Rgba floor);
void DrawWindow(const Pen& pen, double x, double y, double width, double height, Rgba sky);

void DrawCloud(const Pen& pen, Point centre, double size, Rgba color);
void DrawSun(const Pen& pen, Point centre, double radius);
void DrawHeart(const Pen& pen, Point centre, double size, Rgba color);
void DrawDrop(const Pen& pen, Point centre, double size, Rgba color);
void DrawSparkle(const Pen& pen, Point centre, double size, Rgba color);
void DrawBush(const Pen& pen, Point centre, double size);

}  // namespace artgen
