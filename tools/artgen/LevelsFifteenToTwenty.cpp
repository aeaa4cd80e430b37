// Levels 15 to 20: the buried bone, the pirate's chest, the car out of fuel,
// the fogged-up space window, the smoking pan and the queen's hidden crown.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Outfits.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// Builds the layered artwork for six levels, one ArtSet per level, and returns the sets in level
// order. A level function adds named layers to its set, each with a closure that paints on the
// canvas it is given; later layers lie over earlier ones, so the order of the Add calls is the
// depth order. In each set the background comes first, a Reveal layer stands directly before the
// Right layer that covers it, and an Ending layer comes last. Positions are stage coordinates with
// y growing downwards, so a cover and what it hides must be moved together.
constexpr double Ink = 9;
// The canvas is known only when a layer's closure runs, so each closure makes its own pen here.
// Layers with finer detail derive one from it with Width().
Pen InkPen(Canvas& canvas) { return Pen(canvas, Ink); }

// Every measure is a fraction of the radius, so the loose coin of radius 44 and the heaped ones of
// radius 34 keep the same look. At 44 the inner disc is about 27 across its radius and the glint
// sits 13 left of and 15 above the centre.
void DrawCoin(const Pen& pen, Point centre, double radius) {
  pen.Shape(Circle(centre, radius), palette::Gold);
  pen.Flat(Circle(centre, radius * 0.62), palette::Yellow);
  pen.Atop(Ellipse({centre.X - radius * 0.3, centre.Y - radius * 0.35}, radius * 0.25, radius * 0.14, -30), palette::Highlight);
}

// 15: a dog whose bone lies buried under a mound of soil.
ArtSet DogLevel() {
  ArtSet set("levels/dog");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x86D4F5), Hex(0xE4F7FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {780, 300}, 0.55, palette::White);
    pen.Shape(RoundRect(-20, 900, StageWidth + 40, 26, 8), palette::White);  // picket fence
    // Pickets are 56 wide and start every 90, which leaves gaps of 34. The .0 on each offset
    // matters: x is an int, and a braced Point does not accept a narrowing conversion from a
    // non-constant int to double.
    for (int x = 20; x < StageWidth; x += 90) {
      pen.Shape(Polygon({{x - 28.0, 1080}, {x - 28.0, 840}, {x + 0.0, 800}, {x + 28.0, 840}, {x + 28.0, 1080}}), palette::White);
    }
    // The pickets run down to 1080, 20 past the ground line, so the ground has to be painted after
    // them to cover their feet.
    DrawGround(pen, 1060, palette::Green);
    DrawBush(pen, {120, 1060}, 0.7);
  });
  set.Add("hose", Role::Prop, [](Canvas& c) {
    InkPen(c).Tube(Spline({{900, 1210}, {980, 1250}, {1040, 1200}, {1100, 1240}}), 16, palette::Lime);
  });
  set.Add("sprinkler", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(880, 1100, 24, 120, 8), palette::DarkGrey);
    pen.Shape(Ellipse({892, 1100}, 56, 22), palette::Yellow);
    pen.Shape(RoundRect(870, 1062, 44, 40, 10), palette::Blue);
    for (double x : {850.0, 934.0}) pen.Flat(Circle({x, 1100}, 7), palette::Outline);
  });
  // The hole and the bone lie within about the same span as the soil mound added next, x 680 to
  // 1020 and y 1350 to 1500. Moving the bone without the mound would let it show too early.
  set.Add("bone", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({850, 1470}, 140, 40), Hex(0x4A2E1E));  // the hole
    pen.Tube({{790, 1452}, {910, 1452}}, 30, palette::Cream);
    // Two knobs at each end, 16 above and 16 below the shaft's centre line: the left pair sits at
    // (784, 1436) and (784, 1468).
    for (double x : {784.0, 916.0})
      for (double dy : {-16.0, 16.0}) pen.Shape(Circle({x, 1452 + dy}, 20), palette::Cream);
    pen.Line({{790, 1452}, {910, 1452}}, 30, palette::Cream);  // one smooth bone over the knobs' joins
  });
  set.Add("soil_mound", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{680, 1500}, {740, 1400}, {850, 1350}, {960, 1400}, {1020, 1500}}), palette::Brown);
    pen.Atop(Blob({{860, 1360}, {960, 1400}, {1020, 1500}, {900, 1500}}), palette::Shade);
    for (Point p : {Point{780, 1440}, Point{860, 1400}, Point{930, 1460}, Point{820, 1480}}) pen.Flat(Circle(p, 10), palette::DarkBrown);
  });
  set.Add("flower", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{560, 1800}, {560, 1680}}, 12, palette::DarkGreen);
    pen.Shape(Ellipse({586, 1760}, 30, 14, -30), palette::Lime);
    // One petal is drawn 34 above the flower's centre, and the pen is turned about that centre in
    // steps of 72 degrees, so five petals close the full circle. The orange disc comes afterwards
    // because it covers their inner ends.
    for (int i = 0; i < 5; ++i) pen.Through(Affine::Rotate(i * 72, {560, 1660})).Shape(Ellipse({560, 1626}, 20, 30), palette::Yellow);
    pen.Shape(Circle({560, 1660}, 20), palette::Orange);
  });
  AddDog(set, "dog", {290, 1430}, 0.9, Role::Fail);
  set.Add("dirt", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 7; ++i) {
      // Clods spread evenly from x 700 to 970 while i % 3 steps their height through 1340, 1295
      // and 1250. The middle one, i = 3, would fall back to 1340, so it is lifted by 40 to 1300
      // and the spray keeps its height in the centre.
      Point p{700.0 + i * 45, 1340.0 - (i % 3) * 45 - (i == 3 ? 40 : 0)};
      pen.Shape(Circle(p, 14 + (i % 2) * 6), palette::Brown);
    }
    DrawHeart(pen, {540, 1080}, 0.9, palette::Red);
  });
  return set;
}

// 16: a pirate and a padlocked chest, a parrot on its perch beside it.
ArtSet PirateLevel() {
  ArtSet set("levels/pirate");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x6CC8F2), Hex(0xFFF0C8));
    Pen pen = InkPen(c);
    DrawSun(pen, {880, 300}, 90);
    pen.Flat(RoundRect(0, 920, StageWidth, 400, 0), Paint::Linear({0, 920}, palette::Teal, {0, 1300}, palette::Water));
    // The waterline runs 10 past both sides of the stage so that the ends of the stroke are not
    // seen.
    pen.Line({{-10, 920}, {StageWidth + 10.0, 920}}, 9);
    // Four wave strokes, each 100 long and 260 apart, alternate between y 1000 and y 1060. All lie
    // above the sand, which starts at 1160 and covers the lower part of the sea.
    for (int i = 0; i < 4; ++i) pen.Line({{100.0 + i * 260, 1000.0 + (i % 2) * 60}, {200.0 + i * 260, 1000.0 + (i % 2) * 60}}, 10, palette::White.WithAlpha(0.4f));
    pen.Shape(Blob({{520, 930}, {600, 860}, {720, 870}, {780, 930}}), palette::Sand);  // a far island
    pen.Tube(Spline({{640, 930}, {650, 820}, {680, 760}}), 12, palette::Brown);
    pen.Shape(Blob({{680, 760}, {620, 740}, {700, 720}, {760, 740}}), palette::Green);
    DrawGround(pen, 1160, palette::Sand);
    // A darker patch under the loose coin, which is centred at (520, 1770) with radius 44. It
    // belongs to the background, so it has to be moved by hand if the coin moves.
    pen.Flat(Ellipse({520, 1800}, 80, 14), palette::Tan);
  });
  // One pose serves both the figure and its hat. Editing a copy for only one of the two calls
  // would part the hat from the head.
  PersonPose pose{.Hip = {250, 1450}, .Scale = 0.9, .ArmLeft = 12, .ArmRight = 20};
  AddPerson(set, "pirate",
            {.Skin = palette::SkinTan, .Hair = palette::DarkBrown, .Top = palette::Red, .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown, .Style = HairStyle::Short, .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "pirate", "hat", pose, DrawPirateHat);
  set.Add("chest", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(600, 1390, 300, 180, 16), palette::Brown);
    // The lid overlaps the body by 20, from 1390 to 1410, and stands out 10 on both sides. The
    // seam at y 1400 is drawn last, over the gold bands, so that it runs unbroken across the
    // front.
    pen.Shape(RoundRect(590, 1300, 320, 110, 46), palette::Brown);
    pen.Atop(RoundRect(590, 1300, 320, 24, 0), palette::Highlight);
    for (double x : {640.0, 840.0}) {
      pen.Shape(RoundRect(x, 1300, 28, 270, 8), palette::Gold);
    }
    pen.Line({{600, 1400}, {900, 1400}}, 10);
  });
  // The latch spans x 728 to 772 and y 1410 to 1480, wholly inside the body of the lock added
  // next, which spans 684 to 816 and 1396 to 1512. Both are centred on x 750.
  set.Add("latch", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(728, 1410, 44, 70, 10), palette::Gold);
    pen.Flat(Circle({750, 1454}, 8), palette::Outline);
  });
  set.Add("lock", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // With y growing downwards, the angles 180 to 360 give the upper half of the ring, which makes
    // the shackle. Its ends stop at y 1400, and the lock's body starts at 1396 and is painted
    // later, so it covers them.
    pen.Shape(Ring({750, 1400}, 50, 30, 180, 360), palette::Grey);
    pen.Shape(RoundRect(684, 1396, 132, 116, 20), palette::DarkGrey);
    pen.Atop(RoundRect(780, 1396, 36, 116, 0), palette::Shade);
    pen.Flat(Circle({750, 1440}, 16), palette::Gold);
    pen.Flat(Polygon({{743, 1446}, {757, 1446}, {762, 1480}, {738, 1480}}), palette::Gold);
  });
  set.Add("perch", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(958, 1120, 30, 450, 10), palette::Brown);
    pen.Shape(RoundRect(900, 1104, 150, 26, 12), palette::DarkBrown);
    pen.Shape(Ellipse({973, 1574}, 60, 16), palette::DarkBrown);
  });
  set.Add("parrot", Role::Prop, [](Canvas& c) {
    // The factor on the right acts first: the parrot is scaled about its own origin and then
    // carried to the crossbar of the perch at y 1108. In the other order the offset would shrink
    // too, to about (780, 886).
    DrawParrot(InkPen(c).Through(Affine::Translate(975, 1108) * Affine::Scale(0.8, 0.8)));
  });
  set.Add("coin", Role::Secondary, [](Canvas& c) { DrawCoin(InkPen(c), {520, 1770}, 44); });
  set.Add("gold", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Integer division i / 5 picks the row. The first five coins run from x 620 to 876 at about y
    // 1290; the other four are raised by 50 and shifted by 32, half of the 64 spacing, so they
    // rest over the gaps. For example, i = 6 lands at (716, 1240). Radius 34 makes neighbours in a
    // row overlap slightly.
    for (int i = 0; i < 9; ++i) DrawCoin(pen, {620.0 + (i % 5) * 64 + (i / 5) * 32, 1290.0 - (i / 5) * 50 - (i % 2) * 12}, 34);
    DrawSparkle(pen, {640, 1160}, 0.9, palette::Lemon);
    DrawSparkle(pen, {870, 1140}, 0.7, palette::White);
  });
  return set;
}

// 17: a little car out of fuel; the fuel can still has its cap on.
ArtSet CarLevel() {
  ArtSet set("levels/car");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x7CCFF5), Hex(0xFFF1C9));
    Pen pen = InkPen(c);
    // Both hills are full ellipses; the ground painted from y 1190 covers their lower halves and
    // leaves only the crests.
    pen.Shape(Ellipse({200, 1180}, 420, 220), Mix(palette::Green, palette::White, 0.2f));
    pen.Shape(Ellipse({860, 1200}, 400, 180), palette::Lime);
    DrawGround(pen, 1190, palette::Green);
    pen.Shape(RoundRect(-20, 1400, StageWidth + 40, 300, 0), Hex(0x5C5A6E));  // the road
    // Dashes of 110 with gaps of 90. They span y 1540 to 1558, around the middle of the road,
    // which runs from 1400 to 1700.
    for (int x = 20; x < StageWidth; x += 200) pen.Flat(RoundRect(x, 1540, 110, 18, 9), palette::White);
  });
  set.Add("sign", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(978, 880, 24, 330, 8), palette::Grey);
    pen.Shape(Circle({990, 880}, 70), palette::Blue);
    pen.Shape(RoundRect(964, 850, 40, 56, 6), palette::White);  // a fuel pump on the sign
    pen.Line({{1004, 862}, {1020, 880}, {1020, 900}}, 6, palette::White);
  });
  AddBird(set, "bird", {990, 750}, 0.45, palette::Yellow, Role::Secondary);
  set.Add("thought", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({400, 1080}, 18), palette::White);
    pen.Shape(Circle({440, 1020}, 26), palette::White);
    Path bubble;
    // Eight lobes sit every 45 degrees on an ellipse of 100 by 76. They are gathered into one Path
    // with the centre ellipse, so that a single Shape call paints the cloud as one form.
    for (int i = 0; i < 8; ++i) {
      double a = i * 45 * 3.14159265358979 / 180;
      bubble.Add(Circle({520 + std::cos(a) * 100, 850 + std::sin(a) * 76}, 56));
    }
    // The lobes have radius 56, so their inner edges stop 44 short of the centre sideways and 20
    // short of it vertically. This ellipse fills the hole that would remain.
    bubble.Add(Ellipse({520, 850}, 120, 90));
    pen.Shape(bubble, palette::White);
    pen.Line(Arc({520, 900}, 80, 200, 340), 12);  // an empty fuel gauge
    // The needle points 68 left and 32 up, an angle of about 205 degrees. That is just inside the
    // left end of the arc, which begins at 200, so the gauge reads empty.
    pen.Line({{520, 900}, {452, 868}}, 10, palette::Red);
    pen.Flat(Circle({520, 900}, 12), palette::Outline);
  });
  set.Add("fuel_can", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The handle is painted before the can so that the red body covers the foot of it.
    pen.Tube({{720, 1190}, {720, 1150}, {800, 1150}}, 20, palette::DarkGrey);  // handle
    pen.Shape(Polygon({{700, 1190}, {860, 1190}, {900, 1230}, {900, 1400}, {700, 1400}}), palette::Red);
    pen.Atop(RoundRect(840, 1190, 60, 210, 0), palette::Shade);
    pen.Line({{720, 1230}, {860, 1380}}, 10, palette::Coral);
    pen.Line({{860, 1230}, {720, 1380}}, 10, palette::Coral);
  });
  // The opening and the drop are centred on x 860, the same axis the cap turns about. The cap is
  // added next and must stay over them.
  set.Add("fuel", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({860, 1172}, 28, 12), Hex(0x2A1A30));
    DrawDrop(pen, {860, 1140}, 0.75, palette::Yellow);
  });
  set.Add("fuel_cap", Role::Right, [](Canvas& c) {
    // The cap is laid out upright and the whole pen is turned 35 degrees about (860, 1160), so the
    // body, the highlight and the ridges tilt as one. Edit their coordinates as if the cap stood
    // straight.
    Pen pen = InkPen(c).Through(Affine::Rotate(35, {860, 1160}));
    pen.Shape(RoundRect(810, 1110, 100, 80, 18), palette::Yellow);
    pen.Atop(RoundRect(810, 1110, 100, 18, 0), palette::Highlight);
    for (int i = 0; i < 3; ++i) pen.Line({{830.0 + i * 20, 1128}, {830.0 + i * 20, 1176}}, 5);
  });
  set.Add("nail", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{884, 1624}, {896, 1600}}, 10, palette::LightGrey);
    pen.Shape(Ellipse({882, 1628}, 18, 7), palette::Grey);
  });
  set.Add("leaves", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba colors[] = {palette::Orange, palette::Yellow, palette::Coral, palette::Orange};
    for (int i = 0; i < 4; ++i) {
      // Leaves lie 40 apart and alternate between y 1630 and y 1608, over the nail at about x 890.
      // Leaf i = 2, for example, is centred at (910, 1630) and turned by 20 degrees.
      Point p{830.0 + i * 40, 1630.0 - (i % 2) * 22};
      pen.Through(Affine::Rotate(-30 + i * 25.0, p)).Shape(Ellipse(p, 56, 26), colors[i]);
      // The vein needs exactly the same turn about the same point as its leaf, or it would cross
      // the leaf at an angle.
      pen.Through(Affine::Rotate(-30 + i * 25.0, p)).Line({{p.X - 40, p.Y}, {p.X + 40, p.Y}}, 4);
    }
    // This tip belongs to the leaves layer and not to the nail layer, whose shaft ends at y 1600,
    // so the hint goes wherever the leaves go.
    pen.Tube({{900, 1590}, {906, 1570}}, 8, palette::LightGrey);  // the nail's tip peeks out
  });
  AddCar(set, "car", {370, 1480}, 0.9, Role::Fail);
  set.Add("exhaust", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Each puff is further left, higher and bigger than the one before: radii 22, 32 and 42 at x
    // 70, 46 and 22. The last one reaches x -20 and so is cut by the edge of the stage.
    for (int i = 0; i < 3; ++i) pen.Shape(Circle({70.0 - i * 24, 1400.0 - i * 50}, 22.0 + i * 10), palette::LightGrey);
  });
  return set;
}

// 18: an astronaut in the station; the big window has fogged up.
ArtSet AstronautLevel() {
  ArtSet set("levels/astronaut");
  // The frame, the view, the fog and three of the sparkles are all placed from this one centre.
  // The closures copy it, so they do not depend on this function's locals staying alive.
  const Point window{740, 620};
  set.Add("background", Role::Background, [=](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1500, Hex(0x6F7FB8), Hex(0x9AA0B4));
    for (int row = 0; row < 3; ++row)
      pen.Flat(RoundRect(40, 180 + row * 440.0, 1000, 12, 6), palette::Outline.WithAlpha(0.2f));
    pen.Shape(Circle(window, 262), palette::LightGrey);
    pen.Shape(Circle(window, 226), Hex(0x1B1640));
    for (int i = 0; i < 8; ++i) {
      double a = i * 45 * 3.14159265358979 / 180;
      // Rivets sit at radius 244, midway between the frame's outer radius of 262 and the opening's
      // 226. They need a new radius if either of those changes.
      pen.Flat(Circle({window.X + std::cos(a) * 244, window.Y + std::sin(a) * 244}, 8), palette::DarkGrey);
    }
    pen.Shape(Circle({190, 420}, 100), palette::LightGrey);  // a small porthole
    pen.Shape(Circle({190, 420}, 74), Hex(0x1B1640));
    pen.Shape(RoundRect(80, 720, 120, 80, 12), palette::DarkGrey);  // control panel
    pen.Flat(Circle({115, 760}, 12), palette::Red);
    pen.Flat(Circle({165, 760}, 12), palette::Lime);
  });
  set.Add("earth", Role::Reveal, [=](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({window.X - 40, window.Y + 40}, 110), palette::Blue);
    pen.Atop(Blob({{620, 600}, {690, 560}, {720, 640}, {660, 700}}), palette::Green);
    pen.Atop(Blob({{740, 700}, {800, 680}, {790, 760}, {730, 750}}), palette::Green);
    // The shade disc is shifted 50 right of and 50 below the centre of the globe, so the upper
    // left stays lit. It is painted after the land so that the land darkens with the sea.
    pen.Atop(Circle({window.X + 10, window.Y + 90}, 100), palette::Shade);
    // These stars all lie within 200 of the window's centre, so they stay inside the opening of
    // radius 226 and under the fog.
    for (Point p : {Point{600, 480}, Point{860, 500}, Point{880, 760}, Point{760, 440}}) pen.Flat(Circle(p, 7), palette::White);
  });
  set.Add("fog", Role::Right, [=](Canvas& c) {
    Pen pen = InkPen(c).Width(0);
    // Radius 230 overlaps the opening's 226 by 4, so no dark edge shows around the fog.
    pen.Flat(Circle(window, 230), Hex(0xDDE6F2));
    for (int i = 0; i < 5; ++i) pen.Atop(Ellipse({window.X - 120 + i * 60, window.Y - 80 + (i % 2) * 120}, 90, 40, -20), palette::White.WithAlpha(0.6f));
    for (double x : {-120.0, 10.0, 130.0}) pen.Line({{window.X + x, window.Y + 100}, {window.X + x + 4, window.Y + 180}}, 10, palette::Sky.WithAlpha(0.6f));
  });
  set.Add("star", Role::Secondary, [](Canvas& c) { InkPen(c).Shape(Star({330, 560}, 50, 22, 5), palette::Gold); });
  set.Add("oxygen_tank", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(880, 1380, 140, 300, 60), palette::Teal);
    pen.Atop(RoundRect(980, 1380, 40, 300, 0), palette::Shade);
    pen.Shape(Circle({950, 1470}, 34), palette::White);
    pen.Line({{950, 1470}, {966, 1448}}, 6, palette::Red);
  });
  // One curve from tank to astronaut, sampled once and cut by index into two layers. The cuts
  // below count on this sampling: at least 22 points are needed, and changing the step count of 10
  // or the control points moves where the tube parts.
  const std::vector<Point> tube = Spline({{890, 1560}, {740, 1660}, {560, 1640}, {380, 1400}}, 10);
  set.Add("tube_ends", Role::Prop, [=](Canvas& c) {
    Pen pen = InkPen(c);
    // The end iterator is exclusive, so this stub holds points 0 to 8.
    pen.Tube({tube.begin(), tube.begin() + 9}, 22, palette::LightGrey);
    pen.Tube({tube.begin() + 21, tube.end()}, 22, palette::LightGrey);
  });
  set.Add("oxygen_tube", Role::Lose, [=](Canvas& c) {
    Pen pen = InkPen(c);
    // The middle piece holds points 8 to 21, sharing its first and last point with the two stubs.
    // Without that overlap a gap would show at both joints.
    pen.Tube({tube.begin() + 8, tube.begin() + 22}, 22, palette::LightGrey);
    for (int i = 10; i < 21; i += 3) pen.Flat(Circle(tube[i], 6), palette::Grey);
  });
  PersonPose pose{.Hip = {260, 1470}, .Scale = 0.85, .ArmLeft = 14, .ArmRight = 14};
  AddPerson(set, "astronaut",
            {.Skin = palette::SkinLight, .Hair = palette::Brown, .Top = palette::White, .Bottom = palette::White,
             .Shoes = palette::Grey, .Style = HairStyle::Short, .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "astronaut", "helmet", pose, DrawSpaceHelmet);
  set.Add("twinkles", Role::Ending, [=](Canvas& c) {
    Pen pen = InkPen(c);
    DrawSparkle(pen, {window.X + 120, window.Y - 110}, 0.9, palette::Lemon);
    DrawSparkle(pen, {window.X - 150, window.Y - 60}, 0.6, palette::White);
    DrawSparkle(pen, {window.X + 150, window.Y + 120}, 0.7, palette::White);
    DrawSparkle(pen, {450, 300}, 0.8, palette::Lemon);
  });
  return set;
}

// 19: a chef and a smoking pan; under the smoke the omelette is ready to flip.
ArtSet ChefLevel() {
  ArtSet set("levels/chef");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1300, Hex(0xBEE6D8), Hex(0xD9A066));
    // The product with 1.0 turns the int y into a double, which the braced Points require.
    for (int y = 120; y < 1260; y += 110) pen.Line({{-10, y * 1.0}, {StageWidth + 10.0, y * 1.0}}, 4, palette::White.WithAlpha(0.5f));
    pen.Shape(RoundRect(560, 420, 440, 28, 10), palette::Brown);  // shelf of jars
    for (int i = 0; i < 4; ++i) {
      pen.Shape(RoundRect(590 + i * 105, 320, 80, 100, 16), i % 2 ? palette::Orange : palette::Red);
      // The lids are 12 wider than the jars and start 6 further left, so they overhang equally on
      // both sides. They are painted after the glass to cover its top.
      pen.Shape(RoundRect(584 + i * 105, 306, 92, 26, 8), palette::Cream);
    }
  });
  set.Add("fly", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The dots follow a sine wave towards the fly: the last is at x 470 and about y 632, just
    // short of the fly at (520, 620).
    for (int i = 0; i < 6; ++i) pen.Flat(Circle({320.0 + i * 30, 640.0 + std::sin(i * 1.2) * 30}, 5), palette::Outline.WithAlpha(0.5f));
    DrawFly(pen.Through(Affine::Translate(520, 620)));
  });
  set.Add("stove", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(560, 1260, 480, 460, 20), palette::White);
    pen.Shape(RoundRect(610, 1400, 380, 260, 20), palette::DarkGrey);
    pen.Atop(RoundRect(640, 1420, 120, 200, 20), palette::Highlight);
    pen.Shape(RoundRect(540, 1230, 520, 40, 12), palette::Grey);
    // Two fixed knobs stand 140 apart. The red one, a layer of its own, continues the row at x 940
    // and the same height of 1330.
    for (double x : {660.0, 800.0}) pen.Shape(Circle({x, 1330}, 26), palette::LightGrey);
  });
  set.Add("gas_knob", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({940, 1330}, 30), palette::Red);
    pen.Line({{940, 1330}, {940, 1306}}, 8, palette::White);
  });
  set.Add("pan", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The handle comes first so that the pan, whose right edge is at x 930, covers the end that
    // starts at 900.
    pen.Tube({{900, 1196}, {1040, 1170}}, 26, palette::DarkBrown);
    pen.Shape(Ellipse({780, 1200}, 150, 40), palette::DarkGrey);
    pen.Flat(Ellipse({780, 1194}, 124, 26), Hex(0x2A1A30));
  });
  set.Add("omelette", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c).Width(6);
    // The omelette measures 100 by 20 from its centre, which keeps it within the pan's dark inside
    // of 124 by 26.
    pen.Shape(Ellipse({780, 1192}, 100, 20), palette::Yellow);
    pen.Flat(Ellipse({760, 1188}, 26, 8), palette::Orange);
  });
  set.Add("smoke", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Puffs rising from the pan in a curl, the biggest low down where they hide the pan.
    const struct {
      Point Centre;
      double Radius;
    } puffs[] = {{{700, 1160}, 62}, {{790, 1140}, 76}, {{880, 1168}, 56}, {{740, 1050}, 64},
                 {{840, 1040}, 56}, {{800, 940}, 58}, {{860, 860}, 44}, {{820, 790}, 32}};
    // The smoke starts as an ellipse almost the size of the pan itself, 150 by 38. It covers the
    // omelette even where the puffs do not, and joining everything in one Path makes one body of
    // smoke.
    Path smoke = Ellipse({780, 1196}, 150, 38);
    for (const auto& puff : puffs) smoke.Add(Circle(puff.Centre, puff.Radius));
    pen.Shape(smoke, palette::LightGrey);
    pen.Atop(Ellipse({900, 1060}, 120, 260, -15), palette::Shade);
    // Every second puff gets a glint, up and to the left of its centre: puff 1 at (790, 1140) gets
    // one at (774, 1122). The bound of 8 is the length of the array and has to follow it if puffs
    // are added or removed.
    for (int i = 1; i < 8; i += 2) pen.Atop(Circle(puffs[i].Centre - Point{16, 18}, puffs[i].Radius * 0.35), palette::Highlight);
  });
  PersonPose pose{.Hip = {260, 1480}, .Scale = 0.9, .ArmLeft = 12, .ArmRight = 12};
  AddPerson(set, "chef",
            {.Skin = palette::SkinLight, .Hair = palette::Brown, .Top = palette::White, .Bottom = palette::DarkGrey,
             .Shoes = Hex(0x2A1A30), .Style = HairStyle::Short, .Feeling = Mood::Surprised},
            pose, Role::Fail);
  AddHeadwear(set, "chef", "hat", pose, DrawChefHat);
  set.Add("omelette_flip", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The omelette is tilted about its own centre, so the turn does not shift it. The two arcs
    // below mirror each other about 270 degrees, straight up, and show the toss.
    pen.Through(Affine::Rotate(-20, {780, 920})).Shape(Ellipse({780, 920}, 100, 26), palette::Yellow);
    pen.Line(Arc({780, 1060}, 150, 220, 250), 8, palette::White);
    pen.Line(Arc({780, 1060}, 150, 290, 320), 8, palette::White);
  });
  return set;
}

// 20: a queen without her crown; it waits on the cushion under a cloth.
ArtSet QueenLevel() {
  ArtSet set("levels/queen");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1320, Hex(0xF2A6A0), Hex(0xC98B5A));
    for (double x : {160.0, 920.0}) {  // banners
      pen.Shape(Polygon({{x - 80, 160}, {x + 80, 160}, {x + 80, 520}, {x, 470}, {x - 80, 520}}), palette::Purple);
      pen.Flat(Star({x, 320}, 50, 22, 5), palette::Gold);
    }
    // The carpet is 360 wide at the back and 720 wide at the front, which gives the depth. It ends
    // 10 below the stage so that its lower edge stays out of view.
    pen.Shape(Polygon({{360, 1330}, {720, 1330}, {900, StageHeight + 10.0}, {180, StageHeight + 10.0}}), palette::Red);  // carpet
  });
  set.Add("throne", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{110, 1300}, {110, 900}, {250, 800}, {390, 900}, {390, 1300}}), palette::Gold);
    pen.Shape(Blob({{150, 1300}, {150, 940}, {250, 870}, {350, 940}, {350, 1300}}), palette::Red);
    pen.Shape(Circle({250, 790}, 26), palette::Red);
  });
  set.Add("pedestal", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(690, 1240, 180, 340, 10), palette::Cream);
    // The two gold plates are painted after the column because they cover its square ends. The
    // column, plates, cushion, crown and cloth all share the centre line x 780.
    pen.Shape(RoundRect(660, 1210, 240, 44, 12), palette::Gold);
    pen.Shape(RoundRect(660, 1570, 240, 44, 12), palette::Gold);
    for (double x : {730.0, 780.0, 830.0}) pen.Line({{x, 1270}, {x, 1550}}, 5, palette::Outline.WithAlpha(0.2f));
    pen.Shape(Blob({{620, 1200}, {780, 1150}, {940, 1200}, {900, 1230}, {660, 1230}}), palette::Purple);  // cushion
    for (double x : {630.0, 930.0}) pen.Shape(Circle({x, 1232}, 16), palette::Gold);
  });
  set.Add("crown", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{690, 1170}, {680, 1040}, {730, 1090}, {780, 1020}, {830, 1090}, {880, 1040}, {870, 1170}}), palette::Gold);
    pen.Atop(RoundRect(680, 1140, 200, 30, 0), palette::Orange.WithAlpha(0.5f));
    pen.Flat(Circle({780, 1110}, 16), palette::Red);
    pen.Flat(Circle({725, 1128}, 11), palette::Teal);
    pen.Flat(Circle({835, 1128}, 11), palette::Teal);
  });
  set.Add("cloth", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The cloth spans x 640 to 920 and y 980 to 1230, around the crown's 680 to 880 and 1020 to
    // 1170. The crown can grow little before its points break through.
    pen.Shape(Blob({{640, 1220}, {650, 1060}, {780, 980}, {910, 1060}, {920, 1220}, {850, 1200}, {780, 1230}, {710, 1200}}),
              palette::Teal);
    pen.Atop(Blob({{840, 1010}, {910, 1060}, {920, 1220}, {860, 1200}}), palette::Shade);
    pen.Line(Spline({{720, 1080}, {740, 1140}, {730, 1200}}), 6, palette::Outline.WithAlpha(0.4f));
    pen.Shape(Circle({780, 984}, 16), palette::Gold);
  });
  set.Add("mouse", Role::Secondary, [](Canvas& c) {
    DrawMouse(InkPen(c).Through(Affine::Translate(600, 1760) * Affine::Scale(0.8, 0.8)));
  });
  AddPerson(set, "queen",
            {.Skin = palette::SkinLight, .Hair = palette::Gold, .Top = palette::Purple, .Bottom = palette::Purple,
             .Shoes = palette::Red, .Style = HairStyle::Bob, .Dress = true, .Feeling = Mood::Sad},
            {.Hip = {250, 1470}, .Scale = 0.95, .ArmLeft = 14, .ArmRight = 14}, Role::Fail);
  set.Add("trumpets", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double side : {-1.0, 1.0}) {
      double x = 540 + side * 480;  // heralds' trumpets from either side, pointing up and in
      // Read from right to left: the horn is first tilted 18 degrees upwards, then mirrored for
      // the right side, then moved to its edge. Because the mirror comes after the tilt, both
      // horns point up; the left one starts at x 60, the right one at 1020, and their bells end
      // near x 317 and 763.
      Pen horn = pen.Through(Affine::Translate(x, 700) * Affine::Scale(-side, 1) * Affine::Rotate(-18));
      horn.Tube({{0, 0}, {200, 0}}, 22, palette::Gold);
      horn.Shape(Polygon({{190, -20}, {270, -56}, {270, 56}, {190, 20}}), palette::Gold);
      horn.Shape(Polygon({{40, 12}, {160, 12}, {150, 90}, {100, 70}, {50, 90}}), palette::Red);
    }
    DrawSparkle(pen, {700, 940}, 0.8, palette::White);
    DrawSparkle(pen, {880, 1000}, 0.9, palette::Lemon);
  });
  return set;
}

}  // namespace

// The position in the result is the level's number less 15, so the order of these calls must
// follow the level numbers.
std::vector<ArtSet> LevelArtFifteenToTwenty() {
  std::vector<ArtSet> sets;
  sets.push_back(DogLevel());
  sets.push_back(PirateLevel());
  sets.push_back(CarLevel());
  sets.push_back(AstronautLevel());
  sets.push_back(ChefLevel());
  sets.push_back(QueenLevel());
  return sets;
}

}  // namespace artgen
