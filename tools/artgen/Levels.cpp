// The first eight levels' pictures, one function per level, each drawn on the
// stage in the order the pieces are layered.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// The same value as LevelInk in LevelPen.h. The two are separate constants, so a change to one has
// to be made in the other for the outlines to stay alike.
constexpr double Ink = 9;
// Private to this file. LevelPen.h declares an InkPen with the same parameter in artgen itself, so
// including it here can make these calls ambiguous.
Pen InkPen(Canvas& canvas) { return Pen(canvas, Ink); }

// 1: a girl under a grey cloud; erase the cloud and the sun comes out.
ArtSet RainLevel() {
  // Each piece is drawn by a lambda that captures nothing, here and in the levels below, so pieces
  // share no variables. Where two pieces must meet or one must cover another, they agree only
  // through coordinates repeated in both. Those are stage coordinates with y growing downwards;
  // move one piece and its partners have to follow.
  ArtSet set("levels/rain");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x8FA3C8), Hex(0xC9D6EA));
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{640, 1180}, {640, 880}, {800, 760}, {960, 880}, {960, 1180}}), palette::Coral);
    // The roof's under-edge peaks at y 780, below the wall's peak at 760, so the roof has to come
    // after the wall to cover its sloping top edges.
    pen.Shape(Polygon({{610, 890}, {800, 730}, {990, 890}, {960, 910}, {800, 780}, {640, 910}}), palette::Red);
    pen.Shape(RoundRect(760, 1030, 80, 150, 10), palette::Brown);
    DrawWindow(pen, 680, 920, 70, 70, palette::Lemon);
    DrawBush(pen, {160, 1180}, 0.9);
    DrawGround(pen, 1200, palette::Lime);
  });
  set.Add("puddle", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({760, 1560}, 180, 48), palette::Water);
    pen.Atop(Ellipse({700, 1548}, 70, 12), palette::Highlight);
  });
  AddPerson(set, "girl",
            {.Skin = palette::SkinLight, .Hair = palette::Orange, .Top = palette::Yellow, .Bottom = palette::Navy,
             .Shoes = palette::Red, .Style = HairStyle::Pigtails, .Dress = true, .Feeling = Mood::Sad},
            {.Hip = {420, 1330}, .Scale = 0.95, .ArmLeft = 10, .ArmRight = 10}, Role::Fail);
  set.Add("rain", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 16; ++i) {
      // Scatters the drops without a random generator, so the picture comes out the same each
      // time. The remainders keep x in 180 to 679 and y in 560 to 979. For i = 10, 530 % 500 is 30
      // and 1370 % 420 is 110, so that drop starts at (210, 670) and slants to (196, 726).
      double x = 180 + (i * 53) % 500, y = 560 + (i * 137) % 420;
      pen.Line({{x, y}, {x - 14, y + 56}}, 10, palette::Water.WithAlpha(0.85f));
    }
  });
  set.Add("cloud", Role::Right, [](Canvas& c) { DrawCloud(InkPen(c), {430, 430}, 1.25, palette::LightGrey); });
  set.Add("sun", Role::Ending, [](Canvas& c) { DrawSun(InkPen(c), {790, 330}, 130); });
  set.Add("rainbow", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba bands[] = {palette::Red, palette::Orange, palette::Yellow, palette::Green, palette::Blue};
    // The red ring spans the whole width of the rainbow, radius 270 to 420, and the other bands
    // are painted over it. Angles 180 to 360 are the upper half, because y grows downwards.
    pen.Shape(Ring({540, 1000}, 420, 270, 180, 360), bands[0]);
    // Each band is 30 wide and starts 30 further in: i = 1 covers 360 to 390 and i = 4 covers 270
    // to 300, ending on the red ring's inner edge. Red is left showing from 390 to 420. Another
    // colour would need a wider red ring and a higher loop limit.
    for (int i = 1; i < 5; ++i) pen.Flat(Ring({540, 1000}, 420 - i * 30, 390 - i * 30, 180, 360), bands[i]);
  });
  return set;
}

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
    pen.Flat(Polygon({{140, 580}, {220, 480}, {290, 560}, {340, 510}, {340, 580}}), palette::Green);
  });
  set.Add("rug", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{120, 1560}, {980, 1560}, {900, 1380}, {200, 1380}}), palette::Purple);
    pen.Flat(Polygon({{180, 1530}, {920, 1530}, {860, 1410}, {240, 1410}}), palette::Pink.WithAlpha(0.5f));
    pen.Line({{300, 1470}, {800, 1470}}, 14, palette::Yellow);
  });
  // Has to stay inside the outline of rug_corner, which is layered over it. The tightest spot is
  // the ring: it reaches left to x 736 at y 1514, where the corner's edge is at about 735.
  set.Add("key", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{786, 1512}, {892, 1486}}, 20, palette::Gold);
    pen.Tube({{856, 1494}, {866, 1522}}, 14, palette::Gold);
    pen.Shape(Ring({768, 1514}, 32, 14), palette::Gold);
  });
  // Repeats the rug's purple and half-clear pink so that it blends in. Its point (935, 1460) lies
  // on the rug's slanting right edge, and (980, 1560) is the rug's own corner; reshaping the rug
  // means moving both.
  set.Add("rug_corner", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{720, 1560}, {980, 1560}, {935, 1460}, {760, 1440}}), palette::Purple);
    pen.Flat(Polygon({{740, 1530}, {920, 1530}, {890, 1470}, {760, 1460}}), palette::Pink.WithAlpha(0.5f));
    // Fringe at x 740, 780 and so on to 940, within the corner's bottom edge of 720 to 980. The
    // 740.0 matters: a braced Point takes no int variable expression for a double, as that is a
    // narrowing conversion, so the sum must already be a double.
    for (int i = 0; i < 6; ++i) pen.Line({{740.0 + i * 40, 1560}, {740.0 + i * 40, 1590}}, 8, palette::Yellow);
  });
  set.Add("dog", Role::Secondary, [](Canvas& c) {
    // The scale acts first, about the drawing's own origin, and the move second. A point drawn at
    // (100, 0) lands at (370, 1690). Swapping the two factors would scale the offset as well and
    // shift the dog.
    DrawSleepingDog(InkPen(c).Through(Affine::Translate(290, 1690) * Affine::Scale(0.8, 0.8)));
  });
  AddPerson(set, "boy",
            {.Skin = palette::SkinTan, .Hair = palette::DarkBrown, .Top = palette::Blue, .Bottom = palette::Orange,
             .Shoes = palette::Red, .Style = HairStyle::Short, .Feeling = Mood::Sad},
            {.Hip = {380, 1170}, .Scale = 0.9, .ArmLeft = 40, .ArmRight = 40}, Role::Fail);
  set.Add("sparkle", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawSparkle(pen, {900, 1420}, 1.2, palette::Lemon);
    DrawSparkle(pen, {740, 1430}, 0.8, palette::White);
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
  // The stem's foot, also its pivot, is at (340, 1060), behind the pot's rim, which is layered
  // later and spans y 1030 to 1080. Its top at (420, 770) is the pivot of flower_head, and
  // flower_head names this piece as its parent, so the point and the name must match in both.
  set.Add("flower_stem", Role::Figure, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube(Spline({{340, 1060}, {336, 900}, {360, 800}, {420, 770}}), 20, palette::Green);
    pen.Shape(Blob({{338, 950}, {260, 900}, {230, 940}, {300, 970}}), palette::Lime);
    pen.Shape(Blob({{342, 990}, {420, 960}, {440, 1000}, {380, 1010}}), palette::Lime);
  }, {.Pivot = Point{340, 1060}, .Group = "flower", .Parent = ""});
  AddHeadWithFaces(set, "flower_head", Mood::Sad, [](Canvas& c, Mood mood) {
    // The head is written upright and then tilted as a whole about the neck. Its centre (420, 700)
    // is 70 above the neck and ends up about 49 above it and 49 to the side. The mood comes in as
    // an argument, so petals and tilt do not depend on the face.
    Pen pen = InkPen(c).Through(Affine::Rotate(45, {420, 770}));
    for (int i = 0; i < 6; ++i) {
      // Six turns of 60 degrees close the circle. Each petal is the same ellipse, centred 70 from
      // the flower's middle and reaching in to 10 from it, so the disc of radius 46 must be drawn
      // afterwards to cover the inner ends.
      Affine turn = Affine::Rotate(i * 60, {420, 700});
      pen.Through(turn).Shape(Ellipse({420, 630}, 40, 60), palette::Pink);
    }
    pen.Shape(Circle({420, 700}, 46), palette::Yellow);
    DrawFace(pen, {420, 704}, 0.5, mood);
  }, {.Pivot = Point{420, 770}, .Group = "flower", .Parent = "flower_stem"});
  set.Add("pot", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{240, 1060}, {440, 1060}, {420, 1180}, {260, 1180}}), palette::Coral);
    pen.Shape(RoundRect(220, 1030, 240, 50, 14), palette::Coral);
    pen.Atop(RoundRect(380, 1030, 80, 160, 0), palette::Shade);
  });
  // Its top edge, x 260 to 420 at y 1180, is the bottom edge of the pot piece. Both must keep the
  // same numbers or a gap shows. It ends at 1232, just above the table top at 1240.
  set.Add("pot_bottom", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{260, 1180}, {420, 1180}, {414, 1232}, {266, 1232}}), Mix(palette::Coral, palette::Outline, 0.15f));
  });
  set.Add("can", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Starts at (690, 1020), 30 inside the can's left side, so the body drawn later hides the
    // root.
    pen.Tube(Spline({{690, 1020}, {560, 900}, {520, 860}}), 30, palette::Teal);  // spout
    pen.Shape(Ellipse({516, 852}, 30, 22, -40), palette::Teal);
    pen.Tube(Arc({800, 950}, 120, 200, 340), 26, palette::Teal);  // handle
    pen.Shape(RoundRect(660, 940, 280, 300, 40), palette::Teal);
    pen.Atop(RoundRect(860, 940, 80, 300, 0), palette::Shade);
    pen.Atop(RoundRect(690, 980, 30, 200, 15), palette::Highlight);
  });
  // Fits under can_lid, which is layered above: the water's lowest point is y 972 and the lid's is
  // 976, and the lid is 20 wider on each side.
  set.Add("water", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({800, 946}, 120, 26), palette::Water);
  });
  set.Add("can_lid", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ellipse({800, 940}, 140, 36), Mix(palette::Teal, palette::Outline, 0.2f));
    pen.Shape(Ellipse({800, 918}, 36, 22), palette::Yellow);
  });
  set.Add("snail", Role::Secondary, [](Canvas& c) {
    DrawSnail(InkPen(c).Through(Affine::Translate(760, 1660) * Affine::Scale(0.9, 0.9)));
  });
  // The role alone does not tell which outcome a piece goes with: soil_pour below carries the same
  // one.
  set.Add("water_stream", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The drops step from (470, 860), beside the spout's mouth, to (366, 1020), just above the
    // pot's rim at 1030. Moving the can or the pot means changing both the start and the step.
    for (int i = 0; i < 5; ++i) DrawDrop(pen, {470.0 - i * 26, 860.0 + i * 40}, 0.9, palette::Water);
  });
  // The loss: with the pot's bottom gone the soil pours out over the table and off its edge.
  set.Add("soil_pour", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba soil = palette::DarkBrown;
    const Rgba light = Mix(palette::DarkBrown, palette::Brown, 0.6f);
    pen.Tube(Spline({{300, 1236}, {292, 1300}, {286, 1420}, {282, 1560}}), 34, soil);  // over the table's edge
    pen.Tube(Spline({{372, 1236}, {382, 1310}, {392, 1400}, {398, 1500}}), 24, soil);
    // Drawn after the two streams because they start at y 1236, inside the heap, which hides their
    // upper ends.
    pen.Shape(Blob({{180, 1244}, {250, 1206}, {340, 1196}, {430, 1204}, {500, 1244}}), soil);  // the heap on the table
    pen.Flat(Blob({{260, 1222}, {330, 1208}, {400, 1214}, {360, 1226}}), light);
    // Each element spells out Point because the loop has to deduce the list's type, which it
    // cannot do from bare nested braces.
    for (const Point crumb : {Point{250, 1600}, Point{318, 1640}, Point{410, 1560}, Point{268, 1700}, Point{380, 1660}})
      pen.Shape(Circle(crumb, 13), soil);
  });
  return set;
}

// 4: a hungry cat staring at a closed fish tin.
ArtSet CatLevel() {
  ArtSet set("levels/cat");
  set.Add("background", Role::Background, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawRoom(pen, 1300, Hex(0xFFE08A), Hex(0x6FBF8F));
    // Four columns and three rows of wall tiles, 200 by 120, with gaps of 40 both ways. The last
    // column starts at 800 and ends at 1000; the last row ends at 740, well above the floor line
    // at 1300.
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y) pen.Flat(RoundRect(80 + x * 240, 300 + y * 160, 200, 120, 16), palette::White.WithAlpha(0.25f));
  });
  set.Add("mouse_hole", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The arc runs from (810, 1262) over the top at y 1192 to (950, 1262). Closing it as a polygon
    // joins the two ends, which gives the hole its flat bottom.
    std::vector<Point> arch = Arc({880, 1262}, 70, 180, 360);
    pen.Shape(Polygon(arch), Hex(0x2A1A30));
    pen.Flat(Circle({862, 1238}, 7), palette::Lemon);
    pen.Flat(Circle({896, 1238}, 7), palette::Lemon);
  });
  AddCat(set, "cat", {380, 1480}, 1.05, Role::Fail);
  set.Add("tin", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(660, 1440, 260, 120, 30), palette::Blue);
    pen.Flat(RoundRect(690, 1470, 200, 56, 20), palette::White);
    // The fish's origin is moved to (790, 1498), the centre of the white label, which spans 690 to
    // 890 by 1470 to 1526.
    DrawFish(pen.Width(5).Through(Affine::Translate(790, 1498) * Affine::Scale(0.35, 0.35)), palette::Coral);
  });
  set.Add("fish", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Shares its centre with the lid's ellipse, on the tin's top edge at y 1440, but is 10
    // narrower and 6 lower on each side, so the closed lid covers it.
    pen.Shape(Ellipse({790, 1440}, 130, 30), palette::LightGrey);
    // Scaled less in height than in width, 0.4 against 0.6, which flattens the fish to suit the
    // shallow ellipse it lies on.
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
  // Its top edge sits on the shelf's underside: 620 + 36 = 656.
  set.Add("shelf_bracket", Role::Lose, [](Canvas& c) {
    InkPen(c).Shape(Polygon({{900, 656}, {960, 656}, {960, 760}}), palette::DarkGrey);
  });
  set.Add("clock", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{730, 610}, {710, 640}}, 12, palette::Red);
    pen.Tube({{890, 610}, {910, 640}}, 12, palette::Red);
    // The bells come before the body because their centres are about 99 from the clock's centre,
    // inside its radius of 110. The body covers their inner parts and leaves about 33 sticking
    // out.
    pen.Shape(Circle({740, 450}, 44), palette::Gold);
    pen.Shape(Circle({880, 450}, 44), palette::Gold);
    pen.Shape(Circle({810, 520}, 110), palette::Red);
    pen.Shape(Circle({810, 520}, 84), palette::Cream);
  });
  // The hands stay within x 810 to 856 and y 462 to 520 or so, well inside clock_cover, which
  // reaches from about 690 to 930 across and 400 to 620 down.
  set.Add("clock_hands", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Line({{810, 520}, {810, 462}}, 12);
    pen.Line({{810, 520}, {856, 540}}, 12);
    pen.Flat(Circle({810, 520}, 12), palette::Red);
  });
  set.Add("clock_cover", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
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
  // Layered between bed and blanket, so he lies on the pillow and under the cover. The turn of -90
  // lays him down with his head to the left, where the pillow is, and the blanket covers his hip
  // at (760, 1330). Shoes take the skin colour, so the feet look bare.
  AddPerson(set, "man",
            {.Skin = palette::SkinBrown, .Hair = Hex(0x2B1B14), .Top = palette::Green, .Bottom = palette::Blue,
             .Shoes = palette::SkinBrown, .Style = HairStyle::Short, .Feeling = Mood::Sleeping},
            {.Hip = {760, 1330}, .Scale = 0.85, .Rotation = -90, .ArmLeft = 8, .ArmRight = 160}, Role::Fail);
  set.Add("blanket", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{540, 1230}, {800, 1190}, {1040, 1230}, {1040, 1420}, {520, 1420}}), palette::Yellow);
    // Stripes at x 600, 710, 820 and 930; 1040 is left out by the strict comparison. They run from
    // 1180 to 1440, past the blanket's points at 1190 and 1420, so none stops short of its curved
    // edge.
    for (int x = 600; x < 1040; x += 110) pen.Atop(RoundRect(x, 1180, 50, 260, 0), palette::Orange.WithAlpha(0.5f));
  });
  set.Add("snore", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (int i = 0; i < 3; ++i) {
      // Each Z is higher, further right and larger than the last: the first is 30 across at (480,
      // 1080), the third 50 at (620, 920). The four points run along the top, down the diagonal
      // and along the bottom.
      double x = 480 + i * 70, y = 1080 - i * 80, s = 30 + i * 10;
      pen.Tube({{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}}, 10, palette::White);
    }
  });
  set.Add("ring", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Degrees, negative because up is towards smaller y. Straight up, -90, has no ray. At -120 the
    // direction is (-0.5, -0.87), so the ray runs from about (725, 373) to (695, 321). Starting at
    // 170 keeps the rays clear of the body at 110 and the bells, which reach about 143.
    for (double a : {-150.0, -120.0, -60.0, -30.0}) {
      double r = a * 3.14159265358979 / 180;
      Point d{std::cos(r), std::sin(r)};
      pen.Tube({Point{810, 520} + d * 170, Point{810, 520} + d * 230}, 12, palette::Yellow);
    }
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
  // The cage is split so that the bird can be layered between its parts: perch and base behind it,
  // bars and door in front.
  set.Add("cage_back", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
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
      double x = 330 + i * 70.0;
      // Keeps the bars at 330, 400, 470 and 540 and skips 610, 680 and 750, the very positions
      // listed in cage_door. Change the spacing here and that list must change too, or bars double
      // up or go missing.
      if (x > 580) continue;  // the door's bars are their own piece
      // Finds the height at which the bar meets the dome, a circle of radius 220 about (540, 830).
      // At x = 540 that gives 610, the very top; at x = 330 it gives about 764. Clamping at zero
      // keeps the square root valid should a bar be placed beyond the radius.
      double top = 830 - std::sqrt(std::max(0.0, 220.0 * 220.0 - (x - 540) * (x - 540)));
      pen.Tube({{x, top}, {x, 1240}}, 12, palette::Gold);
    }
  });
  set.Add("cage_door", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{596, 900}, {756, 900}}, 14, palette::Gold);
    for (double x : {610.0, 680.0, 750.0}) {
      // The same dome formula as in cage_bars, so the door's bars end on the same curve: about
      // 621, 660 and 764. A change to the dome's centre or radius must be made in both places and
      // in the Arc.
      double top = 830 - std::sqrt(std::max(0.0, 220.0 * 220.0 - (x - 540) * (x - 540)));
      pen.Tube({{x, top}, {x, 1240}}, 12, palette::Gold);
    }
    pen.Shape(Circle({620, 1080}, 22), palette::Red);  // latch
  });
  set.Add("feather", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c).Through(Affine::Rotate(-30, {800, 1450}));
    pen.Shape(Ellipse({800, 1450}, 30, 80), palette::Sky);
    pen.Line({{800, 1380}, {800, 1540}}, 6);
  });
  set.Add("notes", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    for (Point p : {Point{760, 420}, Point{880, 330}}) {
      pen.Shape(Ellipse(p, 26, 20, -20), palette::Purple);
      // The stem rises 80 from the right side of the note's head, and the last point adds the
      // flag. For the head at (760, 420) it goes (782, 420), (782, 340), (810, 360).
      pen.Line({{p.X + 22, p.Y}, {p.X + 22, p.Y - 80}, {p.X + 50, p.Y - 60}}, 10);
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
    DrawGround(pen, 1220, palette::Lime);
    pen.Shape(RoundRect(560, 1280, 460, 40, 16), palette::Red);  // bench
    pen.Shape(RoundRect(600, 1320, 30, 150, 8), palette::DarkBrown);
    pen.Shape(RoundRect(950, 1320, 30, 150, 8), palette::DarkBrown);
  });
  set.Add("sun", Role::Secondary, [](Canvas& c) { DrawSun(InkPen(c), {470, 400}, 110); });  // clear of the HUD
  AddPerson(set, "child",
            {.Skin = palette::SkinLight, .Hair = palette::Brown, .Top = palette::Pink, .Bottom = palette::Teal,
             .Shoes = palette::Navy, .Style = HairStyle::Bob, .Feeling = Mood::Sad},
            {.Hip = {400, 1380}, .Scale = 0.95, .ArmLeft = 10, .ArmRight = 70}, Role::Fail);
  set.Add("ice_cream", Role::Reveal, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{560, 1000}, {680, 1000}, {620, 1180}}), palette::Tan);
    pen.Line({{580, 1040}, {650, 1100}}, 5, palette::Brown);
    pen.Line({{660, 1040}, {600, 1110}}, 5, palette::Brown);
    pen.Shape(Circle({620, 960}, 70), palette::Pink);
    pen.Shape(Circle({620, 880}, 56), palette::Cream);
    pen.Shape(Circle({640, 830}, 20), palette::Red);
  });
  // Must enclose the whole ice cream, which is layered beneath. The margins are about 10: the
  // cone's tip is at y 1180 against 1190 here, the cherry's top at 810 against 800, and the lower
  // scoop's right side at x 690 against 700.
  set.Add("wrapper", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{540, 1000}, {560, 820}, {600, 780}, {640, 800}, {700, 790}, {700, 1000}, {620, 1190}}),
              palette::Lemon);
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

// 8: a fisherman with an empty hook; a rock hides the fish.
ArtSet FishingLevel() {
  ArtSet set("levels/fishing");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xFFB26B), Hex(0xFFE3A3));
    Pen pen = InkPen(c);
    DrawSun(pen, {170, 330}, 100);
    pen.Shape(Polygon({{-20, 900}, {260, 660}, {520, 900}}), palette::Purple);
    pen.Shape(Polygon({{300, 900}, {560, 720}, {800, 900}}), Mix(palette::Purple, palette::White, 0.3f));
    // The horizon at 900 appears as the rectangle's top, in its height, as the start of the
    // gradient and as the base of both hills. All of these move together.
    pen.Flat(RoundRect(0, 900, StageWidth, StageHeight - 900, 0),
             Paint::Linear({0, 900}, palette::Water, {0, StageHeight}, palette::Navy));
    for (int i = 0; i < 6; ++i) {
      // Ripples 140 apart in depth, with x wrapped by the remainder so that they look unaligned:
      // 120, 410, 700, then 870 % 800 = 70 gives 190, followed by 480 and 770.
      double y = 980 + i * 140.0, x = 120 + (i * 290) % 800;
      pen.Line({{x, y}, {x + 140, y}}, 10, palette::White.WithAlpha(0.35f));
    }
  });
  AddPerson(set, "fisherman",
            {.Skin = palette::SkinTan, .Hair = palette::Yellow, .Top = palette::Red, .Bottom = palette::Navy,
             .Shoes = palette::DarkBrown, .Style = HairStyle::Hat, .Feeling = Mood::Sad},
            {.Hip = {360, 860}, .Scale = 0.8, .ArmLeft = 10, .ArmRight = 80}, Role::Fail);
  set.Add("rod", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Tube({{470, 780}, {900, 560}}, 12, palette::Brown);
    pen.Line({{900, 560}, {900, 1500}}, 4);
  });
  set.Add("hook", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The lower half of a circle of radius 16. It starts at (900, 1500), exactly where the fishing
    // line in the rod piece ends, and curls round to (868, 1500).
    pen.Line(Arc({884, 1500}, 16, 0, 180), 7, palette::DarkGrey);
  });
  set.Add("boat", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{120, 880}, {640, 880}, {620, 940}, {140, 940}}), palette::Brown);
  });
  // Its top edge, x 140 to 620 at y 940, repeats the bottom edge of the boat piece, so that the
  // two join without a gap.
  set.Add("boat_hull", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{140, 940}, {620, 940}, {560, 1070}, {200, 1070}}), palette::Coral);
    pen.Line({{170, 990}, {590, 990}}, 12, palette::White);
  });
  set.Add("fish", Role::Reveal, [](Canvas& c) {
    DrawFish(InkPen(c).Through(Affine::Translate(760, 1560) * Affine::Scale(0.9, 0.9)), palette::Orange);
  });
  // Covers the hook as well as the fish: near x 900 the rock's top is at about y 1467, while the
  // hook hangs between 1500 and 1516.
  set.Add("rock", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{560, 1640}, {600, 1480}, {760, 1420}, {940, 1480}, {1000, 1640}}), palette::Grey);
    pen.Atop(Blob({{820, 1440}, {940, 1480}, {1000, 1640}, {880, 1640}}), palette::Shade);
    pen.Atop(Ellipse({680, 1500}, 50, 24, -20), palette::Highlight);
  });
  set.Add("duck", Role::Secondary, [](Canvas& c) {
    DrawDuck(InkPen(c).Through(Affine::Translate(260, 1300) * Affine::Scale(0.9, 0.9)));
  });
  set.Add("splash", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Odd drops sit 50 higher, giving (820, 1380), (860, 1330), (900, 1380) and (940, 1330),
    // around the fishing line at x 900.
    for (int i = 0; i < 4; ++i) DrawDrop(pen, {820.0 + i * 40, 1380.0 - (i % 2) * 50}, 0.9, palette::Sky);
  });
  return set;
}

}  // namespace

// The only function here visible to other files. It builds all the sets afresh on each call, with
// level n at index n - 1, so inserting a set anywhere but at the end shifts the later ones. Each
// set adds its background first and has exactly one Role::Right piece, a pattern to follow for a
// new level.
std::vector<ArtSet> LevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(RainLevel());
  sets.push_back(KeyLevel());
  sets.push_back(FlowerLevel());
  sets.push_back(CatLevel());
  sets.push_back(AlarmLevel());
  sets.push_back(BirdLevel());
  sets.push_back(IceCreamLevel());
  sets.push_back(FishingLevel());
  return sets;
}

}  // namespace artgen
