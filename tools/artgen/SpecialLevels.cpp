// The special levels' bigger set pieces: a treasure map, a haunted house, a
// space station and a circus, each with its own erasable pieces and a figure.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

constexpr double Ink = 9;
Pen InkPen(Canvas& canvas) { return Pen(canvas, Ink); }

ArtSet TreasureMap() {
  ArtSet set("levels/special_treasure");
  set.Add("background", Role::Background, [](Canvas& c) {
    c.Fill(RoundRect(0, 0, StageWidth, StageHeight, 0), Hex(0x5C3B28));
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{60, 160}, {1020, 120}, {1000, 1700}, {80, 1760}}),
              Paint::Linear({0, 100}, palette::Sand, {0, 1760}, palette::Tan));
    pen.Flat(RoundRect(60, 160, 960, 1600, 0), palette::Water.WithAlpha(0.35f), Blend::Atop);
    pen.Shape(Blob({{200, 500}, {420, 420}, {520, 620}, {380, 780}, {180, 700}}), palette::Lime);
    pen.Shape(Blob({{560, 1100}, {860, 1000}, {940, 1300}, {700, 1420}, {540, 1300}}), palette::Lime);
    for (int i = 0; i < 9; ++i)
      pen.Flat(Circle({400.0 + i * 40, 760.0 + i * 40}, 9), palette::Red);  // the dashed trail
    Pen compass = pen.Width(6);
    compass.Shape(Circle({840, 420}, 90), palette::Cream);
    compass.Shape(Star({840, 420}, 80, 18, 4), palette::Red);
  });
  set.Add("x_mark", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{700, 1180}, {800, 1280}}, 24, palette::Red);
    pen.Tube({{800, 1180}, {700, 1280}}, 24, palette::Red);
  });
  set.Add("ink_blot", Role::Right, [](Canvas& c) {
    InkPen(c).Shape(Blob({{640, 1140}, {760, 1090}, {880, 1160}, {860, 1300}, {750, 1340}, {630, 1280}}),
                    Hex(0x3A2A48));
  });
  set.Add("sea_monster", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 3; ++i) pen.Shape(Ring({300.0 + i * 110, 1440}, 56, 26, 180, 360), palette::Teal);
    pen.Shape(Circle({600, 1400}, 50), palette::Teal);
    pen.Flat(Circle({612, 1390}, 12), palette::Outline);
  });
  set.Add("chest", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(620, 1260, 260, 150, 16), palette::Brown);
    pen.Shape(RoundRect(600, 1190, 300, 90, 40), palette::Brown);
    pen.Shape(RoundRect(730, 1240, 40, 60, 8), palette::Gold);
    for (int i = 0; i < 4; ++i) pen.Shape(Circle({650.0 + i * 60, 1180}, 26), palette::Gold);
  });
  return set;
}

ArtSet HauntedHouse() {
  ArtSet set("levels/special_haunted");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x241B45), Hex(0x6B4E9B));
    Pen pen = InkPen(c);
    pen.Shape(Circle({820, 300}, 120), palette::Lemon);
    DrawGround(pen, 1500, Hex(0x4A6B3A));
    pen.Tube(Spline({{120, 1500}, {140, 1200}, {90, 1000}, {30, 900}}), 40, palette::DarkBrown);  // bare tree
    pen.Tube(Spline({{130, 1150}, {230, 1050}, {290, 1060}}), 22, palette::DarkBrown);
  });
  set.Add("house", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(300, 800, 520, 720, 10), Hex(0x6D5A8C));
    pen.Shape(Polygon({{260, 820}, {560, 520}, {860, 820}}), Hex(0x3F3160));
    pen.Shape(RoundRect(500, 1280, 120, 240, 50), palette::DarkBrown);
    for (Point p : {Point{360, 900}, Point{640, 900}, Point{360, 1100}, Point{640, 1100}})
      pen.Shape(RoundRect(p.X, p.Y, 120, 130, 10), palette::Yellow);
  });
  set.Add("curtain", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(630, 890, 140, 150, 10), palette::Red);
    pen.Line({{670, 900}, {670, 1030}}, 5);
    pen.Line({{730, 900}, {730, 1030}}, 5);
  });
  set.Add("ghost", Role::Fail, [](Canvas& c) {
    Pen pen = InkPen(c);
    std::vector<Point> body = Arc({700, 940}, 40, 180, 360);
    for (int i = 0; i <= 4; ++i) body.push_back({740.0 - i * 20, i % 2 ? 1000.0 : 1020.0});
    pen.Shape(Polygon(body), palette::White);
    pen.Flat(Circle({686, 940}, 7), palette::Outline);
    pen.Flat(Circle({714, 940}, 7), palette::Outline);
  });
  set.Add("bats", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (Point p : {Point{260, 420}, Point{420, 330}}) {
      pen.Shape(Polygon({{p.X - 60, p.Y},
                         {p.X - 20, p.Y - 20},
                         {p.X, p.Y - 10},
                         {p.X + 20, p.Y - 20},
                         {p.X + 60, p.Y},
                         {p.X + 20, p.Y + 4},
                         {p.X, p.Y + 16},
                         {p.X - 20, p.Y + 4}}),
                palette::Outline);
    }
  });
  set.Add("pumpkin", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({900, 1560}, 100, 80), palette::Orange);
    pen.Tube({{900, 1480}, {910, 1450}}, 16, palette::Green);
    pen.Flat(Polygon({{860, 1540}, {880, 1510}, {900, 1540}}), palette::Outline);
    pen.Flat(Polygon({{920, 1540}, {940, 1510}, {960, 1540}}), palette::Outline);
  });
  set.Add("light", Role::Ending, [](Canvas& c) {
    InkPen(c).Flat(Polygon({{630, 890}, {770, 890}, {1000, 1600}, {420, 1600}}), palette::Lemon.WithAlpha(0.35f));
  });
  return set;
}

ArtSet SpaceStation() {
  ArtSet set("levels/special_space");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x14123A), Hex(0x3B2A78));
    Pen pen = InkPen(c);
    for (int i = 0; i < 40; ++i)
      pen.Flat(Circle({(i * 197) % 1080 + 0.0, (i * 331) % 1920 + 0.0}, 3 + i % 4), palette::White.WithAlpha(0.8f));
    pen.Shape(Circle({180, 1700}, 300), palette::Coral);
    pen.Atop(Ellipse({180, 1600}, 320, 40, -10), palette::Orange);
  });
  set.Add("station", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(120, 560, 300, 120, 10), palette::Blue);  // solar panels
    pen.Shape(RoundRect(660, 560, 300, 120, 10), palette::Blue);
    pen.Shape(RoundRect(400, 600, 280, 40, 10), palette::LightGrey);
    pen.Shape(Circle({540, 620}, 140), palette::LightGrey);
    pen.Shape(Circle({540, 620}, 70), palette::Sky);
  });
  set.Add("hatch", Role::Right, [](Canvas& c) { InkPen(c).Shape(Circle({540, 620}, 80), palette::DarkGrey); });
  set.Add("asteroid", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{800, 1100}, {900, 1060}, {960, 1140}, {900, 1220}, {790, 1190}}), palette::Grey);
    pen.Flat(Circle({860, 1140}, 20), palette::DarkGrey);
  });
  AddPerson(set, "astronaut",
            {.Skin = palette::SkinLight,
             .Hair = palette::White,
             .Top = palette::White,
             .Bottom = palette::LightGrey,
             .Shoes = palette::DarkGrey,
             .Style = HairStyle::Short,
             .Feeling = Mood::Surprised},
            {.Hip = {540, 1300}, .Scale = 0.7, .Rotation = 12, .ArmLeft = 60, .ArmRight = 140}, Role::Fail);
  set.Add("stars", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawSparkle(pen, {300, 900}, 1.2, palette::Lemon);
    DrawSparkle(pen, {800, 900}, 1.0, palette::Lemon);
  });
  return set;
}

ArtSet Circus() {
  ArtSet set("levels/special_circus");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 9; ++i)  // tent stripes
      pen.Flat(RoundRect(i * 120.0, 0, 120, StageHeight, 0), i % 2 ? palette::Cream : palette::Red);
    pen.Shape(Ellipse({540, 1620}, 620, 260), palette::Sand);
    pen.Shape(Ellipse({540, 1620}, 520, 200), palette::Orange);
  });
  set.Add("stand", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{380, 1560}, {700, 1560}, {650, 1400}, {430, 1400}}), palette::Blue);
    pen.Shape(Ellipse({540, 1400}, 120, 30), palette::Yellow);
  });
  AddPerson(set, "clown",
            {.Skin = palette::White,
             .Hair = palette::Orange,
             .Top = palette::Purple,
             .Bottom = palette::Green,
             .Shoes = palette::Red,
             .Style = HairStyle::Bob,
             .Feeling = Mood::Happy},
            {.Hip = {540, 1225}, .Scale = 0.75, .ArmLeft = 120, .ArmRight = 120}, Role::Fail);
  set.Add("clown_nose", Role::Prop, [](Canvas& c) { InkPen(c).Shape(Circle({540, 977}, 18), palette::Red); });
  set.Add("ball", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({860, 1480}, 80), palette::Yellow);
    pen.Atop(Ring({860, 1480}, 80, 50, 200, 340), palette::Red);
  });
  set.Add("fire_ring", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ring({250, 1230}, 120, 96), palette::Orange);
    for (int i = 0; i < 10; ++i) {
      double a = i * 36 * 3.14159265358979 / 180;
      pen.Flat(Circle({250 + 120 * std::cos(a), 1230 + 120 * std::sin(a)}, 22), palette::Yellow);
    }
  });
  set.Add("curtain", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Hung from a rail below the HUD's corner buttons.
    pen.Shape(Polygon(Spline({{660, 290}, {1100, 290}, {1100, 1100}, {960, 1000}, {820, 660}, {660, 290}})),
              palette::Purple);
    pen.Line({{900, 310}, {980, 830}}, 6, palette::Outline.WithAlpha(0.4f));
  });
  set.Add("confetti", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(4);
    const Rgba colors[] = {palette::Red, palette::Yellow, palette::Blue, palette::Green};
    for (int i = 0; i < 16; ++i)
      pen.Shape(RoundRect((i * 157) % 1000 + 40.0, (i * 89) % 600 + 200.0, 30, 16, 4), colors[i % 4]);
  });
  return set;
}

}  // namespace

std::vector<ArtSet> SpecialLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(TreasureMap());
  sets.push_back(HauntedHouse());
  sets.push_back(SpaceStation());
  sets.push_back(Circus());
  return sets;
}

}  // namespace artgen
