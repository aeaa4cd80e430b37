// Levels at home: the lost key, the hungry cat, the late sleeper, the wrapped ice cream,
// the birthday cake, the crying baby and the smoking pan.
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

// 2: a boy looking for his key; it lies under the rug's corner.
ArtSet KeyLevel() {
  ArtSet set("levels/key");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1180, Hex(0x8FD0C5), Hex(0xC98B5A));
    pen.Shape(RoundRect(620, 480, 300, 560, 20), palette::Brown);  // door
    pen.Shape(RoundRect(660, 520, 220, 220, 14), Mix(palette::Brown, palette::White, 0.15f));
    pen.Shape(RoundRect(660, 780, 220, 220, 14), Mix(palette::Brown, palette::White, 0.15f));
    pen.Shape(Circle({660, 780}, 20), palette::Gold);
    pen.Shape(RoundRect(120, 420, 240, 180, 12), palette::Yellow);  // picture frame
    // The hills stay 20 inside the picture frame at both sides and at the bottom: x 140 to 340 in
    // a frame from 120 to 360.
    pen.Flat(Polygon({{140, 580}, {220, 480}, {290, 560}, {340, 510}, {340, 580}}), palette::Green);
  });
  set.Add("rug", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The near edge is 860 wide and the far edge 700, which lays the rug flat on the floor. The
    // pink band below repeats the same taper, further in.
    pen.Shape(Polygon({{120, 1560}, {980, 1560}, {900, 1380}, {200, 1380}}), palette::Purple);
    pen.Flat(Polygon({{180, 1530}, {920, 1530}, {860, 1410}, {240, 1410}}), palette::Pink.WithAlpha(0.5f));
    pen.Line({{300, 1470}, {800, 1470}}, 14, palette::Yellow);
  });
  // Must be added before rug_corner, which covers it. There is little room: at y 1514 the corner's
  // left edge is at about x 735, and the key's ring reaches 768 - 32 = 736. Moving either piece
  // can let the key peep out.
  set.Add("key", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{786, 1512}, {892, 1486}}, 20, palette::Gold);
    pen.Tube({{856, 1494}, {866, 1522}}, 14, palette::Gold);
    pen.Shape(Ring({768, 1514}, 32, 14), palette::Gold);
  });
  // A part of its own, in the rug's purple and ending at the same point (980, 1560), so that it
  // looks like one piece with the rug until it moves.
  set.Add("rug_corner", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{720, 1560}, {980, 1560}, {935, 1460}, {760, 1440}}), palette::Purple);
    pen.Flat(Polygon({{740, 1530}, {920, 1530}, {890, 1470}, {760, 1460}}), palette::Pink.WithAlpha(0.5f));
    // Tassels from x 740 to 940, 40 apart, hanging 30 below the rug's edge. The `.0` matters in
    // these braced points: a variable int can't be narrowed to double inside braces, but int plus
    // double is already a double.
    for (int i = 0; i < 6; ++i) pen.Line({{740.0 + i * 40, 1560}, {740.0 + i * 40, 1590}}, 8, palette::Yellow);
  });
  set.Add("dog", Role::Secondary, [](Canvas& c) {
    // The scale acts first, then the move, so the dog of about 420 x 200 becomes 336 x 160 around
    // (290, 1570). In the other order the offset would shrink too, to (232, 1256).
    DrawSleepingDog(InkPen(c).Through(Affine::Translate(290, 1570) * Affine::Scale(0.8, 0.8)));
  });
  // Designated initialisers have to follow the order in which the struct declares its fields.
  // Fields left out keep their defaults, here no dress, beard or diving gear, and legs at 4
  // degrees.
  AddPerson(set, "boy",
            {.Skin = palette::SkinTan,
             .Hair = palette::DarkBrown,
             .Top = palette::Blue,
             .Bottom = palette::Orange,
             .Shoes = palette::Red,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            {.Hip = {380, 1170}, .Scale = 0.9, .ArmLeft = 40, .ArmRight = 40}, Role::Fail);
  set.Add("sparkle", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The two sparkles sit above either end of the key, so they belong with its position.
    DrawSparkle(pen, {900, 1420}, 1.2, palette::Lemon);
    DrawSparkle(pen, {740, 1430}, 0.8, palette::White);
  });
  return set;
}

// 4: a hungry cat staring at a closed fish tin.
ArtSet CatLevel() {
  ArtSet set("levels/cat");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1300, Hex(0xFFE08A), Hex(0x6FBF8F));
    // Four columns by three rows. The steps of 240 and 160 against tiles of 200 x 120 leave a gap
    // of 40 both ways.
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y)
        pen.Flat(RoundRect(80 + x * 240, 300 + y * 160, 200, 120, 16), palette::White.WithAlpha(0.25f));
  });
  set.Add("mouse_hole", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Angles grow clockwise on screen, so 180 to 360 runs from the left over the top to the right.
    // Polygon then closes the arch with a flat bottom at y 1262, from x 810 to 950.
    std::vector<Point> arch = Arc({880, 1262}, 70, 180, 360);
    pen.Shape(Polygon(arch), Hex(0x2A1A30));
    pen.Flat(Circle({862, 1238}, 7), palette::Lemon);
    pen.Flat(Circle({896, 1238}, 7), palette::Lemon);
  });
  // `withFaces` is left at false, so this cat gets no sad or scared face parts.
  AddCat(set, "cat", {380, 1480}, 1.05, Role::Fail);
  // Tin, fish and lid share the centre line x 790 and are stacked in that order; move them
  // together.
  set.Add("tin", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(660, 1440, 260, 120, 30), palette::Blue);
    pen.Flat(RoundRect(690, 1470, 200, 56, 20), palette::White);
    // At 0.35 the fish is about 91 x 45, which fits the 200 x 56 label, and y 1498 is the label's
    // middle.
    DrawFish(pen.Width(5).Through(Affine::Translate(790, 1498) * Affine::Scale(0.35, 0.35)), palette::Coral);
  });
  set.Add("fish", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // This dish must stay smaller than the lid that covers it: radii 130 x 30 against 140 x 36
    // about the same centre.
    pen.Shape(Ellipse({790, 1440}, 130, 30), palette::LightGrey);
    // The uneven scale flattens the fish to about 156 x 52, as if it were lying in the tin.
    DrawFish(pen.Through(Affine::Translate(790, 1428) * Affine::Scale(0.6, 0.4)), palette::Coral);
  });
  set.Add("tin_lid", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({790, 1440}, 140, 36), palette::LightGrey);
    pen.Atop(Ellipse({790, 1430}, 110, 20), palette::Highlight);
    pen.Tube({{830, 1420}, {900, 1390}}, 14, palette::Grey);  // ring pull
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {220, 820}, 1.0, palette::Red);
    DrawHeart(pen, {560, 760}, 0.8, palette::Pink);
  });
  return set;
}

// 5: a man sleeping late; the alarm clock's hands are covered.
ArtSet AlarmLevel() {
  ArtSet set("levels/alarm");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1320, Hex(0xB8A6E0), Hex(0x9C6B4E));
    DrawWindow(pen, 140, 300, 320, 380, palette::Sky);
    DrawSun(pen.Width(6), {360, 420}, 50);
  });
  set.Add("shelf", Role::Prop, [](Canvas& c) { InkPen(c).Shape(RoundRect(620, 620, 380, 36, 10), palette::Brown); });
  set.Add("shelf_bracket", Role::Lose, [](Canvas& c) {
    // The bracket's top at y 656 is the underside of the shelf, 620 + 36. Change the two together.
    InkPen(c).Shape(Polygon({{900, 656}, {960, 656}, {960, 760}}), palette::DarkGrey);
  });
  // Feet and bells come before the body, which overlaps them. Each bell's centre is about 99 from
  // the body's centre, inside its radius of 110, so the bells seem to be fixed behind it.
  set.Add("clock", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{730, 610}, {710, 640}}, 12, palette::Red);
    pen.Tube({{890, 610}, {910, 640}}, 12, palette::Red);
    pen.Shape(Circle({740, 450}, 44), palette::Gold);
    pen.Shape(Circle({880, 450}, 44), palette::Gold);
    pen.Shape(Circle({810, 520}, 110), palette::Red);
    pen.Shape(Circle({810, 520}, 84), palette::Cream);
  });
  // The hands are apart from the clock face so that they can be uncovered on their own. Both start
  // at the clock's centre (810, 520); the upright one is 58 long and the other about 50, and
  // together they read a little before four.
  set.Add("clock_hands", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Line({{810, 520}, {810, 462}}, 12);
    pen.Line({{810, 520}, {856, 540}}, 12);
    pen.Flat(Circle({810, 520}, 12), palette::Red);
  });
  set.Add("clock_cover", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The cloth has to contain both hands, which lie roughly between x 804 and 862 and y 456 and
    // 546. It also follows the round face: at x 760 the face ends near y 587 and the cloth at 590.
    pen.Shape(Blob({{700, 470}, {810, 400}, {920, 470}, {930, 610}, {860, 590}, {810, 620}, {760, 590}, {690, 610}}),
              palette::Teal);
    pen.Atop(Circle({760, 470}, 26), palette::Highlight);
  });
  set.Add("bed", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(40, 1100, 60, 520, 20), palette::DarkBrown);
    pen.Shape(RoundRect(60, 1360, 960, 180, 30), palette::Brown);
    pen.Shape(RoundRect(230, 1270, 300, 120, 50), palette::White);  // pillow
  });
  // A turn of -90 degrees lays the figure down with its head to the left, towards the pillow at x
  // 230 to 530. The bed comes before him and the blanket after, which tucks him in between. One
  // arm at 160 degrees is almost straight up along the body, so it lies past his head.
  AddPerson(set, "man",
            {.Skin = palette::SkinBrown,
             .Hair = Hex(0x2B1B14),
             .Top = palette::Green,
             .Bottom = palette::Blue,
             .Shoes = palette::SkinBrown,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sleeping},
            {.Hip = {760, 1330}, .Scale = 0.85, .Rotation = -90, .ArmLeft = 8, .ArmRight = 160}, Role::Fail);
  set.Add("blanket", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{540, 1230}, {800, 1190}, {1040, 1230}, {1040, 1420}, {520, 1420}}), palette::Yellow);
    // Stripes start at x 600, 710, 820 and 930. At 260 tall they are longer than the blanket is
    // high, so they reach both of its edges.
    for (int x = 600; x < 1040; x += 110) pen.Atop(RoundRect(x, 1180, 50, 260, 0), palette::Orange.WithAlpha(0.5f));
  });
  set.Add("snore", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 3; ++i) {
      // Each Z sits 70 further right, 80 higher and 10 larger than the last: from (480, 1080) with
      // size 30 to (620, 920) with size 50. Its four points run top left, top right, bottom left,
      // bottom right.
      double x = 480 + i * 70, y = 1080 - i * 80, s = 30 + i * 10;
      pen.Tube({{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}}, 10, palette::White);
    }
  });
  set.Add("ring", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Rays leave out -90, the direction between the two bells. For -30 degrees the ray goes from
    // about (957, 435) to (1009, 405). The inner distance of 170 clears the bells, which reach
    // about 143 from the clock's centre.
    for (double a : {-150.0, -120.0, -60.0, -30.0}) {
      double r = a * 3.14159265358979 / 180;
      Point d{std::cos(r), std::sin(r)};
      pen.Tube({Point{810, 520} + d * 170, Point{810, 520} + d * 230}, 12, palette::Yellow);
    }
  });
  return set;
}

// 7: a child and an ice cream still in its wrapper.
ArtSet IceCreamLevel() {
  ArtSet set("levels/icecream");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x66C7F4), Hex(0xFFF1C9));
    Pen pen = InkPen(c);
    DrawCloud(pen, {760, 620}, 0.55, palette::White);
    DrawBush(pen, {120, 1180}, 1.1);
    DrawBush(pen, {980, 1200}, 0.9);
    // Drawn after the bushes, so that the ground laps over their feet, and before the bench, which
    // stands on it.
    DrawGround(pen, 1220, palette::Lime);
    pen.Shape(RoundRect(560, 1280, 460, 40, 16), palette::Red);  // bench
    pen.Shape(RoundRect(600, 1320, 30, 150, 8), palette::DarkBrown);
    pen.Shape(RoundRect(950, 1320, 30, 150, 8), palette::DarkBrown);
  });
  set.Add("sun", Role::Secondary, [](Canvas& c) { DrawSun(InkPen(c), {470, 400}, 110); });  // clear of the HUD
  // The right arm at 70 degrees is nearly level and reaches towards the ice cream, while the left
  // one hangs.
  AddPerson(set, "child",
            {.Skin = palette::SkinLight,
             .Hair = palette::Brown,
             .Top = palette::Pink,
             .Bottom = palette::Teal,
             .Shoes = palette::Navy,
             .Style = HairStyle::Bob,
             .Feeling = Mood::Sad},
            {.Hip = {400, 1380}, .Scale = 0.95, .ArmLeft = 10, .ArmRight = 70}, Role::Fail);
  // Built from the bottom up, so each scoop overlaps what it rests on: the pink one reaches down
  // to y 1030, past the cone's rim at 1000.
  set.Add("ice_cream", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{560, 1000}, {680, 1000}, {620, 1180}}), palette::Tan);
    pen.Line({{580, 1040}, {650, 1100}}, 5, palette::Brown);
    pen.Line({{660, 1040}, {600, 1110}}, 5, palette::Brown);
    pen.Shape(Circle({620, 960}, 70), palette::Pink);
    pen.Shape(Circle({620, 880}, 56), palette::Cream);
    pen.Shape(Circle({640, 830}, 20), palette::Red);
  });
  set.Add("wrapper", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The outline is fitted closely round the ice cream. At x 640 its top is at y 800 and the
    // cherry starts at 810; its tip at 1190 is 10 below the cone's. A larger scoop or cherry would
    // need a larger wrapper.
    pen.Shape(Polygon({{540, 1000}, {560, 820}, {600, 780}, {640, 800}, {700, 790}, {700, 1000}, {620, 1190}}),
              palette::Lemon);
    // A slanted band, 60 high throughout, that rises 40 from the left side to the right.
    pen.Atop(Polygon({{540, 900}, {700, 860}, {700, 920}, {540, 960}}), palette::Red);
    pen.Line({{600, 790}, {640, 760}, {660, 800}}, 8);
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {240, 760}, 0.9, palette::Red);
    DrawSparkle(pen, {760, 760}, 1.0, palette::Lemon);
  });
  return set;
}

// 10: a birthday table; the cake waits under its cover.
ArtSet CakeLevel() {
  ArtSet set("levels/cake");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1300, Hex(0xFFC2D1), Hex(0xC98B5A));
    const Rgba flags[] = {palette::Yellow, palette::Teal, palette::Orange, palette::Purple};
    // The ends lie at x -20 and 1100 so that neither shows as a loose end. The string only bends
    // towards its control point: at the middle it hangs at y 290, not 380.
    std::vector<Point> string = QuadCurve({-20, 200}, {540, 380}, {1100, 200}, 20);
    pen.Line(string, 8);
    for (int i = 1; i < 10; ++i) {
      // Twenty steps give 21 points, and every second one from 2 to 18 carries a flag, which
      // leaves the two ends bare. If the step count is lowered, i * 2 must still stay inside the
      // vector.
      Point p = string[i * 2];
      pen.Shape(Polygon({{p.X - 34, p.Y}, {p.X + 34, p.Y}, {p.X, p.Y + 76}}), flags[i % 4]);
    }
  });
  set.Add("balloons", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Point balloons[] = {{430, 560}, {560, 470}, {690, 580}};
    const Rgba colors[] = {palette::Red, palette::Yellow, palette::Blue};
    // The strings have a loop of their own before the balloons, so that no string crosses the
    // front of a neighbouring balloon. They run through x 540, 560 and 580 and meet at (560, 840),
    // behind the weight drawn last.
    for (int i = 0; i < 3; ++i)
      pen.Line(Spline({{balloons[i].X, balloons[i].Y + 90}, {560 + (i - 1) * 20.0, 760}, {560, 840}}), 5);
    for (int i = 0; i < 3; ++i) {
      Point b = balloons[i];
      // The knot's tip at 84 below the centre lies inside the balloon, whose lower edge is at 88.
      // The balloon drawn next covers the tip and leaves only the flared end.
      pen.Shape(Polygon({{b.X - 12, b.Y + 100}, {b.X + 12, b.Y + 100}, {b.X, b.Y + 84}}), colors[i]);
      pen.Shape(Ellipse(b, 72, 88), colors[i]);
      pen.Atop(Ellipse({b.X - 26, b.Y - 34}, 14, 24, -20), palette::Highlight);
    }
    pen.Shape(RoundRect(526, 830, 68, 50, 12), palette::Pink);  // the weight they are tied to
  });
  set.Add("table", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(560, 1300, 36, 360, 10), palette::DarkBrown);
    pen.Shape(RoundRect(964, 1300, 36, 360, 10), palette::DarkBrown);
    pen.Shape(RoundRect(520, 1240, 540, 60, 16), palette::White);
    // Each stripe is 35 wide in a step of 70, so colour and white are equally broad.
    for (int x = 540; x < 1060; x += 70) pen.Atop(RoundRect(x, 1240, 35, 60, 0), palette::Pink.WithAlpha(0.6f));
    pen.Shape(Polygon({{520, 1290}, {1060, 1290}, {1060, 1340}, {520, 1340}}), palette::White);
    // Eight half-hidden rounds along the hem, 72 apart, with their centres on the cloth's lower
    // edge at y 1340.
    for (int i = 0; i < 8; ++i) pen.Atop(Circle({550.0 + i * 72, 1340}, 30), palette::Pink.WithAlpha(0.6f));
  });
  set.Add("cake", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({790, 1234}, 200, 22), palette::LightGrey);
    pen.Shape(RoundRect(650, 1090, 280, 146, 30), palette::Pink);
    pen.Shape(RoundRect(700, 1000, 180, 100, 24), palette::Cream);
    std::vector<Point> drip;
    // Eleven points, 28 apart, span the lower tier exactly, from x 650 to 930. The odd ones sit 26
    // lower, which makes the icing run in a zigzag.
    for (int i = 0; i <= 10; ++i) drip.push_back({650.0 + i * 28, 1110.0 + (i % 2) * 26});
    pen.Line(drip, 14, palette::White);
    for (int i = 0; i < 5; ++i) pen.Flat(Circle({680.0 + i * 56, 1190}, 10), palette::Red);
    // The candles end at y 1006, just below the upper tier's top at 1000, so they look stuck into
    // it. The flames further down use the same three x values; keep both lists alike.
    for (double x : {740.0, 790.0, 840.0}) {
      pen.Shape(RoundRect(x - 11, 910, 22, 96, 6), palette::Sky);
      pen.Atop(Polygon({{x - 12, 940}, {x + 12, 926}, {x + 12, 940}, {x - 12, 954}}), palette::White);
      pen.Line({{x, 910}, {x, 888}}, 5);
    }
  });
  set.Add("cake_cover", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // A tall cloche, so the candles stand under it out of sight.
    std::vector<Point> dome;
    // Half an ellipse, 206 wide and 400 high from its centre, worked out here because Arc takes a
    // single radius. It runs from (584, 1236) over the top at (790, 836) to (996, 1236). Above the
    // outer candles its edge is near y 854, and their wicks start at 888, so they stay under it.
    for (int i = 0; i <= 48; ++i) {
      double a = (180 + i * 180.0 / 48) * 3.14159265358979 / 180;
      dome.push_back({790 + 206 * std::cos(a), 1236 + 400 * std::sin(a)});
    }
    pen.Shape(Polygon(dome), Paint::Linear({600, 840}, palette::LightGrey, {990, 1240}, palette::Grey));
    pen.Atop(Ellipse({690, 1040}, 28, 120, 16), palette::Highlight);
    // The base covers the cake's plate: x 572 to 1008 against 590 to 990, and down to y 1266
    // against 1256.
    pen.Shape(RoundRect(572, 1212, 436, 54, 16), palette::Grey);
    pen.Shape(Circle({790, 826}, 30), palette::Gold);
  });
  // One pose serves both the child and the party hat. Passing different values to the two calls
  // would part the hat from the head.
  PersonPose pose{.Hip = {250, 1470}, .Scale = 0.9, .ArmLeft = 14, .ArmRight = 14};
  AddPerson(set, "child",
            {.Skin = palette::SkinBrown,
             .Hair = Hex(0x2B1B14),
             .Top = palette::Blue,
             .Bottom = palette::Yellow,
             .Shoes = palette::Red,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "child", "party_hat", pose, DrawPartyHat);
  set.Add("candle_flames", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(6);
    for (double x : {740.0, 790.0, 840.0}) {
      // The sweep from -20 to 200 passes through the bottom, so it leaves the round open at the
      // top; the extra point at y 830 closes it into a drop. Its lowest point, 884, hovers just
      // above the wick at 888.
      std::vector<Point> flame = Arc({x, 870}, 14, -20, 200);
      flame.push_back({x, 830});
      pen.Shape(Polygon(flame), palette::Orange);
      pen.Flat(Ellipse({x, 868}, 6, 10), palette::Lemon);
    }
  });
  set.Add("confetti", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(5);
    const Rgba colors[] = {palette::Red, palette::Yellow, palette::Teal, palette::Purple, palette::Orange};
    for (int i = 0; i < 18; ++i) {
      // Multiplying and taking the remainder scatters the pieces without a random generator, so
      // each run draws the same picture. Piece 1 lands at (263, 517), and piece 6 wraps round to
      // (228, 442). The ranges are x 90 to 989 and y 420 to 979.
      double x = 90 + (i * 173) % 900, y = 420 + (i * 97) % 560;
      // Turning about the piece's own centre changes only its tilt. Turning about the origin would
      // throw it to another place.
      Pen piece = pen.Through(Affine::Rotate(i * 37.0, {x, y}));
      if (i % 2) piece.Shape(RoundRect(x - 18, y - 8, 36, 16, 4), colors[i % 5]);
      else piece.Shape(Circle({x, y}, 11), colors[i % 5]);
    }
  });
  return set;
}

// 14: a crying baby; the bottle stands behind a toy block.
ArtSet BabyLevel() {
  ArtSet set("levels/baby");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1280, Hex(0xBDE3FF), Hex(0xF0C987));
    DrawWindow(pen, 620, 380, 320, 340, palette::Sky);
    pen.Line({{200, 0}, {200, 260}}, 6);  // a mobile of stars
    pen.Line({{80, 260}, {320, 260}}, 8);
    for (double x : {80.0, 200.0, 320.0}) {
      pen.Line({{x, 260}, {x, 340}}, 4);
      // A star's first point is straight up, so its tip is at 370 - 34 = 336 and overlaps the end
      // of the string at 340.
      pen.Shape(Star({x, 370}, 34, 15, 5), palette::Yellow);
    }
    pen.Shape(Ellipse({520, 1560}, 470, 120), palette::Pink);  // rug
    pen.Flat(Ellipse({520, 1560}, 380, 84), palette::White.WithAlpha(0.3f));
  });
  set.Add("bottle", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Wholly behind the block, teat and all.
    pen.Shape(Blob({{750, 1300}, {770, 1256}, {790, 1300}}), palette::Tan);  // teat
    pen.Shape(RoundRect(730, 1290, 80, 36, 10), palette::Blue);
    pen.Shape(RoundRect(716, 1320, 108, 180, 30), palette::White);
    // The milk starts at y 1380 in a bottle from 1320 to 1500, which makes it two thirds full.
    pen.Atop(RoundRect(716, 1380, 108, 120, 0), palette::Cream);
    for (int i = 0; i < 3; ++i) pen.Line({{790, 1360.0 + i * 40}, {812, 1360.0 + i * 40}}, 5);
  });
  set.Add("toy_block", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The block spans x 620 to 920 and y 1230 to 1520; the bottle behind it spans about 716 to 824
    // and 1256 to 1500. That leaves some 26 above the teat and 20 below the bottle, so neither may
    // grow or shift much.
    pen.Shape(RoundRect(620, 1230, 300, 290, 32), palette::Red);
    pen.Atop(RoundRect(860, 1230, 60, 290, 0), palette::Shade);
    pen.Shape(RoundRect(660, 1270, 220, 210, 20), palette::Yellow);
    pen.Line({{706, 1440}, {770, 1300}, {834, 1440}}, 24, palette::Blue);  // a big letter A
    // At y 1396 the two legs of the A are at about x 726 and 814, so this bar ends on them.
    pen.Line({{730, 1396}, {810, 1396}}, 20, palette::Blue);
  });
  set.Add("rattle", Role::Secondary, [](Canvas& c) {
    // The rattle is drawn upright, then tilted by 30 degrees about (560, 1720), and last lifted by
    // 175. The foot of the handle, (560, 1820), ends near (510, 1632) and the ball's centre near
    // (580, 1510).
    Pen pen = InkPen(c).Through(Affine::Translate(0, -175) * Affine::Rotate(30, {560, 1720}));
    pen.Tube({{560, 1720}, {560, 1820}}, 22, palette::Teal);
    pen.Shape(Circle({560, 1680}, 54), palette::Purple);
    pen.Atop(Circle({540, 1660}, 18), palette::Highlight);
    pen.Flat(Circle({560, 1680}, 12), palette::Yellow);
  });
  // Arms at 34 and legs at 24 degrees, against defaults of 12 and 4, give the sprawl of a small
  // child. The curl below is placed with this same pose.
  PersonPose babyPose{.Hip = {290, 1470}, .Scale = 0.75, .ArmLeft = 34, .ArmRight = 34, .LegLeft = 24, .LegRight = 24};
  AddPerson(set, "baby",
            {.Skin = palette::SkinLight,
             .Hair = palette::Lemon,
             .Top = palette::Sky,
             .Bottom = palette::White,
             .Shoes = palette::Sky,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            babyPose, Role::Fail);
  AddHeadwear(set, "baby", "curl", babyPose, [](const Pen& pen) {
    // These points are in the figure's own frame, not on the stage, with negative y pointing up,
    // so the curl sits above the head and takes no account of where the baby is.
    pen.Tube(Spline({{-10, -440}, {10, -480}, {40, -470}, {30, -440}, {10, -450}}), 16, palette::Lemon);
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {460, 980}, 1.0, palette::Red);
    DrawHeart(pen, {120, 1000}, 0.7, palette::Pink);
    DrawSparkle(pen, {540, 1120}, 0.8, palette::Lemon);
  });
  return set;
}

// 19: a chef and a smoking pan; under the smoke the omelette is ready to flip.
ArtSet ChefLevel() {
  ArtSet set("levels/chef");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1300, Hex(0xBEE6D8), Hex(0xD9A066));
    // Eleven lines from y 120 to 1220. They run 10 past both sides of the stage so that their ends
    // don't show, and `y * 1.0` turns the int into the double that a braced Point needs.
    for (int y = 120; y < 1260; y += 110)
      pen.Line({{-10, y * 1.0}, {StageWidth + 10.0, y * 1.0}}, 4, palette::White.WithAlpha(0.5f));
    pen.Shape(RoundRect(560, 420, 440, 28, 10), palette::Brown);  // shelf of jars
    // The jars end at y 420, the top of the shelf. Each lid is 92 wide on a jar of 80, so it
    // sticks out by 6 on both sides.
    for (int i = 0; i < 4; ++i) {
      pen.Shape(RoundRect(590 + i * 105, 320, 80, 100, 16), i % 2 ? palette::Orange : palette::Red);
      pen.Shape(RoundRect(584 + i * 105, 306, 92, 26, 8), palette::Cream);
    }
  });
  set.Add("fly", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Six dots trace a sine wave of 30 either side of y 640 and lead up to the fly at (520, 620).
    for (int i = 0; i < 6; ++i)
      pen.Flat(Circle({320.0 + i * 30, 640.0 + std::sin(i * 1.2) * 30}, 5), palette::Outline.WithAlpha(0.5f));
    DrawFly(pen.Through(Affine::Translate(520, 620)));
  });
  set.Add("stove", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(560, 1260, 480, 460, 20), palette::White);
    pen.Shape(RoundRect(610, 1400, 380, 260, 20), palette::DarkGrey);
    pen.Atop(RoundRect(640, 1420, 120, 200, 20), palette::Highlight);
    pen.Shape(RoundRect(540, 1230, 520, 40, 12), palette::Grey);
    // Only two knobs are drawn with the stove. The third place in this row, x 940 at the same step
    // of 140, belongs to gas_knob, which is a part of its own.
    for (double x : {660.0, 800.0}) pen.Shape(Circle({x, 1330}, 26), palette::LightGrey);
  });
  set.Add("gas_knob", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({940, 1330}, 30), palette::Red);
    pen.Line({{940, 1330}, {940, 1306}}, 8, palette::White);
  });
  set.Add("pan", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{900, 1196}, {1040, 1170}}, 26, palette::DarkBrown);
    pen.Shape(Ellipse({780, 1200}, 150, 40), palette::DarkGrey);
    pen.Flat(Ellipse({780, 1194}, 124, 26), Hex(0x2A1A30));
  });
  set.Add("omelette", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c).Width(6);
    // The omelette fits inside the pan's dark hollow: radii 100 x 20 against 124 x 26.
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
                 {{840, 1040}, 56}, {{800, 940}, 58},  {{860, 860}, 44},  {{820, 790}, 32}};
    // The first piece is a low ellipse slightly wider than the omelette on both sides, so the food
    // stays covered even where the round puffs leave gaps along the pan.
    Path smoke = Ellipse({780, 1196}, 150, 38);
    // All the puffs go into one path. They are wound alike, so their overlaps unite and the cloud
    // is handled as a single shape instead of eight circles.
    for (const auto& puff : puffs) smoke.Add(Circle(puff.Centre, puff.Radius));
    pen.Shape(smoke, palette::LightGrey);
    pen.Atop(Ellipse({900, 1060}, 120, 260, -15), palette::Shade);
    // Every second puff gets a light spot up and to the left, at 35 percent of its radius: puff 1
    // gets one of radius 26.6 at (774, 1122). The limit of 8 is the length of the table.
    for (int i = 1; i < 8; i += 2)
      pen.Atop(Circle(puffs[i].Centre - Point{16, 18}, puffs[i].Radius * 0.35), palette::Highlight);
  });
  // Shared by the chef and his hat, so both follow any change to the position or the scale.
  PersonPose pose{.Hip = {260, 1480}, .Scale = 0.9, .ArmLeft = 12, .ArmRight = 12};
  AddPerson(set, "chef",
            {.Skin = palette::SkinLight,
             .Hair = palette::Brown,
             .Top = palette::White,
             .Bottom = palette::DarkGrey,
             .Shoes = Hex(0x2A1A30),
             .Style = HairStyle::Short,
             .Feeling = Mood::Surprised},
            pose, Role::Fail);
  AddHeadwear(set, "chef", "hat", pose, DrawChefHat);
  set.Add("omelette_flip", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Tilted about its own centre, with the right side up, and 272 above where the omelette lies
    // in the pan.
    pen.Through(Affine::Rotate(-20, {780, 920})).Shape(Ellipse({780, 920}, 100, 26), palette::Yellow);
    // Two short arcs of one circle, mirrored about straight up at 270 degrees. The open 40 degrees
    // between them are where the omelette flies.
    pen.Line(Arc({780, 1060}, 150, 220, 250), 8, palette::White);
    pen.Line(Arc({780, 1060}, 150, 290, 320), 8, palette::White);
  });
  return set;
}

// 25: a little ghost afraid of the dark attic; the heavy curtain keeps the sun out, a spider
// hangs from the beam and a bat sleeps under it by the curtain rail's left end.
ArtSet GhostLevel() {
  ArtSet set("levels/ghost");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1480, Hex(0x3B3560), Hex(0x4A3A3A));
    // Starts at -40 and is 80 wider than the stage, so both rounded-off ends of the outline fall
    // outside it.
    pen.Shape(RoundRect(-40, 180, StageWidth + 80, 60, 0), Hex(0x5A4638));  // the roof beam
    pen.Line({{440, 240}, {440, 600}}, 3, palette::White.WithAlpha(0.7f));  // the spider's thread
    DrawWindow(pen, 620, 540, 360, 560, palette::Sky);                      // the sunny day outside
    DrawSun(pen.Width(6), {870, 680}, 60);
    pen.Shape(RoundRect(90, 1240, 150, 240, 12), Hex(0x6B4E3A));  // an old trunk in the corner
    pen.Shape(RoundRect(70, 1200, 190, 60, 16), Hex(0x7D5C44));
    pen.Shape(RoundRect(150, 1260, 30, 40, 6), palette::Gold);
  });
  set.Add("curtain", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The curtain must cover the background's window, x 620 to 980 and y 540 to 1100. It reaches
    // 20 further at the sides, 40 above and 60 below.
    pen.Shape(RoundRect(600, 500, 400, 660, 26), Hex(0x8E2C48));
    // Four folds, 80 apart, divide the width of 400 into five equal strips.
    for (int i = 1; i < 5; ++i) pen.Line({{600.0 + i * 80, 520}, {600.0 + i * 80, 1150}}, 10, Hex(0x6A1E36));
    pen.Atop(RoundRect(600, 500, 400, 40, 0), Hex(0xB8405A));
    pen.Tube({{570, 492}, {1030, 492}}, 18, palette::Brown);  // the rail
  });
  set.Add("spider", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // `side` mirrors the legs, three on each side. They start at the body's middle line and are
    // drawn first, so the body covers where they join. Each knee is 44 out and each foot 58 out
    // and 30 lower.
    for (double side : {-1.0, 1.0})
      for (int k = 0; k < 3; ++k)
        pen.Line({{440, 640.0 + k * 12}, {440 + side * 44, 620.0 + k * 26}, {440 + side * 58, 650.0 + k * 26}}, 6);
    pen.Shape(Circle({440, 646}, 30), Hex(0x2A1A30));
    pen.Flat(Circle({430, 640}, 7), palette::White);
    pen.Flat(Circle({450, 640}, 7), palette::White);
  });
  set.Add("light", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The beam leaves the window's width at the top and widens to x 40 to 1080 at the bottom,
    // leaning left so that it falls over the ghost, which is added later and stands in front of
    // it.
    pen.Flat(Polygon({{620, 550}, {980, 550}, {1080, 1920}, {40, 1920}}), palette::Lemon.WithAlpha(0.35f));
    DrawSparkle(pen, {520, 880}, 0.8, palette::White);
    DrawSparkle(pen, {760, 1300}, 1.0, palette::Lemon);
    DrawSparkle(pen, {260, 820}, 0.6, palette::White);
  });
  set.Add("bat", Role::Lose, [](Canvas& c) {  // asleep upside down under the beam, by the rail's left end
    Pen pen = InkPen(c);
    // The short line hangs from the beam's lower edge at y 240 and meets the body, whose top is at
    // 264.
    pen.Line({{640, 240}, {640, 262}}, 6);
    pen.Shape(Ellipse({640, 322}, 34, 58), Hex(0x2A1A30));                    // wings wrapped round
    pen.Shape(Polygon({{614, 372}, {626, 400}, {640, 378}}), Hex(0x2A1A30));  // the ears, below
    pen.Shape(Polygon({{640, 378}, {654, 400}, {666, 372}}), Hex(0x2A1A30));
    // An arc from 20 to 160 degrees runs through 90, which is down on screen, so each eye is a
    // closed lid curving downwards.
    pen.Line(Arc({628, 346}, 8, 20, 160), 4, palette::White);  // closed eyes
    pen.Line(Arc({652, 346}, 8, 20, 160), 4, palette::White);
  });
  AddGhost(set, "ghost", {330, 1390}, 1.0, Mood::Sad, Role::Fail);
  set.Add("bat_awake", Role::Ending, [](Canvas& c) {  // woken: it swoops at the ghost
    Pen pen = InkPen(c);
    // All the points below are offsets from p, so the whole bat, 300 from wing tip to wing tip,
    // moves by changing this one value.
    const Point p{560, 1130};
    pen.Shape(Polygon({{p.X - 150, p.Y - 40},
                       {p.X - 90, p.Y - 60},
                       {p.X - 60, p.Y - 20},
                       {p.X - 30, p.Y - 40},
                       {p.X, p.Y},
                       {p.X + 30, p.Y - 40},
                       {p.X + 60, p.Y - 20},
                       {p.X + 90, p.Y - 60},
                       {p.X + 150, p.Y - 40},
                       {p.X + 60, p.Y + 40},
                       {p.X - 60, p.Y + 40}}),
              Hex(0x2A1A30));
    pen.Shape(Circle(p, 40), Hex(0x2A1A30));
    pen.Flat(Circle({p.X - 14, p.Y - 6}, 9), palette::Lemon);
    pen.Flat(Circle({p.X + 14, p.Y - 6}, 9), palette::Lemon);
    pen.Flat(Polygon({{p.X - 10, p.Y + 18}, {p.X - 4, p.Y + 30}, {p.X + 2, p.Y + 18}}), palette::White);  // a fang
  });
  return set;
}

// 26: a child afraid of the monster under the bed: two eyes glow under the hanging blanket; the
// bedside lamp's cord must be left alone, and a teddy lies on the rug.
ArtSet MonsterLevel() {
  ArtSet set("levels/monster");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1500, Hex(0x4E5FA8), Hex(0x7A5A48));
    DrawWindow(pen, 620, 360, 300, 360, Hex(0x1E2A5A));  // night outside
    pen.Shape(Circle({840, 450}, 40), palette::Lemon);   // the moon
    // The vector type is spelled out because a range-for can't deduce a type from a bare list of
    // braced pairs.
    for (Point p : std::vector<Point>{{680, 420}, {720, 620}, {880, 640}}) DrawSparkle(pen, p, 0.4, palette::White);
    pen.Flat(Ellipse({560, 1680}, 420, 110), Hex(0xC45A7A));      // the rug
    pen.Shape(RoundRect(20, 1140, 170, 360, 14), Hex(0x8A6248));  // the nightstand
    pen.Shape(RoundRect(50, 1200, 110, 60, 10), Hex(0x6E4C38));
    pen.Shape(RoundRect(240, 860, 60, 640, 20), palette::Brown);   // the bed's headboard post
    pen.Shape(RoundRect(240, 1140, 740, 60, 14), palette::Brown);  // the bed frame
    // The legs start 10 above the frame's lower edge at y 1200, so no gap shows, and end at 1500,
    // as the dark area does.
    for (double x : {260.0, 940.0}) pen.Shape(RoundRect(x, 1190, 30, 310, 10), palette::Brown);  // its legs
    pen.Flat(RoundRect(270, 1200, 670, 300, 0), Hex(0x1E1A30));  // the dark under the bed
  });
  set.Add("lamp", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The foot ends at y 1140, the top of the nightstand. The shade's middle, x 105, is also the
    // centre of the glow.
    pen.Shape(RoundRect(80, 1040, 50, 100, 10), palette::Gold);
    pen.Shape(Polygon({{40, 1040}, {170, 1040}, {140, 930}, {70, 930}}), palette::Yellow);
  });
  set.Add("lamp_glow", Role::Prop, [](Canvas& c) {
    InkPen(c).Flat(Circle({105, 1000}, 170), palette::Lemon.WithAlpha(0.25f));
  });
  set.Add("cord", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The cord leaves the lamp's foot at its right edge, x 130, bulges past the nightstand's side
    // at 190 so that it can be seen, and comes back to end inside the plug.
    pen.Line(Spline({{130, 1130}, {200, 1190}, {210, 1330}, {170, 1440}, {110, 1470}}), 10, palette::DarkGrey);
    pen.Shape(RoundRect(80, 1440, 60, 50, 8), palette::White);  // the plug in the socket
  });
  // Without an area role the cat has no silhouette part. It is added before the blanket and sits
  // where the blanket hangs, so it stays out of sight until that is gone.
  AddCat(set, "kitten", {850, 1455}, 0.5, std::nullopt);
  set.Add("blanket", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The lower hem zigzags between about y 1466 and 1500 and has to reach the kitten's seat at
    // 1455.
    pen.Shape(
        Polygon(
            {{700, 1100}, {990, 1100}, {1000, 1470}, {940, 1500}, {880, 1466}, {820, 1500}, {760, 1466}, {700, 1490}}),
        palette::Teal);
    for (double x : {780.0, 870.0, 940.0})
      pen.Line({{x, 1120}, {x + 6, 1460}}, 8, Mix(palette::Teal, palette::Outline, 0.3f));
    // The glowing eyes are painted on the blanket's own part, not on the kitten, so they go
    // wherever the blanket goes.
    for (double x : {810.0, 890.0}) {  // what glows in the dark under it
      pen.Flat(Ellipse({x, 1400}, 20, 14), palette::Lemon);
      pen.Flat(Ellipse({x, 1400}, 5, 12), palette::Outline);
    }
  });
  // Legs at 70 and 80 degrees are close to level, which makes the child sit. The duvet is added
  // afterwards and covers y 1040 to 1150, across the hip at 1080.
  AddPerson(set, "child",
            {.Skin = palette::SkinBrown,
             .Hair = palette::Outline,
             .Top = palette::Yellow,
             .Bottom = palette::Blue,
             .Shoes = palette::White,
             .Style = HairStyle::Bob,
             .Feeling = Mood::Surprised},
            {.Hip = {420, 1080}, .Scale = 0.75, .ArmLeft = 40, .ArmRight = 40, .LegLeft = 70, .LegRight = 80},
            Role::Fail);
  set.Add("duvet", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(270, 1040, 720, 110, 30), palette::Teal);
    pen.Shape(RoundRect(300, 1000, 160, 60, 26), palette::White);  // the pillow
  });
  set.Add("teddy", Role::Secondary, [](Canvas& c) {
    // The teddy's coordinates are written 60 too low and this shift lifts the whole toy: the
    // body's centre at y 1660 lands at 1600, on the rug.
    Pen pen = InkPen(c).Through(Affine::Translate(0, -60));
    pen.Shape(Circle({470, 1660}, 56), palette::Tan);
    // Ears before head, so that the head overlaps their inner edges.
    for (double side : {-1.0, 1.0}) pen.Shape(Circle({470 + side * 44, 1560}, 22), palette::Tan);
    pen.Shape(Circle({470, 1580}, 44), palette::Tan);
    pen.Flat(Circle({456, 1574}, 6), palette::Outline);
    pen.Flat(Circle({484, 1574}, 6), palette::Outline);
    pen.Flat(Ellipse({470, 1594}, 14, 9), palette::Cream);
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {700, 1200}, 0.7, palette::Red);
    DrawHeart(pen, {520, 760}, 0.8, palette::Pink);
  });
  return set;
}

// 27: a boy and a jar of sweets whose lid is stuck; the dog asleep under the table must not be woken.
ArtSet SweetsLevel() {
  ArtSet set("levels/sweets");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1560, Hex(0xF7C6A5), Hex(0xA8764E));
    DrawWindow(pen, 160, 380, 300, 380, palette::Sky);
    pen.Shape(RoundRect(360, 1300, 700, 50, 14), palette::Brown);  // the table top
    // The legs begin 10 above the table top's lower edge, which leaves no gap at the joint.
    for (double x : {400.0, 990.0}) pen.Shape(RoundRect(x, 1340, 36, 260, 10), palette::Brown);
  });
  set.Add("clock", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({800, 560}, 90), palette::White);
    // One hand points straight up and the shorter one about 30 degrees below level, so the clock
    // reads four.
    pen.Line({{800, 560}, {800, 496}}, 10);
    pen.Line({{800, 560}, {846, 586}}, 10);
    pen.Shape(Circle({800, 560}, 12), palette::Red);
  });
  set.Add("jar", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(620, 1040, 220, 262, 40), Mix(palette::Sky, palette::White, 0.55f));
    const Rgba colours[] = {palette::Red, palette::Yellow, palette::Lime, palette::Pink, palette::Orange};
    // Ten sweets in rows of four, filled from the bottom: i % 4 picks the column and the
    // whole-number division i / 4 the row. Sweet 6 is in column 2, row 1, so at (756, 1208), and
    // is yellow as 6 % 5 is 1. The top row holds only two.
    for (int i = 0; i < 10; ++i) pen.Shape(Circle({656.0 + (i % 4) * 50, 1260.0 - (i / 4) * 52}, 24), colours[i % 5]);
    pen.Atop(RoundRect(644, 1060, 30, 200, 14), palette::Highlight);
  });
  set.Add("lid", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The lid is 20 wider than the jar on each side and overlaps its top by 16, from y 1040 to
    // 1056.
    pen.Shape(RoundRect(600, 980, 260, 76, 20), palette::Red);
    pen.Atop(RoundRect(620, 992, 220, 18, 8), palette::Highlight);
    pen.Shape(RoundRect(690, 946, 80, 40, 14), palette::Red);  // its knob
  });
  set.Add("basket", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({760, 1600}, 250, 90), Hex(0xC98B5A));
    // Three equal letters, each 40 further right and 50 higher than the one before.
    for (int i = 0; i < 3; ++i)
      pen.Line({{900.0 + i * 40, 1560.0 - i * 50},
                {930.0 + i * 40, 1560.0 - i * 50},
                {900.0 + i * 40, 1590.0 - i * 50},
                {930.0 + i * 40, 1590.0 - i * 50}},
               6, palette::White);  // the sleeper's zzz
  });
  set.Add("dog", Role::Reveal, [](Canvas& c) {
    // At 0.6 the dog is about 252 x 120, so it spans roughly x 624 to 876 and y 1520 to 1640.
    DrawSleepingDog(InkPen(c).Through(Affine::Translate(750, 1580) * Affine::Scale(0.6, 0.6)));
  });
  set.Add("dog_blanket", Role::Lose, [](Canvas& c) {
    // The shift moves the blanket up by 120, to about y 1450 to 1660, where it covers the dog on
    // all sides. Its spots, written at 1670, move to 1550 with it.
    Pen pen = InkPen(c).Through(Affine::Translate(0, -120));
    pen.Shape(Blob({{540, 1720}, {580, 1600}, {760, 1570}, {960, 1610}, {990, 1730}, {760, 1780}}), palette::Purple);
    for (double x : {640.0, 760.0, 880.0}) pen.Atop(Circle({x, 1670}, 22), palette::Pink.WithAlpha(0.6f));
  });
  // The right arm is raised further than the left, 50 degrees against 20, on the side where the
  // jar stands.
  AddPerson(set, "boy",
            {.Skin = palette::SkinTan,
             .Hair = palette::Yellow,
             .Top = palette::Green,
             .Bottom = palette::Navy,
             .Shoes = palette::Red,
             .Style = HairStyle::Short,
             .Feeling = Mood::Sad},
            {.Hip = {230, 1420}, .Scale = 0.85, .ArmLeft = 20, .ArmRight = 50}, Role::Fail);
  set.Add("sweet", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // One wrapped sweet: on a win five of them tumble out over the table.
    pen.Shape(Polygon({{540, 900}, {514, 880}, {514, 920}}), palette::Yellow);  // the wrapper's ends
    pen.Shape(Polygon({{600, 900}, {626, 880}, {626, 920}}), palette::Yellow);
    // The round sweet comes last and spans x 536 to 604, so it covers the inner tips of both
    // wrapper ends at 540 and 600.
    pen.Shape(Circle({570, 900}, 34), palette::Red);
    pen.Atop(Circle({558, 888}, 10), palette::Highlight);
  });
  set.Add("bark", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Star({880, 1560}, 90, 56, 10), palette::White);
    // Three strokes centred on x 880, the star's middle, all within its inner radius of 56.
    for (int i = 0; i < 3; ++i) pen.Line({{850.0 + i * 30, 1530}, {850.0 + i * 30, 1580}}, 10, palette::Red);
  });
  return set;
}

// 31: a mouse looks at a piece of cheese under a glass dome on the kitchen floor; a mousetrap is
// set right beside the dome, its spring towards it.
ArtSet CheeseLevel() {
  ArtSet set("levels/cheese");
  // What stands on the floor, drawn about the plate and shown a little larger and to the left.
  const Affine floor = Affine::Translate(700, 1534) * Affine::Scale(1.15, 1.15) * Affine::Translate(-740, -1534);
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1340, Hex(0xBFE3C8), Hex(0xC9955E));
    DrawWindow(pen, 250, 380, 260, 320, palette::Sky);
  });
  // What stands by the stage's sides is not in the background, which mirrors its sides on wide screens.
  set.Add("mouse_hole", Role::Prop, [](Canvas& c) {
    InkPen(c).Shape(Blob({{40, 1310}, {50, 1220}, {110, 1190}, {170, 1220}, {180, 1310}}), Hex(0x2A1A30));
  });
  set.Add("cheese_and_trap", Role::Prop, [=](Canvas& c) {
    // `floor` keeps y 1534 fixed, moves the plate's centre from x 740 to 700 and enlarges by 1.15
    // around it. The trap board's right edge at 1050 lands at 700 + 310 * 1.15 = 1056.5. The
    // drawing holds its own copy, since the local variable ends with this function.
    Pen near = InkPen(c).Through(floor);
    near.Shape(Ellipse({740, 1534}, 140, 24), palette::White);                                   // the plate
    near.Shape(Polygon({{666, 1524}, {814, 1524}, {814, 1446}, {666, 1490}}), palette::Yellow);  // the cheese
    for (Point p : std::vector<Point>{{700, 1500}, {760, 1478}, {790, 1506}}) near.Atop(Circle(p, 12), palette::Orange);
    near.Shape(RoundRect(900, 1496, 150, 44, 10), palette::Tan);  // the trap's board
    near.Shape(Circle({1020, 1490}, 14), palette::Yellow);        // its bait
  });
  // Apart from the board, because the `snap` part shows the same bar in its sprung position. Both
  // go through `floor`, so they stay in line with the board.
  set.Add("trap_bar", Role::Prop, [=](Canvas& c) {  // the bar, set open
    InkPen(c).Through(floor).Line({{950, 1494}, {1040, 1458}, {1048, 1490}}, 10, palette::DarkGrey);
  });
  set.Add("cat_picture", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(660, 560, 220, 250, 16), palette::Brown);
    pen.Shape(RoundRect(684, 584, 172, 202, 8), Hex(0xFFF0C8));
    // The ears come before the head so that it covers their inner corners; `side` mirrors them
    // about x 770.
    for (double side : {-1.0, 1.0})
      pen.Shape(Polygon({{770 + side * 24, 650}, {770 + side * 64, 618}, {770 + side * 60, 676}}), palette::Orange);
    pen.Shape(Ellipse({770, 700}, 62, 52), palette::Orange);
    for (double side : {-1.0, 1.0}) pen.Flat(Ellipse({770 + side * 24, 694}, 7, 11), palette::Outline);
    pen.Line(Arc({770, 712}, 12, 20, 160), 4);
  });
  set.Add("dome", Role::Right, [=](Canvas& c) {
    Pen pen = InkPen(c).Through(floor);
    // A half circle of radius 150 about the origin, narrowed to 117 either side and then set down
    // at (740, 1526), so it spans x 623 to 857 and peaks at y 1376. Over the cheese's highest
    // corner, at x 814, the glass is at about y 1410, clear of the corner at 1446.
    const Path glass =
        Polygon(Arc({0, 0}, 150, 180, 360)).Transformed(Affine::Translate(740, 1526) * Affine::Scale(0.78, 1));
    pen.Shape(glass, palette::White.WithAlpha(0.3f));
    pen.Line(Spline({{660, 1480}, {672, 1420}, {712, 1392}}), 10, palette::White.WithAlpha(0.8f));
    pen.Shape(RoundRect(614, 1518, 252, 22, 10), palette::LightGrey);  // the rim
    pen.Shape(Circle({740, 1370}, 18), palette::LightGrey);            // the knob
  });
  set.Add("spring", Role::Lose, [=](Canvas& c) {
    Pen pen = InkPen(c).Through(floor);
    // Four rings, 22 apart with a radius of 30, overlap and so read as the turns of one coil.
    for (int i = 0; i < 4; ++i) pen.Shape(Ring({922.0 + i * 22, 1470}, 30, 18), palette::Grey);
    pen.Tube({{920, 1500}, {1000, 1500}}, 14, palette::DarkGrey);  // the hinge
  });
  AddMouseFigure(set, "mouse", {245, 1546}, 0.95, Mood::Sad, Role::Fail);
  set.Add("snap", Role::Ending, [=](Canvas& c) {  // sprung: the bar slams down on the board
    Pen pen = InkPen(c).Through(floor);
    pen.Line({{910, 1494}, {904, 1420}, {936, 1410}}, 10, palette::DarkGrey);
    pen.Shape(Star({930, 1340}, 76, 46, 10), palette::White);
    // A red stroke across the middle of the star, well within its inner radius of 46.
    pen.Line({{900, 1330}, {960, 1350}}, 8, palette::Red);
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {520, 1160}, 0.8, palette::Red);
    DrawHeart(pen, {720, 1110}, 0.6, palette::Pink);
  });
  return set;
}

// A goldfish in a murky tank grown over with algae; the cat's paw hooked over the rim and the
// empty food tin are the two things that bring the cat (a creative level: only both lose).
ArtSet GoldfishLevel() {
  ArtSet set("levels/goldfish");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1580, Hex(0xBFE3D0), Hex(0x9C6B4A));
  });
  // The furniture stands apart from the room, so the wider screens' mirrored edges show no second one.
  set.Add("window", Role::Prop, [](Canvas& c) { DrawWindow(InkPen(c), 680, 300, 280, 280, palette::Sky); });
  set.Add("sideboard", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(60, 1370, 960, 210, 16), palette::Brown);
    // Two drawer fronts, each 400 wide. The knobs below sit at their middles, 120 + 200 = 320 and
    // 560 + 200 = 760.
    for (double x : {120.0, 560.0})
      pen.Shape(RoundRect(x, 1420, 400, 120, 12), Mix(palette::Brown, palette::Tan, 0.3f));
    for (double x : {320.0, 760.0}) pen.Shape(Circle({x, 1480}, 14), palette::Gold);
  });
  set.Add("tank", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // the water, gravel, a weed and a little castle
    pen.Shape(RoundRect(190, 700, 640, 680, 26), Paint::Linear({0, 700}, Mix(palette::Water, palette::Teal, 0.5f),
                                                               {0, 1380}, Mix(palette::Teal, palette::Navy, 0.3f)));
    pen.Flat(RoundRect(200, 1290, 620, 80, 18), palette::Sand);
    // Nine pebbles, 66 apart, step through three heights, y 1310, 1326 and 1342, so they don't
    // form a straight row.
    for (int i = 0; i < 9; ++i) pen.Flat(Circle({240.0 + i * 66, 1310.0 + (i % 3) * 16}, 10), palette::Tan);
    pen.Tube(Spline({{280, 1300}, {250, 1180}, {300, 1060}, {260, 960}}), 20, palette::DarkGreen);
    pen.Tube(Spline({{330, 1300}, {360, 1200}, {320, 1100}}), 16, palette::Green);
    pen.Shape(Polygon({{700, 1300}, {700, 1190}, {730, 1190}, {730, 1160}, {790, 1160}, {790, 1300}}),
              palette::LightGrey);
    // Drawn last so that it covers the top edge of the water at y 700; it is 10 wider than the
    // tank on each side.
    pen.Shape(RoundRect(180, 686, 660, 34, 12), palette::DarkGrey);  // the rim
  });
  // Added after the tank and before the murk and the algae, so the half-transparent green tints
  // the fish too.
  AddGoldfish(set, "goldfish", {600, 1180}, 0.72, Mood::Sad, Role::Fail);
  set.Add("murk", Role::Prop,
          [](Canvas& c) { InkPen(c).Flat(RoundRect(198, 722, 624, 650, 20), Hex(0x6A8A2A, 0.5f)); });
  set.Add("algae", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Green slime over the glass, all but the corner the fish peers out of.
    Path slime = Blob({{208, 736},
                       {500, 726},
                       {812, 740},
                       {818, 880},
                       {760, 950},
                       {560, 960},
                       {430, 990},
                       {390, 1100},
                       {396, 1250},
                       {420, 1364},
                       {208, 1366},
                       {202, 1050}});
    // The slime's outline bends inwards from (560, 960) to (396, 1250) and leaves the lower right
    // free. The fish is placed at (600, 1180), inside that opening; shift one and the other has to
    // follow.
    pen.Shape(slime, Mix(palette::Green, palette::Lime, 0.35f));
    for (Point p : std::vector<Point>{{290, 820}, {420, 880}, {620, 810}, {740, 900}, {280, 1010}, {300, 1250}})
      pen.Atop(Circle(p, 46), palette::DarkGreen.WithAlpha(0.45f));
    for (Point p : std::vector<Point>{{330, 780}, {540, 860}, {260, 1120}, {300, 1320}})
      pen.Atop(Circle(p, 22), palette::Lemon.WithAlpha(0.5f));
  });
  set.Add("paw", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The cat waits behind the tank: one ginger paw hooked over its rim.
    pen.Shape(RoundRect(240, 560, 96, 130, 44), palette::Orange);
    // The three claws run from y 676 to 704 and so overlap the rim, which starts at 686. That
    // overlap is what makes the paw look hooked on.
    for (double x : {256.0, 288.0, 320.0}) pen.Shape(Polygon({{x - 6, 676}, {x + 6, 676}, {x, 704}}), palette::White);
    for (double x : {270.0, 306.0}) pen.Line({{x, 570}, {x, 610}}, 5);
    pen.Atop(RoundRect(240, 640, 96, 20, 0), palette::Shade);
  });
  set.Add("food_tin", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The fish food tin, knocked over and empty.
    pen.Shape(RoundRect(850, 1280, 170, 92, 20), palette::Red);
    // The ellipse at the right end is the open mouth of the tin lying on its side, and the dark
    // one inside shows that nothing is left in it. The tin's lower edge at y 1372 rests on the
    // sideboard's top at 1370.
    pen.Shape(Ellipse({1018, 1326}, 26, 46), palette::LightGrey);
    pen.Flat(Ellipse({1018, 1326}, 14, 32), palette::DarkGrey);
    pen.Atop(RoundRect(870, 1300, 110, 40, 10), palette::Yellow);
    // About 78 x 39 at this scale, to fit the yellow label of 110 x 40.
    DrawFish(pen.Through(Affine::Translate(925, 1320) * Affine::Scale(0.3, 0.3)), palette::Orange);
  });
  set.Add("bubbles", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 7; ++i) {
      // The bubbles rise by 56 each, swing 30 to the left on odd numbers and grow by 2. The first
      // is at (490, 1110) with radius 12, the last at (526, 774) with radius 24, still below the
      // rim.
      const Point at{490.0 - (i % 2) * 30 + i * 6, 1110.0 - i * 56};
      pen.Shape(Circle(at, 12.0 + i * 2), palette::White.WithAlpha(0.6f));
    }
    DrawSparkle(pen, {300, 900}, 0.6, palette::White);
    DrawSparkle(pen, {700, 840}, 0.5, palette::White);
  });
  set.Add("cat", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // On a loss the cat's head comes up behind the tank, eyes on the fish.
    for (double side : {-1.0, 1.0})
      pen.Shape(Polygon({{560 + side * 50, 520}, {560 + side * 130, 440}, {560 + side * 130, 560}}), palette::Orange);
    pen.Shape(Ellipse({560, 610}, 170, 120), palette::Orange);
    pen.Atop(Ellipse({560, 680}, 90, 50), palette::Cream);
    for (double side : {-1.0, 1.0}) {
      pen.Flat(Ellipse({560 + side * 64, 590}, 28, 32), Hex(0x9BE15D));
      // The slit pupils sit 10 lower than the eyes, which turns the cat's gaze down into the tank.
      pen.Flat(Ellipse({560 + side * 64, 600}, 9, 26), palette::Outline);
    }
    pen.Shape(Polygon({{542, 640}, {578, 640}, {560, 658}}), palette::Pink);
    pen.Line(Arc({560, 650}, 40, 30, 150), 6);
  });
  return set;
}

// 31: grandma knitting in her armchair; the kitten has got itself tangled in the wool, and a vase
// stands on the shelf right above it.
ArtSet KnittingLevel() {
  ArtSet set("levels/knitting");
  // One colour for the knitting, the strands, the ball and the tangle. Each drawing that needs it
  // captures a copy, so it doesn't depend on this local.
  const Rgba wool = Hex(0xE0589A);
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1500, Hex(0xF5D9A8), Hex(0x9C6B4A));
    pen.Flat(Ellipse({620, 1680}, 460, 120), Hex(0x5E8C6A));  // the rug
  });
  // The window and the shelf are parts of their own: a tablet sees the background's sides mirrored.
  set.Add("window", Role::Prop, [](Canvas& c) { DrawWindow(InkPen(c), 140, 300, 300, 340, palette::Sky); });
  set.Add("shelf", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(600, 890, 380, 34, 10), palette::Brown);
    for (double x : {650.0, 930.0}) pen.Shape(Polygon({{x - 16, 920}, {x + 16, 920}, {x, 990}}), palette::DarkBrown);
  });
  set.Add("vase", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The stems are turned about their common foot at (780, 780). At 24 degrees the bloom, 130
    // above the foot, lands near (833, 661). The vase is drawn afterwards and covers the feet. The
    // test for 0 is exact because the value is a literal from this list.
    for (double a : {-24.0, 0.0, 24.0}) {  // three flowers
      Pen stem = pen.Through(Affine::Rotate(a, {780, 780}));
      stem.Tube({{780, 780}, {780, 660}}, 10, palette::Green);
      stem.Shape(Circle({780, 650}, 26), a == 0 ? palette::Yellow : palette::Red);
      stem.Flat(Circle({780, 650}, 10), palette::Orange);
    }
    pen.Shape(Blob({{740, 770}, {820, 770}, {846, 830}, {816, 888}, {744, 888}, {714, 830}}), palette::Blue);
    pen.Atop(RoundRect(710, 820, 140, 16, 8), palette::White.WithAlpha(0.6f));
    pen.Atop(Ellipse({744, 820}, 10, 30), palette::Highlight);
  });
  set.Add("armchair", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The armrests are a separate part with the same cloth colour written again; change both
    // together.
    const Rgba cloth = Hex(0xC0504D);
    pen.Shape(RoundRect(90, 760, 420, 560, 120), cloth);
    pen.Atop(RoundRect(130, 800, 340, 380, 90), Mix(cloth, palette::White, 0.15f));
    pen.Shape(RoundRect(120, 1200, 380, 130, 40), Mix(cloth, palette::Outline, 0.12f));  // the seat
    for (double x : {110.0, 430.0}) pen.Shape(RoundRect(x, 1380, 36, 110, 10), palette::DarkBrown);
  });
  // Negative angles swing the arms inwards, so both hands meet in front of the body for the
  // knitting. The glasses and the knitting take this pose as well.
  const PersonPose pose{
      .Hip = {300, 1240}, .Scale = 0.78, .ArmLeft = -34, .ArmRight = -34, .LegLeft = 6, .LegRight = 6};
  AddPerson(set, "grandma",
            {.Skin = palette::SkinLight,
             .Hair = palette::LightGrey,
             .Top = palette::Purple,
             .Bottom = Hex(0x6A4A7A),
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Bob,
             .Feeling = Mood::Surprised},
            pose, Role::Fail);
  AddHeadwear(set, "grandma", "glasses", pose, [](const Pen& pen) {
    // Two full circles of radius 32, centred 42 either side of the middle. Their inner edges are
    // at -10 and 10, which is where the bridge starts and ends.
    for (double side : {-1.0, 1.0}) pen.Line(Arc({side * 42, -306}, 32, 0, 360), 8, palette::Gold);
    pen.Line({{-10, -310}, {10, -310}}, 8, palette::Gold);
  });
  AddHeldInLeftHand(set, "grandma", "knitting", pose, [wool](const Pen& arm) {
    // The needles cross at about (23, 188) in the arm's own frame. The knitted piece is drawn over
    // them and hides the crossing, so they seem to run through it.
    arm.Line({{-70, 130}, {90, 230}}, 8, palette::LightGrey);  // the needles
    arm.Line({{-60, 230}, {100, 150}}, 8, palette::LightGrey);
    arm.Shape(RoundRect(-30, 170, 70, 70, 12), wool);
    for (double y : {190.0, 214.0}) arm.Line({{-20, y}, {30, y}}, 5, Mix(wool, palette::Outline, 0.3f));
  });
  // Added after grandma and her knitting, while the chair came before her, so she sits between the
  // back and the armrests.
  set.Add("armrests", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba cloth = Hex(0xC0504D);
    pen.Shape(RoundRect(50, 1100, 120, 300, 50), cloth);
    pen.Shape(RoundRect(440, 1100, 110, 300, 50), cloth);
  });
  // Comes before the wool, so that the strands run across the kitten's front.
  AddCat(set, "kitten", {790, 1590}, 0.42, Role::Fail);
  set.Add("wool", Role::Prop, [wool](Canvas& c) {
    Pen pen = InkPen(c);
    // The strand from grandma's knitting to the tangle, loops round the kitten, on to the ball.
    pen.Tube(Spline({{500, 1250}, {560, 1380}, {560, 1480}, {580, 1530}}), 10, wool);
    pen.Tube(Spline({{600, 1540}, {700, 1500}, {800, 1470}, {880, 1500}}), 10, wool);
    // This strand ends at (920, 1580), inside the ball of radius 54 around (960, 1600). The ball
    // is added next and hides the loose end.
    pen.Tube(Spline({{600, 1560}, {700, 1560}, {800, 1540}, {870, 1540}, {920, 1580}}), 10, wool);
    pen.Tube(Spline({{720, 1450}, {790, 1420}, {860, 1440}}), 10, wool);
  });
  set.Add("ball", Role::Prop, [wool](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({960, 1600}, 54), wool);
    // One shallow arc, turned about the ball's centre to three angles, gives the wound threads.
    // Its points stay within about 36 of the centre, so no turn takes it off the ball.
    for (double a : {-30.0, 20.0, 70.0})
      pen.Through(Affine::Rotate(a, {960, 1600}))
          .Line(Arc({960, 1640}, 60, 235, 305), 5, Mix(wool, palette::Outline, 0.3f));
  });
  set.Add("tangle", Role::Right, [wool](Canvas& c) {
    Pen pen = InkPen(c);
    // A knot of wool: loops wound every which way over each other.
    for (int i = 0; i < 6; ++i) {
      // The remainders spread the centres over x 554 to 602 and y 1530 to 1566 in a fixed pattern,
      // the same in each run. Loop 2 is at (602, 1539). Loops 0 and 5 share a centre but differ in
      // radius, 34 and 46, and in turn.
      const Point at{578 + ((i * 37) % 5 - 2) * 12.0, 1548 + ((i * 23) % 5 - 2) * 9.0};
      // Each loop covers 300 degrees and leaves a gap of 60. Turning by a further 61 degrees per
      // loop moves the gap on, so the gaps don't line up.
      pen.Through(Affine::Rotate(i * 61.0, at)).Tube(Arc({at.X, at.Y}, 34 + (i % 3) * 6, 0, 300), 9, wool);
    }
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {540, 820}, 0.7, palette::Red);
    DrawHeart(pen, {660, 1300}, 0.6, palette::Pink);
  });
  set.Add("vase_broken", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The shards and the loose blooms repeat the vase's blue and its flowers' red and yellow, so a
    // change of colour there belongs here too. The half-transparent puddle is drawn last and lies
    // over their lower edges.
    pen.Shape(Polygon({{700, 1670}, {740, 1620}, {770, 1680}}), palette::Blue);
    pen.Shape(Polygon({{790, 1680}, {820, 1630}, {860, 1670}}), palette::Blue);
    pen.Shape(Polygon({{880, 1690}, {900, 1650}, {930, 1690}}), palette::Blue);
    pen.Shape(Circle({660, 1680}, 20), palette::Red);
    pen.Shape(Circle({950, 1660}, 20), palette::Yellow);
    pen.Flat(Ellipse({820, 1700}, 150, 16), palette::Water.WithAlpha(0.6f));
  });
  return set;
}

}  // namespace

// Calls each level function once and returns the sets in the order of these lines. The functions
// take no arguments and share no variables, so moving a line changes only a set's place in the
// list.
std::vector<ArtSet> HomeLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(KeyLevel());
  sets.push_back(CatLevel());
  sets.push_back(AlarmLevel());
  sets.push_back(IceCreamLevel());
  sets.push_back(CakeLevel());
  sets.push_back(BabyLevel());
  sets.push_back(ChefLevel());
  sets.push_back(GhostLevel());
  sets.push_back(MonsterLevel());
  sets.push_back(SweetsLevel());
  sets.push_back(CheeseLevel());
  sets.push_back(GoldfishLevel());
  sets.push_back(KnittingLevel());
  return sets;
}

}  // namespace artgen
