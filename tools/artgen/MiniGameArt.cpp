// The bonus round's pictures (scratch-off covers over a prize, the scraper
// the player drags), the painter's brush cursor, the menus' scrolling
// pattern, and the painting levels, whose skins the player stamps back.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Figures.h"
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

// A painting level's two skins over their guides: `right` to paint back, `other` to leave pale.
using SkinShape = std::function<void(const Pen&)>;
void AddSkins(ArtSet& set, const std::string& right, const SkinShape& rightShape, const std::string& other,
              const SkinShape& otherShape) {
  Guide(set, right, rightShape);
  Guide(set, other, otherShape);
  set.Add(right, Role::Right, [rightShape](Canvas& c) { rightShape(Pen(c, Ink)); });
  set.Add(other, Role::Lose, [otherShape](Canvas& c) { otherShape(Pen(c, Ink)); });
}

void RainbowShape(const Pen& pen) {
  const Rgba bands[] = {palette::Red, palette::Orange, palette::Yellow, palette::Green, palette::Blue, palette::Purple};
  for (int i = 0; i < 6; ++i) pen.Shape(Ring({540, 900}, 400 - i * 36, 364 - i * 36, 180, 360), bands[i]);
}

void StormShape(const Pen& pen) {
  DrawCloud(pen, {320, 360}, 0.85, palette::DarkGrey);  // on the left, clear of the skip button
  pen.Shape(Polygon({{320, 430}, {280, 540}, {320, 540}, {290, 640}, {380, 510}, {340, 510}, {370, 430}}),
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
  AddSkins(set, "rainbow", RainbowShape, "storm", StormShape);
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
  AddSkins(set, "flower", FlowerShape, "wasp", WaspShape);
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (Point p : {Point{380, 700}, Point{700, 680}, Point{540, 560}}) DrawHeart(pen, p, 0.9, palette::Red);
  });
  return set;
}

// The goldfish, facing right; its body's centre is at (470, 1130).
void GoldfishShape(const Pen& pen) {
  pen.Shape(Blob({{360, 1130}, {250, 1040}, {230, 1130}, {250, 1220}}), palette::Orange);  // the tail
  pen.Shape(Blob({{430, 1052}, {470, 990}, {540, 1010}, {520, 1060}}), palette::Orange);   // the top fin
  pen.Shape(Ellipse({470, 1130}, 150, 92), palette::Gold);
  pen.Atop(Ellipse({470, 1190}, 130, 40), palette::Orange.WithAlpha(0.6f));
  pen.Shape(Ellipse({450, 1160}, 40, 22, 30), palette::Orange);  // the side fin
  pen.Shape(Circle({560, 1106}, 22), palette::White);
  pen.Flat(Circle({566, 1106}, 11), palette::Outline);
  pen.Line(Arc({596, 1150}, 16, 100, 200), 6);
  pen.Atop(Ellipse({430, 1080}, 50, 14, -10), palette::Highlight);
}

// The cat's paw reaching down from the shelf over the bowl's rim.
void PawShape(const Pen& pen) {
  pen.Tube({{866, 600}, {860, 680}, {840, 770}}, 60, palette::Orange);
  for (double t : {0.3, 0.6}) {  // its stripes
    const Point at = Lerp(Point{866, 600}, Point{840, 770}, t);
    pen.Line({{at.X - 22, at.Y - 10}, {at.X + 22, at.Y + 10}}, 10, Mix(palette::Orange, palette::Outline, 0.35f));
  }
  pen.Shape(Ellipse({826, 790}, 52, 44, -30), palette::Orange);
  pen.Shape(Ellipse({814, 802}, 20, 15, -30), palette::Pink);
  for (double a : {150.0, 195.0, 240.0}) {
    const double r = a * 3.14159265 / 180;
    pen.Shape(Circle({826 + 46 * std::cos(r), 790 + 38 * std::sin(r)}, 11), palette::Pink);
  }
}

ArtSet PaintFishbowl() {
  ArtSet set("levels/paint_fishbowl");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen(c, Ink);
    DrawRoom(pen, 1560, Hex(0xB9E3D6), Hex(0xC98B5A));
    // the bowl: a glass ball of water with a wide mouth, pebbles and a weed at the bottom
    pen.Shape(Circle({540, 1120}, 340), Mix(palette::Sky, palette::White, 0.6f));
    pen.Flat(Polygon(Arc({540, 1120}, 330, -42, 222)), Mix(palette::Water, palette::White, 0.45f));  // the water
    pen.Line({{300, 900}, {780, 900}}, 8, palette::White);
    pen.Tube(Spline({{700, 1400}, {680, 1280}, {720, 1180}, {690, 1080}}), 20, palette::Green);
    for (int i = 0; i < 5; ++i)
      pen.Shape(Ellipse({410 + i * 66.0, 1396 - (i % 2) * 14.0}, 36, 24), i % 2 ? palette::Coral : palette::Sand);
    pen.Shape(Ellipse({540, 800}, 220, 40), Mix(palette::Sky, palette::White, 0.7f));  // the rim
    pen.Flat(Ellipse({540, 800}, 190, 22), Mix(palette::Sky, palette::White, 0.3f));
    pen.Atop(Ellipse({300, 1060}, 30, 130, 20), palette::Highlight);
  });
  // The window, the table and the shelf are parts of their own: a tablet sees the background's sides mirrored.
  set.Add("window", Role::Prop, [](Canvas& c) { DrawWindow(Pen(c, Ink), 120, 360, 300, 340, palette::Sky); });
  set.Add("table", Role::Prop, [](Canvas& c) {
    Pen pen(c, Ink);
    pen.Shape(RoundRect(40, 1460, 1000, 60, 16), palette::Brown);  // the bowl stands on it
    for (double x : {100.0, 940.0}) pen.Shape(RoundRect(x, 1510, 40, 290, 10), palette::DarkBrown);
  });
  set.Add("shelf", Role::Prop, [](Canvas& c) { Pen(c, Ink).Shape(RoundRect(640, 560, 440, 40, 10), palette::Brown); });
  AddCat(set, "cat", {900, 566}, 0.45, std::nullopt);  // on the shelf, eyeing the fish
  AddSkins(set, "fish", GoldfishShape, "paw", PawShape);
  set.Add("bubbles", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (Point p : {Point{620, 1040}, Point{650, 960}, Point{610, 880}}) pen.Shape(Ring(p, 18, 10), palette::White);
    for (Point p : {Point{360, 640}, Point{540, 580}, Point{720, 640}}) DrawHeart(pen, p, 0.8, palette::Red);
  });
  set.Add("splash", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (int i = 0; i < 6; ++i) DrawDrop(pen, {400.0 + i * 56, 740.0 - (i % 2) * 60}, 0.9, palette::Water);
  });
  return set;
}

// The balloon's envelope in red, yellow and blue gores, and the ropes down to the basket.
void BalloonShape(const Pen& pen) {
  for (double x : {-64.0, 64.0}) pen.Line({{480 + x * 1.3, 990}, {480 + x, 1150}}, 6);
  Path envelope;
  envelope.Add(Blob(
      {{480, 420}, {700, 500}, {740, 720}, {620, 930}, {540, 1000}, {420, 1000}, {340, 930}, {220, 720}, {260, 500}}));
  pen.Shape(envelope, palette::Red);
  pen.Atop(Ellipse({480, 700}, 170, 320), palette::Yellow);
  pen.Atop(Ellipse({480, 700}, 74, 320), palette::Blue);
  pen.Atop(RoundRect(200, 900, 560, 34, 0), palette::Gold);
  pen.Atop(Ellipse({360, 580}, 40, 90, 20), palette::Highlight);
}

// A round bumblebee, facing left at the balloon.
void BeeShape(const Pen& pen) {
  pen.Shape(Ellipse({880, 690}, 44, 30, -30), palette::White.WithAlpha(0.85f));  // the wings
  pen.Shape(Ellipse({930, 700}, 40, 26, 30), palette::White.WithAlpha(0.85f));
  pen.Tube({{970, 760}, {1000, 770}}, 10, palette::Outline);  // the sting
  pen.Shape(Ellipse({900, 760}, 76, 56), palette::Yellow);
  for (double x : {894.0, 934.0}) pen.Flat(RoundRect(x, 704, 20, 112, 8), palette::Outline, Blend::Atop);
  pen.Shape(Circle({830, 750}, 36), palette::Outline);
  pen.Flat(Circle({820, 740}, 9), palette::White);
  for (double side : {-1.0, 1.0}) pen.Line({{826 + side * 10, 716}, {818 + side * 24, 680}}, 6);
}

ArtSet PaintBalloon() {
  ArtSet set("levels/paint_balloon");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8FD6FA), Hex(0xFFE9C7));
    Pen pen(c, Ink);
    DrawCloud(pen, {200, 1240}, 0.5, palette::White);
    pen.Shape(Ellipse({220, 1560}, 520, 220), Mix(palette::Green, palette::White, 0.3f));  // the far hills
    pen.Shape(Ellipse({900, 1600}, 480, 240), Mix(palette::Lime, palette::White, 0.2f));
    DrawGround(pen, 1620, palette::Green);
    for (double x : {120.0, 980.0}) {  // two round trees
      pen.Tube({{x, 1640}, {x, 1540}}, 24, palette::Brown);
      pen.Shape(Circle({x, 1500}, 64), palette::DarkGreen);
    }
  });
  // Parts of their own by the stage's side: a tablet sees the background's sides mirrored.
  set.Add("sun", Role::Prop, [](Canvas& c) { DrawSun(Pen(c, Ink), {860, 1200}, 70); });  // clear of the buttons
  set.Add("buzz", Role::Prop, [](Canvas& c) {
    Pen pen(c, Ink);
    pen.Line(Arc({900, 750}, 120, 290, 340), 6, palette::White);
    pen.Line(Arc({900, 750}, 120, 30, 80), 6, palette::White);
  });
  AddSkins(set, "balloon", BalloonShape, "bee", BeeShape);
  AddPerson(set, "pilot",
            {.Skin = palette::SkinTan,
             .Hair = palette::Brown,
             .Top = palette::Teal,
             .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            {.Hip = {480, 1225}, .Scale = 0.45, .ArmLeft = 30, .ArmRight = 30},
            Role::Fail);  // no cards: its area is unused
  set.Add("basket", Role::Prop, [](Canvas& c) {
    Pen pen(c, Ink);
    pen.Shape(RoundRect(396, 1150, 168, 190, 18), palette::Tan);
    for (double x : {438.0, 480.0, 522.0}) pen.Line({{x, 1180}, {x, 1320}}, 5, palette::Brown);
    pen.Shape(RoundRect(386, 1140, 188, 30, 10), palette::Brown);
  });
  set.Add("sparkles", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (Point p : {Point{200, 560}, Point{760, 980}, Point{240, 1000}, Point{700, 460}})
      DrawSparkle(pen, p, 1.0, palette::Lemon);
  });
  set.Add("pop", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    pen.Shape(Star({730, 760}, 70, 36, 8), palette::White);
    pen.Line({{706, 760}, {754, 760}}, 8, palette::Red);
  });
  return set;
}

}  // namespace

std::vector<ArtSet> PaintingLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(PaintRainbow());
  sets.push_back(PaintGarden());
  sets.push_back(PaintFishbowl());
  sets.push_back(PaintBalloon());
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
