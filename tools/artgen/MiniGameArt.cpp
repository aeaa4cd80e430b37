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
// Cover and Prize share this size so that one fits exactly over the other. The pattern grid,
// question mark and sunburst use plain coordinates laid out for 720, so changing this alone would
// leave them off centre.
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
  // The lowest point is at y 252, which leaves 8 below it for the outline of 7. Its x of 60 is the
  // middle of the canvas.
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
        // In odd rows the columns fall at 135, 270, 405 and 540 from the tile's left. 540 is past
        // 510, so the last is dropped: its dot of radius 20 would straddle the seam.
        if (p.X > copy * Tile + Tile - 30 && row % 2) continue;  // keeps the tile's edge clear, so it wraps cleanly
        c.Fill(Circle(p, 20), palette::White.WithAlpha(0.35f));
        c.Fill(Star({p.X, p.Y + 60}, 12, 5, 4), palette::Pink.WithAlpha(0.3f));
      }
  return c;
}

// ---- Painting levels ----

// The guide where a skin goes: its shape in a soft grey, so the player knows where to paint.
void Guide(ArtSet& set, const std::string& name, const std::function<void(const Pen&)>& shape) {
  // The lambda keeps its own copy of shape, so it does not depend on the caller's argument still
  // existing when it runs.
  set.Add(name + "_guide", Role::Prop, [shape](Canvas& c) {
    Pen pen(c, 6);
    shape(pen);
    // Atop touches only what the shape has painted, so its colours move 55% of the way to white
    // and the stage around it stays as it was.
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
  // Each band's inner radius is the next one's outer radius: 400 to 364, 364 to 328, and so on
  // down to 220 to 184, so no gaps open between them.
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
  // The stem's foot at (540, 1420) falls within the pot's rim in PaintGarden's background, which
  // spans x 350 to 730 and y 1370 to 1440. Move one and the other must follow.
  pen.Tube({{540, 1420}, {540, 1000}}, 26, palette::Green);
  pen.Shape(Ellipse({600, 1200}, 70, 30, -30), palette::Green);
  for (int i = 0; i < 6; ++i) {
    const double a = i * 60 * 3.14159265 / 180;
    // The angle that places a petal also turns it, so its long axis points outwards. Petals start
    // 95 - 72 = 23 from the centre, and the yellow disc of radius 64 then covers those inner ends.
    pen.Shape(Ellipse({540 + 95 * std::cos(a), 900 + 95 * std::sin(a)}, 72, 50, i * 60.0), palette::Pink);
  }
  pen.Shape(Circle({540, 900}, 64), palette::Yellow);
}

void WaspShape(const Pen& pen) {
  pen.Shape(Ellipse({830, 520}, 60, 34, 10), palette::White.WithAlpha(0.85f));
  pen.Shape(Ellipse({800, 600}, 90, 56, 10), palette::Yellow);
  // Atop trims the ends of the stripes where they would stick out past the rounded body.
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

// The butterfly resting on the daisy, its wings spread; its body's centre is at (520, 800).
void ButterflyShape(const Pen& pen) {
  for (double side : {-1.0, 1.0}) {
    pen.Shape(Ellipse({520 + side * 84, 884}, 80, 64, -side * 24), palette::Purple);   // the lower wing
    pen.Shape(Ellipse({520 + side * 116, 736}, 124, 90, side * 28), palette::Orange);  // the upper wing
    pen.Atop(Ellipse({520 + side * 156, 690}, 52, 34, side * 28), palette::Yellow);
    pen.Flat(Circle({520 + side * 160, 692}, 18), palette::Outline);
    pen.Flat(Circle({520 + side * 96, 900}, 22), palette::Pink);
    pen.Line({{520 + side * 30, 730}, {520 + side * 190, 770}}, 5, Mix(palette::Orange, palette::Outline, 0.4f));
  }
  pen.Tube({{520, 730}, {520, 910}}, 34, palette::DarkBrown);
  pen.Shape(Circle({520, 704}, 30), palette::DarkBrown);
  for (double side : {-1.0, 1.0}) {
    pen.Line(QuadCurve({520 + side * 10, 680}, {520 + side * 20, 620}, {520 + side * 60, 600}), 6);
    pen.Shape(Circle({520 + side * 60, 600}, 10), palette::DarkBrown);
    pen.Flat(Circle({520 + side * 12, 700}, 7), palette::White);
  }
}

// The spider hanging from its thread beside the daisy, its legs drawn up.
void SpiderShape(const Pen& pen) {
  const Point body{880, 1000};
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 4; ++i) {
      const double y = body.Y - 24 + i * 18;
      pen.Line({{body.X + side * 20, y}, {body.X + side * 62, y - 34 + i * 8}, {body.X + side * 86, y + 10 + i * 14}},
               8, palette::Outline);
    }
  pen.Shape(Ellipse(body, 44, 50), palette::Purple);
  pen.Atop(Ellipse({body.X, body.Y + 10}, 20, 24), palette::Red);
  pen.Shape(Circle({body.X, body.Y - 54}, 28), palette::Purple);
  for (double side : {-1.0, 1.0}) {
    pen.Flat(Circle({body.X + side * 11, body.Y - 58}, 9), palette::White);
    pen.Flat(Circle({body.X + side * 11, body.Y - 56}, 4), palette::Outline);
  }
}

ArtSet PaintButterfly() {
  ArtSet set("levels/paint_butterfly");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xB5E8FF), Hex(0xF4FFE0));
    Pen pen(c, Ink);
    DrawGround(pen, 1500, palette::Lime);
    DrawBush(pen, {120, 1490}, 0.8);
    // the daisy the butterfly rests on
    pen.Tube(Spline({{540, 1540}, {560, 1300}, {530, 1100}}), 26, palette::Green);
    pen.Shape(Ellipse({610, 1300}, 80, 30, -30), palette::Green);
    for (int i = 0; i < 10; ++i) {
      const double a = i * 36 * 3.14159265 / 180;
      pen.Shape(Ellipse({530 + 90 * std::cos(a), 1040 + 40 * std::sin(a)}, 60, 22, i * 36.0), palette::White);
    }
    pen.Shape(Ellipse({530, 1040}, 54, 28), palette::Yellow);
    for (double x : {760.0, 980.0})
      pen.Tube({{x, 1520}, {x + 20, 1320}}, 10, palette::Green);  // the grass the web hangs in
  });
  // The stalk the spider hangs from is a part of its own: a tablet sees the background's sides mirrored.
  set.Add("stalk", Role::Prop, [](Canvas& c) {
    Pen pen(c, Ink);
    pen.Tube(Spline({{1010, 1530}, {1000, 900}, {990, 560}, {930, 440}}), 22, palette::Green);
    pen.Shape(Ellipse({880, 440}, 60, 24, 10), palette::DarkGreen);
    pen.Width(0).Line({{880, 460}, {880, 950}}, 3, palette::White);
  });
  AddSkins(set, "butterfly", ButterflyShape, "spider", SpiderShape);
  AddPerson(set, "girl",
            {.Skin = palette::SkinBrown,
             .Hair = palette::Outline,
             .Top = palette::Yellow,
             .Bottom = palette::Teal,
             .Shoes = palette::Red,
             .Style = HairStyle::Pigtails,
             .Dress = true,
             .Feeling = Mood::Sad},
            {.Hip = {190, 1450}, .Scale = 0.7, .ArmLeft = 14, .ArmRight = 24},
            Role::Fail);                           // no cards: its area is unused
  set.Add("hearts", Role::Ending, [](Canvas& c) {  // round the girl
    Pen pen(c, 6);
    for (Point p : {Point{110, 1060}, Point{310, 1090}, Point{210, 960}}) DrawHeart(pen, p, 0.8, palette::Red);
  });
  set.Add("web", Role::Ending, [](Canvas& c) {  // the spider has dropped its thread down onto it
    Pen pen = Pen(c, Ink).Width(0);
    pen.Line({{880, 950}, {880, 1330}}, 3, palette::White);
    for (int i = 0; i < 8; ++i) {
      const double a = i * 45 * 3.14159265 / 180;
      pen.Line({{880, 1400}, {880 + 110 * std::cos(a), 1400 + 90 * std::sin(a)}}, 3, palette::White);
    }
    for (double r : {36.0, 70.0, 104.0}) pen.Line(Arc({880, 1400}, r, 0, 360), 3, palette::White);
  });
  return set;
}

// The peacock facing left, its tail fanned out behind it from its rump at (640, 1230).
void PeacockShape(const Pen& pen) {
  constexpr double Degree = 3.14159265 / 180;
  const Point rump{640, 1230};
  pen.Shape(Ring(rump, 280, 60, 188, 352), palette::Green);
  for (double a = 196; a <= 345; a += 18.5) {  // a feather each, an eye near its tip
    const Point tip{rump.X + 232 * std::cos(a * Degree), rump.Y + 232 * std::sin(a * Degree)};
    pen.Width(0).Line({Lerp(rump, tip, 0.3), tip}, 4, palette::DarkGreen);
    pen.Shape(Ellipse(tip, 32, 24, a + 90), palette::Gold);
    pen.Flat(Circle(tip, 15), palette::Teal);
    pen.Flat(Circle(tip, 8), palette::Navy);
  }
  for (double x : {610.0, 660.0}) pen.Tube({{x, 1300}, {x - 6, 1384}}, 10, palette::Tan);
  pen.Shape(Ellipse({640, 1250}, 92, 66, -15), palette::Blue);
  pen.Atop(Ellipse({680, 1256}, 62, 38, -10), palette::Navy.WithAlpha(0.5f));  // the wing
  pen.Tube(Spline({{610, 1220}, {574, 1120}, {562, 1050}}), 50, palette::Blue);
  for (double dx : {-18.0, 0.0, 18.0}) {  // the crest
    pen.Line({{556, 996}, {556 + dx, 952}}, 4);
    pen.Shape(Circle({556 + dx, 948}, 9), palette::Teal);
  }
  pen.Shape(Polygon({{526, 1022}, {490, 1040}, {526, 1050}}), palette::Tan);
  pen.Shape(Circle({556, 1030}, 38), palette::Blue);
  pen.Flat(Ellipse({544, 1022}, 16, 10), palette::White);
  pen.Flat(Circle({542, 1022}, 6), palette::Outline);
}

// A skunk asleep in the grass left of the peacock, its bushy tail curled up over its back.
void SkunkShape(const Pen& pen) {
  const Rgba fur = Hex(0x3B3650);
  const std::vector<Point> tail = Spline({{200, 1420}, {250, 1340}, {236, 1260}, {180, 1250}});
  pen.Tube(tail, 76, fur);
  pen.Width(0).Line(tail, 22, palette::White);
  pen.Shape(Ellipse({140, 1430}, 96, 54), fur);
  pen.Atop(Ellipse({150, 1392}, 80, 16), palette::White);
  for (double x : {60.0, 96.0}) pen.Shape(Circle({x, 1392}, 14), fur);  // the ears
  pen.Shape(Circle({74, 1436}, 42), fur);
  pen.Atop(Ellipse({74, 1404}, 10, 28), palette::White);
  pen.Flat(Circle({38, 1450}, 9), palette::Pink);
  for (double x : {60.0, 90.0}) pen.Line(Arc({x, 1434}, 9, 20, 160), 4);  // shut eyes
}

ArtSet PaintPeacock() {
  ArtSet set("levels/paint_peacock");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x9ADCF5), Hex(0xFFF0D0));
    Pen pen(c, Ink);
    DrawGround(pen, 1500, palette::Green);
    for (double x = 40; x < 1080; x += 140)
      pen.Shape(RoundRect(x, 1360, 24, 150, 8), palette::Tan);  // the park's fence
    for (double y : {1390.0, 1450.0}) pen.Shape(RoundRect(0, y, 1080, 18, 6), palette::Tan);
    pen.Shape(Ellipse({560, 1640}, 300, 60), palette::Sand);  // the path
    DrawCloud(pen, {820, 760}, 0.45, palette::White);
  });
  set.Add("snore", Role::Prop, [](Canvas& c) {
    Pen pen(c, 5);
    for (Point z : {Point{96, 1320}, Point{130, 1270}})
      pen.Line({z, {z.X + 26, z.Y}, {z.X, z.Y + 26}, {z.X + 26, z.Y + 26}}, 6, palette::White);
  });
  AddSkins(set, "peacock", PeacockShape, "skunk", SkunkShape);
  AddPerson(set, "keeper",
            {.Skin = palette::SkinLight,
             .Hair = palette::Brown,
             .Top = palette::DarkGreen,
             .Bottom = palette::Brown,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {960, 1500}, .Scale = 0.62, .ArmLeft = 16, .ArmRight = 16},
            Role::Fail);  // no cards: its area is unused
  set.Add("sparkles", Role::Ending, [](Canvas& c) {
    Pen pen(c, 6);
    for (Point p : {Point{300, 900}, Point{820, 860}, Point{560, 820}}) DrawSparkle(pen, p, 1.0, palette::Lemon);
    for (Point p : {Point{900, 1140}, Point{1010, 1110}}) DrawHeart(pen, p, 0.7, palette::Red);
  });
  set.Add("stink", Role::Ending, [](Canvas& c) {  // the skunk woke up
    Pen pen(c, 5);
    const Rgba smell = Mix(palette::Lime, palette::Green, 0.4f).WithAlpha(0.8f);
    for (Point p : {Point{250, 1180}, Point{360, 1080}, Point{500, 1010}, Point{650, 980}})
      DrawCloud(pen, p, 0.32, smell);
  });
  return set;
}

}  // namespace

std::vector<ArtSet> PaintingLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(PaintRainbow());
  sets.push_back(PaintGarden());
  sets.push_back(PaintButterfly());
  sets.push_back(PaintPeacock());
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
