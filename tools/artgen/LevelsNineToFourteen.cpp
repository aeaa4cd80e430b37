// Levels 9 to 14: the lost sheep, the birthday cake, the flat robot, the
// melting snowman, the locked castle gate and the crying baby.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Outfits.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// Builds the artwork for six levels as one ArtSet each and hands them back in level order. Each
// level function fills its set with named layers, whose closures paint on a canvas passed to them,
// and later layers cover earlier ones. The background is added first and the Ending layers last.
// Where something is hidden, it is added before the layer that conceals it, and the two agree only
// through matching coordinates. Figures that wear or hold something share one pose between the
// calls, and the robot shares its position and scale with its lit screen in the same way.
constexpr double Ink = 9;
// Gives a layer a pen of the common ink width on its own canvas; the flames, confetti and
// snowflakes thin it afterwards with Width().
Pen InkPen(Canvas& canvas) { return Pen(canvas, Ink); }

// 9: a shepherd has lost his sheep; it hides behind the bush, and a wolf behind the tree.
ArtSet SheepLevel() {
  ArtSet set("levels/sheep");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8ED8F8), Hex(0xE6F8FF));
    Pen pen = InkPen(c);
    // The hill is a whole ellipse with its crest at y 950. The ground from 1120 down is painted
    // over the rest of it.
    pen.Shape(Ellipse({230, 1180}, 520, 230), Mix(palette::Green, palette::White, 0.25f));
    DrawGround(pen, 1120, palette::Lime);
    for (int i = 0; i < 5; ++i) pen.Flat(Circle({140.0 + i * 190, 1700.0 - (i % 2) * 90}, 10), palette::Yellow);
  });
  set.Add("clouds", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawCloud(pen, {400, 380}, 0.55, palette::White);  // both clear of the HUD
    DrawCloud(pen, {650, 290}, 0.42, palette::White);
  });
  set.Add("wolf", Role::Reveal, [](Canvas& c) {
    // Small enough to hide wholly behind the trunk until the tree is rubbed away.
    DrawWolf(InkPen(c).Through(Affine::Translate(880, 1112) * Affine::Scale(0.42, 0.42)));
  });
  set.Add("tree", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The trunk narrows from 218 at the foot to 148 at the top. The foot is the part that hides
    // the wolf, which stands at (880, 1112), so a slimmer trunk would uncover it.
    pen.Shape(Polygon({{772, 1124}, {806, 760}, {954, 760}, {990, 1124}}), palette::Brown);
    pen.Line(Spline({{850, 900}, {862, 980}, {850, 1060}}), 6, palette::DarkBrown);
    // Four overlapping circles are joined into one Path and painted once as a single crown. They
    // reach down to y 880, well below the trunk's top at 760, so the trunk's flat end is covered.
    Path crown;
    crown.Add(Circle({880, 640}, 150));
    crown.Add(Circle({770, 720}, 100));
    crown.Add(Circle({990, 720}, 100));
    crown.Add(Circle({880, 770}, 110));
    pen.Shape(crown, palette::DarkGreen);
    pen.Atop(Circle({830, 580}, 60), palette::Green.WithAlpha(0.7f));
  });
  AddSheep(set, "sheep", {800, 1492}, 0.8);  // only its hooves show under the bush
  // The bush must be added after the sheep, or the sheep would stand in front of its hiding place.
  set.Add("bush", Role::Right, [](Canvas& c) { DrawBush(InkPen(c), {790, 1400}, 1.3); });
  // The arm angle is read again below to set the crook upright, so it can be changed here without
  // touching the staff.
  PersonPose pose{.Hip = {260, 1440}, .Scale = 0.9, .ArmLeft = 36, .ArmRight = 12};
  AddPerson(set, "shepherd",
            {.Skin = palette::SkinTan, .Hair = palette::Yellow, .Top = palette::Green, .Bottom = palette::Brown,
             .Shoes = palette::DarkBrown, .Style = HairStyle::Hat, .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeldInLeftHand(set, "shepherd", "crook", pose, [=](const Pen& arm) {
    // The arm's pen is already turned by pose.ArmLeft, here 36 degrees. Turning back by the same
    // angle about the hand at (0, 158) cancels that while the hand stays where it is.
    Pen pen = arm.Through(Affine::Rotate(-pose.ArmLeft, {0, 158}));  // the staff stands upright in his hand
    std::vector<Point> crook = Arc({-40, -250}, 40, 180, 360);
    // The arc runs from (-80, -250) over the top to (0, -250). This point goes in front to
    // lengthen the tip of the hook by 28, and the next goes at the end to run the shaft straight
    // down x 0, through the hand. Tube follows the points in order, so neither may be put at the
    // other end.
    crook.insert(crook.begin(), Point{-80, -222});
    crook.push_back({0, 420});
    pen.Tube(crook, 18, palette::Brown);
  });
  set.Add("question_marks", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (Point p : {Point{440, 880}, Point{520, 800}}) {
      // Five points trace the hook and short stem of the mark around p, and the dot follows 62
      // below p. Moving p moves the whole mark.
      pen.Tube(Spline({{p.X - 24, p.Y - 20}, {p.X, p.Y - 46}, {p.X + 26, p.Y - 20}, {p.X, p.Y + 10}, {p.X, p.Y + 30}}), 14,
               palette::White);
      pen.Shape(Circle({p.X, p.Y + 62}, 10), palette::White);
    }
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {470, 1040}, 1.0, palette::Red);
    DrawHeart(pen, {600, 1150}, 0.7, palette::Pink);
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
    std::vector<Point> string = QuadCurve({-20, 200}, {540, 380}, {1100, 200}, 20);
    pen.Line(string, 8);
    for (int i = 1; i < 10; ++i) {
      // Every second point of the curve carries a flag, from index 2 to 18, so the ends of the
      // string stay bare. The curve must therefore yield at least 19 points; reducing its step
      // count of 20 would make this read past the end.
      Point p = string[i * 2];
      pen.Shape(Polygon({{p.X - 34, p.Y}, {p.X + 34, p.Y}, {p.X, p.Y + 76}}), flags[i % 4]);
    }
  });
  set.Add("balloons", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Point balloons[] = {{430, 560}, {560, 470}, {690, 580}};
    const Rgba colors[] = {palette::Red, palette::Yellow, palette::Blue};
    // All strings are drawn before any balloon so that none crosses a neighbour. They start 90
    // below the balloons' centres and meet at (560, 840), where the weight painted last covers the
    // join.
    for (int i = 0; i < 3; ++i) pen.Line(Spline({{balloons[i].X, balloons[i].Y + 90}, {560 + (i - 1) * 20.0, 760}, {560, 840}}), 5);
    for (int i = 0; i < 3; ++i) {
      Point b = balloons[i];
      // The knot's tip reaches up to 84 below the centre, inside the balloon's half height of 88.
      // The balloon is painted next and hides the tip, which leaves no gap between them.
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
    // The table top comes after the legs and covers their upper ends. The hanging edge of the
    // cloth, painted further down, starts at 1290 and overlaps the top by 10.
    pen.Shape(RoundRect(520, 1240, 540, 60, 16), palette::White);
    for (int x = 540; x < 1060; x += 70) pen.Atop(RoundRect(x, 1240, 35, 60, 0), palette::Pink.WithAlpha(0.6f));
    pen.Shape(Polygon({{520, 1290}, {1060, 1290}, {1060, 1340}, {520, 1340}}), palette::White);
    for (int i = 0; i < 8; ++i) pen.Atop(Circle({550.0 + i * 72, 1340}, 30), palette::Pink.WithAlpha(0.6f));
  });
  set.Add("cake", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({790, 1234}, 200, 22), palette::LightGrey);
    pen.Shape(RoundRect(650, 1090, 280, 146, 30), palette::Pink);
    pen.Shape(RoundRect(700, 1000, 180, 100, 24), palette::Cream);
    std::vector<Point> drip;
    // Eleven points run from x 650 to 930, the full width of the lower tier, and alternate between
    // y 1110 and y 1136. The thick line through them makes the icing's dripping edge.
    for (int i = 0; i <= 10; ++i) drip.push_back({650.0 + i * 28, 1110.0 + (i % 2) * 26});
    pen.Line(drip, 14, palette::White);
    for (int i = 0; i < 5; ++i) pen.Flat(Circle({680.0 + i * 56, 1190}, 10), palette::Red);
    // The candles reach 6 into the upper tier, whose top is at y 1000. The same three x positions
    // are repeated in the candle_flames layer and must be kept equal to these.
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
    for (int i = 0; i <= 48; ++i) {
      // The sweep from 180 to 360 degrees takes the upper half of an ellipse, because y grows
      // downwards: i = 0 gives (584, 1236), i = 24 the top at (790, 836) and i = 48 gives (996,
      // 1236). The literal 180.0 keeps the 3.75 degree steps from being cut to whole degrees.
      double a = (180 + i * 180.0 / 48) * 3.14159265358979 / 180;
      dome.push_back({790 + 206 * std::cos(a), 1236 + 400 * std::sin(a)});
    }
    pen.Shape(Polygon(dome), Paint::Linear({600, 840}, palette::LightGrey, {990, 1240}, palette::Grey));
    pen.Atop(Ellipse({690, 1040}, 28, 120, 16), palette::Highlight);
    // The rim is painted over the open foot of the dome. It spans x 572 to 1008 and so also covers
    // the cake's plate, which runs from 590 to 990.
    pen.Shape(RoundRect(572, 1212, 436, 54, 16), palette::Grey);
    pen.Shape(Circle({790, 826}, 30), palette::Gold);
  });
  // The child and the party hat both take this pose, which keeps the hat on the head when the
  // figure is moved or scaled.
  PersonPose pose{.Hip = {250, 1470}, .Scale = 0.9, .ArmLeft = 14, .ArmRight = 14};
  AddPerson(set, "child",
            {.Skin = palette::SkinBrown, .Hair = Hex(0x2B1B14), .Top = palette::Blue, .Bottom = palette::Yellow,
             .Shoes = palette::Red, .Style = HairStyle::Short, .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "child", "party_hat", pose, DrawPartyHat);
  set.Add("candle_flames", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(6);
    for (double x : {740.0, 790.0, 840.0}) {
      // The arc from -20 to 200 degrees passes through 90, which is downwards, so it forms the
      // round base of the flame. The point added at y 830 closes it into a tip. The base reaches y
      // 884, just above the wick's top at 888.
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
      // Multiplying by a fixed step and taking the remainder scatters the pieces, yet gives the
      // same picture on each run. Piece 6, for example, falls at (228, 442). The remainders keep x
      // from 90 to 989 and y from 420 to 979.
      double x = 90 + (i * 173) % 900, y = 420 + (i * 97) % 560;
      // Each piece turns about its own centre, so the angle changes its tilt and not its place.
      Pen piece = pen.Through(Affine::Rotate(i * 37.0, {x, y}));
      if (i % 2) piece.Shape(RoundRect(x - 18, y - 8, 36, 16, 4), colors[i % 5]);
      else piece.Shape(Circle({x, y}, 11), colors[i % 5]);
    }
  });
  return set;
}

// 11: a robot out of charge; the battery's cap keeps the power in.
ArtSet RobotLevel() {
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
    // The cable starts at (940, 600), just inside the lower edge of the socket, which ends at y
    // 610. The socket is added earlier, so the cable lies over it.
    InkPen(c).Tube(Spline({{940, 600}, {960, 760}, {964, 900}, {1010, 1100}, {1100, 1200}}), 18, palette::DarkGrey);
  });
  // The bare stretch and its sparks follow the wall cable between y 780 and y 880. The wrapping in
  // the next layer runs from 760 to 900 and covers that stretch with 20 to spare at either end.
  set.Add("sparks", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Line({{952, 780}, {968, 880}}, 12, palette::Orange);
    DrawSparkle(pen, {958, 820}, 0.55, palette::Lemon);
    DrawSparkle(pen, {966, 870}, 0.4, palette::Yellow);
  });
  set.Add("wire", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{954, 760}, {968, 900}}, 40, palette::Yellow);
    for (double y : {780.0, 830.0, 880.0}) pen.Atop(Polygon({{930, y}, {990, y - 22}, {990, y - 6}, {930, y + 16}}), palette::Outline);
  });
  set.Add("cable_robot", Role::Prop, [](Canvas& c) {
    // The first point lies inside the battery's outline. The battery is added later and covers it,
    // so the cable seems to come out from behind.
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
  // The contact and its lightning mark span x 700 to 780 and y 982 to 1066. The cap added next
  // spans 650 to 830 and 970 to 1070, so there are only 4 units to spare at the bottom.
  set.Add("terminal", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(700, 1010, 80, 56, 12), palette::Gold);
    pen.Shape(Polygon({{750, 982}, {718, 1030}, {740, 1030}, {730, 1062}, {770, 1012}, {748, 1012}}), palette::Yellow);
  });
  set.Add("battery_cap", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(650, 970, 180, 100, 26), palette::Red);
    for (int i = 0; i < 3; ++i) pen.Atop(RoundRect(668 + i * 56, 970, 22, 100, 0), palette::Coral);
    pen.Atop(RoundRect(650, 970, 180, 24, 0), palette::Highlight);
  });
  set.Add("bolt", Role::Secondary, [](Canvas& c) {
    // The bolt is laid out level and then tilted as a whole by 20 degrees about (640, 1720), so
    // the shank, the thread and the head stay in line.
    Pen pen = InkPen(c).Through(Affine::Rotate(-20, {640, 1720}));
    pen.Shape(RoundRect(640, 1708, 110, 26, 8), palette::LightGrey);
    for (int i = 0; i < 4; ++i) pen.Line({{660.0 + i * 22, 1708}, {670.0 + i * 22, 1734}}, 4);
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i) {
      // The extra 30 degrees puts corners at the top and bottom and upright sides left and right.
      // The right side, at about x 655, meets the shank squarely, and the head is painted last to
      // cover the shank's start at 640.
      double a = (i * 60 + 30) * 3.14159265358979 / 180;
      hex.push_back({620 + std::cos(a) * 40, 1721 + std::sin(a) * 40});
    }
    pen.Shape(Polygon(hex), palette::Grey);
  });
  // The position and scale are held in variables because the chest_light layer needs the same
  // values to land on the robot. Changing them here moves both.
  Point stand{300, 1560};
  double scale = 0.9;
  AddRobot(set, "robot", stand, scale, Role::Fail);
  set.Add("chest_light", Role::Ending, [=](Canvas& c) {
    // This pen draws in the robot's own coordinates, with the origin at its stand and negative y
    // upwards. The panel's corner (-70, -420), for example, falls at (237, 1182) on the stage. The
    // ink width goes with the square root of the scale, about 8.5 here.
    Pen pen = Pen(c, Ink * std::sqrt(scale), Affine::Translate(stand.X, stand.Y) * Affine::Scale(scale, scale));
    pen.Shape(RoundRect(-70, -420, 140, 80, 14), Hex(0x2A1A30));
    // Four bars start every 32, at -58, -26, 6 and 38, and each is 26 wide. They stay inside the
    // panel, which reaches from -70 to 70.
    for (int i = 0; i < 4; ++i) pen.Flat(RoundRect(-58 + i * 32, -408, 26, 56, 6), palette::Lime);
    pen.Shape(RoundRect(-92, -626, 184, 110, 26), Hex(0x2A1A30));  // a happy screen
    // Angles 200 to 340 pass over the top and give arched, smiling eyes. The mouth below uses 20
    // to 160, which passes through the bottom and curves the other way.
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

// 12: a snowman melting under a hot sun.
ArtSet SnowmanLevel() {
  ArtSet set("levels/snowman");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x9FD8F5), Hex(0xFFF1C9));
    Pen pen = InkPen(c);
    for (double x : {120.0, 300.0, 980.0}) {
      // The middle tree is shorter. The comparison of doubles is exact because x comes straight
      // from the literal 300.0 in the list.
      double h = x == 300 ? 260 : 320;
      pen.Shape(Polygon({{x - 100, 1300}, {x, 1300 - h}, {x + 100, 1300}}), palette::DarkGreen);
      // The snow starts at 0.62 of the height, where the tree's half width has shrunk from 100 to
      // 38. These two numbers belong together: with only one of them changed, the cap would no
      // longer meet the tree's sides.
      pen.Flat(Polygon({{x - 38, 1300 - h * 0.62}, {x, 1300 - h}, {x + 38, 1300 - h * 0.62}}), palette::White);
    }
    // The trees stand on y 1300, 10 below the snow line, so the ground painted now covers their
    // flat bases.
    DrawGround(pen, 1290, Hex(0xEAF4FF));
    for (int i = 0; i < 4; ++i) pen.Flat(Ellipse({160.0 + i * 260, 1760.0 - (i % 2) * 120}, 90, 16), palette::Sky.WithAlpha(0.35f));
  });
  set.Add("fence", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(700, 1210, 400, 28, 10), palette::Brown);
    pen.Shape(RoundRect(700, 1290, 400, 28, 10), palette::Brown);
    // The posts are painted over both rails. The middle post at x 900 stands directly under the
    // bird, which is placed at (900, 1110).
    for (double x : {740.0, 900.0, 1050.0}) pen.Shape(RoundRect(x - 24, 1170, 48, 220, 12), palette::Tan);
  });
  // The puddle is added before the snowman, who stands at (360, 1600) within it, so his base rests
  // on top of the water.
  set.Add("puddle", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{120, 1600}, {360, 1560}, {620, 1590}, {560, 1650}, {200, 1650}}), palette::Water);
    pen.Atop(Ellipse({240, 1610}, 60, 10), palette::Highlight);
  });
  AddSnowman(set, "snowman", {360, 1600}, 0.9, Role::Fail);
  AddBird(set, "bird", {900, 1110}, 0.45, palette::Red, Role::Secondary);
  set.Add("sun", Role::Right, [](Canvas& c) { DrawSun(InkPen(c), {620, 470}, 125); });  // clear of the HUD
  set.Add("snow_cloud", Role::Ending, [](Canvas& c) { DrawCloud(InkPen(c), {760, 400}, 1.1, palette::LightGrey); });
  set.Add("snowflakes", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(5);
    for (int i = 0; i < 16; ++i) {
      // Flakes are scattered by remainders, with the same result on every run: flake 3 falls at
      // (237, 1259). The values stay between 60 and 1019 across and between 560 and 1319 down.
      Point p{60.0 + (i * 379) % 960, 560.0 + (i * 233) % 760};
      pen.Shape(Star(p, 22, 9, 6, i * 10.0), palette::White);
    }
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
    // The moat fills the channel between x 420 and 620, and its colour deepens down to the bottom
    // of the stage. The two banks are drawn separately and run 10 past the bottom so that their
    // ends are hidden.
    pen.Flat(RoundRect(420, 1392, 200, 600, 0), Paint::Linear({0, 1392}, palette::Water, {0, StageHeight}, palette::Navy));
    pen.Line({{420, 1392}, {420, StageHeight + 10.0}}, 9);
    pen.Line({{620, 1392}, {620, StageHeight + 10.0}}, 9);
  });
  set.Add("castle", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba stone = Hex(0xB8B4C8);
    pen.Shape(RoundRect(880, 420, 220, 300, 0), stone);  // tower
    // The battlements reach 10 into the masonry below them, so no gap shows. Those on the tower
    // repeat every 80, those on the wall every 100.
    for (int i = 0; i < 3; ++i) pen.Shape(RoundRect(880 + i * 80, 370, 50, 60, 4), stone);
    // The main wall comes after the tower and covers its foot, since the tower reaches down to 720
    // and the wall begins at 690.
    pen.Shape(RoundRect(610, 690, 500, 710, 0), stone);
    for (int i = 0; i < 5; ++i) pen.Shape(RoundRect(610 + i * 100, 640, 56, 60, 4), stone);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) {
        // Odd rows are shifted by 48, half of the 96 spacing, so the joints are staggered as in
        // real masonry.
        double x = 630 + col * 96 + (row % 2) * 48, y = 730 + row * 90;
        pen.Flat(RoundRect(x, y, 70, 10, 5), palette::Outline.WithAlpha(0.15f));
      }
    pen.Shape(RoundRect(972, 520, 36, 90, 18), Hex(0x2A1A30));  // arrow slit
    pen.Tube({{864, 430}, {864, 250}}, 10, palette::DarkBrown);  // flagpole, clear of the HUD
  });
  set.Add("gate", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The arc runs from (640, 1080) over the top at y 960 to (880, 1080). The lower right corner
    // must be added before the lower left one, or the outline would cross itself.
    std::vector<Point> arch = Arc({760, 1080}, 120, 180, 360);
    arch.push_back({880, 1396});
    arch.push_back({640, 1396});
    pen.Shape(Polygon(arch), Hex(0x2A1A30));
    for (int i = 0; i < 5; ++i) pen.Tube({{664.0 + i * 48, 960}, {664.0 + i * 48, 1390}}, 12, palette::DarkGrey);
    for (int i = 0; i < 4; ++i) pen.Tube({{640, 1060.0 + i * 90}, {880, 1060.0 + i * 90}}, 12, palette::DarkGrey);
  });
  set.Add("bridge", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(410, 1364, 232, 40, 10), palette::Brown);
    // Four plank joints, 46 apart. The bridge spans x 410 to 642 and so rests on both banks of the
    // moat.
    for (int i = 1; i < 5; ++i) pen.Line({{410.0 + i * 46, 1368}, {410.0 + i * 46, 1400}}, 5);
    // The ring that holds the rope. It stays in the bridge layer, at the rope's upper point (612,
    // 960), so it is still there without the rope.
    pen.Shape(Circle({612, 960}, 16), palette::DarkGrey);
  });
  set.Add("rope", Role::Lose, [](Canvas& c) { InkPen(c).Tube({{612, 960}, {428, 1370}}, 16, palette::Tan); });
  set.Add("padlock", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Only the upper half of the ring is drawn. Its ends at y 1170 are covered by the lock's body,
    // which starts at 1164 and is painted after it.
    pen.Shape(Ring({760, 1170}, 62, 38, 180, 360), palette::Grey);
    pen.Shape(RoundRect(676, 1164, 168, 140, 24), palette::Gold);
    pen.Atop(RoundRect(800, 1164, 44, 140, 0), palette::Shade);
    pen.Flat(Circle({760, 1220}, 18), palette::Outline);
    pen.Flat(Polygon({{752, 1226}, {768, 1226}, {774, 1264}, {746, 1264}}), palette::Outline);
  });
  set.Add("flag", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The flag is fastened at x 858, next to the pole at 864, and flies to the left. The pole is
    // part of the castle layer, so moving one means moving the other.
    pen.Shape(Polygon({{858, 256}, {700, 298}, {858, 346}}), palette::Red);
    pen.Flat(Star({810, 300}, 22, 9, 5), palette::Yellow);
  });
  PersonPose pose{.Hip = {220, 1196}, .Scale = 0.9, .ArmLeft = 12, .ArmRight = 12};
  AddPerson(set, "knight",
            {.Skin = palette::SkinLight, .Hair = palette::Orange, .Top = palette::LightGrey, .Bottom = palette::Grey,
             .Shoes = palette::DarkGrey, .Style = HairStyle::Short, .Feeling = Mood::Sad},
            pose, Role::Fail);
  AddHeadwear(set, "knight", "helmet", pose, DrawKnightHelmet);
  set.Add("gate_open", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // This repeats the outline of the gate layer point for point, because it is painted over the
    // closed gate and has to cover its opening. Change the arch in both places.
    std::vector<Point> arch = Arc({760, 1080}, 120, 180, 360);
    arch.push_back({880, 1396});
    arch.push_back({640, 1396});
    pen.Shape(Polygon(arch), Paint::Linear({0, 960}, Hex(0x2A1A30), {0, 1396}, palette::Gold));
    // Short bar ends at the same five x positions as the closed grille, from y 962 to 1000, show
    // the gate drawn up into the arch.
    for (int i = 0; i < 5; ++i) pen.Tube({{664.0 + i * 48, 962}, {664.0 + i * 48, 1000}}, 12, palette::DarkGrey);
    pen.Tube({{640, 1000}, {880, 1000}}, 12, palette::DarkGrey);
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
    // Three threads hang from the bar at y 260 and end behind the stars, which are centred 30
    // below the thread ends and painted over them.
    for (double x : {80.0, 200.0, 320.0}) {
      pen.Line({{x, 260}, {x, 340}}, 4);
      pen.Shape(Star({x, 370}, 34, 15, 5), palette::Yellow);
    }
    pen.Shape(Ellipse({520, 1560}, 470, 120), palette::Pink);  // rug
    pen.Flat(Ellipse({520, 1560}, 380, 84), palette::White.WithAlpha(0.3f));
  });
  set.Add("bottle", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Wholly behind the block, teat and all.
    pen.Shape(Blob({{750, 1300}, {770, 1256}, {790, 1300}}), palette::Tan);  // teat
    // The collar overlaps both the teat above and the bottle below, so it is painted after the
    // teat and before the bottle.
    pen.Shape(RoundRect(730, 1290, 80, 36, 10), palette::Blue);
    pen.Shape(RoundRect(716, 1320, 108, 180, 30), palette::White);
    pen.Atop(RoundRect(716, 1380, 108, 120, 0), palette::Cream);
    for (int i = 0; i < 3; ++i) pen.Line({{790, 1360.0 + i * 40}, {812, 1360.0 + i * 40}}, 5);
  });
  set.Add("toy_block", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The block spans x 620 to 920 and y 1230 to 1520. That leaves at least 20 on every side of
    // the bottle, whose outline runs from 716 to 824 and from 1256 to 1500.
    pen.Shape(RoundRect(620, 1230, 300, 290, 32), palette::Red);
    pen.Atop(RoundRect(860, 1230, 60, 290, 0), palette::Shade);
    pen.Shape(RoundRect(660, 1270, 220, 210, 20), palette::Yellow);
    pen.Line({{706, 1440}, {770, 1300}, {834, 1440}}, 24, palette::Blue);  // a big letter A
    pen.Line({{730, 1396}, {810, 1396}}, 20, palette::Blue);
  });
  set.Add("rattle", Role::Secondary, [](Canvas& c) {
    // The rattle is laid out upright and turned 30 degrees about the top of its handle. The head
    // is painted after the handle and covers that end.
    Pen pen = InkPen(c).Through(Affine::Rotate(30, {560, 1720}));
    pen.Tube({{560, 1720}, {560, 1820}}, 22, palette::Teal);
    pen.Shape(Circle({560, 1680}, 54), palette::Purple);
    pen.Atop(Circle({540, 1660}, 18), palette::Highlight);
    pen.Flat(Circle({560, 1680}, 12), palette::Yellow);
  });
  // The arms and legs are spread wider than in the other poses, and the smaller scale applies to
  // the whole figure. The curl uses the same pose to stay on the head.
  PersonPose babyPose{.Hip = {290, 1470}, .Scale = 0.75, .ArmLeft = 34, .ArmRight = 34, .LegLeft = 24, .LegRight = 24};
  AddPerson(set, "baby",
            {.Skin = palette::SkinLight, .Hair = palette::Lemon, .Top = palette::Sky, .Bottom = palette::White,
             .Shoes = palette::Sky, .Style = HairStyle::Short, .Feeling = Mood::Sad},
            babyPose, Role::Fail);
  AddHeadwear(set, "baby", "curl", babyPose, [](const Pen& pen) {
    // These coordinates belong to the figure and not to the stage: negative y is up, and the pose
    // brings the curl to its place. A lambda that takes a pen fits here just as the ready-made hat
    // functions do.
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

}  // namespace

// The first element is level 9 and the last is level 14, so a new level has to be added at its
// place in this order.
std::vector<ArtSet> LevelArtNineToFourteen() {
  std::vector<ArtSet> sets;
  sets.push_back(SheepLevel());
  sets.push_back(CakeLevel());
  sets.push_back(RobotLevel());
  sets.push_back(SnowmanLevel());
  sets.push_back(KnightLevel());
  sets.push_back(BabyLevel());
  return sets;
}

}  // namespace artgen
