// The bonus round's pictures (scratch-off covers over a prize, the scraper
// the player drags), the painter's brush cursor, the menus' scrolling
// pattern, and the two painting levels, whose skins the player stamps back.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

constexpr double Ink = 9;
constexpr int CoverSize = 720;

bool Save(const Canvas& canvas, const std::string& root, const std::string& name, std::string& error) {
  return WritePng(canvas, root + "/" + name, error);
}

enum class CoverPattern { Stars, Dots, Hearts, Clouds, Leaves, Waves };

// One motif of a cover's pattern, about `p`, 104 px apart from its neighbours.
void DrawMotif(const Pen& pen, CoverPattern kind, Point p, int row, int col, Rgba color) {
  switch (kind) {
    case CoverPattern::Stars: pen.Flat(Star(p, 26, 11, 5, row * 12.0), color); break;
    case CoverPattern::Dots: pen.Flat(Circle(p, 18), color); break;
    case CoverPattern::Hearts: DrawHeart(pen.Width(0), p, 0.45, color); break;
    case CoverPattern::Clouds:  // puffs on every other cell, staggered row to row
      if ((row + col) % 2 == 0) {
        pen.Flat(Ellipse({p.X, p.Y + 6}, 40, 16), color);
        pen.Flat(Circle({p.X - 16, p.Y}, 17), color);
        pen.Flat(Circle({p.X + 10, p.Y - 8}, 22), color);
      }
      break;
    case CoverPattern::Leaves: {
      const double turn = (row + col) % 2 ? 35 : -35;
      pen.Flat(Ellipse(p, 30, 14, turn), color);
      pen.Width(0).Line(
          {Affine::Rotate(turn, p).Apply({p.X - 26, p.Y}), Affine::Rotate(turn, p).Apply({p.X + 26, p.Y})}, 4,
          palette::White.WithAlpha(0.45f));
      break;
    }
    case CoverPattern::Waves:  // one crest a cell, joined into rows of waves
      pen.Width(0).Line(QuadCurve({p.X - 52, p.Y}, {p.X - 26, p.Y - 26}, {p.X, p.Y}), 10, color);
      pen.Width(0).Line(QuadCurve({p.X, p.Y}, {p.X + 26, p.Y + 26}, {p.X + 52, p.Y}), 10, color);
      break;
  }
}

// A scratch-off cover: a foil card with a pattern of its own and a big question mark.
Canvas Cover(Rgba foil, Rgba pattern, CoverPattern kind) {
  Canvas c(CoverSize, CoverSize);
  Pen pen(c, Ink);
  const double m = 24;
  pen.Shape(RoundRect(m, m, CoverSize - 2 * m, CoverSize - 2 * m, 60),
            Paint::Linear({0, 0}, Mix(foil, palette::White, 0.35f), {CoverSize, CoverSize}, foil));
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 6; ++col) {
      DrawMotif(pen, kind, {100.0 + col * 104, 100.0 + row * 104}, row, col, pattern);
    }
  Pen mark = pen.Width(12);
  mark.Tube(Spline({{270, 290}, {300, 210}, {420, 200}, {450, 290}, {360, 360}, {360, 430}}), 56, palette::White);
  mark.Shape(Circle({360, 530}, 36), palette::White);
  pen.Atop(RoundRect(m + 30, m + 24, CoverSize - 2 * m - 60, 90, 40), palette::Highlight);
  return c;
}

// What the cover hides: a heap of coins on a sunburst.
Canvas Prize() {
  Canvas c(CoverSize, CoverSize);
  Pen pen(c, Ink);
  pen.Shape(RoundRect(24, 24, CoverSize - 48, CoverSize - 48, 60), palette::Cream);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 30 * 3.14159265 / 180;
    pen.Flat(Polygon({{360, 380},
                      {360 + 420 * std::cos(a), 380 + 420 * std::sin(a)},
                      {360 + 420 * std::cos(a + 0.26), 380 + 420 * std::sin(a + 0.26)}}),
             palette::Lemon.WithAlpha(0.7f), Blend::Atop);
  }
  const Point coins[] = {{250, 470}, {470, 470}, {360, 480}, {300, 390}, {420, 390}, {360, 300}};
  for (Point p : coins) {
    pen.Shape(Circle(p, 78), palette::Gold);
    pen.Width(6).Shape(Circle(p, 50), Mix(palette::Gold, palette::Orange, 0.4f));
    pen.Atop(Circle({p.X - 22, p.Y - 26}, 18), palette::Highlight);
  }
  return c;
}

// The scraper the player drags: a big gold coin with a grip.
Canvas Scraper() {
  Canvas c(180, 220);
  Pen pen(c, 8);
  pen.Shape(RoundRect(66, 10, 48, 110, 20), palette::Red);
  pen.Shape(Circle({90, 140}, 66), palette::Gold);
  pen.Width(6).Shape(Circle({90, 140}, 42), Mix(palette::Gold, palette::Orange, 0.4f));
  pen.Atop(Circle({70, 118}, 16), palette::Highlight);
  c.DropShadow(0, 6, 8, palette::Shadow);
  return c;
}

// The painter's cursor: a paint brush, its tip at the bottom middle.
Canvas PaintBrush() {
  Canvas c(120, 260);
  Pen pen(c, 7);
  pen.Shape(RoundRect(44, 10, 32, 150, 14), palette::Brown);
  pen.Shape(RoundRect(38, 150, 44, 40, 6), palette::LightGrey);
  pen.Shape(Blob({{40, 190}, {80, 190}, {76, 230}, {60, 252}, {44, 230}}), palette::Purple);
  return c;
}

// Two copies side by side of a soft seamless tile of dots and swirls, so a
// scroll by whole tiles never shows a seam.
Canvas MenuPattern() {
  constexpr int Tile = 540, Height = 960;
  Canvas c(Tile * 2, Height);
  c.Fill(RoundRect(0, 0, Tile * 2, Height, 0), Paint::Linear({0, 0}, Hex(0xFFE3B3), {0, Height}, Hex(0xFFC9A8)));
  for (int copy = 0; copy < 2; ++copy)
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 4; ++col) {
        const Point p{copy * Tile + 67.5 + col * 135.0 + (row % 2) * 67.5, 60.0 + row * 120};
        if (p.X > copy * Tile + Tile - 30 && row % 2) continue;  // keeps the tile's edge clear, so it wraps cleanly
        c.Fill(Circle(p, 20), palette::White.WithAlpha(0.35f));
        c.Fill(Star({p.X, p.Y + 60}, 12, 5, 4), palette::Pink.WithAlpha(0.3f));
      }
  return c;
}

// ---- Painting levels ----

// The guide where a skin goes: its shape in a soft grey, so the player knows where to paint.
void Guide(ArtSet& set, const std::string& name, const std::function<void(const Pen&)>& shape) {
  set.Add(name + "_guide", Role::Prop, [shape](Canvas& c) {
    Pen pen(c, 6);
    shape(pen);
    c.Fill(RoundRect(0, 0, StageWidth, StageHeight, 0), Hex(0xFFFFFF, 0.55f), Blend::Atop);
  });
}

void RainbowShape(const Pen& pen) {
  const Rgba bands[] = {palette::Red, palette::Orange, palette::Yellow, palette::Green, palette::Blue, palette::Purple};
  for (int i = 0; i < 6; ++i) pen.Shape(Ring({540, 900}, 400 - i * 36, 364 - i * 36, 180, 360), bands[i]);
}

void StormShape(const Pen& pen) {
  DrawCloud(pen, {760, 360}, 0.85, palette::DarkGrey);
  pen.Shape(Polygon({{760, 430}, {720, 540}, {760, 540}, {730, 640}, {820, 510}, {780, 510}, {810, 430}}),
            palette::Yellow);
}

ArtSet PaintRainbow() {
  ArtSet set("levels/paint_rainbow");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, palette::Sky, Hex(0xDDF3FF));
    Pen pen(c, Ink);
    DrawGround(pen, 1300, palette::Lime);
    for (int i = 0; i < 5; ++i) {
      const double x = 120 + i * 200.0, h = 180 + (i % 2) * 60;
      pen.Shape(RoundRect(x, 1300 - h, 150, h + 10, 10), i % 2 ? palette::Coral : palette::Cream);
      pen.Shape(Polygon({{x - 10, 1300 - h}, {x + 75, 1300 - h - 90}, {x + 160, 1300 - h}}), palette::Red);
      pen.Shape(RoundRect(x + 50, 1300 - h + 50, 50, 50, 6), palette::Sky);
    }
    DrawCloud(pen, {240, 380}, 0.5, palette::White);
  });
  Guide(set, "rainbow", RainbowShape);
  Guide(set, "storm", StormShape);
  set.Add("rainbow", Role::Right, [](Canvas& c) { RainbowShape(Pen(c, Ink)); });
  set.Add("storm", Role::Lose, [](Canvas& c) { StormShape(Pen(c, Ink)); });
  set.Add("sparkles", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (Point p : {Point{200, 700}, Point{880, 720}, Point{540, 420}, Point{330, 560}, Point{760, 560}})
      DrawSparkle(pen, p, 1.1, palette::Lemon);
  });
  return set;
}

void FlowerShape(const Pen& pen) {
  pen.Tube({{540, 1420}, {540, 1000}}, 26, palette::Green);
  pen.Shape(Ellipse({600, 1200}, 70, 30, -30), palette::Green);
  for (int i = 0; i < 6; ++i) {
    const double a = i * 60 * 3.14159265 / 180;
    pen.Shape(Ellipse({540 + 95 * std::cos(a), 900 + 95 * std::sin(a)}, 72, 50, i * 60.0), palette::Pink);
  }
  pen.Shape(Circle({540, 900}, 64), palette::Yellow);
}

void WaspShape(const Pen& pen) {
  pen.Shape(Ellipse({830, 520}, 60, 34, 10), palette::White.WithAlpha(0.85f));
  pen.Shape(Ellipse({800, 600}, 90, 56, 10), palette::Yellow);
  for (double x : {770.0, 820.0}) pen.Flat(RoundRect(x, 550, 18, 100, 6), palette::Outline, Blend::Atop);
  pen.Shape(Circle({710, 590}, 40), palette::Outline);
}

ArtSet PaintGarden() {
  ArtSet set("levels/paint_garden");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xA8E6FF), Hex(0xFFF1D6));
    Pen pen(c, Ink);
    DrawGround(pen, 1380, palette::Green);
    DrawSun(pen, {180, 260}, 90);
    pen.Shape(RoundRect(380, 1400, 320, 220, 30), palette::Coral);  // the pot
    pen.Shape(RoundRect(350, 1370, 380, 70, 24), Mix(palette::Coral, palette::Outline, 0.2f));
    DrawBush(pen, {140, 1360}, 0.9);
    DrawBush(pen, {950, 1380}, 0.8);
  });
  Guide(set, "flower", FlowerShape);
  Guide(set, "wasp", WaspShape);
  set.Add("flower", Role::Right, [](Canvas& c) { FlowerShape(Pen(c, Ink)); });
  set.Add("wasp", Role::Lose, [](Canvas& c) { WaspShape(Pen(c, Ink)); });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (Point p : {Point{380, 700}, Point{700, 680}, Point{540, 560}}) DrawHeart(pen, p, 0.9, palette::Red);
  });
  return set;
}

}  // namespace

std::vector<ArtSet> PaintingLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(PaintRainbow());
  sets.push_back(PaintGarden());
  return sets;
}

bool WriteMiniGameArt(const std::string& root, std::string& error) {
  return Save(Cover(palette::LightGrey, palette::Grey, CoverPattern::Stars), root, "bonus/cover_stars.png", error) &&
         Save(Cover(Hex(0xB9A7E8), palette::Purple, CoverPattern::Dots), root, "bonus/cover_dots.png", error) &&
         Save(Cover(Hex(0xF7B2C4), palette::Pink, CoverPattern::Hearts), root, "bonus/cover_hearts.png", error) &&
         Save(Cover(Hex(0x9FD8F5), palette::White.WithAlpha(0.8f), CoverPattern::Clouds), root,
              "bonus/cover_clouds.png", error) &&
         Save(Cover(Hex(0xB5DE8C), palette::DarkGreen.WithAlpha(0.6f), CoverPattern::Leaves), root,
              "bonus/cover_leaves.png", error) &&
         Save(Cover(Hex(0x7CC8E0), Hex(0x3A86FF, 0.55f), CoverPattern::Waves), root, "bonus/cover_waves.png", error) &&
         Save(Prize(), root, "bonus/prize.png", error) && Save(Scraper(), root, "bonus/scraper.png", error) &&
         Save(PaintBrush(), root, "ui/paint_brush.png", error) &&
         Save(MenuPattern(), root, "ui/menu_pattern.png", error);
}

}  // namespace artgen
