// Levels of make-believe and far-off places: the flat robot, the knight at the gate, the
// pirate's chest, the car out of fuel, the astronaut's window and the queen's crown.
// One function per level, each drawing its pieces on the stage in the order they are layered;
// a new level of the same kind gets its function here and its line in the list at the end.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/LevelPen.h"
#include "tools/artgen/Outfits.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// The inner disc and the highlight are fractions of the radius, so one drawing serves the loose
// coin of 44 and the heap's coins of 34. At 44 the inner disc has radius 27.28 and the highlight
// sits 13.2 left of and 15.4 above the centre.
void DrawCoin(const Pen& pen, Point centre, double radius) {
  pen.Shape(Circle(centre, radius), palette::Gold);
  pen.Flat(Circle(centre, radius * 0.62), palette::Yellow);
  pen.Atop(Ellipse({centre.X - radius * 0.3, centre.Y - radius * 0.35}, radius * 0.25, radius * 0.14, -30),
           palette::Highlight);
}

// 11: a robot out of charge; the battery's cap keeps the power in.
ArtSet RobotLevel() {
  // The name is the folder under content/sprites where the level art test looks for the layout.
  // The order of the Add calls is the layering, so a cover has to be added after the Reveal piece
  // it hides. That test also keeps Right pieces 60 px away from Fail figures, and Lose and
  // Secondary pieces from sharing a pixel with them.
  ArtSet set("levels/robot");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1380, Hex(0xA8D8D0), Hex(0x8A8FA8));
    pen.Shape(RoundRect(80, 360, 420, 30, 10), palette::Brown);  // a shelf of spare parts
    pen.Shape(Ring({170, 320}, 44, 18), palette::Gold);
    pen.Shape(RoundRect(260, 270, 90, 90, 14), palette::Coral);
    pen.Shape(Circle({420, 316}, 40), palette::Teal);
  });
  set.Add("socket", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(880, 470, 120, 140, 20), palette::White);
    pen.Flat(RoundRect(914, 520, 14, 34, 6), palette::Outline);
    pen.Flat(RoundRect(952, 520, 14, 34, 6), palette::Outline);
  });
  set.Add("cable_wall", Role::Prop, [](Canvas& c) {
    // The cable's middle runs through (960, 760) and (964, 900), the stretch the yellow wire
    // covers, and its end lies past the stage's right edge so that no cut end shows.
    InkPen(c).Tube(Spline({{940, 600}, {960, 760}, {964, 900}, {1010, 1100}, {1100, 1200}}), 18, palette::DarkGrey);
  });
  set.Add("sparks", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Line({{952, 780}, {968, 880}}, 12, palette::Orange);
    DrawSparkle(pen, {958, 820}, 0.55, palette::Lemon);
    DrawSparkle(pen, {966, 870}, 0.4, palette::Yellow);
  });
  // At 40 px the wire is more than twice as thick as the cable and runs from y 760 to 900, so it
  // hides the sparks' line from 780 to 880. Moving either piece means moving both.
  set.Add("wire", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{954, 760}, {968, 900}}, 40, palette::Yellow);
    // Each stripe spans x 930 to 990, a little wider than the slanting wire, and painting atop
    // trims it to the wire's edges. The first one climbs from y 780 on the left to 758 on the
    // right.
    for (double y : {780.0, 830.0, 880.0})
      pen.Atop(Polygon({{930, y}, {990, y - 22}, {990, y - 6}, {930, y + 16}}), palette::Outline);
  });
  set.Add("cable_robot", Role::Prop, [](Canvas& c) {
    // The cable starts at (690, 1330), inside the battery's outline, and the battery is added
    // next, so the cable seems to come out from behind it.
    InkPen(c).Tube(Spline({{690, 1330}, {640, 1560}, {520, 1560}, {440, 1470}}), 16, palette::DarkGrey);
  });
  set.Add("battery", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(640, 1060, 200, 300, 30), palette::Lime);
    pen.Atop(RoundRect(640, 1240, 200, 120, 0), palette::Green);
    pen.Atop(RoundRect(780, 1060, 60, 300, 0), palette::Shade);
    pen.Tube({{700, 1160}, {780, 1160}}, 14, palette::White);  // a plus sign
    pen.Tube({{740, 1120}, {740, 1200}}, 14, palette::White);
  });
  set.Add("terminal", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(700, 1010, 80, 56, 12), palette::Gold);
    pen.Shape(Polygon({{750, 982}, {718, 1030}, {740, 1030}, {730, 1062}, {770, 1012}, {748, 1012}}), palette::Yellow);
  });
  // The cap covers x 650 to 830 and y 970 to 1070. The terminal beneath ends at y 1066 and its
  // lightning bolt begins at 982, so below there are only 4 px to spare before ink, and shrinking
  // the cap would let the answer show.
  set.Add("battery_cap", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(650, 970, 180, 100, 26), palette::Red);
    for (int i = 0; i < 3; ++i) pen.Atop(RoundRect(668 + i * 56, 970, 22, 100, 0), palette::Coral);
    pen.Atop(RoundRect(650, 970, 180, 24, 0), palette::Highlight);
  });
  set.Add("bolt", Role::Secondary, [](Canvas& c) {
    // The right-hand transform acts first: the bolt turns by 20 degrees about (640, 1720) and then
    // moves up 125, so that pivot ends at (640, 1595). The coordinates below are those from before
    // the move.
    Pen pen = InkPen(c).Through(Affine::Translate(0, -125) * Affine::Rotate(-20, {640, 1720}));
    pen.Shape(RoundRect(640, 1708, 110, 26, 8), palette::LightGrey);
    for (int i = 0; i < 4; ++i) pen.Line({{660.0 + i * 22, 1708}, {670.0 + i * 22, 1734}}, 4);
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i) {
      // Starting at 30 degrees puts corners at the top and bottom and a flat side towards the
      // shaft. That side is at about x 654.6, past the shaft's start at 640, so the head covers
      // the joint.
      double a = (i * 60 + 30) * 3.14159265358979 / 180;
      hex.push_back({620 + std::cos(a) * 40, 1721 + std::sin(a) * 40});
    }
    pen.Shape(Polygon(hex), palette::Grey);
  });
  // The robot and its ending lights both read this position and scale, which keeps the lights on
  // the body when the robot is moved or resized.
  Point stand{300, 1560};
  double scale = 0.9;
  AddRobot(set, "robot", stand, scale, Role::Fail);
  set.Add("chest_light", Role::Ending, [=](Canvas& c) {
    // Points are measured from the robot's stand, with negative y upwards: the eyes' height of
    // -576 becomes 1560 - 518.4 = 1041.6 on the stage. The ink follows the square root of the
    // scale, so at 0.9 it drops only to about 0.95 of the usual width.
    Pen pen = Pen(c, LevelInk * std::sqrt(scale), Affine::Translate(stand.X, stand.Y) * Affine::Scale(scale, scale));
    pen.Shape(RoundRect(-70, -420, 140, 80, 14), Hex(0x2A1A30));
    for (int i = 0; i < 4; ++i) pen.Flat(RoundRect(-58 + i * 32, -408, 26, 56, 6), palette::Lime);
    pen.Shape(RoundRect(-92, -626, 184, 110, 26), Hex(0x2A1A30));  // a happy screen
    // From 200 to 340 degrees an arc bulges upwards, as y grows downwards, which makes the eyes
    // smile; the mouth's 20 to 160 curves the other way.
    for (double side : {-1.0, 1.0}) pen.Line(Arc({side * 44, -576}, 18, 200, 340), 10, palette::Lime);
    pen.Line(Arc({0, -566}, 30, 20, 160), 8, palette::Lime);
  });
  set.Add("sparkles", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawSparkle(pen, {560, 900}, 1.1, palette::Lemon);
    DrawSparkle(pen, {110, 1000}, 0.8, palette::White);
    DrawSparkle(pen, {520, 1200}, 0.7, palette::Yellow);
  });
  return set;
}

// 13: a knight at the castle; the gate is padlocked.
ArtSet KnightLevel() {
  ArtSet set("levels/knight");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x7FC8F0), Hex(0xE8F6FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {220, 360}, 0.5, palette::White);
    DrawGround(pen, 1380, palette::Green);
    // The moat is filled without an outline and runs to y 1992, past the stage's foot at 1920. Its
    // two banks are inked separately below, so no line closes it at the bottom.
    pen.Flat(RoundRect(420, 1392, 200, 600, 0),
             Paint::Linear({0, 1392}, palette::Water, {0, StageHeight}, palette::Navy));
    pen.Line({{420, 1392}, {420, StageHeight + 10.0}}, 9);
    pen.Line({{620, 1392}, {620, StageHeight + 10.0}}, 9);
  });
  set.Add("castle", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba stone = Hex(0xB8B4C8);
    // The tower goes first because its foot, at y 720, ends behind the wall, whose top is at 690.
    pen.Shape(RoundRect(880, 420, 220, 300, 0), stone);  // tower
    for (int i = 0; i < 3; ++i) pen.Shape(RoundRect(880 + i * 80, 370, 50, 60, 4), stone);
    pen.Shape(RoundRect(610, 690, 500, 710, 0), stone);
    for (int i = 0; i < 5; ++i) pen.Shape(RoundRect(610 + i * 100, 640, 56, 60, 4), stone);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) {
        // Odd rows shift by 48, half the spacing of 96, so the marks break joint like laid stone.
        // Row 1, column 0 falls at (678, 820).
        double x = 630 + col * 96 + (row % 2) * 48, y = 730 + row * 90;
        pen.Flat(RoundRect(x, y, 70, 10, 5), palette::Outline.WithAlpha(0.15f));
      }
    pen.Shape(RoundRect(972, 520, 36, 90, 18), Hex(0x2A1A30));   // arrow slit
    // The pole belongs to the castle and the flag is its own piece, so rubbing the flag away
    // leaves the pole standing.
    pen.Tube({{864, 430}, {864, 250}}, 10, palette::DarkBrown);  // flagpole, clear of the HUD
  });
  set.Add("gate", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The arc runs from (640, 1080) over the top at y 960 to (880, 1080). The two feet are then
    // appended right one first, which carries the outline on round; swapped, its sides would
    // cross.
    std::vector<Point> arch = Arc({760, 1080}, 120, 180, 360);
    arch.push_back({880, 1396});
    arch.push_back({640, 1396});
    pen.Shape(Polygon(arch), Hex(0x2A1A30));
    for (int i = 0; i < 5; ++i) pen.Tube({{664.0 + i * 48, 960}, {664.0 + i * 48, 1390}}, 12, palette::DarkGrey);
    for (int i = 0; i < 4; ++i) pen.Tube({{640, 1060.0 + i * 90}, {880, 1060.0 + i * 90}}, 12, palette::DarkGrey);
  });
  set.Add("bridge", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The planks reach from x 410 to 642, so they rest on both banks of the moat, which lie at 420
    // and 620.
    pen.Shape(RoundRect(410, 1364, 232, 40, 10), palette::Brown);
    for (int i = 1; i < 5; ++i) pen.Line({{410.0 + i * 46, 1368}, {410.0 + i * 46, 1400}}, 5);
    pen.Shape(Circle({612, 960}, 16), palette::DarkGrey);
  });
  // The rope runs from the centre of the wheel at (612, 960) down to the bridge's left end. Both
  // of those are added earlier, so they stay in the picture when the rope is gone.
  set.Add("rope", Role::Lose, [](Canvas& c) { InkPen(c).Tube({{612, 960}, {428, 1370}}, 16, palette::Tan); });
  set.Add("padlock", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Only the upper half of the ring is drawn. Its ends stop at y 1170, and the body, which
    // starts at 1164, covers them.
    pen.Shape(Ring({760, 1170}, 62, 38, 180, 360), palette::Grey);
    pen.Shape(RoundRect(676, 1164, 168, 140, 24), palette::Gold);
    pen.Atop(RoundRect(800, 1164, 44, 140, 0), palette::Shade);
    pen.Flat(Circle({760, 1220}, 18), palette::Outline);
    pen.Flat(Polygon({{752, 1226}, {768, 1226}, {774, 1264}, {746, 1264}}), palette::Outline);
  });
  set.Add("flag", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{858, 256}, {700, 298}, {858, 346}}), palette::Red);
    pen.Flat(Star({810, 300}, 22, 9, 5), palette::Yellow);
  });
  // The figure and its helmet take the same pose, so a change here moves both. Fields left out of
  // the braces keep their defaults.
  PersonPose pose{.Hip = {220, 1196}, .Scale = 0.9, .ArmLeft = 12, .ArmRight = 12};
  AddPerson(set, "knight",
            {.Skin = palette::SkinLight,
             .Hair = palette::Orange,
             .Top = palette::LightGrey,
             .Bottom = palette::Grey,
             .Shoes = palette::DarkGrey,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            pose, Role::Fail);
  // This follows AddPerson so that the helmet is layered over the head, and it names the same
  // figure to be attached to it.
  AddHeadwear(set, "knight", "helmet", pose, DrawKnightHelmet);
  set.Add("gate_open", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // These are the closed gate's arch points again, so the open gate covers it exactly; a change
    // to one outline has to be made in both.
    std::vector<Point> arch = Arc({760, 1080}, 120, 180, 360);
    arch.push_back({880, 1396});
    arch.push_back({640, 1396});
    pen.Shape(Polygon(arch), Paint::Linear({0, 960}, Hex(0x2A1A30), {0, 1396}, palette::Gold));
    // The bars shrink to stubs ending at y 1000, where a single crossbar closes them, so the
    // grille looks drawn up into the arch.
    for (int i = 0; i < 5; ++i) pen.Tube({{664.0 + i * 48, 962}, {664.0 + i * 48, 1000}}, 12, palette::DarkGrey);
    pen.Tube({{640, 1000}, {880, 1000}}, 12, palette::DarkGrey);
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
    // The sea has no outline, so the horizon is a separate line whose ends lie 10 px off the
    // stage. The gradient runs on to y 1300, but the sand drawn later from 1160 hides its darkest
    // part.
    pen.Flat(RoundRect(0, 920, StageWidth, 400, 0), Paint::Linear({0, 920}, palette::Teal, {0, 1300}, palette::Water));
    pen.Line({{-10, 920}, {StageWidth + 10.0, 920}}, 9);
    for (int i = 0; i < 4; ++i)
      pen.Line({{100.0 + i * 260, 1000.0 + (i % 2) * 60}, {200.0 + i * 260, 1000.0 + (i % 2) * 60}}, 10,
               palette::White.WithAlpha(0.4f));
    pen.Shape(Blob({{520, 930}, {600, 860}, {720, 870}, {780, 930}}), palette::Sand);  // a far island
    pen.Tube(Spline({{640, 930}, {650, 820}, {680, 760}}), 12, palette::Brown);
    pen.Shape(Blob({{680, 760}, {620, 740}, {700, 720}, {760, 740}}), palette::Green);
    DrawGround(pen, 1160, palette::Sand);
    // This lies under the spot where the coin is placed, at (520, 1600). Being part of the
    // background, it remains after the coin has been rubbed away.
    pen.Flat(Ellipse({520, 1630}, 80, 14), palette::Tan);
  });
  PersonPose pose{.Hip = {250, 1450}, .Scale = 0.9, .ArmLeft = 12, .ArmRight = 20};
  AddPerson(set, "pirate",
            {.Skin = palette::SkinTan,
             .Hair = palette::DarkBrown,
             .Top = palette::Red,
             .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "pirate", "hat", pose, DrawPirateHat);
  set.Add("chest", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(600, 1390, 300, 180, 16), palette::Brown);
    // The lid reaches down to y 1410 and the box starts at 1390, so they overlap, and the line at
    // 1400 drawn last marks the seam across the gold bands.
    pen.Shape(RoundRect(590, 1300, 320, 110, 46), palette::Brown);
    pen.Atop(RoundRect(590, 1300, 320, 24, 0), palette::Highlight);
    for (double x : {640.0, 840.0}) {
      pen.Shape(RoundRect(x, 1300, 28, 270, 8), palette::Gold);
    }
    pen.Line({{600, 1400}, {900, 1400}}, 10);
  });
  set.Add("latch", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(728, 1410, 44, 70, 10), palette::Gold);
    pen.Flat(Circle({750, 1454}, 8), palette::Outline);
  });
  // The lock's body spans x 684 to 816 and y 1396 to 1512, and the latch behind it x 728 to 772
  // and y 1410 to 1480. That leaves 14 px of cover above the latch, the tightest side.
  set.Add("lock", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ring({750, 1400}, 50, 30, 180, 360), palette::Grey);
    pen.Shape(RoundRect(684, 1396, 132, 116, 20), palette::DarkGrey);
    pen.Atop(RoundRect(780, 1396, 36, 116, 0), palette::Shade);
    pen.Flat(Circle({750, 1440}, 16), palette::Gold);
    pen.Flat(Polygon({{743, 1446}, {757, 1446}, {762, 1480}, {738, 1480}}), palette::Gold);
  });
  // The perch comes before the parrot so that the bird is drawn in front of it. The parrot is a
  // Prop of its own, so only the perch is the Lose area.
  set.Add("perch", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(958, 1120, 30, 450, 10), palette::Brown);
    pen.Shape(RoundRect(900, 1104, 150, 26, 12), palette::DarkBrown);
    pen.Shape(Ellipse({973, 1574}, 60, 16), palette::DarkBrown);
  });
  // The parrot is scaled about its own origin and then moved, so that origin lands at (975, 1108),
  // 4 px below the top of the crossbar.
  set.Add("parrot", Role::Prop,
          [](Canvas& c) { DrawParrot(InkPen(c).Through(Affine::Translate(975, 1108) * Affine::Scale(0.8, 0.8))); });
  set.Add("coin", Role::Secondary, [](Canvas& c) { DrawCoin(InkPen(c), {520, 1600}, 44); });
  set.Add("gold", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 9; ++i)
      DrawCoin(pen, {620.0 + (i % 5) * 64 + (i / 5) * 32, 1290.0 - (i / 5) * 50 - (i % 2) * 12}, 34);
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
    // The hills are whole ellipses centred near y 1180 and 1200, so the ground has to be drawn
    // after them to hide their lower halves.
    pen.Shape(Ellipse({200, 1180}, 420, 220), Mix(palette::Green, palette::White, 0.2f));
    pen.Shape(Ellipse({860, 1200}, 400, 180), palette::Lime);
    DrawGround(pen, 1190, palette::Green);
    // Reaching 20 px past each side of the stage keeps the road's end outlines out of the picture.
    pen.Shape(RoundRect(-20, 1400, StageWidth + 40, 300, 0), Hex(0x5C5A6E));  // the road
    for (int x = 20; x < StageWidth; x += 200) pen.Flat(RoundRect(x, 1540, 110, 18, 9), palette::White);
  });
  set.Add("sign", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(978, 880, 24, 330, 8), palette::Grey);
    pen.Shape(Circle({990, 880}, 70), palette::Blue);
    pen.Shape(RoundRect(964, 850, 40, 56, 6), palette::White);  // a fuel pump on the sign
    pen.Line({{1004, 862}, {1020, 880}, {1020, 900}}, 6, palette::White);
  });
  // The bird is placed at y 750, above the top of the sign's disc at 810, so the two have to move
  // together.
  AddBird(set, "bird", {990, 750}, 0.45, palette::Yellow, Role::Secondary);
  set.Add("thought", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({400, 1080}, 18), palette::White);
    pen.Shape(Circle({440, 1020}, 26), palette::White);
    Path bubble;
    for (int i = 0; i < 8; ++i) {
      double a = i * 45 * 3.14159265358979 / 180;
      // Eight puffs stand 45 degrees apart on an oval: the first at (620, 850), the third at (520,
      // 926). Gathered in one path, they are painted by a single call.
      bubble.Add(Circle({520 + std::cos(a) * 100, 850 + std::sin(a) * 76}, 56));
    }
    // The upper and lower puffs stand 76 px from the middle but have a radius of only 56, so
    // without this ellipse the bubble would have a hole.
    bubble.Add(Ellipse({520, 850}, 120, 90));
    pen.Shape(bubble, palette::White);
    pen.Line(Arc({520, 900}, 80, 200, 340), 12);  // an empty fuel gauge
    // The needle points to about 205 degrees, close to the arc's start at 200, which is the empty
    // end. It is 75 px long, just short of the gauge's radius of 80.
    pen.Line({{520, 900}, {452, 868}}, 10, palette::Red);
    pen.Flat(Circle({520, 900}, 12), palette::Outline);
  });
  set.Add("fuel_can", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{720, 1190}, {720, 1150}, {800, 1150}}, 20, palette::DarkGrey);  // handle
    pen.Shape(Polygon({{700, 1190}, {860, 1190}, {900, 1230}, {900, 1400}, {700, 1400}}), palette::Red);
    pen.Atop(RoundRect(840, 1190, 60, 210, 0), palette::Shade);
    pen.Line({{720, 1230}, {860, 1380}}, 10, palette::Coral);
    pen.Line({{860, 1230}, {720, 1380}}, 10, palette::Coral);
  });
  set.Add("fuel", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({860, 1172}, 28, 12), Hex(0x2A1A30));
    DrawDrop(pen, {860, 1140}, 0.75, palette::Yellow);
  });
  set.Add("fuel_cap", Role::Right, [](Canvas& c) {
    // The cap turns about (860, 1160), 10 px below its own centre. Measured in its turned frame,
    // one end of the fuel opening comes within about 4 px of the cap's lower edge, so a smaller
    // cap or another angle could uncover it.
    Pen pen = InkPen(c).Through(Affine::Rotate(35, {860, 1160}));
    pen.Shape(RoundRect(810, 1110, 100, 80, 18), palette::Yellow);
    pen.Atop(RoundRect(810, 1110, 100, 18, 0), palette::Highlight);
    for (int i = 0; i < 3; ++i) pen.Line({{830.0 + i * 20, 1128}, {830.0 + i * 20, 1176}}, 5);
  });
  // The nail stays hidden until the leaves over it are rubbed off, so it must be added before them
  // and keep inside their outline.
  set.Add("nail", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{884, 1624}, {896, 1600}}, 10, palette::LightGrey);
    pen.Shape(Ellipse({882, 1628}, 18, 7), palette::Grey);
  });
  set.Add("leaves", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba colors[] = {palette::Orange, palette::Yellow, palette::Coral, palette::Orange};
    for (int i = 0; i < 4; ++i) {
      Point p{830.0 + i * 40, 1630.0 - (i % 2) * 22};
      // Each leaf turns about its own centre, by -30, -5, 20 and 45 degrees. The vein repeats the
      // same rotation, which keeps it along the leaf.
      pen.Through(Affine::Rotate(-30 + i * 25.0, p)).Shape(Ellipse(p, 56, 26), colors[i]);
      pen.Through(Affine::Rotate(-30 + i * 25.0, p)).Line({{p.X - 40, p.Y}, {p.X + 40, p.Y}}, 4);
    }
    // The tip is painted with the leaves and not with the nail, because a Reveal piece may not
    // show past its cover at the start.
    pen.Tube({{900, 1590}, {906, 1570}}, 8, palette::LightGrey);  // the nail's tip peeks out
  });
  AddCar(set, "car", {370, 1480}, 0.9, Role::Fail);
  set.Add("exhaust", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The puffs grow as they rise and drift left: radii 22, 32 and 42 at x 70, 46 and 22. The last
    // one runs 20 px off the stage.
    for (int i = 0; i < 3; ++i) pen.Shape(Circle({70.0 - i * 24, 1400.0 - i * 50}, 22.0 + i * 10), palette::LightGrey);
  });
  return set;
}

// 18: an astronaut in the station; the big window has fogged up.
ArtSet AstronautLevel() {
  ArtSet set("levels/astronaut");
  // The window's centre is shared by the frame, the view, the fog and most of the twinkles, so
  // moving it carries them along. The continents and the stars behind the glass are fixed stage
  // points and need moving by hand.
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
      // The rivets sit at radius 244, midway between the glass at 226 and the frame's edge at 262.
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
    // The planet's far edge is about 167 px from the window's centre and the outermost star's
    // about 205, so both fit under the fog's disc of 230.
    pen.Shape(Circle({window.X - 40, window.Y + 40}, 110), palette::Blue);
    pen.Atop(Blob({{620, 600}, {690, 560}, {720, 640}, {660, 700}}), palette::Green);
    pen.Atop(Blob({{740, 700}, {800, 680}, {790, 760}, {730, 750}}), palette::Green);
    pen.Atop(Circle({window.X + 10, window.Y + 90}, 100), palette::Shade);
    // The stars lie off the planet, so they are painted flat after the atop shapes, which are
    // confined to what is already drawn.
    for (Point p : {Point{600, 480}, Point{860, 500}, Point{880, 760}, Point{760, 440}})
      pen.Flat(Circle(p, 7), palette::White);
  });
  set.Add("fog", Role::Right, [=](Canvas& c) {
    Pen pen = InkPen(c).Width(0);
    // The disc is 4 px wider than the glass, so no dark rim shows round it before the window is
    // rubbed.
    pen.Flat(Circle(window, 230), Hex(0xDDE6F2));
    for (int i = 0; i < 5; ++i)
      pen.Atop(Ellipse({window.X - 120 + i * 60, window.Y - 80 + (i % 2) * 120}, 90, 40, -20),
               palette::White.WithAlpha(0.6f));
    // These streaks are not trimmed to the disc, so their numbers must keep them inside. The right
    // one ends about 224.4 px from the centre, plus half its width of 10: 229.4, just under 230.
    for (double x : {-120.0, 10.0, 130.0})
      pen.Line({{window.X + x, window.Y + 100}, {window.X + x + 4, window.Y + 180}}, 10, palette::Sky.WithAlpha(0.6f));
  });
  set.Add("star", Role::Secondary, [](Canvas& c) { InkPen(c).Shape(Star({330, 560}, 50, 22, 5), palette::Gold); });
  set.Add("oxygen_tank", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(880, 1380, 140, 300, 60), palette::Teal);
    pen.Atop(RoundRect(980, 1380, 40, 300, 0), palette::Shade);
    pen.Shape(Circle({950, 1470}, 34), palette::White);
    pen.Line({{950, 1470}, {966, 1448}}, 6, palette::Red);
  });
  // One curve is cut into three stretches that two pieces draw, so the tube reads as unbroken. The
  // cuts below are indexes into these points: changing the step count or the number of control
  // points moves them, and fewer than 22 points would run past the end.
  const std::vector<Point> tube = Spline({{890, 1560}, {740, 1610}, {560, 1590}, {380, 1400}}, 10);
  set.Add("tube_ends", Role::Prop, [=](Canvas& c) {
    Pen pen = InkPen(c);
    // The end of a range is not included, so this stretch holds points 0 to 8, and the Lose piece
    // holds 8 to 21. The joints at 8 and 21 belong to both neighbours, which leaves no gap.
    pen.Tube({tube.begin(), tube.begin() + 9}, 22, palette::LightGrey);
    pen.Tube({tube.begin() + 21, tube.end()}, 22, palette::LightGrey);
  });
  set.Add("oxygen_tube", Role::Lose, [=](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({tube.begin() + 8, tube.begin() + 22}, 22, palette::LightGrey);
    for (int i = 10; i < 21; i += 3) pen.Flat(Circle(tube[i], 6), palette::Grey);
  });
  PersonPose pose{.Hip = {260, 1470}, .Scale = 0.85, .ArmLeft = 14, .ArmRight = 14};
  AddPerson(set, "astronaut",
            {.Skin = palette::SkinLight,
             .Hair = palette::Brown,
             .Top = palette::White,
             .Bottom = palette::White,
             .Shoes = palette::Grey,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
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

// 20: a queen without her crown; it waits on the cushion under a cloth.
ArtSet QueenLevel() {
  ArtSet set("levels/queen");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1320, Hex(0xF2A6A0), Hex(0xC98B5A));
    // The banners hang 380 px either side of the stage's middle, x 540. Their lower middle point
    // is 50 px higher than the corners, which cuts the swallowtail.
    for (double x : {160.0, 920.0}) {  // banners
      pen.Shape(Polygon({{x - 80, 160}, {x + 80, 160}, {x + 80, 520}, {x, 470}, {x - 80, 520}}), palette::Purple);
      pen.Flat(Star({x, 320}, 50, 22, 5), palette::Gold);
    }
    // The carpet widens from 360 px at the back to 720 at the front, and its front edge lies 10 px
    // below the stage so that its outline is not seen.
    pen.Shape(Polygon({{360, 1330}, {720, 1330}, {900, StageHeight + 10.0}, {180, StageHeight + 10.0}}),
              palette::Red);  // carpet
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
    pen.Shape(RoundRect(660, 1210, 240, 44, 12), palette::Gold);
    pen.Shape(RoundRect(660, 1570, 240, 44, 12), palette::Gold);
    for (double x : {730.0, 780.0, 830.0}) pen.Line({{x, 1270}, {x, 1550}}, 5, palette::Outline.WithAlpha(0.2f));
    pen.Shape(Blob({{620, 1200}, {780, 1150}, {940, 1200}, {900, 1230}, {660, 1230}}), palette::Purple);  // cushion
    for (double x : {630.0, 930.0}) pen.Shape(Circle({x, 1232}, 16), palette::Gold);
  });
  set.Add("crown", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{690, 1170}, {680, 1040}, {730, 1090}, {780, 1020}, {830, 1090}, {880, 1040}, {870, 1170}}),
              palette::Gold);
    // The band is as wide as the crown's points, but the crown narrows to x 690 to 870 at its
    // foot, so painting atop trims the corners.
    pen.Atop(RoundRect(680, 1140, 200, 30, 0), palette::Orange.WithAlpha(0.5f));
    pen.Flat(Circle({780, 1110}, 16), palette::Red);
    pen.Flat(Circle({725, 1128}, 11), palette::Teal);
    pen.Flat(Circle({835, 1128}, 11), palette::Teal);
  });
  set.Add("cloth", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The crown's outer points, (680, 1040) and (880, 1040), come closest to the cloth's edge, by
    // its shoulders at (650, 1060) and (910, 1060). Check those two first when reshaping either
    // piece.
    pen.Shape(
        Blob({{640, 1220}, {650, 1060}, {780, 980}, {910, 1060}, {920, 1220}, {850, 1200}, {780, 1230}, {710, 1200}}),
        palette::Teal);
    pen.Atop(Blob({{840, 1010}, {910, 1060}, {920, 1220}, {860, 1200}}), palette::Shade);
    pen.Line(Spline({{720, 1080}, {740, 1140}, {730, 1200}}), 6, palette::Outline.WithAlpha(0.4f));
    pen.Shape(Circle({780, 984}, 16), palette::Gold);
  });
  set.Add("mouse", Role::Secondary,
          [](Canvas& c) { DrawMouse(InkPen(c).Through(Affine::Translate(600, 1620) * Affine::Scale(0.8, 0.8))); });
  // Nothing else is fitted to the queen, so her pose is written in the call, where the knight's
  // and the pirate's are kept for their headwear.
  AddPerson(set, "queen",
            {.Skin = palette::SkinLight,
             .Hair = palette::Gold,
             .Top = palette::Purple,
             .Bottom = palette::Purple,
             .Shoes = palette::Red,
             .Style = HairStyle::Bob,
             .Dress = true,
             .Feeling = Mood::Sad},
            {.Hip = {250, 1470}, .Scale = 0.95, .ArmLeft = 14, .ArmRight = 14}, Role::Fail);
  set.Add("trumpets", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double side : {-1.0, 1.0}) {
      double x = 540 + side * 480;  // heralds' trumpets from either side, pointing up and in
      // Read from right to left: tilt the horn up by 18 degrees, mirror it for the right side,
      // then move it. The bells' centres end near (317, 617) and (763, 617). Mirroring before the
      // tilt would point the right horn down.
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

// 28: an explorer at a jungle temple whose doorway is overgrown with vines; a snake dozes on the step
// right under them and a parrot watches from the roof.
ArtSet TempleLevel() {
  ArtSet set("levels/temple");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8FD9C8), Hex(0xE8FBEF));
    Pen pen = InkPen(c);
    for (double x : {80.0, 300.0})
      pen.Shape(Ellipse({x, 760}, 170, 120), Mix(palette::DarkGreen, palette::White, 0.2f));
    DrawGround(pen, 1500, palette::Green);
    // The roof, the courses and the step take their shade from the stone, so recolouring the stone
    // recolours them too.
    const Rgba stone = Hex(0xB8A68A), dark = Mix(stone, palette::Outline, 0.3f);
    pen.Shape(Polygon({{560, 1520}, {1100, 1520}, {1100, 760}, {620, 760}}), stone);  // the temple
    pen.Shape(Polygon({{600, 760}, {1100, 760}, {1100, 680}, {660, 680}}), dark);
    for (double y : {900.0, 1040.0, 1180.0, 1320.0}) pen.Line({{600, y}, {1100, y}}, 6, dark);
    pen.Shape(Polygon({{700, 1500}, {940, 1500}, {940, 1100}, {820, 1020}, {700, 1100}}),
              Hex(0x2A1A30));                            // the doorway
    pen.Shape(RoundRect(660, 1500, 320, 70, 10), dark);  // the step
  });
  // The glow is added before the vines and the snake, unlike the other endings here, so it shines
  // from behind them. Its ellipse, x 710 to 930 and y 1120 to 1480, keeps inside the doorway.
  set.Add("gold_glow", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Flat(Ellipse({820, 1300}, 110, 180), palette::Lemon.WithAlpha(0.6f));
    DrawSparkle(pen, {780, 1200}, 0.7, palette::Lemon);
    DrawSparkle(pen, {870, 1340}, 0.9, palette::White);
  });
  set.Add("vines", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 7; ++i) {
      // Seven vines 40 px apart run from x 700 to 940, the doorway's full width. They end at y
      // 1470, while the sleeping snake's head begins at 1516, so a rub that goes on downwards soon
      // reaches the Lose piece.
      const double x = 700 + i * 40;
      pen.Tube(Spline({{x, 1030}, {x + 14, 1160}, {x - 10, 1300}, {x + 8, 1470}}), 18, palette::DarkGreen);
      for (int k = 0; k < 4; ++k)
        pen.Shape(Ellipse({x + (k % 2 ? 16 : -14), 1090.0 + k * 100 + i * 6}, 20, 11, k % 2 ? 30 : -30), palette::Lime);
    }
  });
  set.Add("snake", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({820, 1580}, 110, 34), palette::Orange);
    pen.Shape(Ellipse({820, 1556}, 80, 26), Mix(palette::Orange, palette::Yellow, 0.4f));
    pen.Shape(Ellipse({900, 1540}, 34, 24), palette::Orange);  // its head, asleep
    pen.Line(Arc({908, 1536}, 8, 200, 340), 5);
  });
  set.Add("parrot", Role::Secondary,
          [](Canvas& c) { DrawParrot(InkPen(c).Through(Affine::Translate(700, 690) * Affine::Scale(0.8, 0.8))); });
  const PersonPose pose{.Hip = {250, 1320}, .Scale = 0.8, .ArmLeft = 20, .ArmRight = 30};
  AddPerson(set, "explorer",
            {.Skin = palette::SkinLight,
             .Hair = palette::Brown,
             .Top = palette::Sand,
             .Bottom = palette::Brown,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            pose, Role::Fail);
  set.Add("snake_up", Role::Ending, [](Canvas& c) {  // woken: it rears up where it slept
    Pen pen = InkPen(c);
    // This coil repeats the sleeping snake's lower one, so the snake seems to rise from the same
    // spot; move both together.
    pen.Shape(Ellipse({820, 1580}, 110, 34), palette::Orange);
    pen.Tube(Spline({{860, 1570}, {900, 1500}, {880, 1420}, {910, 1380}}), 40, palette::Orange);
    pen.Shape(Ellipse({924, 1372}, 42, 30), palette::Orange);
    pen.Flat(Circle({930, 1362}, 7), palette::Outline);
    pen.Line({{962, 1384}, {990, 1392}, {1000, 1380}}, 5, palette::Red);  // its tongue
  });
  set.Add("hiss", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Star({960, 1460}, 70, 44, 9), palette::White);
    pen.Line({{940, 1450}, {980, 1470}}, 8, palette::Red);
  });
  return set;
}

// 32: a magician on a stage; his top hat waits on the table under a cloth, beside a cage of doves
// whose door faces it.
void DrawTopHat(const Pen& pen) {  // about its brim's centre, the crown upwards
  // The table hat and the worn hat share this drawing through their own transforms. The crown ends
  // 4 px above the origin, and the brim drawn last hides its lower edge.
  const Rgba felt = Hex(0x2A1A30);
  pen.Shape(RoundRect(-92, -200, 184, 196, 12), felt);
  pen.Atop(RoundRect(-92, -56, 184, 34, 0), palette::Red);
  pen.Atop(RoundRect(30, -200, 40, 150, 0), palette::Highlight.WithAlpha(0.2f));
  pen.Shape(Ellipse({0, 0}, 150, 24), felt);
}

ArtSet MagicLevel() {
  ArtSet set("levels/magic");
  // The hat, its cloth and the rabbit are placed from this point, so they move as one.
  const Point hat{628, 1164};  // the middle of the table hat's opening
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Flat(RoundRect(0, 0, StageWidth, StageHeight, 0),
             Paint::Linear({0, 0}, Hex(0x4A2A6A), {0, 1420}, Hex(0x2A1A40)));
    // The beam runs down to y 1440, and the floor drawn after it from 1420 cuts off its foot.
    pen.Flat(Polygon({{470, 200}, {650, 200}, {980, 1440}, {140, 1440}}),
             palette::Lemon.WithAlpha(0.12f));  // the spotlight
    pen.Shape(RoundRect(-20, 1420, StageWidth + 40, StageHeight - 1400, 0),
              Paint::Linear({0, 1420}, palette::Brown, {0, StageHeight}, palette::DarkBrown));
    for (double y : {1500.0, 1620.0, 1780.0})
      pen.Line({{-10, y}, {StageWidth + 10.0, y}}, 5, palette::Outline.WithAlpha(0.3f));
    for (double side : {-1.0, 1.0}) {  // the drapes, tied back
      // Subtracting side times a width always goes inwards: 200 gives x 200 on the left and 880 on
      // the right, so one list of points draws both drapes.
      const double x = side < 0 ? 0 : StageWidth;
      pen.Shape(Blob({{x, -20},
                      {x - side * 200, -20},
                      {x - side * 150, 700},
                      {x - side * 70, 1000},
                      {x - side * 130, 1420},
                      {x, 1440}}),
                palette::Red);
      // A rectangle is given by its left edge, so the right tie has to start 120 px in from the
      // stage's side while the left one starts at 0.
      pen.Shape(RoundRect(x - (side < 0 ? 0 : 120), 980, 120, 30, 12), palette::Gold);
    }
    pen.Shape(RoundRect(-20, -20, StageWidth + 40, 200, 0), palette::Red);  // the valance
    for (int x = 0; x <= StageWidth; x += 60) pen.Shape(Circle({static_cast<double>(x), 182}, 20), palette::Gold);
  });
  set.Add("table", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(680, 1320, 60, 180, 10), palette::DarkBrown);
    pen.Shape(Ellipse({710, 1500}, 120, 26), palette::DarkBrown);
    pen.Shape(RoundRect(440, 1296, 540, 36, 12), palette::Brown);
  });
  set.Add("table_hat", Role::Prop, [=](Canvas& c) {
    Pen pen = InkPen(c);
    // The negative y scale turns the hat over. Its crown, 200 high, then reaches down 150 px to y
    // 1314, within the table top's 1296 to 1332, so the hat stands on the table.
    DrawTopHat(pen.Through(Affine::Translate(hat.X, hat.Y) * Affine::Scale(0.75, -0.75)));  // upside down
    pen.Flat(Ellipse(hat, 90, 12), palette::Outline);
  });
  // Both doves are added before the cage so that its bars pass in front of them; the second is
  // mirrored by its negative x scale.
  set.Add("dove", Role::Prop,
          [](Canvas& c) { DrawDove(InkPen(c).Through(Affine::Translate(836, 1080) * Affine::Scale(0.7, 0.7))); });
  set.Add("dove_2", Role::Prop,
          [](Canvas& c) { DrawDove(InkPen(c).Through(Affine::Translate(850, 1236) * Affine::Scale(-0.6, 0.6))); });
  set.Add("cage", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double x = 744; x <= 928; x += 36.8) pen.Line({{x, 1000}, {x, 1292}}, 6, palette::Gold);
    // The dome and the floor follow the bars because they cover the bars' ends at y 1000 and 1292.
    pen.Shape(Blob({{730, 1010}, {760, 950}, {836, 926}, {912, 950}, {942, 1010}}), palette::Gold);
    pen.Shape(RoundRect(724, 1280, 224, 22, 8), palette::Gold);
    pen.Shape(Circle({836, 912}, 16), palette::Gold);
  });
  set.Add("cage_door", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // At 0.35 the panel's alpha is about 89 of 255, below the 127 the level art test needs to
    // count a pixel, so for that test the door consists of its outline, bars and latch.
    pen.Shape(RoundRect(790, 1150, 100, 130, 12), palette::Cream.WithAlpha(0.35f));
    for (double x : {822.0, 858.0}) pen.Line({{x, 1156}, {x, 1274}}, 6, palette::Orange);
    pen.Shape(Circle({884, 1216}, 12), palette::Orange);  // its latch
  });
  set.Add("cloth", Role::Right, [=](Canvas& c) {
    Pen pen = InkPen(c);
    // At the hat's height the cloth reaches 98 px to each side and the dark opening only 90, so
    // the opening is covered while the brim still shows.
    pen.Shape(Blob({{hat.X - 80, hat.Y + 64},
                    {hat.X - 98, hat.Y},
                    {hat.X - 48, hat.Y - 36},
                    {hat.X + 48, hat.Y - 36},
                    {hat.X + 98, hat.Y},
                    {hat.X + 80, hat.Y + 64},
                    {hat.X, hat.Y + 50}}),
              palette::Purple);
    pen.Atop(Blob({{hat.X + 30, hat.Y - 34}, {hat.X + 98, hat.Y}, {hat.X + 80, hat.Y + 64}, {hat.X + 46, hat.Y + 54}}),
             palette::Shade);
    for (Point p : std::vector<Point>{{hat.X - 40, hat.Y - 8}, {hat.X + 24, hat.Y - 16}, {hat.X - 8, hat.Y + 36}})
      pen.Flat(Star(p, 14, 6, 5), palette::Gold);
  });
  set.Add("tassel", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The cord starts at y 1010, the lower edge of the right drape's gold tie, so the tassel hangs
    // from it.
    pen.Line({{1000, 1010}, {990, 1090}}, 8, palette::Gold);
    pen.Shape(Polygon({{990, 1080}, {1030, 1190}, {950, 1190}}), palette::Gold);
    pen.Shape(Circle({990, 1084}, 18), palette::Orange);
  });
  const PersonPose pose{.Hip = {230, 1450}, .Scale = 0.85, .ArmLeft = 30, .ArmRight = 20};
  AddPerson(set, "magician",
            {.Skin = palette::SkinLight,
             .Hair = palette::DarkBrown,
             .Top = Hex(0x2A1A30),
             .Bottom = Hex(0x2A1A30),
             .Shoes = palette::Outline,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "magician", "hat", pose,
              [](const Pen& pen) { DrawTopHat(pen.Through(Affine::Translate(0, -404) * Affine::Scale(0.8, 0.8))); });
  AddHeldInLeftHand(set, "magician", "wand", pose, [](const Pen& pen) {
    pen.Tube({{0, 150}, {-30, 330}}, 16, palette::Outline);
    pen.Shape(RoundRect(-44, 300, 30, 36, 8), palette::White);
  });
  set.Add("rabbit", Role::Ending, [=](Canvas& c) {
    DrawRabbit(InkPen(c).Through(Affine::Translate(hat.X, hat.Y + 8) * Affine::Scale(0.8, 0.8)));
  });
  set.Add("door_open", Role::Ending, [](Canvas& c) {  // swung out to the right
    Pen pen = InkPen(c);
    // The hinge side keeps the closed door's right edge, x 890 from y 1150 to 1280, and the free
    // side is raised by 20 px to suggest the swing.
    pen.Shape(Polygon({{890, 1150}, {944, 1130}, {944, 1260}, {890, 1280}}), palette::Cream.WithAlpha(0.35f));
    pen.Line({{916, 1144}, {916, 1270}}, 6, palette::Orange);
  });
  set.Add("confetti", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba colours[] = {palette::Red, palette::Yellow, palette::Lime, palette::Sky, palette::Pink};
    for (int i = 0; i < 18; ++i) {
      // Multiples of 149 and 97 taken modulo the area's size scatter the pieces without a random
      // source, so the art comes out the same each time. Piece 5 lands at (365, 865), and the
      // whole range is x 260 to 899 and y 380 to 899.
      const Point p{260.0 + (i * 149) % 640, 380.0 + (i * 97) % 520};
      // Each piece turns about its own corner p, 40 degrees more than the one before, and the five
      // colours repeat in turn.
      pen.Shape(RoundRect(p.X, p.Y, 34, 16, 6).Transformed(Affine::Rotate(i * 40.0, p)), colours[i % 5]);
    }
  });
  return set;
}

}  // namespace

std::vector<ArtSet> AdventureLevelArt() {
  // A level function takes effect only once it is listed here. The level art test walks this list
  // and expects a committed layout for each set, so a new entry needs its generated files
  // committed along with it.
  std::vector<ArtSet> sets;
  sets.push_back(RobotLevel());
  sets.push_back(KnightLevel());
  sets.push_back(PirateLevel());
  sets.push_back(CarLevel());
  sets.push_back(AstronautLevel());
  sets.push_back(QueenLevel());
  sets.push_back(TempleLevel());
  sets.push_back(MagicLevel());
  return sets;
}

}  // namespace artgen
