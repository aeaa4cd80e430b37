/*
 * Draws shared scenery straight onto a canvas or through a pen, keeping no state between calls.
 * Pieces are built back to front, so the order of the calls inside a function decides what covers
 * what. The small pieces take a centre and a size that multiplies every offset and radius, while
 * the sky, ground and room span the stage. Soft bodies such as the cloud and bush join overlapping
 * circles in one path, so that they get a single outline.
 */
#include "tools/artgen/Scenery.h"

#include <cmath>

#include "tools/artgen/ArtSet.h"

namespace artgen {

void DrawSky(Canvas& canvas, Rgba top, Rgba bottom) {
  canvas.Fill(RoundRect(0, 0, StageWidth, StageHeight, 0), Paint::Linear({0, 0}, top, {0, StageHeight}, bottom));
}

// The curve's ends lie 30 below the horizon and its control point 50 above, so the middle rises to
// 10 above it. The 40 px overhang on the sides and bottom keeps the outline off the stage.
void DrawGround(const Pen& pen, double horizon, Rgba color) {
  std::vector<Point> edge =
      QuadCurve({-40, horizon + 30}, {StageWidth / 2.0, horizon - 50}, {StageWidth + 40, horizon + 30});
  edge.push_back({StageWidth + 40, StageHeight + 40});
  edge.push_back({-40, StageHeight + 40});
  pen.Shape(Polygon(edge), Paint::Linear({0, horizon}, color, {0, StageHeight}, Mix(color, palette::Outline, 0.25f)));
}

void DrawRoom(const Pen& pen, double floorY, Rgba wall, Rgba floor) {
  pen.Flat(RoundRect(0, 0, StageWidth, floorY, 0),
           Paint::Linear({0, 0}, Mix(wall, palette::White, 0.2f), {0, floorY}, wall));
  for (int x = 90; x < StageWidth; x += 180) pen.Flat(RoundRect(x, 0, 60, floorY, 0), palette::White.WithAlpha(0.12f));
  pen.Flat(RoundRect(0, floorY, StageWidth, StageHeight - floorY, 0),
           Paint::Linear({0, floorY}, floor, {0, StageHeight}, Mix(floor, palette::Outline, 0.3f)));
  // The gaps widen towards the viewer by 28 each time: the boards lie 40, 94, 176 and 286 below
  // floorY, and so on.
  for (int i = 0; i < 7; ++i) {  // floor boards
    double y = floorY + 40 + i * i * 14.0 + i * 40;
    pen.Line({{-10, y}, {StageWidth + 10.0, y}}, 5, palette::Outline.WithAlpha(0.25f));
  }
  // Drawn last, from 40 above floorY to 10 below, so that it hides the seam between wall and
  // floor.
  pen.Shape(RoundRect(-20, floorY - 40, StageWidth + 40, 50, 0), Mix(wall, palette::White, 0.55f));
}

void DrawWindow(const Pen& pen, double x, double y, double width, double height, Rgba sky) {
  pen.Shape(RoundRect(x - 24, y - 24, width + 48, height + 48, 20), palette::Cream);
  pen.Shape(RoundRect(x, y, width, height, 8),
            Paint::Linear({x, y}, sky, {x, y + height}, Mix(sky, palette::White, 0.5f)));
  // The glint goes on before the bars, so it lies on the glass and not across them.
  pen.Atop(Polygon({{x + width * 0.15, y + height},
                    {x + width * 0.55, y},
                    {x + width * 0.75, y},
                    {x + width * 0.35, y + height}}),
           palette::Highlight);
  pen.Line({{x + width / 2, y}, {x + width / 2, y + height}}, 18);
  pen.Line({{x, y + height / 2}, {x + width, y + height / 2}}, 18);
  pen.Shape(RoundRect(x - 50, y + height + 10, width + 100, 34, 12), palette::Cream);
}

void DrawCloud(const Pen& pen, Point c, double s, Rgba color) {
  Path cloud;
  cloud.Add(Ellipse({c.X, c.Y + 20 * s}, 190 * s, 70 * s));
  cloud.Add(Circle({c.X - 95 * s, c.Y}, 80 * s));
  cloud.Add(Circle({c.X + 10 * s, c.Y - 50 * s}, 110 * s));
  cloud.Add(Circle({c.X + 115 * s, c.Y - 5 * s}, 75 * s));
  pen.Shape(cloud, color);
  pen.Atop(Ellipse({c.X, c.Y + 70 * s}, 200 * s, 40 * s), palette::Shade);
  pen.Atop(Circle({c.X - 20 * s, c.Y - 90 * s}, 40 * s), palette::Highlight);
}

void DrawSun(const Pen& pen, Point c, double r) {
  // Twelve rays 30 degrees apart close the circle. For r = 80 they run from 96 to 124 from the
  // centre, clear of the disc.
  for (int i = 0; i < 12; ++i) {
    double a = i * 30 * 3.14159265358979 / 180;
    Point dir{std::cos(a), std::sin(a)};
    Point p0 = c + dir * (r * 1.2), p1 = c + dir * (r * 1.55);
    pen.Tube({p0, p1}, r * 0.14, palette::Orange);
  }
  pen.Shape(Circle(c, r), Paint::Linear({c.X, c.Y - r}, palette::Lemon, {c.X, c.Y + r}, palette::Yellow));
  pen.Atop(Circle({c.X + r * 0.3, c.Y + r * 0.3}, r * 0.8), palette::Orange.WithAlpha(0.35f));
  pen.Flat(Ellipse({c.X - r * 0.35, c.Y - r * 0.4}, r * 0.22, r * 0.12, -30), palette::Highlight);
}

void DrawHeart(const Pen& pen, Point c, double s, Rgba color) {
  std::vector<Point> outline =
      CubicCurve({c.X, c.Y + 40 * s}, {c.X - 70 * s, c.Y - 10 * s}, {c.X - 50 * s, c.Y - 60 * s}, {c.X, c.Y - 30 * s});
  std::vector<Point> right =
      CubicCurve({c.X, c.Y - 30 * s}, {c.X + 50 * s, c.Y - 60 * s}, {c.X + 70 * s, c.Y - 10 * s}, {c.X, c.Y + 40 * s});
  // The right half starts at the notch where the left half ended and ends at the tip where it
  // began. Both shared points are dropped, so the polygon has no doubled corners.
  outline.insert(outline.end(), right.begin() + 1, right.end() - 1);
  pen.Shape(Polygon(outline), color);
  pen.Flat(Ellipse({c.X - 22 * s, c.Y - 22 * s}, 10 * s, 6 * s, -40), palette::Highlight);
}

void DrawDrop(const Pen& pen, Point c, double s, Rgba color) {
  // The arc goes from the right through the bottom to the left, and the single point above closes
  // it into the drop's tip.
  std::vector<Point> drop = Arc({c.X, c.Y + 10 * s}, 20 * s, -20, 200);
  drop.push_back({c.X, c.Y - 34 * s});
  pen.Shape(Polygon(drop), color);
  pen.Flat(Ellipse({c.X - 7 * s, c.Y + 6 * s}, 4 * s, 7 * s), palette::Highlight);
}

void DrawSparkle(const Pen& pen, Point c, double s, Rgba color) { pen.Shape(Star(c, 40 * s, 12 * s, 4), color); }

void DrawBush(const Pen& pen, Point c, double s) {
  // At s = 1 the joined shapes reach from 150 left of c to 160 right of it.
  Path bush;
  bush.Add(Ellipse({c.X, c.Y}, 150 * s, 70 * s));
  bush.Add(Circle({c.X - 80 * s, c.Y - 30 * s}, 70 * s));
  bush.Add(Circle({c.X + 20 * s, c.Y - 60 * s}, 85 * s));
  bush.Add(Circle({c.X + 100 * s, c.Y - 20 * s}, 60 * s));
  pen.Shape(bush, palette::Green);
  pen.Atop(Circle({c.X - 20 * s, c.Y - 90 * s}, 40 * s), palette::Lime.WithAlpha(0.6f));
}

}  // namespace artgen
