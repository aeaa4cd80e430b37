// The special levels' bigger set pieces: a treasure map, a haunted house, a
// space station, a circus, Santa's sleigh, a dragon's cave, a pyramid and the
// sea floor, each with its own erasable pieces and figures.
#include <algorithm>
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// The usual outline width of these levels. Small details take a thinner one through Pen::Width, or
// their outlines would swallow the fill.
constexpr double Ink = 9;
Pen InkPen(Canvas& canvas) { return Pen(canvas, Ink); }

ArtSet TreasureMap() {
  ArtSet set("levels/special_treasure");
  set.Add("background", Role::Background, [](Canvas& c) {
    // Fills the whole stage first, since the paper's slanted edges leave the table showing round
    // it.
    c.Fill(RoundRect(0, 0, StageWidth, StageHeight, 0), Hex(0x5C3B28));
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{60, 160}, {1020, 120}, {1000, 1700}, {80, 1760}}),
              Paint::Linear({0, 100}, palette::Sand, {0, 1760}, palette::Tan));
    pen.Flat(RoundRect(60, 160, 960, 1600, 0), palette::Water.WithAlpha(0.35f), Blend::Atop);
    pen.Shape(Blob({{200, 500}, {420, 420}, {520, 620}, {380, 780}, {180, 700}}), palette::Lime);
    pen.Shape(Blob({{560, 1100}, {860, 1000}, {940, 1300}, {700, 1420}, {540, 1300}}), palette::Lime);
    // Nine dots step 40 right and 40 down, from (400, 760) on the first island to (720, 1080) on
    // the second, heading for the mark centred at (750, 1230). Move the mark and the trail has to
    // follow.
    for (int i = 0; i < 9; ++i)
      pen.Flat(Circle({400.0 + i * 40, 760.0 + i * 40}, 9), palette::Red);  // the dashed trail
    Pen compass = pen.Width(6);
    compass.Shape(Circle({840, 420}, 90), palette::Cream);
    compass.Shape(Star({840, 420}, 80, 18, 4), palette::Red);
  });
  // The two strokes cross at (750, 1230). The ink blot's points span 630 to 880 by 1090 to 1340,
  // which takes in the whole mark with room for its outline; keep the two aligned.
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
    // Upper half rings standing on y = 1440 make the humps. They are 110 apart with an outer
    // radius of 56, so neighbours just touch, overlapping by 2.
    for (int i = 0; i < 3; ++i) pen.Shape(Ring({300.0 + i * 110, 1440}, 56, 26, 180, 360), palette::Teal);
    pen.Shape(Circle({600, 1400}, 50), palette::Teal);
    pen.Flat(Circle({612, 1390}, 12), palette::Outline);
  });
  set.Add("chest", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The box goes first, then the lid over its top 20 px, then the lock across the seam. The
    // coins come last, centred 10 above the lid's top edge, so they look heaped on it.
    pen.Shape(RoundRect(620, 1260, 260, 150, 16), palette::Brown);
    pen.Shape(RoundRect(600, 1190, 300, 90, 40), palette::Brown);
    pen.Shape(RoundRect(730, 1240, 40, 60, 8), palette::Gold);
    for (int i = 0; i < 4; ++i) pen.Shape(Circle({650.0 + i * 60, 1180}, 26), palette::Gold);
  });
  return set;
}

ArtSet HauntedHouse() {
  ArtSet set("levels/special_haunted");
  // The curtain, ghost and light are all placed by the upper right window, whose glass is 640 to
  // 760 by 900 to 1030. Moving that window in the house means moving the three parts with it.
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
    // The points are the top left corners of the windows, not their centres. The second one is the
    // window the curtain, ghost and light belong to.
    for (Point p : {Point{360, 900}, Point{640, 900}, Point{360, 1100}, Point{640, 1100}})
      pen.Shape(RoundRect(p.X, p.Y, 120, 130, 10), palette::Yellow);
  });
  set.Add("curtain", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Ten px larger than the window on each side, so that neither the glass nor its outline shows
    // round the curtain.
    pen.Shape(RoundRect(630, 890, 140, 150, 10), palette::Red);
    pen.Line({{670, 900}, {670, 1030}}, 5);
    pen.Line({{730, 900}, {730, 1030}}, 5);
  });
  set.Add("ghost", Role::Fail, [](Canvas& c) {
    Pen pen = InkPen(c);
    std::vector<Point> body = Arc({700, 940}, 40, 180, 360);
    // The arc ends at the head's right side, so the hem runs from right to left: x is 740, 720,
    // 700, 680, 660, with y going between 1020 and 1000 for the ragged edge. The polygon then
    // closes up the left side. The lowest point, 1020, stays inside the window's bottom at 1030.
    for (int i = 0; i <= 4; ++i) body.push_back({740.0 - i * 20, i % 2 ? 1000.0 : 1020.0});
    pen.Shape(Polygon(body), palette::White);
    pen.Flat(Circle({686, 940}, 7), palette::Outline);
    pen.Flat(Circle({714, 940}, 7), palette::Outline);
  });
  set.Add("bats", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // One outline drawn about p for both bats, given from the left wing tip over the top and back
    // along the underside.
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
    // The top edge matches the curtain's width, 630 to 770, and the beam spreads to 420 to 1000 at
    // the ground. It is Flat and translucent, so it has no dark edge and the house shows through.
    InkPen(c).Flat(Polygon({{630, 890}, {770, 890}, {1000, 1600}, {420, 1600}}), palette::Lemon.WithAlpha(0.35f));
  });
  return set;
}

ArtSet SpaceStation() {
  ArtSet set("levels/special_space");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x14123A), Hex(0x3B2A78));
    Pen pen = InkPen(c);
    // Multiplying by fixed numbers and wrapping scatters the stars without a random generator, so
    // each run gives the same picture. Star 6 falls at (102, 66), as 1182 wraps at 1080 and 1986
    // at 1920. Adding 0.0 makes the coordinates doubles, which the braces need: they refuse a
    // narrowing from int.
    for (int i = 0; i < 40; ++i)
      pen.Flat(Circle({(i * 197) % 1080 + 0.0, (i * 331) % 1920 + 0.0}, 3 + i % 4), palette::White.WithAlpha(0.8f));
    pen.Shape(Circle({180, 1700}, 300), palette::Coral);
    pen.Atop(Ellipse({180, 1600}, 320, 40, -10), palette::Orange);
  });
  set.Add("station", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The panels reach 20 px inside the hub's sides (420 against 400, 660 against 680), so the hub
    // has to come after them to cover the joints. The porthole goes on last.
    pen.Shape(RoundRect(120, 560, 300, 120, 10), palette::Blue);  // solar panels
    pen.Shape(RoundRect(660, 560, 300, 120, 10), palette::Blue);
    pen.Shape(RoundRect(400, 600, 280, 40, 10), palette::LightGrey);
    pen.Shape(Circle({540, 620}, 140), palette::LightGrey);
    pen.Shape(Circle({540, 620}, 70), palette::Sky);
  });
  // Same centre as the station's porthole and 10 wider in radius, which covers the porthole's
  // outline as well as its glass.
  set.Add("hatch", Role::Right, [](Canvas& c) { InkPen(c).Shape(Circle({540, 620}, 80), palette::DarkGrey); });
  set.Add("asteroid", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{800, 1100}, {900, 1060}, {960, 1140}, {900, 1220}, {790, 1190}}), palette::Grey);
    pen.Flat(Circle({860, 1140}, 20), palette::DarkGrey);
  });
  // Designated initialisers have to follow the order in which the members are declared, and
  // members left out keep their defaults. The same holds for the other people in this file.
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
    // Nine stripes of 120 px cover 1080, and the even ones are red, so both outer stripes match.
    for (int i = 0; i < 9; ++i)  // tent stripes
      pen.Flat(RoundRect(i * 120.0, 0, 120, StageHeight, 0), i % 2 ? palette::Cream : palette::Red);
    // Two ellipses with one centre: what shows of the larger is the ring's rim, 100 wide at the
    // sides and 60 at the top and bottom.
    pen.Shape(Ellipse({540, 1620}, 620, 260), palette::Sand);
    pen.Shape(Ellipse({540, 1620}, 520, 200), palette::Orange);
  });
  set.Add("stand", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{380, 1560}, {700, 1560}, {650, 1400}, {430, 1400}}), palette::Blue);
    // The top is 240 wide against the base's upper edge of 220, so it overhangs by 10 on each side
    // and hides that edge.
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
  // Placed by hand on the clown's face. The head's centre is at 1225 - 318 * 0.75 = 986.5, so the
  // nose sits about 10 above it. It is added apart from the person, so a change to the clown's hip
  // or scale needs a new position here.
  set.Add("clown_nose", Role::Prop, [](Canvas& c) { InkPen(c).Shape(Circle({540, 977}, 18), palette::Red); });
  set.Add("ball", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({860, 1480}, 80), palette::Yellow);
    // A band along the ball's upper side. Its outer radius equals the ball's, and Atop adds no
    // outline of its own, so it reads as paint on the ball.
    pen.Atop(Ring({860, 1480}, 80, 50, 200, 340), palette::Red);
  });
  set.Add("fire_ring", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Ring({250, 1230}, 120, 96), palette::Orange);
    // Ten flames 36 degrees apart sit on the hoop's outer edge. The loop stops before 360 degrees,
    // which would repeat the flame at 0.
    for (int i = 0; i < 10; ++i) {
      double a = i * 36 * 3.14159265358979 / 180;
      pen.Flat(Circle({250 + 120 * std::cos(a), 1230 + 120 * std::sin(a)}, 22), palette::Yellow);
    }
  });
  // The spline's first point is given again as its last, so the open curve comes back to its start
  // and the polygon closes without an extra straight side. That leaves a corner at (660, 290) by
  // the rail.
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
    // A fixed scatter, the same on each run: x falls from 40 to 1039 and y from 200 to 799. Piece
    // 7 lands at (139, 223). The colours simply repeat in fours.
    for (int i = 0; i < 16; ++i)
      pen.Shape(RoundRect((i * 157) % 1000 + 40.0, (i * 89) % 600 + 200.0, 30, 16, 4), colors[i % 4]);
  });
  return set;
}

// A reindeer facing right, standing, drawn about the middle of its back (about 300 x 320).
void DrawReindeer(const Pen& pen, bool redNose) {
  const Rgba fur = palette::Brown, dark = palette::DarkBrown;
  // The legs start at y = 20, inside the body, which is drawn next and hides their tops.
  for (double x : {-90.0, -50.0, 60.0, 100.0}) pen.Tube({{x, 20}, {x, 150}}, 26, fur);  // legs
  pen.Shape(Ellipse({0, 20}, 130, 60), fur);
  pen.Atop(Ellipse({0, 56}, 110, 20), Mix(fur, palette::Cream, 0.5f));
  pen.Tube({{100, 0}, {140, -80}}, 56, fur);  // neck
  // `side` mirrors the antlers, with the middle line shifting a little at each height: roots at
  // 126 and 154, tips at 80 and 220. They come before the head so that it covers the roots.
  for (double side : {-1.0, 1.0})             // antlers
    pen.Tube(Spline({{140 + side * 14, -120}, {130 + side * 40, -190}, {150 + side * 70, -230}}), 12, dark);
  pen.Shape(Ellipse({160, -110}, 56, 38, 20), fur);
  pen.Flat(Circle({164, -122}, 8), palette::Outline);
  // The nose lies over the end of the muzzle, so it is drawn after the head.
  pen.Shape(Circle({210, -96}, 18), redNose ? palette::Red : dark);
  pen.Tube({{-128, 0}, {-150, -20}}, 16, palette::Cream);  // tail
}

// The elves' workshop and its snow sit low enough to keep the roof clear of the HUD's left column.
Pen WorkshopPen(Canvas& canvas) { return InkPen(canvas).Through(Affine::Translate(20, 150)); }

// Santa's sleigh stuck in a snowdrift beside the elves' workshop, whose roof carries a heavy load of snow.
ArtSet WinterSleigh() {
  // The workshop, its roof snow and the avalanche all draw through WorkshopPen and so shift
  // together by (20, 150); the other parts use stage coordinates. The door's corner, written as
  // (200, 1130), is at (220, 1280) on the stage.
  ArtSet set("levels/special_winter");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x1B2250), Hex(0x5A5FA8));
    Pen pen = InkPen(c);
    // The wrap at 900 plus 40 keeps the stars between y = 40 and 939, above the hill and the snow.
    for (int i = 0; i < 30; ++i)
      pen.Flat(Circle({(i * 211) % 1080 + 0.0, (i * 137) % 900 + 40.0}, 3 + i % 3), palette::White.WithAlpha(0.8f));
    // The moon keeps off the stage's last 180 px, which a tablet shows mirrored past the edge.
    pen.Shape(Circle({760, 420}, 90), palette::Cream);
    pen.Atop(Circle({730, 400}, 24), palette::Shade);
    pen.Shape(Ellipse({900, 1230}, 360, 110), Mix(palette::White, palette::Sky, 0.35f));  // a far hill
    DrawGround(pen, 1300, Mix(palette::White, palette::Sky, 0.15f));
    // The trees' feet at 1260 stay above the ground's crest, near 1290, so the trees stand on the
    // hill behind and not on the near snow.
    for (double x : {620.0, 980.0}) {  // fir trees on the hill
      pen.Shape(Polygon({{x - 70, 1260}, {x, 1060}, {x + 70, 1260}}), palette::DarkGreen);
      pen.Atop(Polygon({{x - 50, 1160}, {x, 1100}, {x + 50, 1160}}), palette::White.WithAlpha(0.7f));
    }
  });
  set.Add("workshop", Role::Prop, [](Canvas& c) {
    Pen pen = WorkshopPen(c);
    pen.Shape(RoundRect(50, 900, 360, 440, 8), palette::Red);
    for (double y : {980.0, 1060.0, 1140.0, 1220.0})
      pen.Line({{60, y}, {400, y}}, 5, palette::Outline.WithAlpha(0.25f));
    // The roof overlaps the wall's top by 10 and overhangs it by 30 on each side. The chimney
    // follows, so it stands in front of the slope.
    pen.Shape(Polygon({{20, 910}, {230, 740}, {440, 910}}), palette::DarkBrown);
    pen.Shape(RoundRect(320, 700, 60, 120, 6), palette::Brown);  // chimney
    pen.Shape(RoundRect(90, 980, 110, 100, 10), palette::Yellow);
    pen.Line({{145, 980}, {145, 1080}}, 8);
    pen.Shape(RoundRect(200, 1130, 110, 210, 40), palette::Green);  // the door, clear of the sleigh
    pen.Flat(Circle({290, 1240}, 10), palette::Gold);
    pen.Shape(Star({120, 1200}, 40, 18, 5), palette::Gold);  // a star on the wall
  });
  set.Add("roof_snow", Role::Lose, [](Canvas& c) {
    Pen pen = WorkshopPen(c);
    // The snow's points run from 0 to 460, past both of the roof's eaves at 20 and 440, so the
    // load hangs over the edge.
    pen.Shape(Blob({{0, 900},
                    {90, 800},
                    {230, 700},
                    {300, 730},
                    {460, 880},
                    {440, 940},
                    {330, 910},
                    {230, 950},
                    {120, 920},
                    {20, 950}}),
              palette::White);
    pen.Atop(Blob({{60, 920}, {230, 880}, {440, 920}, {230, 960}}), Mix(palette::Sky, palette::White, 0.4f));
    // The icicles start at y = 930, on the snow's lower edge, and are drawn after the blue shading
    // so that it does not tint them.
    for (double x : {110.0, 200.0, 290.0, 380.0})  // icicles
      pen.Shape(Polygon({{x - 14, 930}, {x + 14, 930}, {x, 990}}), Mix(palette::Sky, palette::White, 0.6f));
  });
  set.Add("reindeer", Role::Prop, [](Canvas& c) {  // harnessed up the hill, ready to take off
    Pen pen = InkPen(c);
    // The reins go first, so that the animals cover them. Next comes the leader, which is farther
    // up the hill and so smaller, 0.55 against 0.6, and last the nearer one, which may overlap it.
    pen.Line(Spline({{740, 1330}, {800, 1250}, {900, 1150}}), 8, palette::Gold);  // the reins
    DrawReindeer(pen.Through(Affine::Translate(920, 1140) * Affine::Scale(0.55, 0.55)), true);
    DrawReindeer(pen.Through(Affine::Translate(790, 1250) * Affine::Scale(0.6, 0.6)), false);
  });
  // Santa sits in the sleigh: his hip at (560, 1350) lies within the span of its body, 400 to 780
  // by 1270 to 1470. Move the two together.
  AddPerson(set, "santa",
            {.Skin = palette::SkinLight,
             .Hair = palette::Red,
             .Top = palette::Red,
             .Bottom = palette::Red,
             .Shoes = palette::Outline,
             .Style = HairStyle::Hat,
             .Beard = true,
             .Feeling = Mood::Sad},
            {.Hip = {560, 1350}, .Scale = 0.62, .ArmLeft = 30, .ArmRight = 60}, Role::Fail);
  set.Add("sleigh", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{400, 1360}, {720, 1340}, {780, 1270}, {760, 1440}, {430, 1470}}), palette::Red);
    pen.Atop(RoundRect(400, 1380, 380, 22, 8), palette::Gold);
    pen.Shape(Blob({{380, 1310}, {480, 1300}, {500, 1350}, {400, 1360}}), Hex(0x7A4FB0));  // the sack of presents
    pen.Tube(Spline({{420, 1510}, {740, 1510}, {800, 1470}}), 14, palette::Gold);          // a runner
    // The struts run from the body at 1460 down to 1505, just inside the runner, whose middle is
    // at 1510 and whose half width is 7.
    for (double x : {480.0, 680.0}) pen.Line({{x, 1460}, {x, 1505}}, 8, palette::Gold);
  });
  set.Add("snowdrift", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The drift's points span 360 to 860 by 1400 to 1610, enough to bury the runner and both
    // struts. Keep it that wide if the sleigh moves.
    pen.Shape(
        Blob({{360, 1560}, {380, 1460}, {500, 1420}, {640, 1440}, {790, 1400}, {860, 1480}, {840, 1580}, {600, 1610}}),
        palette::White);
    pen.Atop(Blob({{400, 1570}, {600, 1540}, {840, 1560}, {600, 1610}}), Mix(palette::Sky, palette::White, 0.5f));
  });
  set.Add("snowman", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The whole figure is written at its old-style coordinates and shifted by this one transform:
    // the body's centre (940, 1630) lands at (1000, 1590). Change the shift, not the shapes, to
    // move it.
    const Affine at = Affine::Translate(60, -40);  // bottom right, clear of the sleigh
    Pen snow = pen.Through(at);
    snow.Shape(Circle({940, 1630}, 70), palette::White);
    snow.Shape(Circle({940, 1520}, 50), palette::White);
    snow.Shape(Polygon({{944, 1520}, {990, 1530}, {944, 1536}}), palette::Orange);
    for (double x : {924.0, 956.0}) snow.Flat(Circle({x, 1506}, 6), palette::Outline);
    snow.Shape(RoundRect(900, 1440, 80, 40, 6), palette::Outline);
  });
  set.Add("avalanche", Role::Ending, [](Canvas& c) {  // the roof's snow, come down over the door behind the elf
    Pen pen = WorkshopPen(c);
    // Shares the workshop's coordinates, where the door is 200 to 310 by 1130 to 1340. The heap
    // peaks near (330, 1080) and reaches down to 1350, so it closes the door off.
    pen.Shape(Blob({{20, 1350}, {80, 1160}, {200, 1120}, {330, 1080}, {450, 1200}, {470, 1350}}), palette::White);
    pen.Atop(Blob({{40, 1330}, {230, 1260}, {460, 1320}, {230, 1360}}), Mix(palette::Sky, palette::White, 0.4f));
    for (Point p : {Point{120, 1060}, Point{420, 1100}, Point{260, 1010}}) pen.Shape(Circle(p, 22), palette::White);
  });
  AddPerson(set, "elf",
            {.Skin = palette::SkinTan,
             .Hair = palette::Green,
             .Top = palette::Green,
             .Bottom = palette::Red,
             .Shoes = palette::Red,
             .Style = HairStyle::Hat,
             .Feeling = Mood::Surprised},
            {.Hip = {170, 1560}, .Scale = 0.45, .ArmLeft = 40, .ArmRight = 150}, Role::Fail);
  set.Add("sky_trail", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The trail passes through the first sparkle at (640, 1000). It starts above the sleigh and
    // climbs to the right, the way the reindeer face.
    pen.Line(Spline({{480, 1300}, {640, 1000}, {820, 760}, {1060, 600}}), 14, palette::Lemon.WithAlpha(0.6f));
    DrawSparkle(pen, {640, 1000}, 0.9, palette::Lemon);
    DrawSparkle(pen, {860, 730}, 1.1, palette::White);
    DrawSparkle(pen, {500, 780}, 0.7, palette::Lemon);
  });
  return set;
}

// A gold coin seen from the front, `radius` big.
void DrawCoin(const Pen& pen, Point centre, double radius) {
  // Everything is a fraction of the radius, so a coin looks alike at any size: at radius 30 the
  // inner disc is 18, and the glint is 7.5, set 9 left and 9 up.
  pen.Shape(Circle(centre, radius), palette::Gold);
  pen.Atop(Circle(centre, radius * 0.6), palette::Orange.WithAlpha(0.5f));
  pen.Atop(Circle({centre.X - radius * 0.3, centre.Y - radius * 0.3}, radius * 0.25), palette::Highlight);
}

// An old iron key lying along +x from its bow at the origin, about 250 long; `shaft` cuts it
// short, for a key buried in something with only its bow and the start of its shaft out.
void DrawKey(const Pen& pen, double shaft = 250) {
  const Rgba iron = palette::LightGrey;
  // A full key's shaft stops at 236, so that its end stays under the bit, which reaches to 246. A
  // shorter shaft is used as given: 150 ends at 150.
  pen.Tube({{40, 0}, {std::min(shaft, 236.0), 0}}, 24, iron);
  // Only a length of at least 250 gets the bit and the glint along the shaft. A value from 236 to
  // just under 250 gives a full shaft without them.
  if (shaft >= 250) {  // the bit, its wards cut in
    pen.Shape(Polygon({{180, 8}, {246, 8}, {246, 64}, {228, 64}, {228, 40}, {208, 40}, {208, 64}, {180, 64}}), iron);
    pen.Atop(RoundRect(60, -8, 170, 6, 3), palette::Highlight);
  }
  pen.Shape(RoundRect(52, -20, 20, 40, 6), iron);  // the collar
  // Turns a distance and an angle from the bow's centre into a point; 0 degrees points along the
  // shaft and angles grow clockwise, as y runs down.
  const auto around = [](double radius, double degrees) {
    const double a = degrees * 3.14159265358979 / 180;
    return Point{radius * std::cos(a), radius * std::sin(a)};
  };
  // The three loops point away from the shaft. They are drawn before the ring, which covers the
  // inner part of each and ties them together.
  for (double a : {120.0, 180.0, 240.0}) pen.Shape(Circle(around(40, a), 24), iron);  // the bow: loops round a ring
  pen.Shape(Ring({0, 0}, 46, 20), iron);
  // At 36 from the centre with radius 5, the studs keep within the ring's band, which runs from 20
  // to 46.
  for (double a : {45.0, 135.0, 225.0, 315.0}) pen.Flat(Circle(around(36, a), 5), palette::DarkGrey);  // its studs
  pen.Atop(Ring({-6, -6}, 40, 30, 190, 280), palette::Highlight);
}

// Where the key lies in the gold: its bow out on top of the heap, the rest in it.
Pen KeyPen(Canvas& canvas) { return InkPen(canvas).Through(Affine::Translate(410, 1450) * Affine::Rotate(24)); }

// A princess in a dragon's cave; the key out lies under the gold the dragon sleeps beside, and
// the cave's mouth shows daylight behind her.
ArtSet DragonCave() {
  // The key is drawn twice, whole in its own part and cut short in the gold pile. Both go through
  // KeyPen, so the two bows coincide, and the key does not jump when one gives way to the other.
  ArtSet set("levels/special_dragon");
  set.Add("background", Role::Background, [](Canvas& c) {
    const Rgba rock = Hex(0x5B3F6E), deep = Hex(0x2D1E3C);
    c.Fill(RoundRect(0, 0, StageWidth, StageHeight, 0), Paint::Linear({0, 0}, deep, {0, StageHeight}, rock));
    Pen pen = InkPen(c);
    // The way out, a rough mouth of daylight right of the HUD's buttons: sky, a cloud, a green hill.
    const Path mouth = Blob({{190, 1440},
                             {186, 1250},
                             {204, 1100},
                             {246, 990},
                             {306, 930},
                             {376, 918},
                             {436, 962},
                             {474, 1060},
                             {488, 1200},
                             {484, 1440}});
    // The rim is the mouth's own outline enlarged about this point: the rightmost transform moves
    // it to the origin, the next scales, and the last moves it back. The corner (190, 1440) goes
    // to about (166, 1457). The mouth is then drawn over it, leaving a band of paler rock.
    const Point middle{337, 1300};
    pen.Through(Affine::Translate(middle.X, middle.Y) * Affine::Scale(1.16, 1.12) *
                Affine::Translate(-middle.X, -middle.Y))
        .Shape(mouth, Mix(rock, palette::Tan, 0.25f));
    pen.Shape(mouth, Paint::Linear({0, 920}, palette::Sky, {0, 1300}, Mix(palette::Sky, palette::White, 0.6f)));
    pen.Flat(Ellipse({370, 1020}, 56, 20), palette::White);
    pen.Flat(Circle({396, 1006}, 24), palette::White);
    // The hill's flat bottom at 1440 and the mouth's lower edge are both hidden by the cave floor,
    // drawn next, whose edge passes there at about 1410.
    pen.Shape(Polygon(Spline({{190, 1440}, {190, 1300}, {280, 1270}, {360, 1310}, {486, 1250}, {486, 1440}})),
              palette::Lime);
    for (double x : {250.0, 330.0, 410.0})  // tufts of grass
      pen.Line({{x - 12, 1340}, {x, 1316}, {x + 6, 1340}, {x + 18, 1320}}, 5, palette::Green);
    pen.Shape(Polygon({{-40, 1420}, {1120, 1380}, {1120, 1980}, {-40, 1980}}), Mix(rock, palette::Tan, 0.4f));
    // The remainder by 3 varies the lengths: 360, 640 and 920 give 0, 1 and 2, so the tips hang at
    // 200, 230 and 260.
    for (double x : {360.0, 640.0, 920.0})  // stalactites
      pen.Shape(Polygon({{x - 50, -10}, {x + 50, -10}, {x, 200 + (static_cast<int>(x) % 3) * 30.0}}), rock);
    // The rope ends at (760, 400), the top of the bell, which is a part of its own. Moving one
    // needs the other moved.
    pen.Line({{760, -10}, {760, 400}}, 8, palette::Tan);  // the bell's rope, left of the hint button
    const double torch = 860;                             // clear of the edge a tablet mirrors
    // The handle comes first and the flame's foot covers its top. The pale disc goes on last,
    // without an outline, so that it tints the flame and the rock round it.
    pen.Tube({{torch, 900}, {torch, 1040}}, 18, palette::Brown);
    pen.Shape(Blob({{torch - 26, 900}, {torch, 820}, {torch + 26, 900}, {torch, 920}}), palette::Orange);
    pen.Flat(Ellipse({torch, 900}, 90, 90), palette::Lemon.WithAlpha(0.15f));
  });
  set.Add("dragon", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    const Rgba scales = Hex(0x4FA36B), belly = palette::Lemon;
    // The tail starts inside the body, which is drawn after it and hides the root.
    pen.Tube(Spline({{900, 1380}, {1030, 1300}, {1040, 1150}, {980, 1060}}), 60, scales);  // the tail
    pen.Shape(Polygon({{960, 1080}, {1010, 1000}, {1020, 1090}}), palette::Red);
    pen.Shape(Blob({{600, 1400}, {640, 1180}, {820, 1080}, {980, 1200}, {980, 1400}}), scales);
    pen.Atop(Ellipse({800, 1400}, 170, 50), belly);
    // The comparison counts as 0 or 1, so the two middle spikes sit 30 higher than the outer two
    // and follow the arch of the back.
    for (int i = 0; i < 4; ++i)  // the spikes along its back
      pen.Shape(Polygon({{700.0 + i * 70, 1150.0 - (i == 1 || i == 2) * 30},
                         {735.0 + i * 70, 1070.0 - (i == 1 || i == 2) * 30},
                         {770.0 + i * 70, 1150.0 - (i == 1 || i == 2) * 30}}),
                palette::Red);
    pen.Shape(Blob({{760, 1170}, {880, 1020}, {960, 1130}, {880, 1200}}), Mix(scales, palette::Outline, 0.2f));  // wing
    // No eye is drawn on this head. The dragon_eyelid and eye_open parts supply it, shut or open,
    // at (610, 1290), so all three must move together.
    pen.Shape(Ellipse({600, 1320}, 130, 80, -8), scales);  // the head, resting on the floor
    pen.Shape(Ellipse({500, 1340}, 70, 50), scales);
    for (double x : {470.0, 500.0}) pen.Flat(Circle({x, 1320}, 7), palette::Outline);  // nostrils
    for (double x : {600.0, 660.0}) pen.Shape(Polygon({{x, 1250}, {x + 20, 1180}, {x + 40, 1250}}), palette::Cream);
  });
  set.Add("dragon_eyelid", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The lid has the same centre and radii as the open eye, so either fills exactly the same
    // place on the head.
    pen.Shape(Ellipse({610, 1290}, 48, 32), Hex(0x3F8A58));
    // From 20 to 160 degrees the arc passes through the bottom, which makes the line of the shut
    // eye sag instead of arching.
    pen.Line(Arc({610, 1284}, 34, 20, 160), 6);  // shut tight
  });
  set.Add("zzz", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c).Width(6);
    // The letters rise and grow as they drift off: half sizes 24, 32 and 40, each 70 right of and
    // 70 above the last. The four points trace one Z in a single stroke.
    for (int i = 0; i < 3; ++i) {
      const double x = 560 + i * 70, y = 1140 - i * 70, s = 24 + i * 8;
      pen.Line({{x - s, y - s}, {x + s, y - s}, {x - s, y + s}, {x + s, y + s}}, 8, palette::White);
    }
  });
  set.Add("bell", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The clapper is centred 16 below the rim and drawn over it, so it shows beneath the bell.
    pen.Shape(Blob({{700, 540}, {720, 430}, {760, 400}, {800, 430}, {820, 540}}), palette::Gold);
    pen.Shape(Circle({760, 556}, 18), palette::Brown);
    pen.Atop(RoundRect(720, 430, 20, 90, 10), palette::Highlight);
  });
  set.Add("bat", Role::Secondary, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Polygon({{440, 420}, {520, 380}, {560, 400}, {600, 380}, {680, 420}, {600, 430}, {560, 470}, {520, 430}}),
              Hex(0x2A1A30));
    for (double x : {548.0, 572.0}) pen.Flat(Circle({x, 416}, 5), palette::Lemon);
  });
  set.Add("key", Role::Reveal, [](Canvas& c) { DrawKey(KeyPen(c)); });
  set.Add("gold_pile", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The heap must reach past the buried end of the key. The whole key's end, 246 along a line
    // turned 24 degrees from (410, 1450), is near (635, 1550), inside the heap's points.
    pen.Shape(Blob({{320, 1660}, {360, 1540}, {470, 1480}, {580, 1500}, {680, 1580}, {690, 1660}}), palette::Gold);
    for (Point p : {Point{380, 1620}, Point{460, 1560}, Point{540, 1610}, Point{620, 1630}, Point{610, 1550}})
      DrawCoin(pen, p, 26);
    DrawKey(KeyPen(c), 150);  // the bow and the start of the shaft poke out of the heap
    // Drawn after the key to lie over the cut end of its shaft, which comes out near (547, 1511).
    DrawCoin(pen, {560, 1520}, 26);
  });
  AddPerson(set, "princess",
            {.Skin = palette::SkinLight,
             .Hair = palette::Gold,
             .Top = palette::Pink,
             .Bottom = palette::Pink,
             .Shoes = palette::Purple,
             .Style = HairStyle::Pigtails,
             .Dress = true,
             .Feeling = Mood::Sad},
            {.Hip = {170, 1420}, .Scale = 0.72, .ArmLeft = 16, .ArmRight = 30}, Role::Fail);
  // Drawn where the first of the coins the win spills starts (the template copies it four times more).
  set.Add("coin", Role::Ending, [](Canvas& c) { DrawCoin(InkPen(c), {450, 1460}, 30); });
  set.Add("eye_open", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Takes the eyelid's ellipse, with a narrow upright pupil that stays within it, 26 against 32
    // in height.
    pen.Shape(Ellipse({610, 1290}, 48, 32), palette::Yellow);
    pen.Flat(Ellipse({610, 1290}, 8, 26), palette::Outline);
  });
  set.Add("fire", Role::Ending, [](Canvas& c) {  // the dragon woken, breathing fire at the ceiling
    Pen pen = InkPen(c);
    // The flame starts at the snout, whose top is near 1290, and rises from there. The yellow core
    // comes second and Atop holds it within the orange.
    pen.Shape(
        Blob({{460, 1300}, {380, 1180}, {400, 1060}, {330, 980}, {430, 1010}, {480, 900}, {520, 1040}, {520, 1260}}),
        palette::Orange);
    pen.Atop(Blob({{470, 1280}, {430, 1150}, {460, 1060}, {500, 1140}, {500, 1260}}), palette::Yellow);
  });
  set.Add("sparkles", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    DrawSparkle(pen, {440, 1460}, 0.9, palette::Lemon);
    DrawSparkle(pen, {640, 1480}, 0.7, palette::White);
  });
  return set;
}

// An explorer at a pyramid whose tomb door is drifted over with sand; a mummy stands beside it
// and a jar of scarabs stands by.
ArtSet PyramidTomb() {
  // The door, the doorway and the frame in the background share one opening, and the sand and gold
  // light are fitted to it. The door is 440 to 640 by 1070 to 1400; a change there has to be
  // carried through all of them.
  ArtSet set("levels/special_pyramid");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0xFFB36B), Hex(0xFFF0C2));
    Pen pen = InkPen(c);
    DrawSun(pen, {770, 360}, 80);  // clear of the edge a tablet mirrors
    const Rgba stone = Hex(0xE8BE6E), dark = Mix(stone, palette::Outline, 0.25f);
    pen.Shape(Polygon({{60, 1400}, {540, 520}, {1020, 1400}}), stone);
    pen.Atop(Polygon({{540, 520}, {1020, 1400}, {700, 1400}}), palette::Shade);
    // Each line is as wide as the pyramid at its height: half the width grows from 0 at the apex,
    // y = 520, to 480 at the base, 1400. The first course, at 630, has a half width of 60 and the
    // seventh, at 1290, has 420. An eighth would fall on the base itself.
    for (int i = 1; i < 8; ++i) {  // the courses of stone
      const double y = 520 + i * 110, half = (y - 520) * 480 / 880;
      pen.Line({{540 - half, y}, {540 + half, y}}, 5, dark);
    }
    // The ground comes after the pyramid to cover its bottom edge, and the door's frame after the
    // ground so that its foot is not buried.
    DrawGround(pen, 1380, palette::Sand);
    pen.Shape(Ellipse({160, 1420}, 260, 60), Mix(palette::Sand, palette::Tan, 0.5f));  // a dune
    pen.Shape(RoundRect(420, 1050, 240, 360, 20), dark);                               // the door's frame
  });
  set.Add("door", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(RoundRect(440, 1070, 200, 330, 12), Hex(0xC9A15A));
    // A thinner outline for the signs, which are small enough for the usual 9 to crowd them.
    Pen glyph = pen.Width(5);
    glyph.Shape(Circle({540, 1140}, 26), palette::Red);  // an eye, a bird and a wavy line
    glyph.Flat(Circle({540, 1140}, 8), palette::Outline);
    glyph.Shape(Polygon({{490, 1240}, {530, 1200}, {560, 1240}, {590, 1230}, {560, 1270}}), palette::Teal);
    glyph.Line(Spline({{480, 1320}, {510, 1300}, {540, 1320}, {570, 1300}, {600, 1320}}), 8);
  });
  set.Add("doorway", Role::Ending, [](Canvas& c) {  // the door gone: the tomb's dark inside
    // The same rectangle and corner radius as the door, so that it fills the place the door
    // leaves.
    InkPen(c).Shape(RoundRect(440, 1070, 200, 330, 12), Hex(0x3A2140));
  });
  set.Add("gold_light", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The light leaves the foot of the doorway slightly narrower than the opening, 450 to 630, and
    // spreads out over the sand. The coins and sparkle are drawn later, on top of the glow.
    pen.Flat(Polygon({{450, 1400}, {630, 1400}, {900, 1700}, {180, 1700}}), palette::Lemon.WithAlpha(0.4f));
    pen.Flat(Ellipse({540, 1260}, 90, 140), palette::Gold.WithAlpha(0.7f));
    for (Point p : {Point{500, 1330}, Point{580, 1350}, Point{540, 1300}}) DrawCoin(pen, p, 22);
    DrawSparkle(pen, {540, 1150}, 1.0, palette::White);
  });
  set.Add("sand", Role::Right, [](Canvas& c) {
    // A drift the wind from the left banked against the door: a long slope up to a crest that
    // curls over by the lintel, a steep shaded lee side, and the door's frame showing round it.
    Pen pen = InkPen(c);
    const Rgba light = Mix(palette::Sand, palette::Gold, 0.3f), dark = Mix(palette::Tan, palette::Brown, 0.35f);
    // Used for both the drift's outline and the direction of the ripples, so that the ripples
    // still follow the slope if either point is moved.
    const Point foot{395, 1446}, crest{628, 1082};
    pen.Shape(Blob({foot,
                    {430, 1398},
                    {460, 1326},
                    {494, 1238},
                    {534, 1160},
                    {582, 1110},
                    crest,
                    {620, 1112},
                    {634, 1190},
                    {640, 1290},
                    {668, 1380},
                    {706, 1446},
                    {550, 1458}}),
              Paint::Linear({0, 1080}, light, {0, 1450}, Mix(palette::Sand, palette::Tan, 0.5f)));
    // Runs well past the drift on the right; Atop trims it, so only its left edge, where the shade
    // begins, needs care.
    pen.Atop(Polygon({{612, 1090}, {660, 1060}, {720, 1460}, {630, 1460}, {606, 1300}}), palette::Shade);  // lee side
    // The slope is about 432 long, which makes `along` roughly (0.54, -0.84), up and to the right.
    // `across` is then (0.84, 0.54), pointing down into the sand, so larger offsets lie deeper.
    // The foot and crest must differ, or this divides by zero.
    const double length = std::hypot(crest.X - foot.X, crest.Y - foot.Y);
    const Point along{(crest.X - foot.X) / length, (crest.Y - foot.Y) / length}, across{-along.Y, along.X};
    // The lines lie 14, 80, 120, 160 and 200 in from the slope. Seven points along each, moved 8
    // to one side and the other in turn, give the spline its waves.
    for (int i = 0; i < 5; ++i) {  // ripples the wind left, running up the slope
      std::vector<Point> ripple;
      for (int k = 0; k <= 6; ++k) {
        const double t = k * length / 6, off = (i == 0 ? 14 : 40.0 + i * 40) + (k % 2 ? 8 : -8);
        // The first point of the first line, with t = 0 and an offset of 6, comes out near (400,
        // 1449). The finished line is turned into a path by Stroke so that Atop can clip it to the
        // drift, which Line does not do.
        ripple.push_back({foot.X + along.X * t + across.X * off, foot.Y + along.Y * t + across.Y * off});
      }
      // The first, along the slope's top, is the light on its crest.
      pen.Atop(Stroke(Spline(ripple), i == 0 ? 14 : 5), i == 0 ? palette::Highlight : dark);
    }
    // Scattered by fixed steps over 450 to 649 by 1150 to 1439, the same on each run; grain 4
    // falls at (462, 1248). Those beyond the drift's edge are clipped away.
    for (int i = 0; i < 16; ++i)  // loose grains
      pen.Atop(Circle({450.0 + (i * 53) % 200, 1150.0 + (i * 97) % 290}, 3 + i % 2), dark);
  });
  set.Add("sarcophagus", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Two nested outlines: the dark one is set in from the gold by 15 to 40, leaving the box's
    // wall. The mummy in turn fits inside the dark one.
    pen.Shape(Blob({{730, 1420}, {720, 1100}, {800, 1020}, {880, 1100}, {870, 1420}}), palette::Gold);
    pen.Shape(Blob({{750, 1400}, {745, 1120}, {800, 1060}, {855, 1120}, {850, 1400}}), Hex(0x2A1A30));
  });
  set.Add("mummy", Role::Lose, [](Canvas& c) {  // asleep in its box: the wrappings over its face
    Pen pen = InkPen(c);
    pen.Shape(Blob({{760, 1390}, {755, 1130}, {800, 1075}, {845, 1130}, {840, 1390}}), palette::Cream);
    // The wrappings slant down 14 to the right and repeat every 40, from 1120 to 1360, inside the
    // body's height.
    for (int i = 0; i < 7; ++i) {
      const double y = 1120.0 + i * 40;
      pen.Line({{760, y}, {840, y + 14}}, 5, palette::Outline.WithAlpha(0.35f));
    }
  });
  set.Add("mummy_awake", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The arms reach out to the left and are drawn before the body, which covers their shoulders.
    // The body repeats the sleeping mummy's outline so that waking does not shift it.
    pen.Tube({{780, 1180}, {660, 1160}}, 34, palette::Cream);  // arms out
    pen.Tube({{820, 1200}, {700, 1210}}, 34, palette::Cream);
    pen.Shape(Blob({{760, 1390}, {755, 1130}, {800, 1075}, {845, 1130}, {840, 1390}}), palette::Cream);
    for (double x : {786.0, 814.0}) pen.Flat(Circle({x, 1120}, 9), palette::Red);
  });
  set.Add("jar", Role::Lose, [](Canvas& c) {
    const Pen pen = InkPen(c).Through(Affine::Translate(40, -30));  // above the banner
    pen.Shape(Blob({{840, 1680}, {800, 1560}, {840, 1480}, {940, 1480}, {980, 1560}, {940, 1680}}), palette::Coral);
    pen.Shape(RoundRect(850, 1450, 80, 40, 10), palette::Brown);
    // The band is 20 wider than the jar and has no outline; Atop cuts it off at the jar's right
    // side.
    pen.Atop(RoundRect(800, 1560, 200, 20, 0), palette::DarkBrown.WithAlpha(0.5f));
  });
  // The negative x scale mirrors a camel drawn facing right: x becomes 1077 - 0.75x and y becomes
  // 385 + 0.75y. Its head at (290, 1140) lands near (860, 1240), and its feet at 1360 land at
  // 1405.
  set.Add("camel", Role::Secondary, [](Canvas& c) {
    // By the pyramid's right corner, facing left.
    const Pen pen = InkPen(c).Through(Affine::Translate(1077, 385) * Affine::Scale(-0.75, 0.75));
    const Rgba fur = Mix(palette::Tan, palette::Brown, 0.3f);
    // The legs begin at 1260, just inside the body, which is drawn over their tops.
    for (double x : {30.0, 80.0, 170.0, 220.0}) pen.Tube({{x, 1260}, {x, 1360}}, 16, fur);
    pen.Shape(Blob({{10, 1270}, {40, 1190}, {90, 1160}, {130, 1200}, {170, 1160}, {220, 1200}, {240, 1270}}), fur);
    pen.Tube({{230, 1230}, {270, 1150}}, 26, fur);
    pen.Shape(Ellipse({290, 1140}, 34, 20), fur);
    pen.Flat(Circle({292, 1132}, 5), palette::Outline);
  });
  AddPerson(set, "explorer",
            {.Skin = palette::SkinBrown,
             .Hair = palette::Cream,
             .Top = palette::Teal,
             .Bottom = palette::Tan,
             .Shoes = palette::DarkBrown,
             .Style = HairStyle::Hat,
             .Dress = false,
             .Feeling = Mood::Sad},
            {.Hip = {240, 1500}, .Scale = 0.7, .ArmLeft = 20, .ArmRight = 40}, Role::Fail);
  set.Add("swarm", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The beetles stream left from the jar: the first is at (880, 1500), the second at (800, 1428)
    // and the last at (360, 1404). The remainders break up the line, and each body turns 30
    // degrees more than the one before.
    for (int i = 0; i < 9; ++i) {
      const Point p{880.0 - i * 60 - (i % 3) * 20, 1500.0 - (i % 4) * 60 - i * 12};
      pen.Shape(Ellipse(p, 24, 18, i * 30), palette::DarkGreen);
      pen.Line({{p.X, p.Y - 18}, {p.X, p.Y + 18}}, 4);
    }
  });
  return set;
}

// A diver and a giant clam overgrown with seaweed; an octopus hides in the rocks and a
// jellyfish drifts above.
ArtSet UnderwaterClam() {
  ArtSet set("levels/special_underwater");
  set.Add("background", Role::Background, [](Canvas& c) {
    DrawSky(c, Hex(0x58C9E8), Hex(0x1F4E8C));
    Pen pen = InkPen(c);
    // Each shaft widens from 80 at the surface to 140 at y = 1400 and leans right as it goes down.
    for (double x : {200.0, 560.0, 900.0})  // light from the surface
      pen.Flat(Polygon({{x - 40, 0}, {x + 40, 0}, {x + 160, 1400}, {x + 20, 1400}}), palette::White.WithAlpha(0.12f));
    DrawGround(pen, 1560, palette::Sand);
    pen.Shape(Blob({{760, 1600}, {800, 1340}, {960, 1300}, {1100, 1360}, {1100, 1620}}), palette::DarkGrey);
    // The octopus is drawn as a separate part centred 10 above this hole's middle, with radii 10
    // smaller, so it appears to sit in it.
    pen.Shape(Ellipse({930, 1430}, 60, 50), Hex(0x2A1A30));  // a hole in the rock
    for (double x : {90.0, 150.0}) pen.Tube(Spline({{x, 1600}, {x - 30, 1450}, {x + 20, 1350}}), 22, palette::Coral);
  });
  set.Add("clam_shut", Role::Prop, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Blob({{340, 1560}, {400, 1420}, {560, 1380}, {720, 1420}, {780, 1560}}), palette::Purple);
    // The factor 1.4 fans the ribs out from the middle at x = 560, which stays upright: 440 at the
    // top runs to 392 at the bottom, and 680 to 728.
    for (double x : {440.0, 500.0, 560.0, 620.0, 680.0}) pen.Line({{x, 1420}, {560 + (x - 560) * 1.4, 1556}}, 5);
  });
  set.Add("clam_open", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Back to front: the raised lid, the pink inside, then the lower shell along its front edge.
    // The pearl is placed over the pink, at (560, 1480).
    pen.Shape(Blob({{340, 1450}, {380, 1260}, {560, 1200}, {740, 1260}, {780, 1450}}), palette::Purple);  // the lid up
    pen.Shape(Ellipse({560, 1500}, 230, 70), palette::Pink);
    pen.Shape(Blob({{340, 1500}, {560, 1580}, {780, 1500}, {560, 1600}}), palette::Purple);
  });
  set.Add("seaweed", Role::Right, [](Canvas& c) {
    Pen pen = InkPen(c);
    // Seven strands rooted from x = 370 to 760 stand across the clam, which spans 340 to 780, and
    // rise to 1300, above the shut shell's top near 1380. The two greens take turns so that
    // overlapping strands stay distinct.
    for (int i = 0; i < 7; ++i) {
      const double x = 370 + i * 65;
      pen.Tube(Spline({{x, 1580}, {x + 30, 1480}, {x - 20, 1390}, {x + 20, 1300}}), 30,
               i % 2 ? palette::Green : palette::DarkGreen);
    }
  });
  set.Add("octopus", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The arms start behind the head, which is drawn next. Their lower points are spaced wider
    // than their roots, 50 against 30, so they spread.
    for (int i = 0; i < 3; ++i)
      pen.Tube(Spline({{900.0 + i * 30, 1450}, {860.0 + i * 40, 1520}, {900.0 + i * 50, 1560}}), 20, palette::Coral);
    pen.Shape(Ellipse({930, 1420}, 50, 40), palette::Coral);
    for (double x : {912.0, 948.0}) pen.Flat(Circle({x, 1416}, 7), palette::Outline);
  });
  set.Add("jellyfish", Role::Lose, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The tentacles come first, so the bell's edge at y = 640, the straight side that closes its
    // half circle, covers where they start.
    for (int i = 0; i < 4; ++i)
      pen.Line(Spline({{800.0 + i * 36, 640}, {790.0 + i * 36, 720}, {810.0 + i * 36, 800}}), 8, palette::Pink);
    pen.Shape(Polygon(Arc({854, 640}, 90, 180, 360)), palette::Pink.WithAlpha(0.9f));
    pen.Atop(Ellipse({830, 590}, 40, 16), palette::Highlight);
  });
  set.Add("starfish", Role::Secondary, [](Canvas& c) {
    InkPen(c).Shape(Star({220, 1610}, 64, 28, 5, -10), palette::Orange);
  });
  set.Add("fish", Role::Prop, [](Canvas& c) {
    DrawFish(InkPen(c).Through(Affine::Translate(660, 1000) * Affine::Scale(0.5, 0.5)), palette::Yellow);
    DrawFish(InkPen(c).Through(Affine::Translate(760, 1080) * Affine::Scale(0.4, 0.4)), palette::Orange);
  });
  AddPerson(set, "diver",
            {.Skin = palette::SkinTan,
             .Hair = palette::DarkBrown,
             .Top = palette::Navy,
             .Bottom = palette::Navy,
             .Shoes = palette::Yellow,
             .Style = HairStyle::Short,
             .DivingGear = true,
             .Feeling = Mood::Sad},
            {.Hip = {330, 1010},
             .Scale = 0.62,
             .Rotation = 14,
             .ArmLeft = 50,
             .ArmRight = 110,
             .LegLeft = 20,
             .LegRight = 30},
            Role::Fail);
  set.Add("pearl", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    pen.Shape(Circle({560, 1480}, 44), palette::Cream);
    pen.Atop(Circle({546, 1466}, 14), palette::White);
  });
  set.Add("bubbles", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c).Width(5);
    // The bubbles rise 45 at a time from 690 to 375. The remainder is taken before the
    // multiplication, so the radii go 10, 14, 18 and round again, together with x at 470, 494 and
    // 518.
    for (int i = 0; i < 8; ++i)
      pen.Shape(Circle({470.0 + (i % 3) * 24, 690.0 - i * 45}, 10.0 + i % 3 * 4), palette::White.WithAlpha(0.5f));
    DrawSparkle(pen, {560, 1200}, 0.9, palette::Lemon);
  });
  set.Add("ink", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // The cloud's points span 640 to 1080 by 1100 to 1480, taking in the octopus's head and
    // spreading up and left from it.
    pen.Shape(Blob({{640, 1300}, {760, 1120}, {960, 1100}, {1080, 1260}, {1000, 1460}, {780, 1480}}),
              palette::Outline.WithAlpha(0.85f));
  });
  set.Add("sting", Role::Ending, [](Canvas& c) {
    Pen pen = InkPen(c);
    // One jagged bolt on each side of the jellyfish, whose bell spans 764 to 944; the same zigzag
    // is used for both.
    for (double x : {740.0, 960.0})
      pen.Line({{x, 660}, {x + 20, 700}, {x - 10, 720}, {x + 10, 770}}, 10, palette::Yellow);
  });
  return set;
}

}  // namespace

// The builders above sit in the unnamed namespace, so this function is their only way out of the
// file: a new level has to be pushed here to be returned. The sets come back in the order they are
// pushed, and each call builds them afresh.
std::vector<ArtSet> SpecialLevelArt() {
  std::vector<ArtSet> sets;
  sets.push_back(TreasureMap());
  sets.push_back(HauntedHouse());
  sets.push_back(SpaceStation());
  sets.push_back(Circus());
  sets.push_back(WinterSleigh());
  sets.push_back(DragonCave());
  sets.push_back(PyramidTomb());
  sets.push_back(UnderwaterClam());
  return sets;
}

}  // namespace artgen
