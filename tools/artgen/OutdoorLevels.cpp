// Levels outdoors, in weather and nature: the rain cloud, the wilted flower, the caged
// bird, the fisherman, the lost sheep, the melting snowman and the buried bone.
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

// 1: a girl under a grey cloud; erase the cloud and the sun comes out.
ArtSet RainLevel() {
  // Pieces are added back to front, so the order of the Add calls is part of the picture: the rain
  // goes on before the cloud, which therefore lies over any streak it meets, and both lie over the
  // girl. Moving a call changes what covers what.
  ArtSet set("levels/rain");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8FA3C8), Hex(0xC9D6EA));
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{640, 1180}, {640, 880}, {800, 760}, {960, 880}, {960, 1180}}), palette::Coral);
    // The roof is a band: the first three points and the fourth run along its outer edge and right
    // end, the last two come back along the inner edge. The band has to straddle the wall's gable.
    // At x 800 it spans y 730 to 780 and the wall's peak is at 760; at x 640 the wall's corner at
    // 880 lies between about 865 and 910.
    pen.Shape(Polygon({{610, 890}, {800, 730}, {990, 890}, {960, 910}, {800, 780}, {640, 910}}), palette::Red);
    pen.Shape(RoundRect(760, 1030, 80, 150, 10), palette::Brown);
    DrawWindow(pen, 680, 920, 70, 70, palette::Lemon);
    DrawBush(pen, {160, 1180}, 0.9);
    // The ground goes on after the house and the bush, so where they meet it covers their feet
    // rather than the other way round.
    DrawGround(pen, 1200, palette::Lime);
  });
  set.Add("puddle", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({760, 1560}, 180, 48), palette::Water);
    pen.Atop(Ellipse({700, 1548}, 70, 12), palette::Highlight);
  });
  // Placed between the puddle and the rain, so the streaks fall in front of the girl while the
  // puddle stays behind her.
  AddPerson(set, "girl",
            {.Skin = palette::SkinLight,
             .Hair = palette::Orange,
             .Top = palette::Yellow,
             .Bottom = palette::Navy,
             .Shoes = palette::Red,
             .Style = HairStyle::Pigtails,
             .Dress = true,
             .Feeling = Mood::Sad},
            {.Hip = {420, 1330}, .Scale = 0.95, .ArmLeft = 10, .ArmRight = 10}, Role::Fail);
  set.Add("rain", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The streaks are scattered by multiplying and taking remainders, not by a random number, so
    // the picture is the same on every run. x stays within 180 to 679 and y within 560 to 979. For
    // i = 10, 530 % 500 is 30 and 1370 % 420 is 110, which puts the streak's top at (210, 670).
    for (int i = 0; i < 16; ++i) {
      double x = 180 + (i * 53) % 500, y = 560 + (i * 137) % 420;
      pen.Line({{x, y}, {x - 14, y + 56}}, 10, palette::Water.WithAlpha(0.85f));
    }
  });
  set.Add("cloud", Role::Right, [](Canvas& c) { DrawCloud(InkPen(c), {430, 430}, 1.25, palette::LightGrey); });
  set.Add("sun", Role::Ending, [](Canvas& c) { DrawSun(InkPen(c), {790, 330}, 130); });
  set.Add("rainbow", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba bands[] = {palette::Red, palette::Orange, palette::Yellow, palette::Green, palette::Blue};
    // Angles grow clockwise from the right because y points down, so 180 to 360 is the upper half
    // of the ring. This first ring is painted over the rainbow's full width, radii 270 to 420, and
    // gives the whole bow one outline; the other colours are then laid flat inside it.
    pen.Shape(Ring({540, 1000}, 420, 270, 180, 360), bands[0]);
    // Band i covers radii 390 - 30i to 420 - 30i. The last one, i = 4, runs from 270 to 300 and
    // ends exactly at the ring's inner edge, while red stays visible from 390 to 420. Another
    // colour needs a narrower step or a wider first ring.
    for (int i = 1; i < 5; ++i) pen.Flat(Ring({540, 1000}, 420 - i * 30, 390 - i * 30, 180, 360), bands[i]);
  });
  return set;
}

// 3: a wilted flower and a watering can whose lid is stuck on.
ArtSet FlowerLevel() {
  ArtSet set("levels/flower");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1250, Hex(0xFFD6A5), Hex(0xB5835A));
    DrawWindow(pen, 260, 360, 560, 520, palette::Sky);
    pen.Shape(RoundRect(60, 1240, 960, 50, 12), palette::Brown);  // table
    pen.Shape(RoundRect(110, 1290, 44, 420, 10), palette::DarkBrown);
    pen.Shape(RoundRect(926, 1290, 44, 420, 10), palette::DarkBrown);
  });
  set.Add("soil", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // In the pot's footprint: it shows only once the pot's bottom is rubbed away.
    pen.Shape(Blob({{280, 1150}, {400, 1150}, {398, 1172}, {282, 1172}}), palette::DarkBrown);
  });
  // The pivot is the first point of the stem's spline, its foot inside the pot's rim, so the two
  // must move together. The pot is added later and hides the foot. The head names this piece as
  // its parent, so a new name here has to be given there too.
  set.Add("flower_stem", Role::Figure,
          [](Canvas& c) {
            Pen pen = InkPen(c);
            pen.Tube(Spline({{340, 1060}, {336, 900}, {360, 800}, {420, 770}}), 20, palette::Green);
            pen.Shape(Blob({{338, 950}, {260, 900}, {230, 940}, {300, 970}}), palette::Lime);
            pen.Shape(Blob({{342, 990}, {420, 960}, {440, 1000}, {380, 1010}}), palette::Lime);
          },
          {.Pivot = Point{340, 1060}, .Group = "flower", .Parent = ""});
  // The head's pivot is the last point of the stem's spline, (420, 770), which keeps flower and
  // stem joined at that point. The drawing receives the mood as an argument, so petals and face
  // are written once and can be painted for more than one expression.
  AddHeadWithFaces(set, "flower_head", Mood::Sad,
                   [](Canvas& c, Mood mood) {
                     // The flower is laid out upright, with its centre at (420, 700) straight
                     // above the pivot, and the whole of it is then tilted by 45 degrees about the
                     // stem's end. The face goes through the same pen, so it tilts with the
                     // petals.
                     Pen pen = InkPen(c).Through(Affine::Rotate(45, {420, 770}));
                     // Six copies of one petal, turned in steps of 60 degrees about the upright
                     // centre. The petal's middle is 70 px from that centre and its half length is
                     // 60, so it begins 10 px out; the yellow disc of radius 46 painted afterwards
                     // covers the inner ends.
                     for (int i = 0; i < 6; ++i) {
                       Affine turn = Affine::Rotate(i * 60, {420, 700});
                       pen.Through(turn).Shape(Ellipse({420, 630}, 40, 60), palette::Pink);
                     }
                     pen.Shape(Circle({420, 700}, 46), palette::Yellow);
                     DrawFace(pen, {420, 704}, 0.5, mood);
                   },
                   {.Pivot = Point{420, 770}, .Group = "flower", .Parent = "flower_stem"});
  set.Add("pot", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{240, 1060}, {440, 1060}, {420, 1180}, {260, 1180}}), palette::Coral);
    pen.Shape(RoundRect(220, 1030, 240, 50, 14), palette::Coral);
    // Atop paints only where this piece already has paint. The strip can therefore be a plain
    // rectangle that runs past the pot's slanting side and below its foot at 1180, and still shade
    // nothing but the pot.
    pen.Atop(RoundRect(380, 1030, 80, 160, 0), palette::Shade);
  });
  set.Add("pot_bottom", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The top edge, 260 to 420 at y 1180, repeats the lower edge of the pot above, so the two
    // pieces read as one pot. Change both together, or a step or a gap shows at the join. A little
    // outline colour mixed in sets this part off.
    pen.Shape(Polygon({{260, 1180}, {420, 1180}, {414, 1232}, {266, 1232}}),
              Mix(palette::Coral, palette::Outline, 0.15f));
  });
  set.Add("can", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Spout and handle come before the body. The spout starts at (690, 1020), inside the body's
    // rectangle, so its blunt end disappears when the body is painted over it.
    pen.Tube(Spline({{690, 1020}, {560, 900}, {520, 860}}), 30, palette::Teal);  // spout
    pen.Shape(Ellipse({516, 852}, 30, 22, -40), palette::Teal);
    pen.Tube(Arc({800, 950}, 120, 200, 340), 26, palette::Teal);  // handle
    pen.Shape(RoundRect(660, 940, 280, 300, 40), palette::Teal);
    pen.Atop(RoundRect(860, 940, 80, 300, 0), palette::Shade);
    pen.Atop(RoundRect(690, 980, 30, 200, 15), palette::Highlight);
  });
  set.Add("water", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The water spans x 680 to 920 and y 920 to 972. The lid added after it spans 660 to 940 and
    // 904 to 976 and so hides it completely; a larger pool would peep out round the lid.
    pen.Shape(Ellipse({800, 946}, 120, 26), palette::Water);
  });
  set.Add("can_lid", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({800, 940}, 140, 36), Mix(palette::Teal, palette::Outline, 0.2f));
    pen.Shape(Ellipse({800, 918}, 36, 22), palette::Yellow);
  });
  // Read the transforms from right to left: the snail is drawn about its own origin, scaled by
  // 0.9, then moved to (760, 1580). Swapping the factors would scale the distance as well and put
  // it at (684, 1422).
  set.Add("snail", Role::Secondary,
          [](Canvas& c) { DrawSnail(InkPen(c).Through(Affine::Translate(760, 1580) * Affine::Scale(0.9, 0.9))); });
  set.Add("water_stream", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The five drops run down and to the left from the spout's mouth, from (470, 860) to (366,
    // 1020), where the last one is just above the pot's rim at y 1030.
    for (int i = 0; i < 5; ++i) DrawDrop(pen, {470.0 - i * 26, 860.0 + i * 40}, 0.9, palette::Water);
  });
  // The loss: with the pot's bottom gone the soil pours out over the table and off its edge.
  set.Add("soil_pour", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba soil = palette::DarkBrown;
    const Rgba light = Mix(palette::DarkBrown, palette::Brown, 0.6f);
    // The two streams begin at y 1236, a little below the lower edge of the pot's bottom at 1232
    // and within its width of 266 to 414. The heap is painted after them and covers their upper
    // ends, so the soil seems to flow out from under it.
    pen.Tube(Spline({{300, 1236}, {292, 1300}, {286, 1420}, {282, 1560}}), 34, soil);  // over the table's edge
    pen.Tube(Spline({{372, 1236}, {382, 1310}, {392, 1400}, {398, 1500}}), 24, soil);
    pen.Shape(Blob({{180, 1244}, {250, 1206}, {340, 1196}, {430, 1204}, {500, 1244}}), soil);  // the heap on the table
    pen.Flat(Blob({{260, 1222}, {330, 1208}, {400, 1214}, {360, 1226}}), light);
    for (const Point crumb : {Point{250, 1600}, Point{318, 1640}, Point{410, 1560}, Point{268, 1700}, Point{380, 1660}})
      pen.Shape(Circle(crumb, 13), soil);
  });
  return set;
}

// 6: a bird in a cage; open the door and it flies free.
ArtSet BirdLevel() {
  ArtSet set("levels/bird");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x7FD3F7), Hex(0xDFF6FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {220, 300}, 0.6, palette::White);
    DrawCloud(pen, {860, 520}, 0.5, palette::White);
    pen.Tube(Spline({{-20, 620}, {300, 560}, {600, 600}}), 40, palette::Brown);  // branch
    DrawGround(pen, 1560, palette::Green);
    DrawBush(pen, {180, 1560}, 1.0);
    DrawBush(pen, {900, 1600}, 0.8);
  });
  // The cage is split in two so that the bird can be layered between its back and its bars. Adding
  // the bird earlier or later would put it behind the whole cage or in front of it.
  set.Add("cage_back", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The hanger ends at y 610, which is the crown of the dome in the bars' piece: centre 830 less
    // radius 220. A change to the dome has to be followed here.
    pen.Tube({{540, 560}, {540, 610}}, 14, palette::Gold);
    pen.Shape(Ring({540, 540}, 30, 14), palette::Gold);
    pen.Shape(RoundRect(310, 1240, 460, 70, 20), palette::Gold);
    pen.Line({{340, 1000}, {740, 1000}}, 12, palette::Gold);
  });
  // The bird sits wholly inside the cage, on the left; the door is the cage's right side.
  AddBird(set, "bird", {470, 1030}, 0.72, palette::Blue, Role::Fail);
  set.Add("cage_bars", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    std::vector<Point> dome = Arc({540, 830}, 220, 180, 360);
    pen.Tube(dome, 14, palette::Gold);
    for (int i = 0; i < 7; ++i) {
      // Seven evenly spaced places from 330 to 750, but the bars beyond 580 are skipped. That
      // leaves 330, 400, 470 and 540 here; the door draws 610, 680 and 750 itself, so the spacing
      // runs on across both pieces.
      double x = 330 + i * 70.0;
      if (x > 580) continue;  // the door's bars are their own piece
      // The circle's equation gives the height at which a bar meets the dome. At x 540 the top is
      // 610, at x 330 it is about 764. Clamping at zero keeps the square root from yielding NaN if
      // a bar is ever placed outside the dome's 320 to 760.
      double top = 830 - std::sqrt(std::max(0.0, 220.0 * 220.0 - (x - 540) * (x - 540)));
      pen.Tube({{x, top}, {x, 1240}}, 12, palette::Gold);
    }
  });
  set.Add("cage_door", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{596, 900}, {756, 900}}, 14, palette::Gold);
    for (double x : {610.0, 680.0, 750.0}) {
      // The same circle as the dome of the fixed bars, repeated here because the door is a piece
      // of its own. For 610, 680 and 750 the tops come to about 621, 660 and 764. The centre, the
      // radius and the foot at 1240 must stay equal in both places.
      double top = 830 - std::sqrt(std::max(0.0, 220.0 * 220.0 - (x - 540) * (x - 540)));
      pen.Tube({{x, top}, {x, 1240}}, 12, palette::Gold);
    }
    pen.Shape(Circle({620, 1080}, 22), palette::Red);  // latch
  });
  set.Add("feather", Role::Secondary, [](Canvas& c) {
    // The feather is drawn upright and turned about its own middle, (800, 1450), so the tilt
    // leaves it where it is. If the ellipse moves, the point of rotation has to move with it.
    Pen pen = InkPen(c).Through(Affine::Rotate(-30, {800, 1450}));
    pen.Shape(Ellipse({800, 1450}, 30, 80), palette::Sky);
    pen.Line({{800, 1380}, {800, 1540}}, 6);
  });
  set.Add("notes", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (Point p : {Point{760, 420}, Point{880, 330}}) {
      pen.Shape(Ellipse(p, 26, 20, -20), palette::Purple);
      pen.Line({{p.X + 22, p.Y}, {p.X + 22, p.Y - 80}, {p.X + 50, p.Y - 60}}, 10);
    }
  });
  return set;
}

// 8: a fisherman with an empty hook; a rock hides the fish.
ArtSet FishingLevel() {
  ArtSet set("levels/fishing");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xFFB26B), Hex(0xFFE3A3));
    Pen pen = InkPen(c);
    DrawSun(pen, {170, 330}, 100);
    pen.Shape(Polygon({{-20, 900}, {260, 660}, {520, 900}}), palette::Purple);
    pen.Shape(Polygon({{300, 900}, {560, 720}, {800, 900}}), Mix(palette::Purple, palette::White, 0.3f));
    // The sea is painted after the sun and the hills. The hills' feet are also at y 900, so the
    // water covers whatever of their ink falls below that line.
    pen.Flat(RoundRect(0, 900, StageWidth, StageHeight - 900, 0),
             Paint::Linear({0, 900}, palette::Water, {0, StageHeight}, palette::Navy));
    for (int i = 0; i < 6; ++i) {
      // The remainder spreads the glints without a random number: the x values are 120, 410, 700,
      // 190, 480 and 770, going down in rows 140 px apart. The whole expression stays below 920,
      // so a glint ends before x 1060.
      double y = 980 + i * 140.0, x = 120 + (i * 290) % 800;
      pen.Line({{x, y}, {x + 140, y}}, 10, palette::White.WithAlpha(0.35f));
    }
  });
  // Added before the boat, whose side starts at y 880, just below his hip at 860. The boat
  // therefore covers his legs and he appears to sit in it.
  AddPerson(set, "fisherman",
            {.Skin = palette::SkinTan,
             .Hair = palette::Yellow,
             .Top = palette::Red,
             .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {360, 860}, .Scale = 0.8, .ArmLeft = 10, .ArmRight = 80}, Role::Fail);
  set.Add("rod", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{470, 780}, {900, 560}}, 12, palette::Brown);
    // The line starts at the rod's tip, (900, 560), and hangs straight down to (900, 1500). The
    // hook's piece relies on that lower end.
    pen.Line({{900, 560}, {900, 1500}}, 4);
  });
  set.Add("hook", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // An arc from 0 to 180 degrees is the lower half of its circle. With centre x 884 and radius
    // 16 it starts at (900, 1500), exactly where the line ends, and curls to the left.
    pen.Line(Arc({884, 1500}, 16, 0, 180), 7, palette::DarkGrey);
  });
  set.Add("boat", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{120, 880}, {640, 880}, {620, 940}, {140, 940}}), palette::Brown);
  });
  set.Add("boat_hull", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The upper edge, 140 to 620 at y 940, is the lower edge of the boat piece above. The hull is
    // a part of its own, so the two polygons must keep these corners equal to look like one boat.
    pen.Shape(Polygon({{140, 940}, {620, 940}, {560, 1070}, {200, 1070}}), palette::Coral);
    pen.Line({{170, 990}, {590, 990}}, 12, palette::White);
  });
  // The fish goes in before the rock, which is painted over its place at (760, 1560) and so
  // conceals it. The splash is added near the end and lands on top of both.
  set.Add("fish", Role::Reveal, [](Canvas& c) {
    DrawFish(InkPen(c).Through(Affine::Translate(760, 1560) * Affine::Scale(0.9, 0.9)), palette::Orange);
  });
  set.Add("rock", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{560, 1640}, {600, 1480}, {760, 1420}, {940, 1480}, {1000, 1640}}), palette::Grey);
    pen.Atop(Blob({{820, 1440}, {940, 1480}, {1000, 1640}, {880, 1640}}), palette::Shade);
    pen.Atop(Ellipse({680, 1500}, 50, 24, -20), palette::Highlight);
  });
  set.Add("duck", Role::Secondary,
          [](Canvas& c) { DrawDuck(InkPen(c).Through(Affine::Translate(260, 1300) * Affine::Scale(0.9, 0.9))); });
  set.Add("splash", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 4; ++i) DrawDrop(pen, {820.0 + i * 40, 1380.0 - (i % 2) * 50}, 0.9, palette::Sky);
  });
  return set;
}

// 9: a shepherd has lost his sheep; it hides behind the bush, and a wolf behind the tree.
ArtSet SheepLevel() {
  ArtSet set("levels/sheep");
  // Two hiding places depend on layer order here: the wolf comes before the tree and the sheep
  // before the bush. Moving a hidden animal behind its cover in the list would show it from the
  // start.
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8ED8F8), Hex(0xE6F8FF));
    Pen pen = InkPen(c);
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
    pen.Shape(Polygon({{772, 1124}, {806, 760}, {954, 760}, {990, 1124}}), palette::Brown);
    pen.Line(Spline({{850, 900}, {862, 980}, {850, 1060}}), 6, palette::DarkBrown);
    // The four circles are gathered in one path and painted as a single crown. Painted one by one,
    // each would bring its own ink and the circles' edges would cross inside the foliage.
    Path crown;
    crown.Add(Circle({880, 640}, 150));
    crown.Add(Circle({770, 720}, 100));
    crown.Add(Circle({990, 720}, 100));
    crown.Add(Circle({880, 770}, 110));
    pen.Shape(crown, palette::DarkGreen);
    pen.Atop(Circle({830, 580}, 60), palette::Green.WithAlpha(0.7f));
  });
  AddSheep(set, "sheep", {800, 1492}, 0.8);  // only its hooves show under the bush
  set.Add("bush", Role::Right, [](Canvas& c) { DrawBush(InkPen(c), {790, 1400}, 1.3); });
  // The pose has a name because two calls need it: the person is built from it, and the crook is
  // placed in the hand of the same pose. Giving the two calls different values would part the
  // staff from the hand.
  PersonPose pose{.Hip = {260, 1440}, .Scale = 0.9, .ArmLeft = 36, .ArmRight = 12};
  AddPerson(set, "shepherd",
            {.Skin = palette::SkinTan,
             .Hair = palette::Yellow,
             .Top = palette::Green,
             .Bottom = palette::Brown,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            pose, Role::Fail);
  // The lambda takes its own copy of the pose, so it does not depend on this function's local
  // variable. It draws in the arm's coordinates, which is why the arm's turn has to be undone on
  // its first line.
  AddHeldInLeftHand(set, "shepherd", "crook", pose, [=](const Pen& arm) {
    Pen pen = arm.Through(Affine::Rotate(-pose.ArmLeft, {0, 158}));  // the staff stands upright in his hand
    // The arc runs from (-80, -250) over the top at y -290 to (0, -250). Points are joined in
    // order, so the one put in front becomes the hook's short hanging end, 28 px long, and the one
    // put at the back becomes the straight shaft down to y 420.
    std::vector<Point> crook = Arc({-40, -250}, 40, 180, 360);
    crook.insert(crook.begin(), Point{-80, -222});
    crook.push_back({0, 420});
    pen.Tube(crook, 18, palette::Brown);
  });
  set.Add("question_marks", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (Point p : {Point{440, 880}, Point{520, 800}}) {
      // The spline traces the mark's hook and short stem round the point p and ends 30 px below
      // it; the dot sits at 62 px, which leaves a gap between them.
      pen.Tube(Spline({{p.X - 24, p.Y - 20}, {p.X, p.Y - 46}, {p.X + 26, p.Y - 20}, {p.X, p.Y + 10}, {p.X, p.Y + 30}}),
               14, palette::White);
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

// 12: a snowman melting under a hot sun.
ArtSet SnowmanLevel() {
  ArtSet set("levels/snowman");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x9FD8F5), Hex(0xFFF1C9));
    Pen pen = InkPen(c);
    for (double x : {120.0, 300.0, 980.0}) {
      // The middle tree is shorter than its neighbours. Comparing doubles for equality works here
      // because x is taken straight from the list and never calculated.
      double h = x == 300 ? 260 : 320;
      pen.Shape(Polygon({{x - 100, 1300}, {x, 1300 - h}, {x + 100, 1300}}), palette::DarkGreen);
      // The snow follows the tree's own slopes. At 0.62 of the height the triangle is still 0.38
      // of its half width of 100, hence the 38. For h = 320 the snow starts at y 1101.6. A
      // different fraction needs a different half width.
      pen.Flat(Polygon({{x - 38, 1300 - h * 0.62}, {x, 1300 - h}, {x + 38, 1300 - h * 0.62}}), palette::White);
    }
    DrawGround(pen, 1290, Hex(0xEAF4FF));
    for (int i = 0; i < 4; ++i)
      pen.Flat(Ellipse({160.0 + i * 260, 1760.0 - (i % 2) * 120}, 90, 16), palette::Sky.WithAlpha(0.35f));
  });
  set.Add("fence", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(700, 1210, 400, 28, 10), palette::Brown);
    pen.Shape(RoundRect(700, 1290, 400, 28, 10), palette::Brown);
    // The posts go on after the rails and cover them where they cross. The middle post at x 900 is
    // also the bird's place: the bird is put at (900, 1110), above the post's top at 1170.
    for (double x : {740.0, 900.0, 1050.0}) pen.Shape(RoundRect(x - 24, 1170, 48, 220, 12), palette::Tan);
  });
  // The puddle is added before the snowman, so he stands in the water rather than under it.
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
      // Another scatter without random numbers: x stays within 60 to 1019 and y within 560 to
      // 1319. For i = 3, 1137 % 960 is 177 and 699 stays as it is, which gives (237, 1259). The
      // turn of i * 10 degrees varies the six-pointed stars; it looks the same again after six
      // flakes.
      Point p{60.0 + (i * 379) % 960, 560.0 + (i * 233) % 760};
      pen.Shape(Star(p, 22, 9, 6, i * 10.0), palette::White);
    }
  });
  return set;
}

// 15: a dog whose bone lies buried under a mound of soil.
ArtSet DogLevel() {
  ArtSet set("levels/dog");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x86D4F5), Hex(0xE4F7FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {780, 300}, 0.55, palette::White);
    pen.Shape(RoundRect(-20, 900, StageWidth + 40, 26, 8), palette::White);  // picket fence
    for (int x = 20; x < StageWidth; x += 90) {
      // The x values are written with a decimal part because x is an int: braces do not allow an
      // int variable to be narrowed into a double, so even the middle corner needs the + 0.0 to
      // compile.
      pen.Shape(Polygon({{x - 28.0, 1080}, {x - 28.0, 840}, {x + 0.0, 800}, {x + 28.0, 840}, {x + 28.0, 1080}}),
                palette::White);
    }
    // The pickets reach down to y 1080, 20 px below the ground's line. Painting the ground
    // afterwards hides their cut-off feet.
    DrawGround(pen, 1060, palette::Green);
    DrawBush(pen, {120, 1060}, 0.7);
  });
  set.Add("hose", Role::Prop, [](Canvas& c) {
    // The hose begins at (900, 1210), a spot the sprinkler's post covers when it is added next, so
    // the open end is not seen.
    InkPen(c).Tube(Spline({{900, 1210}, {980, 1250}, {1040, 1200}, {1100, 1240}}), 16, palette::Lime);
  });
  set.Add("sprinkler", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(880, 1100, 24, 120, 8), palette::DarkGrey);
    pen.Shape(Ellipse({892, 1100}, 56, 22), palette::Yellow);
    pen.Shape(RoundRect(870, 1062, 44, 40, 10), palette::Blue);
    for (double x : {850.0, 934.0}) pen.Flat(Circle({x, 1100}, 7), palette::Outline);
  });
  set.Add("bone", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({850, 1470}, 140, 40), Hex(0x4A2E1E));  // the hole
    pen.Tube({{790, 1452}, {910, 1452}}, 30, palette::Cream);
    // Two knobs at each end, at y 1436 and 1468. With a radius of 20 they overlap by 8 px in the
    // middle and also overlap the shaft, so no gap is left between the parts of the bone.
    for (double x : {784.0, 916.0})
      for (double dy : {-16.0, 16.0}) pen.Shape(Circle({x, 1452 + dy}, 20), palette::Cream);
    pen.Line({{790, 1452}, {910, 1452}}, 30, palette::Cream);  // one smooth bone over the knobs' joins
  });
  set.Add("soil_mound", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{680, 1500}, {740, 1400}, {850, 1350}, {960, 1400}, {1020, 1500}}), palette::Brown);
    pen.Atop(Blob({{860, 1360}, {960, 1400}, {1020, 1500}, {900, 1500}}), palette::Shade);
    for (Point p : {Point{780, 1440}, Point{860, 1400}, Point{930, 1460}, Point{820, 1480}})
      pen.Flat(Circle(p, 10), palette::DarkBrown);
  });
  set.Add("flower", Role::Secondary, [](Canvas& c) {
    // The whole flower is drawn at its round coordinates and lifted by 165 px through the pen. Its
    // centre, written as y 1660, ends up at 1495, and the stalk's foot at 1635. Any part added
    // here must use the same pen.
    Pen pen = InkPen(c).Through(Affine::Translate(0, -165));
    pen.Tube({{560, 1800}, {560, 1680}}, 12, palette::DarkGreen);
    pen.Shape(Ellipse({586, 1760}, 30, 14, -30), palette::Lime);
    // Five petals in steps of 72 degrees make the full turn. Each pen is turned about the flower's
    // centre, so one ellipse, 34 px above that centre, serves for all of them.
    for (int i = 0; i < 5; ++i)
      pen.Through(Affine::Rotate(i * 72, {560, 1660})).Shape(Ellipse({560, 1626}, 20, 30), palette::Yellow);
    pen.Shape(Circle({560, 1660}, 20), palette::Orange);
  });
  AddDog(set, "dog", {290, 1430}, 0.9, Role::Fail);
  set.Add("dirt", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 7; ++i) {
      // Heights go round in threes, 1340, 1295 and 1250, so the clods seem thrown up unevenly. The
      // middle one, i = 3, would fall back to the lowest height; the extra 40 px lifts it to 1300.
      Point p{700.0 + i * 45, 1340.0 - (i % 3) * 45 - (i == 3 ? 40 : 0)};
      pen.Shape(Circle(p, 14 + (i % 2) * 6), palette::Brown);
    }
    DrawHeart(pen, {540, 1080}, 0.9, palette::Red);
  });
  return set;
}

// 23: a frog that wants to cross the river; a raft of fallen leaves hides the log that bridges it,
// and two bumps in the water are a crocodile's eyes.
ArtSet FrogLevel() {
  ArtSet set("levels/frog");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x9ADCF7), Hex(0xE6F8FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {300, 330}, 0.5, palette::White);
    pen.Shape(Polygon({{-40, 800}, {240, 560}, {560, 800}}), Mix(palette::Teal, palette::White, 0.35f));
    pen.Shape(Polygon({{420, 800}, {760, 520}, {1120, 800}}), Mix(palette::Teal, palette::White, 0.15f));
    // the far bank, then the river, then the near bank
    pen.Shape(RoundRect(-40, 760, StageWidth + 80, 300, 0),
              Paint::Linear({0, 760}, palette::Lime, {0, 1060}, palette::Green));
    // The far bank was painted down to y 1060 and the river starts at 1000, so the water overlaps
    // it by 60 px and no sky can show between them. It is laid flat, without an outline along the
    // shore.
    pen.Flat(RoundRect(0, 1000, StageWidth, 420, 0),
             Paint::Linear({0, 1000}, palette::Water, {0, 1420}, palette::Blue));
    for (int i = 0; i < 5; ++i) {
      // Ripples start at x 660, 830, 1000, 810 and 980, all to the right of the log, whose edge
      // comes no further than 604.
      double y = 1060 + i * 76.0, x = 660 + (i * 170) % 360;
      pen.Line({{x, y}, {x + 120, y}}, 9, palette::White.WithAlpha(0.4f));
    }
    // The near bank's edge slopes from 1420 on the left to 1400 on the right. The river ends at
    // 1420, so the bank, painted last, meets or overlaps it along the whole width.
    pen.Shape(Polygon({{-40, 1420},
                       {StageWidth + 40.0, 1400},
                       {StageWidth + 40.0, StageHeight + 40.0},
                       {-40, StageHeight + 40.0}}),
              Paint::Linear({0, 1400}, palette::Green, {0, StageHeight}, Mix(palette::Green, palette::Outline, 0.25f)));
    for (double x : {880.0, 940.0, 1000.0}) pen.Tube({{x, 1040}, {x - 10, 880}}, 12, palette::DarkGreen);  // reeds
    // The cattail heads belong to the first two reeds, at 880 and 940. Those lean 10 px to the
    // left, ending at 870 and 930, and the heads are centred at 868 and 928. The third reed has
    // none.
    for (double x : {876.0, 936.0}) pen.Shape(Ellipse({x - 8, 870}, 14, 40), palette::Brown);
  });
  set.Add("log", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The log narrows from 108 px at the near bank to 68 px at the far one, which makes it recede
    // across the river. The leaves further down follow its centre line, so they need adjusting if
    // these corners move.
    pen.Shape(Polygon({{378, 1452}, {486, 1452}, {604, 960}, {536, 960}}), palette::Brown);
    pen.Atop(Polygon({{430, 1452}, {486, 1452}, {604, 960}, {574, 960}}), palette::DarkBrown.WithAlpha(0.5f));
    for (double t : {0.25, 0.55, 0.8}) {
      // t is the way along the log, 0 at the near end and 1 at the far end, and the left and right
      // edges are interpolated from the polygon's corners. At t = 0.25 the crack is at y 1329,
      // between 417.5 and 515.5. The 12 px inset keeps it off the outline.
      const double y = 1452 - t * 492, left = 378 + t * 158, right = 486 + t * 118;
      pen.Line({{left + 12, y}, {right - 12, y - 6}}, 6, palette::DarkBrown);
    }
    pen.Shape(Ellipse({570, 956}, 36, 14), palette::Tan);  // the cut end on the far bank
  });
  set.Add("lily_pads", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // With an inner radius of 0 the ring becomes a full disc less a wedge. Going from 20 to 340
    // degrees leaves a 40 degree notch facing right.
    pen.Shape(Ring({220, 1150}, 70, 0, 20, 340), palette::Lime);
    // The sweep runs past 360 on purpose: 200 to 520 also covers 320 degrees but goes through
    // zero, so this pad's notch, 160 to 200, faces left.
    pen.Shape(Ring({240, 1300}, 48, 0, 200, 520), palette::Green);
    for (int i = 0; i < 6; ++i)
      pen.Through(Affine::Rotate(i * 60, {220, 1130})).Shape(Ellipse({220, 1108}, 11, 22), palette::Pink);
    pen.Shape(Circle({220, 1130}, 10), palette::Yellow);
  });
  // These are two bumps whose x values, 800 and 880, are used again by the crocodile in the
  // ending.
  set.Add("croc_eyes", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double x : {800.0, 880.0}) {
      pen.Shape(Ellipse({x, 1226}, 34, 26), palette::DarkGreen);
      pen.Flat(Ellipse({x + 4, 1222}, 16, 12), palette::Lemon);
      pen.Flat(Ellipse({x + 6, 1222}, 4, 10), palette::Outline);
    }
    pen.Line({{740, 1252}, {940, 1252}}, 8, palette::White.WithAlpha(0.6f));
  });
  set.Add("leaves", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba colours[] = {palette::Orange, palette::Yellow, palette::Coral, Mix(palette::Orange, palette::Red, 0.4f),
                            palette::Lemon,  palette::Lime};
    // A raft of fallen leaves floating where the log crosses, wider near the bank (nearer the eye).
    int n = 0;
    for (int row = 0; row <= 12; ++row) {
      // t goes slightly beyond 1: the last row gives 12 / 11.5, about 1.04. Its leaves therefore
      // lie past the log's far end at y 960 and cover the cut end drawn there.
      const double t = row / 11.5, spread = 64 - t * 18;
      // The raft follows the middle of the log: x 432 is halfway between its near corners 378 and
      // 486, and 572 at t = 1 is close to the 570 between its far corners. If the log moves, this
      // line must move too, or the log shows beside the leaves.
      const Point middle{432 + t * 140, 1440 - t * 490};
      // n runs on across the rows instead of starting again, so neighbouring rows get different
      // tilts. With three leaves a row and six colours, the rows take turns with the first and the
      // last three colours.
      for (int k = -1; k <= 1; ++k, ++n) {
        // A sideways shift of -12 to 12 px per row breaks up the grid: row 0 moves by -12, row 1
        // by 0, row 2 by 12. The middle leaf sits 8 px higher and the outer ones 6 px lower, so a
        // row is not a straight line.
        const Point at{middle.X + k * spread + ((row * 7) % 5 - 2) * 6, middle.Y + (k == 0 ? -8 : 6)};
        // Leaves shrink with distance, from a half length of 56 near the bank to about 43 at the
        // far end, in step with the narrowing log. The tilt stays between -35 and 34 degrees.
        pen.Shape(Ellipse(at, 56 - t * 12, 28 - t * 5, -35 + (n * 37) % 70), colours[n % 6]);
        pen.Line({{at.X - 34, at.Y + 6}, {at.X + 34, at.Y - 6}}, 4, palette::Outline.WithAlpha(0.5f));
      }
    }
  });
  AddFrog(set, "frog", {760, 1660}, 0.9, Mood::Sad, Role::Fail);
  set.Add("crocodile", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{700, 1260}, {720, 1170}, {840, 1150}, {1010, 1180}, {1060, 1250}}), palette::DarkGreen);
    pen.Shape(Polygon({{720, 1250}, {1040, 1250}, {1000, 1330}, {760, 1330}}), Hex(0xB8405A));  // the open jaws
    // The six teeth hang from the jaw's upper edge at y 1250. They run from x 770 to 1012, within
    // the edge's 720 to 1040.
    for (int i = 0; i < 6; ++i) {
      const double x = 770 + i * 44;
      pen.Flat(Polygon({{x, 1250}, {x + 22, 1250}, {x + 11, 1282}}), palette::White);
    }
    // The same eyes as the two bumps in the water, only 66 px higher: lids, yellow and pupils keep
    // their x values and sizes, so the head seems to rise straight up beneath them. Change the two
    // pieces together.
    for (double x : {800.0, 880.0}) {
      pen.Shape(Ellipse({x, 1160}, 34, 26), palette::DarkGreen);
      pen.Flat(Ellipse({x + 4, 1156}, 16, 12), palette::Lemon);
      pen.Flat(Ellipse({x + 6, 1156}, 4, 10), palette::Outline);
    }
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {520, 640}, 0.9, palette::Red);
    DrawHeart(pen, {700, 580}, 0.7, palette::Pink);
  });
  return set;
}

// 24: a girl whose kite is caught in a tree; one branch holds it, the trunk must not be touched
// (the crown comes down) and an owl sits on top.
ArtSet KiteLevel() {
  ArtSet set("levels/kite");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x7ECBF2), Hex(0xDDF4FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {250, 380}, 0.55, palette::White);
    DrawCloud(pen, {640, 260}, 0.4, palette::White);
    pen.Shape(Ellipse({120, 1420}, 320, 120), Mix(palette::Green, palette::White, 0.25f));  // a far hill
    DrawGround(pen, 1480, palette::Green);
    DrawBush(pen, {980, 1560}, 0.6);
  });
  set.Add("trunk", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The trunk's top at y 980 lies inside the crown, which reaches down to about 1060. The crown
    // is added afterwards, so the flat upper edge is not seen.
    pen.Shape(Polygon({{712, 1620}, {852, 1620}, {822, 980}, {742, 980}}), palette::Brown);
    for (double y : {1120.0, 1260.0, 1420.0}) pen.Line({{752, y}, {790, y + 24}}, 6, palette::DarkBrown);
    pen.Atop(Polygon({{800, 1620}, {852, 1620}, {822, 980}, {806, 980}}), palette::DarkBrown.WithAlpha(0.4f));
  });
  set.Add("crown", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(
        Blob({{520, 920}, {540, 700}, {700, 600}, {900, 610}, {1040, 740}, {1040, 940}, {880, 1060}, {660, 1050}}),
        palette::Green);
    for (Point p : std::vector<Point>{{640, 760}, {820, 700}, {930, 860}, {700, 940}})
      pen.Atop(Circle(p, 60), palette::Lime.WithAlpha(0.55f));
    for (Point p : std::vector<Point>{{600, 880}, {980, 800}, {780, 990}})
      pen.Shape(Circle(p, 14), palette::Red);  // apples
  });
  set.Add("kite", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The tail starts at the kite's lower corner, (380, 720), and is drawn before the kite, so the
    // cloth covers the place where it is attached.
    pen.Line(Spline({{380, 720}, {350, 780}, {400, 840}, {360, 900}}), 6, palette::Outline);  // its tail
    for (Point p : std::vector<Point>{{352, 790}, {398, 846}}) pen.Shape(Ellipse(p, 20, 11, 30), palette::Yellow);
    pen.Shape(Polygon({{380, 500}, {470, 610}, {380, 720}, {290, 610}}), palette::Red);
    // Two yellow triangles over opposite quarters of the red diamond, upper right here and lower
    // left next, make four alternating panels. They use the diamond's own corners and its centre,
    // (380, 610).
    pen.Flat(Polygon({{380, 500}, {470, 610}, {380, 610}}), palette::Yellow);
    pen.Flat(Polygon({{380, 610}, {290, 610}, {380, 720}}), palette::Yellow);
    // The spars are painted last so that they cover the seams between the panels. They stop 6 px
    // short of the corners to stay within the cloth.
    pen.Line({{380, 506}, {380, 714}}, 5);
    pen.Line({{296, 610}, {464, 610}}, 5);
  });
  set.Add("branch", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The branch starts inside the crown at (560, 760) and ends over the kite at (400, 600). It is
    // added after both, which is why it appears to hold the kite from the front.
    pen.Tube({{560, 760}, {440, 650}, {400, 600}}, 26, palette::Brown);
    // The twig's foot at (470, 680) is on the branch, whose middle passes x 470 at about y 677.
    // The leaves are painted last and hide the tips of the twig and the branch.
    pen.Tube({{470, 680}, {470, 620}}, 16, palette::Brown);
    pen.Shape(Ellipse({470, 604}, 26, 16, -20), palette::Lime);
    pen.Shape(Ellipse({400, 586}, 24, 14, 30), palette::Lime);
  });
  set.Add("owl", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({900, 560}, 62, 76), palette::Tan);
    pen.Atop(Ellipse({900, 590}, 40, 44), palette::Cream);
    for (double x : {876.0, 924.0}) {
      pen.Shape(Circle({x, 530}, 22), palette::White);
      pen.Flat(Circle({x, 532}, 11), palette::Outline);
    }
    pen.Shape(Polygon({{890, 552}, {910, 552}, {900, 572}}), palette::Orange);
    // The two tufts mirror each other about the owl's middle at x 900: 846 and 954, 864 and 936,
    // 872 and 928. Shift both when the owl is moved.
    pen.Shape(Polygon({{846, 500}, {864, 470}, {872, 506}}), palette::Tan);  // ear tufts
    pen.Shape(Polygon({{954, 500}, {936, 470}, {928, 506}}), palette::Tan);
  });
  AddPerson(set, "girl",
            {.Skin = palette::SkinLight,
             .Hair = palette::Orange,
             .Top = palette::Purple,
             .Bottom = palette::Pink,
             .Shoes = palette::Red,
             .Style = HairStyle::Pigtails,
             .Dress = true,
             .Feeling = Mood::Sad},
            {.Hip = {240, 1400}, .Scale = 0.85, .ArmLeft = 14, .ArmRight = 160}, Role::Fail);
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {180, 760}, 0.8, palette::Red);
    DrawHeart(pen, {330, 700}, 0.6, palette::Pink);
  });
  return set;
}

// 29: a hungry bear under a tree looks up at a beehive hidden among the leaves of a branch;
// the bees' swarm waits in a hollow of the trunk, stuffed with moss.
void DrawHive(const Pen& pen, Point top) {
  // Everything here is measured from the point where the hive hangs, so a caller places it by that
  // point alone. The body covers 34 to 226 px below it and hides the lower end of the stalk.
  pen.Line({top, {top.X, top.Y + 40}}, 8);  // the stalk
  pen.Shape(Ellipse({top.X, top.Y + 130}, 78, 96), palette::Gold);
  // The bands are short pieces, 58 to 122 degrees, from the bottom of a larger circle, so they sag
  // like rings seen from the front. Their lowest points are dy + 28 below the top: 98, 148 and
  // 198. They end about 47 px from the middle, inside the body's outline.
  for (double dy : {70.0, 120.0, 170.0}) pen.Line(Arc({top.X, top.Y + dy - 60}, 88, 58, 122), 6, palette::Orange);
  pen.Flat(Ellipse({top.X + 8, top.Y + 190}, 20, 15), palette::Outline);  // the way in
  pen.Atop(Ellipse({top.X - 36, top.Y + 100}, 18, 40, 15), palette::Highlight);
}

// Hive, leaves and falling hive all hang on one shared point, while the bear, the tree and the
// bees by the trunk have coordinates of their own. The hive is added after the tree and before the
// leaves, so it hangs in front of the branch but behind its cover.
ArtSet HoneyLevel() {
  ArtSet set("levels/honey");
  // The point lies on the branch: at x 470 the branch's middle is at about y 807 and it is 17 px
  // thick to either side, so 820 is just within its lower half. The lambdas that use the point
  // capture it by value.
  const Point hiveTop{470, 820};
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x86D4F5), Hex(0xE4F7FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {340, 330}, 0.5, palette::White);
    DrawGround(pen, 1500, palette::Green);
    for (double x : {180.0, 620.0, 980.0}) {  // flowers in the grass
      pen.Shape(Circle({x, 1700}, 20), palette::White);
      pen.Flat(Circle({x, 1700}, 9), palette::Yellow);
    }
  });
  set.Add("tree", Role::Prop, [](Canvas& c) {  // not in the background, which mirrors its sides on wide screens
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{750, 1580}, {920, 1580}, {880, 700}, {790, 700}}), palette::Brown);  // the trunk
    pen.Atop(Polygon({{860, 1580}, {920, 1580}, {880, 700}, {866, 700}}), palette::DarkBrown.WithAlpha(0.4f));
    // Trunk, branch and crown are painted in that order. The branch starts inside the trunk at
    // (800, 880), which hides its joint, and the crown then covers the top of the trunk.
    pen.Tube({{800, 880}, {620, 830}, {420, 800}}, 34, palette::Brown);  // the branch
    pen.Shape(Blob({{560, 600}, {620, 420}, {800, 340}, {1000, 380}, {1080, 560}, {1020, 760}, {860, 800}, {680, 760}}),
              palette::Green);
    for (Point p : std::vector<Point>{{700, 520}, {880, 460}, {980, 640}, {780, 700}})
      pen.Atop(Circle(p, 60), palette::Lime.WithAlpha(0.55f));
  });
  set.Add("hive", Role::Prop, [=](Canvas& c) { DrawHive(InkPen(c), hiveTop); });
  set.Add("leaves", Role::Right, [=](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 8; ++i) {  // a spray of leaves round the hive's stalk, along the branch
      // The angle is in radians: eight steps of 0.8 reach 5.6, not quite the full turn of about
      // 6.28. The leaves lie on a flat ellipse, 100 px wide and 34 high to each side. For i = 2
      // the leaf sits at about (467, 854), tilted by 30 degrees.
      const double a = i * 0.8;
      pen.Shape(Ellipse({hiveTop.X + std::cos(a) * 100, hiveTop.Y + std::sin(a) * 34}, 58, 26, std::sin(a) * 30),
                i % 2 ? palette::Green : palette::Lime);
    }
    // One more leaf closes the hole in the middle of the ring. It spans y 794 to 862 and so covers
    // the hive's stalk, which runs from 820 to 860.
    pen.Shape(Ellipse({hiveTop.X, hiveTop.Y + 8}, 70, 34), palette::Green);
  });
  set.Add("buzz", Role::Prop, [](Canvas& c) {  // two bees keep watch by the hollow
    Pen pen = InkPen(c);
    DrawBee(pen.Through(Affine::Translate(700, 1180)));
    // The negative x factor mirrors the second bee, so it faces the other way from the first, and
    // 0.8 makes it a little smaller. The scale is applied before the move, so the mirroring does
    // not affect its place.
    DrawBee(pen.Through(Affine::Translate(720, 1330) * Affine::Scale(-0.8, 0.8)));
  });
  set.Add("hollow", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({836, 1260}, 54, 84), Hex(0x3A2418));
    pen.Shape(Blob({{792, 1250}, {810, 1190}, {850, 1180}, {884, 1230}, {878, 1320}, {830, 1340}, {796, 1310}}),
              Mix(palette::DarkGreen, palette::Lime, 0.35f));  // the moss stuffed in it
    for (Point p : std::vector<Point>{{820, 1230}, {856, 1280}, {826, 1300}})
      pen.Atop(Circle(p, 14), palette::Lime.WithAlpha(0.6f));
  });
  set.Add("butterfly", Role::Secondary,
          [](Canvas& c) { DrawButterfly(InkPen(c).Through(Affine::Translate(620, 1420) * Affine::Rotate(-12))); });
  AddBear(set, "bear", {300, 1600}, 0.72, Mood::Sad, Role::Fail);
  // The same drawing at the same point as the hive piece, so the ending's picture starts exactly
  // where the hive was hanging. Draw changes in DrawHive, not here, to keep the two alike.
  set.Add("hive_drop", Role::Ending, [=](Canvas& c) { DrawHive(InkPen(c), hiveTop); });
  set.Add("swarm", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // A faint dark haze goes beneath the bees and ties six separate ones into a swarm. Its centre
    // is close to that of the hollow at (836, 1260).
    pen.Flat(Ellipse({830, 1240}, 120, 90), palette::Outline.WithAlpha(0.18f));
    for (Point p : std::vector<Point>{{760, 1200}, {830, 1170}, {900, 1220}, {790, 1280}, {870, 1300}, {830, 1240}})
      DrawBee(pen.Through(Affine::Translate(p.X, p.Y)));
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {200, 1000}, 0.8, palette::Red);
    DrawHeart(pen, {420, 1060}, 0.6, palette::Pink);
  });
  return set;
}

// 30: a hungry penguin on an ice floe beside a fishing hole shut by a lid of ice; a crack runs
// through the floe by its feet, and a seal looks on from the sea.
void DrawHoleFish(const Pen& pen) {
  // From right to left: shrink to 0.55, tilt by -14 degrees, then move to (760, 1398), the centre
  // of the fishing hole. The hidden fish and the flying one both use this function, so they match
  // in place and size.
  DrawFish(pen.Through(Affine::Translate(760, 1398) * Affine::Rotate(-14) * Affine::Scale(0.55, 0.55)),
           palette::Orange);
}

// The hole, the fish and the lid share almost one centre, about (760, 1397), and are added in that
// order, with the lid on top. The crack and the split share another place, left of the hole, where
// the penguin's floe breaks.
ArtSet IcefishLevel() {
  ArtSet set("levels/icefish");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xA9DDF5), Hex(0xEAF8FF));
    Pen pen = InkPen(c);
    const Rgba ice = Hex(0xDDF1FB);
    DrawCloud(pen, {320, 540}, 0.55, palette::White);
    DrawCloud(pen, {640, 880}, 0.4, palette::White);
    // The icebergs stand on y 1190, 10 px below the top of the sea. The sea is painted next and
    // cuts them off at the waterline.
    for (double x : {180.0, 860.0})  // far icebergs on the horizon
      pen.Shape(Polygon({{x - 150, 1190}, {x - 40, 1010}, {x + 30, 1060}, {x + 140, 1190}}), ice);
    // The rectangle goes 20 px beyond the stage on the left, the right and the bottom (1180 +
    // StageHeight - 1160), so of its outline only the horizon is in the picture.
    pen.Shape(RoundRect(-20, 1180, StageWidth + 40, StageHeight - 1160, 0),
              Paint::Linear({0, 1180}, palette::Water, {0, StageHeight}, Mix(palette::Water, palette::Navy, 0.45f)));
    for (double y : {1240.0, 1620.0, 1780.0}) pen.Line({{140, y}, {260, y}}, 6, palette::White.WithAlpha(0.5f));
  });
  // The sun and the floe are props: the background mirrors its sides on wide screens.
  set.Add("sun", Role::Prop, [](Canvas& c) { DrawSun(InkPen(c), {790, 600}, 80); });
  set.Add("floe", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba ice = Hex(0xDDF1FB);
    // The floe's side goes first and its white top second. The top reaches down to 1460 and 1470,
    // over the side's upper edge, so there is no seam between them.
    pen.Shape(Polygon({{60, 1460}, {1040, 1450}, {1010, 1530}, {90, 1540}}), Mix(ice, palette::Sky, 0.5f));
    pen.Shape(Polygon({{40, 1330}, {200, 1280}, {900, 1270}, {1060, 1320}, {1040, 1460}, {60, 1470}}), palette::White);
    pen.Atop(Ellipse({700, 1440}, 300, 30), ice);
    // The hole spans x 632 to 888 and y 1354 to 1442. The ice lid, 610 to 910 and 1336 to 1456, is
    // made larger on all sides so that no dark water shows round it.
    pen.Shape(Ellipse({760, 1398}, 128, 44), Mix(palette::Water, palette::Navy, 0.5f));  // the fishing hole
  });
  set.Add("fish", Role::Reveal, [](Canvas& c) { DrawHoleFish(InkPen(c)); });
  set.Add("ice_lid", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({760, 1396}, 150, 60), Hex(0xC6E9F8));
    pen.Atop(Ellipse({720, 1378}, 90, 22, -6), palette::Highlight);
    pen.Line({{700, 1420}, {740, 1400}, {730, 1370}}, 5, palette::Sky);
    pen.Line({{820, 1360}, {800, 1400}, {840, 1420}}, 5, palette::Sky);
  });
  set.Add("crack", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // One list of points serves both strokes: a broad pale groove and a thin dark line down its
    // middle. It runs from the floe's top at y 1282 to the bottom of its side at 1534, so the
    // crack goes right through.
    const std::vector<Point> zigzag{{510, 1282}, {478, 1350}, {528, 1412}, {486, 1470}, {520, 1534}};
    pen.Tube(zigzag, 24, Hex(0x5C7FA8));
    pen.Line(zigzag, 6, Mix(palette::Water, palette::Navy, 0.6f));
  });
  set.Add("seal", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The ripples come before the head, which then covers their middle and seems to rise out of
    // them.
    pen.Flat(Ellipse({870, 1650}, 110, 18), palette::White.WithAlpha(0.5f));  // ripples round it
    DrawSealHead(pen.Through(Affine::Translate(880, 1648) * Affine::Scale(0.85, 0.85)));
  });
  AddPenguin(set, "penguin", {300, 1410}, 0.85, Mood::Sad, Role::Fail);
  set.Add("fish_flying", Role::Ending, [](Canvas& c) { DrawHoleFish(InkPen(c)); });
  set.Add("split", Role::Ending, [](Canvas& c) {  // the floe splits along the crack
    Pen pen = InkPen(c);
    // The polygon goes down the right side of the gap and back up the left, keeping the crack's
    // zigzag between its two sides: at y 1350 it spans 430 to 500 round the crack's 478, at 1412
    // it spans 482 to 566 round 528. Being added after the crack, it covers it.
    pen.Shape(Polygon({{470, 1270},
                       {560, 1274},
                       {500, 1350},
                       {566, 1412},
                       {520, 1470},
                       {560, 1546},
                       {470, 1546},
                       {440, 1476},
                       {482, 1412},
                       {430, 1350}}),
              Mix(palette::Water, palette::Navy, 0.5f));
    for (Point p : std::vector<Point>{{420, 1250}, {590, 1240}, {510, 1200}}) DrawDrop(pen, p, 0.6, palette::Water);
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {200, 880}, 0.8, palette::Red);
    DrawHeart(pen, {430, 820}, 0.6, palette::Pink);
  });
  return set;
}

// A train stopped by a tree fallen across the track; the little bridge ahead stands on one
// wooden prop, and a cow watches from the field.
ArtSet TrainLevel() {
  ArtSet set("levels/train");
  // The gap of the gully, about x 726 to 898, is left free of sleepers and rails here because the
  // bridge's deck is a piece of its own and brings them along.
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x86D4F5), Hex(0xE4F7FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {780, 420}, 0.6, palette::White);
    pen.Shape(Ellipse({200, 1000}, 380, 150), Mix(palette::Green, palette::White, 0.3f));  // far hills
    pen.Shape(Ellipse({900, 1010}, 330, 120), Mix(palette::Green, palette::White, 0.2f));
    DrawGround(pen, 1060, palette::Lime);
    DrawBush(pen, {1000, 1150}, 0.55);
    // The gully the bridge crosses, its stream at the bottom.
    pen.Shape(Polygon({{726, 1200}, {898, 1200}, {884, 1520}, {740, 1520}}),
              Paint::Linear({0, 1200}, palette::Brown, {0, 1520}, palette::DarkBrown));
    pen.Shape(RoundRect(746, 1470, 136, 60, 20), palette::Water);
    pen.Atop(RoundRect(770, 1480, 50, 10, 5), palette::Highlight);
    // Sleepers and rails on either side of the bridge.
    for (double x = -20; x < StageWidth + 40; x += 70)
      if (x < 690 || x > 898) pen.Shape(RoundRect(x, 1196, 44, 26, 6), palette::Brown);
    // Two stretches of track with two rails each. The sign of the starting x tells them apart: the
    // one from -40 ends at the gully's edge, 726, and the one from 898 runs off the right side.
    for (double from : {-40.0, 898.0})
      for (double y : {1186.0, 1204.0})
        pen.Line({{from, y}, {from < 0 ? 726 : StageWidth + 40.0, y}}, 9, palette::DarkGrey);
  });
  set.Add("prop", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The prop is added before the deck. Its top at y 1216 disappears behind the beam, which
    // covers 1206 to 1230, and its foot at 1486 stands in the stream.
    pen.Shape(RoundRect(800, 1216, 46, 270, 8), palette::Tan);
    pen.Atop(RoundRect(828, 1216, 18, 270, 0), palette::Shade);
    for (double y : {1260.0, 1440.0}) pen.Flat(Circle({823, y}, 7), palette::DarkBrown);  // nails
  });
  set.Add("bridge_deck", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(720, 1206, 184, 24, 6), palette::Brown);
    for (double x = 734; x < 900; x += 84) pen.Shape(RoundRect(x, 1196, 76, 26, 6), palette::Tan);
    // The rails continue the background's, at the same heights of 1186 and 1204. They reach from
    // 720 to 904, 6 px past the gap on either side, so no break shows while the deck is in place.
    for (double y : {1186.0, 1204.0}) pen.Line({{720, y}, {904, y}}, 9, palette::DarkGrey);
  });
  // The loss: the deck's planks, shown only when it gives way.
  set.Add("plank", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // It starts at the same corner, (734, 1196), as the first plank of the deck, and at 80 by 30
    // it is slightly larger than that plank's 76 by 26, so it covers it.
    pen.Shape(RoundRect(734, 1196, 80, 30, 6), palette::Tan);
    pen.Line({{746, 1211}, {802, 1211}}, 5, palette::Brown);
  });
  set.Add("train", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(60, 812, 240, 40, 12), palette::Navy);  // the cab's roof on its posts
    for (double x : {78.0, 260.0}) pen.Shape(RoundRect(x, 846, 22, 200, 6), palette::Navy);
    // The chimney reaches down to y 980, 20 px into the boiler, which is painted afterwards and
    // hides its foot. The wider lip on top overlaps the pipe in the same way.
    pen.Shape(RoundRect(430, 870, 56, 110, 8), Hex(0x2A1A30));  // chimney
    pen.Shape(RoundRect(412, 850, 92, 34, 12), Hex(0x2A1A30));
    pen.Shape(RoundRect(280, 960, 250, 140, 50), palette::Red);  // boiler
    pen.Atop(RoundRect(290, 972, 230, 26, 13), palette::Highlight);
    pen.Shape(Circle({350, 946}, 30), palette::Gold);                                             // the dome
    pen.Shape(Circle({534, 1030}, 26), palette::Lemon);                                           // the lamp
    pen.Shape(RoundRect(50, 1090, 500, 40, 14), palette::Navy);                                   // the frame
    pen.Shape(Polygon({{520, 1130}, {580, 1130}, {556, 1070}, {530, 1070}}), palette::DarkGrey);  // cow-catcher
    for (double x : {150.0, 290.0, 430.0}) {
      // The wheel under the cab is the larger one, radius 58 instead of 48. The equality test is
      // exact since 150 comes straight from the list.
      pen.Shape(Circle({x, 1140}, x == 150 ? 58 : 48), palette::Red);
      pen.Shape(Circle({x, 1140}, 16), palette::Gold);
    }
    // The rod goes on last and runs through the hubs' common height, y 1140, from the first
    // wheel's centre to the third's.
    pen.Line({{150, 1140}, {430, 1140}}, 12, palette::LightGrey);  // the coupling rod
  });
  // The driver comes after the engine and before the cab's wall, so he is inside: the roof and its
  // posts are behind him and the wall covers his lower half. His legs are spread far out in the
  // pose because the wall hides them.
  AddPerson(
      set, "driver",
      {.Skin = palette::SkinTan,
       .Hair = palette::Navy,
       .Top = palette::Blue,
       .Bottom = palette::Navy,
       .Shoes = palette::DarkBrown,
       .Style = HairStyle::Hat,
       .Feeling = Mood::Sad},
      {.Hip = {180, 1070}, .Scale = 0.5, .Rotation = 10, .ArmLeft = 20, .ArmRight = 40, .LegLeft = 70, .LegRight = 70},
      Role::Fail);
  set.Add("cab_wall", Role::Prop, [](Canvas& c) {  // in front of the driver, up to his waist
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(56, 1010, 250, 124, 12), palette::Navy);
    pen.Shape(RoundRect(90, 1034, 70, 50, 8), palette::Gold);  // the engine's number plate
  });
  set.Add("tree", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The trunk's middle runs from x 590 to 716, between the tip of the cow-catcher at 580 and the
    // bridge's edge at 720, which is what blocks the way. The broken end is painted over the
    // tube's rounded one.
    pen.Tube({{590, 1198}, {716, 1150}}, 46, palette::Brown);
    pen.Shape(Ellipse({586, 1198}, 18, 24, -20), palette::Tan);  // the broken end
    pen.Shape(Blob({{640, 1060}, {700, 985}, {800, 995}, {815, 1090}, {750, 1150}, {660, 1140}}), palette::Green);
    pen.Atop(Circle({720, 1040}, 45), palette::Lime.WithAlpha(0.6f));
  });
  set.Add("steam", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The first puff is centred on x 458, the middle of the chimney's lip (412 + 92 / 2). The next
    // ones are larger and drift up and to the right.
    pen.Shape(Circle({458, 800}, 34), palette::White);
    pen.Shape(Circle({500, 740}, 46), palette::White);
    pen.Shape(Circle({560, 680}, 58), palette::White);
  });
  AddCow(set, "cow", {400, 1600}, 0.9, Role::Secondary);
  set.Add("moo", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The bubble's tail goes first so that the bubble covers its wide end, leaving no line between
    // the two.
    pen.Shape(Polygon({{196, 1240}, {232, 1300}, {168, 1250}}), palette::White);  // pointing at the cow
    pen.Shape(Ellipse({180, 1206}, 90, 54), palette::White);
    // The word is drawn with strokes, not with a font: one bent line for the M and two full
    // circles for the other letters.
    pen.Line({{112, 1226}, {112, 1186}, {134, 1212}, {156, 1186}, {156, 1226}}, 8);  // "MOO"
    for (double x : {190.0, 234.0}) pen.Line(Arc({x, 1206}, 18, 0, 360), 8);
  });
  return set;
}

// A snowman still without his head and a boy beside him; the big snowball for the head waits up
// the hill, held by a log. The pond by the path has thin ice, and a bird sits in the pine.
ArtSet SnowballLevel() {
  ArtSet set("levels/snowball");
  // Three separate stories share this stage: the ball held by the log on the hill, the pond's
  // water beneath its ice, and the snowman waiting beside his hat. In each pair the piece that
  // covers or holds the other is added later.
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xA9DDF7), Hex(0xF0FAFF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {760, 420}, 0.5, palette::White);
    for (double x : {700.0, 980.0}) {  // far mountains
      pen.Shape(Polygon({{x - 260, 1200}, {x, 860}, {x + 260, 1200}}), Mix(palette::Sky, palette::Navy, 0.25f));
      // The snow caps keep to the slopes. A mountain falls 340 px over a half width of 260, so 110
      // px below the peak it is 84 px wide to either side.
      pen.Flat(Polygon({{x - 84, 970}, {x, 860}, {x + 84, 970}}), palette::White);
    }
    // The hill the snowball rolls down: a slope, then the bank the snowman stands against.
    pen.Shape(Polygon({{-40, 640}, {580, 1000}, {600, 1010}, {620, 1470}, {560, 1500}, {-40, 1500}}),
              Paint::Linear({0, 640}, palette::White, {0, 1500}, Hex(0xEAF4FF)));
    for (int i = 0; i < 3; ++i)  // drifts on the hill's face
      pen.Atop(Ellipse({120.0 + i * 170, 980.0 + i * 130}, 150, 26, 30), palette::Sky.WithAlpha(0.25f));
    DrawGround(pen, 1480, Hex(0xEAF4FF));
    for (int i = 0; i < 5; ++i)  // footprints along the path
      pen.Flat(Ellipse({640.0 + i * 90, 1700.0 - (i % 2) * 30}, 18, 10), palette::Sky.WithAlpha(0.5f));
  });
  set.Add("pine", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(950, 1100, 40, 120, 8), palette::Brown);
    for (int i = 0; i < 3; ++i) {
      // Three tiers, each 160 px high but only 130 px below the last, so they overlap by 30. They
      // widen from 110 to 140 to 170 px to each side. Working downwards lets the tip of a lower
      // tier lie over the foot of the one above.
      const double y = 720 + i * 130, w = 110 + i * 30;
      pen.Shape(Polygon({{970 - w, y + 160}, {970, y}, {970 + w, y + 160}}), palette::DarkGreen);
      // The snow reaches half the tier's width 60 px below the tip, where the tier itself is only
      // 0.375 of it. On the top tier that is 55 px against about 41, so the snow overhangs the
      // needles.
      pen.Flat(Polygon({{970 - w * 0.5, y + 60}, {970, y}, {970 + w * 0.5, y + 60}}), palette::White);
    }
  });
  AddBird(set, "bird", {900, 850}, 0.4, palette::Red, Role::Secondary);
  set.Add("water", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({280, 1610}, 160, 52), palette::Navy);
    pen.Atop(Ellipse({240, 1600}, 60, 10), palette::Water);
  });
  set.Add("ice", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The ice has the water's centre but is larger, 190 by 64 against 160 by 52, so nothing of the
    // dark pond shows at its rim.
    pen.Shape(Ellipse({280, 1610}, 190, 64), Hex(0xBFE6FA));
    pen.Atop(Ellipse({220, 1592}, 86, 13, -6), palette::Highlight);
    pen.Line({{320, 1592}, {370, 1620}}, 4, palette::White);
  });
  set.Add("cracks", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(4);
    // All the cracks start from the centre of the ice, (280, 1610), and their ends stay within its
    // ellipse. If the pond is moved, these lines must be moved as well.
    pen.Line({{280, 1610}, {190, 1572}, {120, 1592}}, 7);
    pen.Line({{280, 1610}, {370, 1582}, {440, 1612}}, 7);
    pen.Line({{280, 1610}, {290, 1662}}, 7);
    pen.Line({{280, 1610}, {210, 1652}}, 7);
  });
  set.Add("snowman", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double side : {-1.0, 1.0}) {  // stick arms
      // The arms come before the body. Their inner ends, 96 px out and 30 px above the chest's
      // centre, are about 101 px from it, within its radius of 110, so the ball hides them. The
      // twig on the next line branches off at a point on the arm.
      pen.Tube({{720 + side * 96, 1080}, {720 + side * 230, 1020}}, 14, palette::DarkBrown);
      pen.Tube({{720 + side * 190, 1036}, {720 + side * 220, 970}}, 10, palette::DarkBrown);
    }
    // The large ball is painted first and the chest over it. They overlap by 40 px: one begins at
    // y 1180, the other ends at 1220.
    pen.Shape(Circle({720, 1330}, 150), palette::White);
    pen.Atop(Circle({780, 1370}, 130), palette::Sky.WithAlpha(0.3f));
    pen.Shape(Circle({720, 1110}, 110), palette::White);
    pen.Atop(Circle({764, 1140}, 96), palette::Sky.WithAlpha(0.3f));
    for (double y : {1070.0, 1130.0, 1280.0}) pen.Flat(Circle({720, y}, 13), palette::Outline);
    pen.Shape(RoundRect(636, 990, 168, 30, 14), palette::Red);  // the scarf round his bare neck
  });
  set.Add("hat", Role::Prop, [](Canvas& c) {  // waiting on the snow for the head
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({560, 1610}, 80, 16), Hex(0x2A1A30));
    pen.Shape(RoundRect(512, 1506, 96, 104, 10), Hex(0x2A1A30));
    pen.Atop(RoundRect(512, 1584, 96, 20, 0), palette::Red);
    pen.Shape(Polygon({{640, 1640}, {650, 1612}, {716, 1632}}), palette::Orange);  // the carrot
  });
  set.Add("snowball", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The ball just touches the log: the centres (286, 732) and (370, 834) are about 132 px apart,
    // and the radii 88 and 44 add up to 132. Moving or resizing either one leaves a gap or an
    // overlap.
    pen.Shape(Circle({286, 732}, 88), palette::White);
    pen.Atop(Circle({316, 756}, 76), palette::Sky.WithAlpha(0.3f));
    pen.Atop(Circle({258, 700}, 18), palette::Highlight);
  });
  set.Add("log", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{414, 824}, {424, 930}}, 18, palette::DarkBrown);  // the stake it leans on
    pen.Shape(Circle({370, 834}, 44), palette::Brown);
    pen.Shape(Circle({370, 834}, 30), palette::Tan);
    pen.Line(Arc({370, 834}, 16, 0, 300), 4, palette::Brown);
    pen.Shape(Ellipse({376, 792}, 30, 10), palette::White);  // snow on top
  });
  AddPerson(set, "boy",
            {.Skin = palette::SkinLight,
             .Hair = palette::Blue,
             .Top = palette::Green,
             .Bottom = palette::Navy,
             .Shoes = palette::Red,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {950, 1470}, .Scale = 0.7, .ArmLeft = 30, .ArmRight = 12}, Role::Fail);
  return set;
}

// A girl in a hot-air balloon's basket, held down by a rope tied to a sandbag; the knot sits just
// below a patch sewn on the balloon, which must not be rubbed open.
Path BalloonEnvelope() {
  // The outline goes clockwise from the top. It is widest at y 540, from 210 to 830, and narrows
  // to a mouth from 440 to 600 at y 975, which the skirt's ring is wide enough to cover.
  return Blob({{520, 320},
               {740, 370},
               {830, 540},
               {800, 740},
               {690, 890},
               {600, 975},
               {440, 975},
               {350, 890},
               {240, 740},
               {210, 540},
               {300, 370}});
}

// The girl sits between two halves of the basket, its back before her and its front after her in
// the list. The torn balloon is added ahead of all three, so it sags behind her, and the knot
// comes after the ropes whose ends it hides.
ArtSet BalloonLevel() {
  ArtSet set("levels/balloon");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x7ECBF2), Hex(0xFFE8C2));
    Pen pen = InkPen(c);
    for (Point p : {Point{880, 300}, Point{150, 1060}}) DrawCloud(pen, p, p.X > 500 ? 0.45 : 0.4, palette::White);
    pen.Shape(Ellipse({900, 1500}, 360, 120), Mix(palette::Green, palette::White, 0.3f));               // a far hill
    for (double x : {640.0, 780.0, 1010.0}) pen.Shape(Ellipse({x, 1410}, 30, 38), palette::DarkGreen);  // its trees
    DrawGround(pen, 1500, palette::Lime);
    for (int i = 0; i < 6; ++i)  // tufts of grass
      pen.Line(Arc({90.0 + i * 180, 1680.0 + (i % 2) * 60}, 20, 200, 340), 6, palette::DarkGreen);
  });
  set.Add("balloon", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The basket's ropes spread by 10 px on their way down, 450 to 440 and 590 to 600. They come
    // first, so the balloon and the ring cover their upper ends, and the basket's rim later covers
    // the lower ones.
    for (double x : {450.0, 590.0}) pen.Line({{x, 960}, {x + (x < 520 ? -10 : 10), 1240}}, 6);  // its ropes
    pen.Shape(BalloonEnvelope(), palette::Red);
    // The stripes run from y 300 to 990, beyond the balloon at both ends, and Atop trims them to
    // paint already there. So they need not follow the curved outline.
    pen.Atop(Polygon({{470, 300}, {570, 300}, {590, 990}, {450, 990}}), palette::Yellow);
    for (double side : {-1.0, 1.0})
      pen.Atop(
          Polygon({{520 + side * 190, 300}, {520 + side * 260, 300}, {520 + side * 120, 990}, {520 + side * 90, 990}}),
          palette::Yellow);
    pen.Atop(Ellipse({640, 560}, 120, 300, 10), palette::Shade);
    pen.Atop(Ellipse({380, 470}, 50, 110, 15), palette::Highlight);
    pen.Shape(RoundRect(430, 960, 180, 40, 14), palette::Brown);  // the skirt's ring
    pen.Line({{600, 990}, {660, 1010}}, 10, palette::Tan);        // the rope up to its knot
  });
  set.Add("tear", Role::Reveal, [](Canvas& c) {
    // The tear lies within the patch that is added next: its points span x 720 to 790 and y 810 to
    // 880, the patch 700 to 810 and 790 to 900.
    InkPen(c).Shape(Blob({{730, 830}, {770, 810}, {790, 850}, {760, 880}, {720, 866}}), Hex(0x2A1A30));
  });
  set.Add("patch", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(700, 790, 110, 110, 14), palette::Sky);
    // Four slanted stitches along the top and four along the bottom. The last one ends at x 808 -
    // 8 = 800, still inside the patch's right edge at 810.
    for (int i = 0; i < 4; ++i) {
      pen.Line({{714.0 + i * 26, 796}, {722.0 + i * 26, 808}}, 5);
      pen.Line({{714.0 + i * 26, 882}, {722.0 + i * 26, 894}}, 5);
    }
  });
  set.Add("rope", Role::Prop, [](Canvas& c) {
    // The rope's ends are meeting points for other pieces: (670, 1024) lies under the knot and
    // (880, 1500) under the neck of the sandbag, both of which are added later.
    InkPen(c).Tube({{670, 1024}, {760, 1260}, {880, 1500}}, 14, palette::Tan);
  });
  set.Add("sandbag", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{820, 1600}, {830, 1510}, {880, 1480}, {940, 1510}, {950, 1600}}), palette::Sand);
    pen.Atop(Ellipse({900, 1580}, 60, 24), palette::Shade);
    pen.Line({{850, 1510}, {920, 1506}}, 7, palette::Brown);
    pen.Shape(Circle({886, 1498}, 12), palette::Tan);
  });
  // The loss: the balloon torn and sagging behind the girl.
  set.Add("balloon_torn", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{300, 1230},
                    {260, 1060},
                    {360, 900},
                    {520, 860},
                    {700, 900},
                    {780, 1060},
                    {740, 1230},
                    {620, 1150},
                    {520, 1210},
                    {420, 1150}}),
              palette::Red);
    pen.Atop(Polygon({{480, 840}, {560, 840}, {580, 1240}, {460, 1240}}), palette::Yellow);
    pen.Shape(Blob({{640, 930}, {700, 920}, {720, 980}, {670, 1000}}), Hex(0x2A1A30));  // the tear
  });
  set.Add("basket", Role::Prop, [](Canvas& c) {  // its back, behind the girl
    InkPen(c).Shape(RoundRect(410, 1220, 220, 40, 12), palette::Brown);
  });
  AddPerson(set, "girl",
            {.Skin = palette::SkinBrown,
             .Hair = palette::DarkBrown,
             .Top = palette::Purple,
             .Bottom = palette::Navy,
             .Shoes = palette::Red,
             .Style = HairStyle::Pigtails,
             .Feeling = Mood::Sad},
            {.Hip = {520, 1290}, .Scale = 0.5, .ArmLeft = 20, .ArmRight = 20, .LegLeft = 45, .LegRight = 45},
            Role::Fail);
  set.Add("basket_front", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The front covers the girl from y 1240 down, and with it her hip at 1290 and her folded legs,
    // so she seems to stand in the basket.
    pen.Shape(Polygon({{392, 1240}, {648, 1240}, {630, 1400}, {410, 1400}}), palette::Tan);
    for (double y : {1290.0, 1345.0}) pen.Line({{414, y}, {626, y}}, 6, palette::Brown);
    for (double x : {470.0, 520.0, 570.0}) pen.Line({{x, 1244}, {x, 1396}}, 5, palette::Brown);
    pen.Shape(RoundRect(392, 1224, 256, 32, 12), palette::Brown);  // the rim
  });
  set.Add("knot", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({672, 1024}, 26), palette::Tan);
    // The arc runs past 360 to sweep 240 degrees without a break, from 200 through zero to 80, and
    // leaves the loop open at the lower left.
    pen.Line(Arc({672, 1024}, 12, 200, 440), 5, palette::Brown);
    pen.Tube({{684, 1040}, {700, 1076}}, 12, palette::Tan);  // its loose end
  });
  set.Add("rope_slack", Role::Ending, [](Canvas& c) {
    // The slack rope begins at (880, 1500), where the taut one met the sandbag, so it appears to
    // have dropped from there.
    InkPen(c).Tube(Spline({{880, 1500}, {800, 1560}, {700, 1540}, {640, 1590}}), 14, palette::Tan);
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {300, 1000}, 0.7, palette::Pink);
    DrawHeart(pen, {220, 880}, 0.5, palette::Red);
  });
  return set;
}

// A lighthouse at night whose lamp is covered by a tarp, and a little boat heading for the rocks;
// the keeper stands on the gallery on one side of the lamp, a seagull sleeps on the railing on the other.
ArtSet LighthouseLevel() {
  ArtSet set("levels/lighthouse");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x141B3C), Hex(0x3A4F8A));
    Pen pen = InkPen(c);
    // The stars use the same kind of remainder scatter: x from 40 to 1039 and y from 260 to 959,
    // above the sea's edge at 1100. For i = 4, 1052 % 1000 is 52 and 604 stays, giving (92, 864).
    for (int i = 0; i < 14; ++i)
      pen.Flat(Star({40.0 + (i * 263) % 1000, 260.0 + (i * 151) % 700}, 12, 5, 4), palette::Lemon.WithAlpha(0.8f));
    pen.Shape(Circle({220, 420}, 70), palette::Cream);  // the moon
    // A crescent is cut by laying a circle of night colour over the moon, shifted by 30 px to the
    // right and 20 px up. Laid flat, it also covers the moon's outline on that side. Its colour
    // has to stay close to the sky's gradient at this height, so adjust it when the sky changes.
    pen.Flat(Circle({250, 400}, 62), Hex(0x1B2450));
    pen.Flat(RoundRect(-40, 1100, StageWidth + 80, 900, 0),
             Paint::Linear({0, 1100}, Hex(0x1F5C8A), {0, StageHeight}, Hex(0x0E2A4A)));
    for (int i = 0; i < 9; ++i) {
      // The remainders keep the wave marks on the water, y 1160 to 1799. For i = 3, 1011 % 960 is
      // 51 and 291 stays as it is, so the mark is at (111, 1451).
      const double x = 60 + (i * 337) % 960, y = 1160 + (i * 97) % 640;
      pen.Line(Arc({x, y}, 36, 200, 340), 6, palette::White.WithAlpha(0.35f));
    }
    pen.Shape(Blob({{560, 1300}, {640, 1180}, {820, 1150}, {1000, 1170}, {1120, 1260}, {1100, 1330}, {600, 1330}}),
              palette::DarkGrey);  // the lighthouse's island
  });
  set.Add("lighthouse", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{690, 1240}, {910, 1240}, {870, 620}, {730, 620}}), palette::White);
    // The red bands are plain rectangles, far wider than the tower, which Atop trims to its sides.
    // They have to come before the door, since the lowest band covers y 1100 to 1200 and would
    // otherwise paint over the door's upper part.
    for (double y : {700.0, 900.0, 1100.0}) pen.Atop(RoundRect(600, y, 400, 100, 0), palette::Red);
    pen.Atop(Polygon({{840, 1240}, {910, 1240}, {870, 620}, {830, 620}}), palette::Shade);
    pen.Shape(RoundRect(770, 1130, 60, 110, 28), palette::DarkBrown);        // the door
    pen.Shape(Circle({800, 820}, 22), palette::Lemon);                       // a window
    pen.Shape(Polygon({{722, 470}, {878, 470}, {800, 390}}), palette::Red);  // the roof
    pen.Shape(Circle({800, 384}, 14), palette::Gold);
    pen.Shape(RoundRect(740, 466, 120, 140, 6), Hex(0x2A3560));      // the lamp room
    pen.Shape(RoundRect(560, 600, 420, 30, 10), palette::DarkGrey);  // the gallery
    pen.Line({{570, 560}, {970, 560}}, 8, palette::LightGrey);       // its railing
    // The posts stand at 580, 635 and so on up to 910; the next step gives 965 and ends the loop.
    // They link the rail at y 560 with the gallery's floor at 600.
    for (double x = 580; x <= 960; x += 55) pen.Line({{x, 560}, {x, 600}}, 6, palette::LightGrey);
  });
  set.Add("lamp", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The lamp sits in front of the lamp room's dark wall and within the tarp's outline, which
    // spans about x 722 to 880 and y 446 to 612 and is added right after it.
    pen.Shape(Circle({800, 530}, 34), palette::LightGrey);  // the unlit lamp
    pen.Line({{760, 580}, {840, 580}}, 10, palette::DarkGrey);
  });
  set.Add("tarp", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{730, 470}, {800, 446}, {872, 470}, {880, 560}, {866, 610}, {800, 596}, {736, 612}, {722, 560}}),
              Hex(0x7A8B4A));
    pen.Atop(Polygon({{800, 440}, {880, 470}, {880, 620}, {820, 620}}), palette::Shade);
    pen.Line({{726, 540}, {800, 556}, {878, 540}}, 6, palette::Tan);  // the rope round it
  });
  set.Add("glow", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The halo goes first, behind the lit window and the lamp, all round the lamp's centre (800,
    // 530). The window is 4 px smaller than the lamp room on each side, so a dark frame remains.
    pen.Flat(Circle({800, 530}, 130), palette::Lemon.WithAlpha(0.35f));
    pen.Shape(RoundRect(744, 470, 112, 132, 6), palette::Lemon);
    pen.Shape(Circle({800, 530}, 36), palette::White);
  });
  set.Add("beam", Role::Ending, [](Canvas& c) {
    // The beam is 60 px high where it leaves the lamp at x 780 and 600 px high at x -40. It ends
    // beyond the left edge of the stage, so its far end is not seen.
    InkPen(c).Flat(Polygon({{780, 500}, {780, 560}, {-40, 1500}, {-40, 900}}), palette::Lemon.WithAlpha(0.4f));
  });
  AddPerson(set, "keeper",
            {.Skin = palette::SkinLight,
             .Hair = palette::Navy,
             .Top = palette::Yellow,
             .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {600, 514}, .Scale = 0.4, .ArmLeft = 16, .ArmRight = 8}, Role::Fail);
  set.Add("gull", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The gull rests on the railing: its body is centred at y 530 with a half height of 30, so its
    // belly touches the rail at 560.
    pen.Shape(Ellipse({950, 530}, 48, 30), palette::White);
    pen.Shape(Ellipse({962, 528}, 30, 16, -10), palette::LightGrey);  // its folded wing
    pen.Shape(Circle({912, 512}, 22), palette::White);
    pen.Line(Arc({908, 510}, 7, 20, 160), 4);  // asleep
    pen.Shape(Polygon({{892, 516}, {870, 524}, {892, 526}}), palette::Orange);
    pen.Line({{930, 450}, {952, 450}, {930, 476}, {952, 476}}, 5, palette::White);  // z
  });
  set.Add("gull_flying", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The wings go first and the body covers their roots. The beak has the same three points as
    // the sleeping gull's, so the bird stays in its place from one picture to the other.
    pen.Shape(Polygon({{950, 520}, {880, 470}, {900, 510}}), palette::LightGrey);
    pen.Shape(Polygon({{950, 520}, {1020, 460}, {1000, 510}}), palette::LightGrey);
    pen.Shape(Ellipse({950, 526}, 44, 22), palette::White);
    pen.Shape(Circle({910, 514}, 20), palette::White);
    pen.Flat(Circle({906, 510}, 5), palette::Outline);
    pen.Shape(Polygon({{892, 516}, {870, 524}, {892, 526}}), palette::Orange);
  });
  set.Add("rocks", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{-40, 1560}, {20, 1400}, {110, 1360}, {170, 1440}, {240, 1420}, {300, 1560}}), palette::DarkGrey);
    pen.Atop(Blob({{110, 1360}, {170, 1440}, {240, 1420}, {300, 1560}, {160, 1560}}), palette::Shade);
    pen.Line(Spline({{-20, 1560}, {80, 1540}, {180, 1560}, {300, 1545}}), 10, palette::White.WithAlpha(0.7f));
  });
  set.Add("harbour", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The pier's legs start at y 1660, behind the deck that is painted next and reaches down to
    // 1674, so their tops are hidden.
    for (double x : {760.0, 900.0, 1040.0}) pen.Shape(RoundRect(x, 1660, 30, 120, 8), palette::DarkBrown);
    pen.Shape(RoundRect(720, 1640, 420, 34, 8), palette::Brown);
    pen.Tube({{1000, 1640}, {1000, 1500}}, 12, palette::DarkGrey);  // its lamp post
    pen.Shape(Circle({1000, 1488}, 22), palette::Lemon);
  });
  set.Add("crab", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double side : {-1.0, 1.0}) {
      pen.Tube({{1000 + side * 20, 1200}, {1000 + side * 54, 1176}}, 10, palette::Red);
      pen.Shape(Circle({1000 + side * 58, 1168}, 14), palette::Red);
    }
    pen.Shape(Ellipse({1000, 1210}, 40, 24), palette::Red);
    for (double x : {988.0, 1012.0}) pen.Flat(Circle({x, 1200}, 5), palette::Outline);
  });
  // Added after the rocks and the harbour, so the boat is in front of both; the wave comes after
  // it and breaks over its bow side.
  AddBoat(set, "boat", {470, 1480}, 0.9, Mood::Surprised, Role::Fail);
  set.Add("wave", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(
        Blob({{60, 1500}, {120, 1330}, {260, 1280}, {380, 1330}, {330, 1380}, {280, 1350}, {240, 1420}, {300, 1500}}),
        palette::Water);
    pen.Atop(Blob({{120, 1330}, {260, 1280}, {380, 1330}, {330, 1380}, {200, 1340}}), palette::White);
  });
  return set;
}

// A postman at a garden gate with a letter; the letterbox is lost in the hedge, the dog sleeps in
// its kennel behind a blanket and a cat sits on the gate post.
ArtSet PostmanLevel() {
  ArtSet set("levels/postman");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8CD6F7), Hex(0xE8F8FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {260, 420}, 0.5, palette::White);
    // the house behind the garden, kept clear of the right edge the wider screens mirror
    pen.Shape(RoundRect(440, 640, 420, 400, 0), palette::Cream);
    pen.Shape(Polygon({{400, 660}, {650, 470}, {900, 660}}), palette::Red);
    DrawWindow(pen, 500, 720, 110, 110, palette::Sky);
    DrawWindow(pen, 700, 720, 110, 110, palette::Sky);
    DrawGround(pen, 1230, palette::Green);
    pen.Shape(Polygon({{450, 1290}, {610, 1290}, {760, StageHeight + 40.0}, {300, StageHeight + 40.0}}), palette::Sand);
    // the hedge round the garden, and the gate in it between two stone posts
    Path hedge = RoundRect(-40, 1010, StageWidth + 80, 280, 30);
    // The bumps are added to the hedge's own path, so hedge and bumps are painted as one shape.
    // Their spacing of 100 px is less than their diameter of 124, so they overlap and leave no
    // notch down to the straight edge.
    for (int i = 0; i < 12; ++i) hedge.Add(Circle({-20.0 + i * 100, 1014.0 + (i % 2) * 12}, 62));
    pen.Shape(hedge, palette::DarkGreen);
    for (int i = 0; i < 10; ++i) pen.Atop(Circle({30.0 + i * 110, 1120.0 + (i % 3) * 50}, 30), palette::Green);
    for (double x : {400.0, 620.0}) {
      // The posts span x 400 to 460 and 620 to 680, and the gate's slats and rails fill the
      // opening between them. The cat's place, x 650, is the middle of the right-hand post.
      pen.Shape(RoundRect(x, 920, 60, 380, 8), palette::LightGrey);
      pen.Shape(RoundRect(x - 10, 900, 80, 34, 8), palette::Grey);
    }
    for (double x : {470.0, 510.0, 550.0, 590.0}) pen.Shape(RoundRect(x - 14, 1040, 28, 250, 6), palette::Tan);
    pen.Shape(RoundRect(460, 1090, 160, 24, 6), palette::Brown);
    pen.Shape(RoundRect(460, 1220, 160, 24, 6), palette::Brown);
    pen.Shape(RoundRect(852, 1230, 22, 90, 6), palette::DarkGrey);  // the letterbox's post under the hedge
  });
  set.Add("letterbox", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The pole goes first and reaches y 1100, 10 px into the box, which then covers its top.
    pen.Shape(RoundRect(854, 1100, 18, 76, 4), palette::DarkGrey);
    pen.Shape(RoundRect(790, 1010, 150, 100, 30), palette::Blue);
    pen.Flat(RoundRect(820, 1040, 70, 12, 6), palette::Outline);  // the slot
  });
  set.Add("hedge", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    Path bush;
    // Seven circles of radius 62 are combined into one bush, laid out so that box and pole are
    // hidden. The pole's lower right corner, (872, 1176), is about 60 px from the circle at (850,
    // 1120), so it is only just covered; check such points before moving a circle.
    for (Point p :
         std::vector<Point>{{780, 1050}, {860, 1010}, {940, 1040}, {990, 1110}, {850, 1120}, {760, 1140}, {920, 1170}})
      bush.Add(Circle(p, 62));
    pen.Shape(bush, palette::DarkGreen);
    for (Point p : std::vector<Point>{{820, 1030}, {920, 1090}, {790, 1140}}) pen.Atop(Circle(p, 30), palette::Green);
  });
  set.Add("kennel", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(700, 1410, 250, 210, 8), palette::Red);
    pen.Shape(Polygon({{670, 1420}, {825, 1310}, {980, 1420}}), palette::DarkBrown);
    pen.Flat(RoundRect(770, 1490, 110, 130, 50), Hex(0x2A1A30));  // the doorway
  });
  set.Add("kennel_blanket", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The blanket hangs over the doorway of the kennel, which is 110 px wide from x 770. The lower
    // points alternate in height to give a wavy hem.
    pen.Shape(Polygon({{760, 1476}, {890, 1476}, {896, 1610}, {862, 1624}, {826, 1606}, {790, 1624}, {754, 1610}}),
              palette::Purple);
    for (double x : {790.0, 825.0, 860.0}) pen.Atop(Circle({x, 1530}, 12), palette::Pink.WithAlpha(0.7f));
  });
  AddCat(set, "cat", {650, 902}, 0.36, Role::Secondary, true);
  AddPerson(set, "postman",
            {.Skin = palette::SkinBrown,
             .Hair = palette::Navy,
             .Top = palette::Blue,
             .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {210, 1440}, .Scale = 0.85, .ArmLeft = 14, .ArmRight = 100}, Role::Fail);
  set.Add("letter", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(380, 1190, 110, 74, 6), palette::White);
    pen.Line({{384, 1196}, {435, 1232}, {486, 1196}}, 5);
    pen.Shape(RoundRect(456, 1200, 22, 22, 3), palette::Red);  // the stamp
  });
  set.Add("flag", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The flag's pole stands at x 946, just beside the letterbox's right edge at 940. The piece is
    // added after the hedge and so is drawn over it.
    pen.Tube({{946, 1080}, {946, 960}}, 10, palette::DarkGrey);
    pen.Shape(Polygon({{950, 960}, {1020, 980}, {950, 1004}}), palette::Red);  // the flag is up: post!
  });
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {180, 860}, 0.8, palette::Red);
    DrawHeart(pen, {340, 800}, 0.6, palette::Pink);
  });
  set.Add("dog_up", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // On a loss the dog bursts out barking.
    pen.Shape(Ellipse({826, 1520}, 86, 70), palette::Tan);
    // The ears mirror each other about x 826: side moves them 84 px out and also reverses their
    // tilt. That middle is next to the doorway's, 825, so the head fills the kennel's opening.
    // Muzzle, mouth and nose follow from back to front.
    for (double side : {-1.0, 1.0}) pen.Shape(Ellipse({826 + side * 84, 1530}, 28, 56, side * 20), palette::Brown);
    pen.Shape(Ellipse({826, 1572}, 56, 36), palette::Cream);
    pen.Flat(Ellipse({826, 1586}, 30, 22), Hex(0x8A3A4A));  // the open mouth
    pen.Flat(Ellipse({826, 1550}, 16, 11), palette::Outline);
    for (double x : {796.0, 856.0}) pen.Flat(Circle({x, 1504}, 10), palette::Outline);
  });
  set.Add("bark", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Star({660, 1400}, 84, 54, 10), palette::White);
    // The three red strokes stand at x 632, 660 and 688, evenly about the burst's centre at 660.
    for (int i = 0; i < 3; ++i) pen.Line({{632.0 + i * 28, 1372}, {632.0 + i * 28, 1420}}, 10, palette::Red);
  });
  return set;
}

// A farmer whose corn the crows are eating; his scarecrow stands under a sheet beside him, and a
// beehive hides in the corn just below it.
ArtSet ScarecrowLevel() {
  ArtSet set("levels/scarecrow");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x9FD8F5), Hex(0xFFF1D0));
    Pen pen = InkPen(c);
    DrawSun(pen.Width(6), {760, 420}, 70);
    pen.Shape(Ellipse({200, 960}, 420, 140), Mix(palette::Green, palette::White, 0.3f));  // far hills
    pen.Shape(Ellipse({900, 980}, 380, 120), Mix(palette::Green, palette::White, 0.2f));
    DrawGround(pen, 1080, palette::Lime);
    // the rows of corn
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 12; ++i) {
        // The second row is shifted by 48 px, half the 96 px between stalks, so its corn fills the
        // gaps of the first. It also stands 70 px lower and is painted later, which brings it
        // nearer. For row 1, i = 0 the stalk runs from (68, 1330) up to y 1030.
        const double x = 20.0 + i * 96 + row * 48, foot = 1260.0 + row * 70, top = foot - 300;
        pen.Tube({{x, foot}, {x, top}}, 16, row ? palette::Green : palette::DarkGreen);
        pen.Shape(Ellipse({x + 30, top + 110}, 40, 12, -30), palette::Green);
        pen.Shape(Ellipse({x - 30, top + 170}, 40, 12, 30), palette::Green);
        pen.Shape(Ellipse({x + 14, top + 60}, 14, 34, 10), palette::Yellow);  // a cob
      }
    // The soil is painted over the corn, so whatever of the stalks reaches below its sloping edge
    // is buried in it. Like the other large shapes here it extends 40 px beyond the stage, which
    // keeps its outline at the sides out of sight.
    pen.Shape(Polygon({{-40, 1340},
                       {StageWidth + 40.0, 1320},
                       {StageWidth + 40.0, StageHeight + 40.0},
                       {-40, StageHeight + 40.0}}),
              Paint::Linear({0, 1320}, Hex(0xB9895A), {0, StageHeight}, Hex(0x8E6440)));  // the ploughed soil
    for (int i = 0; i < 4; ++i)
      pen.Line({{-20, 1420.0 + i * 110}, {StageWidth + 20.0, 1400.0 + i * 110}}, 8, Hex(0x6E4C30, 0.5f));
    pen.Shape(RoundRect(688, 1180, 26, 260, 8), palette::DarkBrown);  // the scarecrow's pole below the sheet
  });
  set.Add("scarecrow", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The pole ends at y 1200 while the background's thicker one starts at 1180. The 20 px of
    // overlap join the two into one, and both are centred on x 701.
    pen.Shape(RoundRect(690, 880, 22, 320, 6), palette::DarkBrown);
    pen.Shape(RoundRect(580, 940, 240, 22, 6), palette::DarkBrown);                        // the cross bar
    pen.Shape(Polygon({{640, 950}, {760, 950}, {780, 1130}, {620, 1130}}), palette::Red);  // his shirt
    for (double x : {660.0, 740.0}) pen.Line({{x, 960}, {x, 1120}}, 5, palette::Yellow);
    pen.Shape(Circle({701, 880}, 56), palette::Sand);
    for (double x : {680.0, 722.0}) pen.Flat(Circle({x, 872}, 8), palette::Outline);
    pen.Line(Arc({701, 884}, 26, 20, 160), 5);
    pen.Shape(Ellipse({701, 832}, 88, 18), palette::Tan);  // his straw hat
    pen.Shape(RoundRect(656, 778, 90, 56, 16), palette::Tan);
    // Tufts of straw at x 590 and 812 hang from near the ends of the cross bar, which spans 580 to
    // 820, in place of hands.
    for (double x : {590.0, 812.0}) pen.Shape(Polygon({{x - 18, 940}, {x + 18, 940}, {x, 990}}), palette::Yellow);
  });
  set.Add("sheet", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{700, 750},
                    {780, 790},
                    {800, 900},
                    {870, 940},
                    {870, 1000},
                    {820, 1040},
                    {830, 1200},
                    {760, 1180},
                    {700, 1214},
                    {640, 1180},
                    {570, 1200},
                    {580, 1040},
                    {530, 1000},
                    {530, 940},
                    {600, 900},
                    {620, 790}}),
              palette::White);
    // The folds are painted before the shaded side, so the shade also tones the fold it crosses.
    for (double x : {650.0, 700.0, 752.0}) pen.Line({{x, 1060}, {x + 6, 1180}}, 6, palette::LightGrey);
    pen.Atop(Blob({{760, 800}, {800, 900}, {870, 960}, {820, 1040}, {830, 1200}, {760, 1180}}), palette::Shade);
  });
  set.Add("beehive", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    const double y0 = 1252;
    for (int i = 0; i < 4; ++i) {
      // The half width gives the hive its bulge: 60 - 10 = 50 for the top ring, 60 + 18 = 78 for
      // the two in the middle and 60 for the lowest. The rings are 34 px apart and 44 px high, so
      // they overlap.
      const double w = 60.0 + (i == 0 || i == 3 ? 0 : 18) - (i == 0 ? 10 : 0);
      pen.Shape(Ellipse({910, y0 + i * 34}, w, 22), palette::Gold);
    }
    pen.Flat(Ellipse({910, y0 + 96}, 16, 12), palette::Outline);  // the way in
  });
  // The crows are birds from the shared helper in a dark colour, equal in scale and role; only
  // their names and places differ. A further crow needs just another pair in this list.
  for (auto [name, at] : std::vector<std::pair<const char*, Point>>{
           {"crow_1", {200, 860}}, {"crow_2", {960, 760}}, {"crow_3", {560, 1470}}})
    AddBird(set, name, at, 0.42, Hex(0x4A4563), Role::Secondary);
  AddPerson(set, "farmer",
            {.Skin = palette::SkinLight,
             .Hair = palette::Tan,
             .Top = palette::Red,
             .Bottom = palette::Blue,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {350, 1420}, .Scale = 0.85, .ArmLeft = 30, .ArmRight = 12}, Role::Fail);
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {250, 880}, 0.8, palette::Red);
    DrawHeart(pen, {420, 820}, 0.6, palette::Pink);
  });
  set.Add("bees", Role::Ending, [](Canvas& c) {
    // The points lead from the hive at (910, 1252) up and to the left to where the farmer stands,
    // so the bees read as a stream coming from it.
    Pen pen = InkPen(c);
    // On a loss the bees swarm out over the farmer.
    for (Point p : std::vector<Point>{
             {880, 1180}, {760, 1240}, {600, 1120}, {480, 1010}, {380, 930}, {260, 980}, {420, 1100}, {300, 1060}}) {
      // The wing goes before the body, which then covers its root. The dark stripe comes last and
      // is trimmed by Atop where its square corners pass the rounded body.
      pen.Shape(Ellipse({p.X - 6, p.Y - 20}, 14, 10, -20), palette::White.WithAlpha(0.85f));
      pen.Shape(Ellipse(p, 22, 16), palette::Yellow);
      pen.Atop(RoundRect(p.X - 4, p.Y - 16, 8, 32, 0), palette::Outline);
    }
  });
  return set;
}

// A kitten stuck on a roof and a firefighter below with no ladder: it stands behind the little
// hedge at the corner of the house, with a fire hydrant just beside it and a bird on the chimney.
ArtSet FirefighterLevel() {
  ArtSet set("levels/firefighter");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x86CFF2), Hex(0xE2F6FF));
    Pen pen = InkPen(c);
    DrawCloud(pen, {240, 520}, 0.55, palette::White);
    DrawGround(pen, 1380, palette::Green);
    pen.Shape(Polygon({{-40, 1580}, {570, 1396}, {670, 1396}, {-40, 1760}}), palette::Sand);  // the path to the door
  });
  // The house stands apart from the sky and the grass, so the wider screens' mirrored edges show no second one.
  set.Add("house", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The chimney comes before the roof, which hides its foot. The right-hand slope passes x 860
    // at about y 649 and x 930 at about 701, both above the chimney's lower end at 720, so no gap
    // opens under it.
    pen.Shape(RoundRect(860, 590, 70, 130, 6), palette::Coral);  // the chimney
    pen.Shape(RoundRect(848, 578, 94, 30, 6), palette::Red);
    pen.Shape(RoundRect(480, 760, 520, 640, 0), palette::Yellow);  // the house
    // The roof overlaps the wall, which starts at y 760, by 30 px. Two other pieces depend on its
    // slopes: the chimney on the right and the kitten on the left.
    pen.Shape(Polygon({{430, 790}, {740, 560}, {1050, 790}}), palette::Red);
    pen.Shape(RoundRect(560, 1180, 120, 220, 10), palette::Brown);
    pen.Flat(Circle({660, 1290}, 10), palette::Gold);
    DrawWindow(pen, 560, 880, 150, 150, palette::Sky);
    DrawWindow(pen, 790, 880, 150, 150, palette::Sky);
  });
  set.Add("ladder", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The rails are centred on x 930 and 990 and the rungs span exactly from one middle to the
    // other, so their ends lie on the rails.
    for (double x : {930.0, 990.0}) pen.Shape(RoundRect(x - 8, 1300, 16, 150, 4), palette::LightGrey);
    for (double y : {1330.0, 1370.0, 1410.0}) pen.Shape(RoundRect(930, y, 60, 10, 3), palette::LightGrey);
  });
  set.Add("hedge", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    Path bush;
    // The circles, 60 px in radius, are placed to cover the ladder, which spans x 922 to 998 and y
    // 1300 to 1450. The point between its feet, (960, 1450), is about 58 px from the circle at
    // (910, 1420), so there is little room to move either.
    for (Point p : std::vector<Point>{{920, 1340}, {1000, 1320}, {960, 1280}, {910, 1420}, {1010, 1410}})
      bush.Add(Circle(p, 60));
    pen.Shape(bush, palette::DarkGreen);
    for (Point p : std::vector<Point>{{940, 1300}, {1000, 1400}}) pen.Atop(Circle(p, 24), palette::Green);
  });
  set.Add("hydrant", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(716, 1380, 72, 120, 12), palette::Red);
    pen.Shape(RoundRect(696, 1408, 112, 26, 10), palette::Red);
    pen.Shape(RoundRect(704, 1490, 96, 22, 6), Mix(palette::Red, palette::Outline, 0.25f));
  });
  set.Add("hydrant_cap", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // With an inner radius of 0, the half ring from 180 to 360 degrees is a solid dome. It is
    // centred on the hydrant's middle, x 752, and sits on its top edge at about y 1380.
    pen.Shape(Ring({752, 1384}, 48, 0, 180, 360), palette::Gold);
    pen.Shape(RoundRect(738, 1320, 28, 22, 6), palette::Gold);
  });
  // The bird's x, 895, is the middle of the chimney's cap (848 + 94 / 2), whose top is at y 578.
  // Move the two together.
  AddBird(set, "bird", {895, 524}, 0.32, palette::Blue, Role::Secondary);
  // The place is on the roof's left slope, which passes x 620 at about y 649. The kitten is given
  // no role, hence std::nullopt where the other figures name one.
  AddCat(set, "kitten", {620, 656}, 0.36, std::nullopt);
  AddPerson(set, "firefighter",
            {.Skin = palette::SkinTan,
             .Hair = palette::Red,
             .Top = palette::Navy,
             .Bottom = palette::Navy,
             .Shoes = palette::Outline,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {220, 1466}, .Scale = 0.85, .ArmLeft = 20, .ArmRight = 30}, Role::Fail);
  set.Add("hearts", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawHeart(pen, {600, 440}, 0.8, palette::Red);
    DrawHeart(pen, {760, 400}, 0.6, palette::Pink);
  });
  set.Add("spray", Role::Ending, [](Canvas& c) {
    // The three jets start at (752, 1370) and share their heights, so they rise equally high and
    // differ only in how far they spread. The middle one goes straight up to about y 1210 and
    // falls back on itself to 1260; the left one bends over and comes down at x 608.
    Pen pen = InkPen(c);
    // On a loss the cap pops and the water shoots up.
    for (double dx : {-90.0, 0.0, 90.0})
      pen.Tube(QuadCurve({752, 1370}, {752 + dx * 0.6, 1120}, {752 + dx * 1.6, 1260}), 22, palette::Water);
    for (Point p : std::vector<Point>{{600, 1280}, {900, 1270}, {760, 1120}}) DrawDrop(pen, p, 0.6, palette::Water);
  });
  return set;
}

// The campfire's pieces are drawn about the ground and lifted clear of the banner together.
const Affine FirePit = Affine::Translate(0, -110);

// 29: a camper shivering by a campfire that will not light: a wet tarp lies over the firewood. Bushes
// hide the mouth of a cave (a bear lives there), and an owl watches from the pine.
ArtSet CampfireLevel() {
  ArtSet set("levels/campfire");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x1C1F4A), Hex(0x4A4A86));
    Pen pen = InkPen(c);
    // The moon and the sparkles go on before the hill, the pines and the ground, so anything of
    // the landscape that reaches up to them covers them.
    pen.Shape(Circle({800, 330}, 62), palette::Lemon);  // the moon
    pen.Atop(Circle({780, 318}, 18), palette::Shade);
    for (Point p : std::vector<Point>{{140, 300}, {420, 250}, {600, 420}, {960, 520}, {330, 520}, {680, 600}})
      DrawSparkle(pen, p, 0.45, palette::White);
    // the rocky hill with the cave, on the right
    pen.Shape(Blob({{600, 1300}, {660, 1000}, {800, 860}, {1000, 820}, {1140, 900}, {1140, 1300}}), Hex(0x6E6A8C));
    pen.Atop(Blob({{920, 840}, {1140, 900}, {1140, 1300}, {980, 1300}}), palette::Shade);
    for (double x : {-20.0, 520.0})  // far pines
      pen.Shape(Polygon({{x - 90, 1280}, {x, 900}, {x + 90, 1280}}), Hex(0x244A44));
    // The feet of the hill and of the far pines, at y 1300 and 1280, lie below the ground's line
    // at 1260 and are hidden by painting the ground last.
    DrawGround(pen, 1260, Hex(0x3C6B4E));
  });
  // Pieces by the stage's sides are parts of their own: a tablet sees the background's sides mirrored.
  set.Add("cave", Role::Prop, [](Canvas& c) {
    // The cave's mouth is the first of three layers: the bear's eyes are added over its dark shape
    // and the bushes over the eyes. They line up only through their coordinates, so move them as a
    // group.
    InkPen(c).Shape(Blob({{770, 1250}, {790, 1090}, {880, 1030}, {980, 1080}, {1010, 1250}}), Hex(0x17132B));
  });
  set.Add("pine", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(90, 440, 70, 880, 20), Hex(0x5A3C2E));  // the owl's tree
    // The branch passes x 300 at y 730, which is the lowest point of the owl's body. The owl is
    // added later and so sits in front of it.
    pen.Tube({{150, 760}, {300, 730}, {380, 740}}, 24, Hex(0x5A3C2E));
  });
  set.Add("bear_eyes", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c).Width(6);
    for (double x : {850.0, 930.0}) {
      pen.Shape(Ellipse({x, 1178}, 20, 14), palette::Lemon);
      pen.Flat(Ellipse({x, 1178}, 5, 12), palette::Outline);
    }
  });
  set.Add("bushes", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawBush(pen, {840, 1230}, 0.8);
    DrawBush(pen, {960, 1250}, 0.7);
  });
  set.Add("owl", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba feathers = Hex(0x9C7A62);
    pen.Shape(Blob({{300, 600}, {352, 640}, {360, 700}, {300, 730}, {240, 700}, {248, 640}}), feathers);
    pen.Atop(Ellipse({300, 690}, 34, 30), palette::Cream);
    for (double side : {-1.0, 1.0}) {
      // side is -1 or 1 and mirrors the tuft, eye and pupil about the owl's middle at x 300, so a
      // change to one half applies to both.
      pen.Shape(Polygon({{300 + side * 24, 614}, {300 + side * 50, 576}, {300 + side * 54, 626}}), feathers);
      pen.Shape(Circle({300 + side * 24, 640}, 20), palette::Yellow);
      pen.Flat(Circle({300 + side * 24, 642}, 9), palette::Outline);
    }
    pen.Shape(Polygon({{292, 658}, {308, 658}, {300, 674}}), palette::Orange);
  });
  set.Add("logs", Role::Prop, [](Canvas& c) {
    // The coordinates in this piece are those before the lift: what is written as y 1640 appears
    // at 1530. The tarp, the glow and the flames go through the same transform; a new part of the
    // fire has to do so as well, or it will sit 110 px too low.
    Pen pen = InkPen(c).Through(FirePit);
    for (int i = 0; i < 7; ++i) {
      // Seven stones, each 2 * pi / 7 further on, lie on an ellipse that is flattened to 48 px
      // against 170 to look like a ring seen at an angle. The logs are painted after them and
      // cross over its middle.
      const double a = i * 3.14159265 / 3.5;
      pen.Shape(Ellipse({680 + 170 * std::cos(a), 1640 + 48 * std::sin(a)}, 34, 24), palette::Grey);
    }
    pen.Tube({{570, 1640}, {790, 1560}}, 40, palette::Brown);
    pen.Tube({{580, 1560}, {800, 1640}}, 40, palette::Brown);
    pen.Shape(Ellipse({800, 1640}, 16, 20), palette::Tan);
  });
  set.Add("tarp", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c).Through(FirePit);
    const Rgba tarp = Hex(0x3F7CC4);
    // The tarp covers the logs, whose ends are at x 570 to 800, but is narrower than the ring of
    // stones, which reaches from 510 to 850 at the stones' centres. So the stones still show to
    // either side of it.
    pen.Shape(Blob({{540, 1650}, {560, 1560}, {640, 1500}, {740, 1496}, {820, 1550}, {836, 1650}, {690, 1676}}), tarp);
    pen.Atop(Blob({{700, 1500}, {820, 1550}, {836, 1650}, {760, 1660}}), palette::Shade);
    pen.Line(Spline({{600, 1560}, {660, 1600}, {700, 1640}}), 6, Mix(tarp, palette::Outline, 0.4f));
    pen.Atop(Ellipse({640, 1530}, 50, 14, -20), palette::Highlight);
    for (Point p : std::vector<Point>{{580, 1690}, {690, 1700}, {810, 1680}}) DrawDrop(pen, p, 0.6, palette::Water);
  });
  AddPerson(set, "camper",
            {.Skin = palette::SkinLight,
             .Hair = Hex(0x4A6A3A),
             .Top = palette::Orange,
             .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Sad},
            {.Hip = {270, 1470}, .Scale = 0.8, .ArmLeft = -24, .ArmRight = -24}, Role::Fail);
  set.Add("shiver", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (double side : {-1.0, 1.0}) {
      // The marks stand 170 px to the left and right of the camper's hip at x 270, that is at 100
      // and 440. The zigzag's outer points also use side, so both marks bend away from him.
      const double x = 270 + side * 170;
      pen.Line({{x, 1120}, {x + side * 16, 1140}, {x, 1160}, {x + side * 16, 1180}}, 7, palette::White);
    }
  });
  set.Add("glow", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Through(FirePit);
    // Two faint discs are laid one over the other to make the light stronger towards the fire.
    // Where they overlap, the background keeps 0.82 * 0.8 of its colour, so the glow covers about
    // a third of it there.
    pen.Flat(Circle({680, 1520}, 420), palette::Orange.WithAlpha(0.18f));
    pen.Flat(Circle({680, 1540}, 240), palette::Lemon.WithAlpha(0.2f));
  });
  set.Add("flames", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Through(FirePit);
    // Three tongues of fire in one red flame round an orange and a yellow heart.
    Path outer, middle, inner;
    // One tongue is given by the x of its middle, its height, and how far its tip leans to the
    // side; widths are the same for all three and are passed in per colour.
    struct Tongue {
      double X, Height, Lean;
    };
    for (const Tongue& t : {Tongue{620, 200, -30}, Tongue{760, 220, 30}, Tongue{690, 320, 0}}) {
      // The outline rises from the foot at y 1610, stays at 0.9 of its width up to 45 percent of
      // the height and then runs to the tip. For the tallest tongue the red tip is at 1610 - 320 =
      // 1290, before the lift of the fire pit. The lambda refers to the current tongue and is used
      // only within this turn of the loop.
      auto flame = [&](double width, double height) {
        return Blob({{t.X - width, 1610},
                     {t.X - width * 0.9, 1610 - height * 0.45},
                     {t.X + t.Lean, 1610 - height},
                     {t.X + width * 0.9, 1610 - height * 0.45},
                     {t.X + width, 1610}});
      };
      // Each colour is collected over all the tongues and painted once the loop is done. Painting
      // tongue by tongue would let the red of a later one cover the orange and yellow of its
      // neighbour. The inner colours are smaller, 0.7 and 0.4 of the height, and share the foot
      // line.
      outer.Add(flame(80, t.Height));
      middle.Add(flame(52, t.Height * 0.7));
      inner.Add(flame(28, t.Height * 0.4));
    }
    // Only the red shape gets an outline. The two hearts are laid flat, so the flame has no ink
    // lines inside it.
    pen.Shape(outer, palette::Red);
    pen.Flat(middle, palette::Orange);
    pen.Flat(inner, palette::Yellow);
    for (Point p : std::vector<Point>{{610, 1300}, {780, 1270}, {700, 1200}}) pen.Shape(Circle(p, 9), palette::Lemon);
  });
  set.Add("bear", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba fur = Hex(0x7A4A2E);
    for (double side : {-1.0, 1.0}) pen.Shape(Circle({890 + side * 70, 1060}, 34), fur);
    pen.Shape(Ellipse({890, 1130}, 110, 90), fur);
    pen.Shape(Ellipse({890, 1170}, 46, 34), palette::Tan);
    pen.Shape(Ellipse({890, 1150}, 16, 11), palette::Outline);
    pen.Shape(Ellipse({890, 1192}, 26, 12), Hex(0xB8405A));  // a growl
    for (double side : {-1.0, 1.0}) {
      // The eyes are at 890 - 40 and 890 + 40, the same x values, 850 and 930, as the pair that
      // glows in the cave, but higher up. The bear is added after the bushes and so appears in
      // front of them.
      pen.Flat(Ellipse({890 + side * 40, 1110}, 16, 12), palette::Lemon);
      // The brows drop from y 1088 on the outside to 1102 near the middle, and that inward slope
      // is what makes the look angry.
      pen.Line({{890 + side * 64, 1088}, {890 + side * 20, 1102}}, 8);  // frowning brows
    }
  });
  return set;
}

}  // namespace

// Calls the level functions one after another and returns their sets by value, in the order of the
// lines below. A level function that is not pushed here does not reach the caller, even if it
// compiles, and moving a line changes the order of the result.
std::vector<ArtSet> OutdoorLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(RainLevel());
  sets.push_back(FlowerLevel());
  sets.push_back(BirdLevel());
  sets.push_back(FishingLevel());
  sets.push_back(SheepLevel());
  sets.push_back(SnowmanLevel());
  sets.push_back(DogLevel());
  sets.push_back(FrogLevel());
  sets.push_back(KiteLevel());
  sets.push_back(HoneyLevel());
  sets.push_back(IcefishLevel());
  sets.push_back(TrainLevel());
  sets.push_back(SnowballLevel());
  sets.push_back(BalloonLevel());
  sets.push_back(LighthouseLevel());
  sets.push_back(PostmanLevel());
  sets.push_back(ScarecrowLevel());
  sets.push_back(FirefighterLevel());
  sets.push_back(CampfireLevel());
  return sets;
}

}  // namespace artgen
