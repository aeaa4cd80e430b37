// Interface sprites: buttons (normal and pressed), round icon buttons, panels,
// the loading bar and confetti. Each is drawn on its own small canvas.
#include <cmath>
#include <functional>
#include <utility>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// Outline width handed to the pens of the buttons, cards and panels. Art that needs another weight
// passes its own: 0 for the rim and the backdrops, 7 for bare icons, 12 for the logo. Button also
// builds its margin from this value, so a thicker line shrinks the button face.
constexpr double Ink = 8;
// How far a raised button's shadow falls. It is part of Button's margin too, so a longer drop
// leaves a smaller face on the same canvas.
constexpr double ShadowDrop = 10;

// A button face: a darker base under a lighter top, pushed down when pressed.
void DrawButtonFace(Canvas& canvas, double x, double y, double w, double h, Rgba color, bool pressed) {
  Pen pen(canvas, Ink);
  // Half the shorter side turns the rectangle into a pill. A 480 x 200 button arrives here as 436
  // x 156, which gives a radius of 78.
  double radius = std::min(w, h) / 2;
  double depth = pressed ? 4 : 16;
  // Pressing moves the top edge down by 12 while the base below gets 12 shorter, so the bottom
  // edge stays where it was and the button seems to sink in place.
  double top = y + (pressed ? 12 : 0);
  // The height works out as h when raised and h - 12 when pressed. For h = 156 the base runs from
  // y to y + 156, or from y + 12 to y + 156.
  pen.Shape(RoundRect(x, top, w, h - 12 + (pressed ? 0 : 12) - (pressed ? 0 : 0), radius),
            Mix(color, palette::Outline, 0.3f));
  // On a raised button the face is 16 shorter than the base, 140 against 156, and the strip of
  // darker base left below it reads as the button's thickness. The gradient spans the full h, not
  // just the face.
  pen.Flat(RoundRect(x, top, w, h - depth - 12 + (pressed ? 12 : 12), radius),
           Paint::Linear({0, top}, Mix(color, palette::White, 0.25f), {0, top + h}, color));
  // The shine starts half a radius in and is a whole radius narrower than the button, so it is
  // centred: with a radius of 78 it leaves 39 free at either end.
  pen.Flat(RoundRect(x + radius * 0.5, top + 10, w - radius, (h - depth) * 0.28, radius * 0.3), palette::Highlight);
}

// Insets the face by the outline, the shadow's drop and 4 spare, 22 in all, so that neither is cut
// off at the canvas edge. The shadow is added after the face is complete, and a pressed button
// drops it by 3 instead of 10, which brings it closer to the ground.
Canvas Button(int width, int height, Rgba color, bool pressed) {
  Canvas canvas(width, height);
  double m = Ink + ShadowDrop + 4;
  DrawButtonFace(canvas, m, m, width - 2 * m, height - 2 * m, color, pressed);
  canvas.DropShadow(0, pressed ? 3 : ShadowDrop, 10, palette::Shadow);
  return canvas;
}

using Icon = std::function<void(const Pen&)>;  // drawn within a 100 x 100 box about (0, 0)

void Speaker(const Pen& pen) {
  // One outline traces both the small box on the left and the cone that widens from 16 to 40
  // either side of the axis. It stops at x = 8, which leaves the right of the icon box free for
  // the sound arcs or the cross.
  pen.Shape(Polygon({{-44, -16}, {-20, -16}, {8, -40}, {8, 40}, {-20, 16}, {-44, 16}}), palette::White);
}

// The bar thickness follows the size, so crosses of any size keep their proportions: r = 26 gives
// bars 14.3 thick, r = 12 gives 6.6.
void Cross(const Pen& pen, Point c, double r, Rgba color) {
  pen.Tube({{c.X - r, c.Y - r}, {c.X + r, c.Y + r}}, r * 0.55, color);
  pen.Tube({{c.X + r, c.Y - r}, {c.X - r, c.Y + r}}, r * 0.55, color);
}

void Note(const Pen& pen) {
  // A single stroke goes up the left stem, along the slanted beam and down the right stem. The
  // heads are drawn afterwards so they cover the stems' lower ends; each is centred 12 left of its
  // stem and 2 below the end.
  pen.Tube({{-10, 26}, {-10, -36}, {30, -44}, {30, 18}}, 10, palette::White);
  pen.Shape(Ellipse({-22, 28}, 16, 12, -20), palette::White);
  pen.Shape(Ellipse({18, 20}, 16, 12, -20), palette::White);
}

void Phone(const Pen& pen) {
  pen.Shape(RoundRect(-22, -40, 44, 80, 12), palette::White);
  pen.Flat(RoundRect(-12, -28, 24, 48, 4), palette::Sky);
}

void Vibration(const Pen& pen) {
  for (double side : {-1.0, 1.0}) {
    // Angles are in degrees with y pointing down, so 0 is right and 90 is down. The two arcs span
    // 60 degrees each, centred on 0 and on 180, and mirror one another.
    pen.Line(Arc({0, 0}, 38, side > 0 ? -30 : 150, side > 0 ? 30 : 210), 8, palette::White);
  }
}

// Runs corner to corner and marks something as off. Callers draw it last, since it has to lie over
// the icon it strikes out.
void Slash(const Pen& pen) { pen.Tube({{-40, -40}, {40, 40}}, 10, palette::Red); }

void Gear(const Pen& pen) {
  Path gear;
  // Each tooth is the same upright block turned by a further 45 degrees, so eight of them close
  // the circle. A tooth reaches from 46 down to 16 from the centre: well inside the disc of 32 it
  // joins, yet outside the hole of 13.
  for (int i = 0; i < 8; ++i) gear.Add(RoundRect(-12, -46, 24, 30, 6).Transformed(Affine::Rotate(i * 45)));
  gear.Add(Circle({0, 0}, 32));
  // The hole is cut after the teeth and the disc have been added, so that it goes through the
  // finished body.
  gear.Cut(Circle({0, 0}, 13));
  pen.Shape(gear, palette::White);
}

void Bulb(const Pen& pen) {
  // The socket goes first so that the glass overlaps its upper edge. HintMarker reuses this
  // drawing at a smaller scale, so a change here shows on the hint ring as well.
  pen.Shape(RoundRect(-16, 18, 32, 26, 8), palette::LightGrey);
  pen.Shape(Blob({{-30, -10}, {0, -44}, {30, -10}, {14, 20}, {-14, 20}}), palette::Lemon);
  pen.Flat(Ellipse({-10, -16}, 8, 12, 20), palette::White);
}

void FastForward(const Pen& pen) {
  // The first triangle's tip and the second one's back edge meet at x = 0, so the second is
  // painted over the joint.
  pen.Shape(Polygon({{-42, -30}, {0, 0}, {-42, 30}}), palette::White);
  pen.Shape(Polygon({{0, -30}, {42, 0}, {0, 30}}), palette::White);
}

void House(const Pen& pen) {
  // The roof reaches 40 to either side and the walls only 30, which leaves eaves of 10. The door
  // below ends at y = 38, level with the foot of the walls.
  pen.Shape(Polygon({{-40, -4}, {0, -42}, {40, -4}, {30, -4}, {30, 38}, {-30, 38}, {-30, -4}}), palette::White);
  pen.Flat(RoundRect(-10, 12, 20, 26, 4), palette::Outline);
}

void Replay(const Pen& pen) {
  // Line adds no outline of its own, so the arc is stroked twice: first wider by one outline on
  // both sides, then in white on top. With the pen width of 6 that IconButton sets, this is 26
  // under 14. Lock and Bag use the same method.
  pen.Line(Arc({0, 0}, 32, -60, 220), 14 + 2 * pen.OutlineWidth());
  pen.Line(Arc({0, 0}, 32, -60, 220), 14, palette::White);
  // The arrowhead sits over the arc's start at -60 degrees, in the upper right. The arc covers 280
  // of 360 degrees, and the gap of 80 keeps the head apart from the tail.
  pen.Shape(Polygon({{4, -52}, {34, -30}, {4, -10}}).Transformed(Affine::Rotate(-10)), palette::White);
}

void Arrow(const Pen& pen) {
  pen.Shape(Polygon({{-38, -14}, {2, -14}, {2, -38}, {42, 0}, {2, 38}, {2, 14}, {-38, 14}}), palette::White);
}

void CoinIcon(const Pen& pen) {
  pen.Shape(Circle({0, 0}, 44), palette::Gold);
  pen.Shape(Circle({0, 0}, 30), palette::Yellow);
  pen.Flat(Star({0, 2}, 18, 8, 5), palette::Orange);
}

void StarIcon(const Pen& pen) {
  pen.Shape(Star({0, 4}, 48, 22, 5), palette::Yellow);
  // A copy of the star moved down and right, painted only where the canvas already has paint. It
  // darkens the lower right of the star and leaves the upper left plain, without spilling past the
  // edge.
  pen.Atop(Star({0, 4}, 48, 22, 5).Transformed(Affine::Translate(10, 10)), palette::Orange.WithAlpha(0.5f));
}

void Lock(const Pen& pen) {
  // The shackle is drawn before the body. Its two ends stop at y = -10, exactly where the body
  // begins, so the body's outline covers the joints.
  pen.Line(Arc({0, -10}, 22, 180, 360), 12 + 2 * pen.OutlineWidth());
  pen.Line(Arc({0, -10}, 22, 180, 360), 12, palette::LightGrey);
  pen.Shape(RoundRect(-36, -10, 72, 54, 12), palette::Gold);
  pen.Flat(Circle({0, 12}, 8), palette::Outline);
}

void Bag(const Pen& pen) {
  // The handle's ends lie at y = -16 and the bag's top edge at -18, so the bag, drawn later, hides
  // them.
  pen.Line(Arc({0, -16}, 20, 180, 360), 8 + 2 * pen.OutlineWidth());
  pen.Line(Arc({0, -16}, 20, 180, 360), 8, palette::White);
  pen.Shape(RoundRect(-38, -18, 76, 62, 12), palette::White);
  pen.Flat(Star({0, 14}, 16, 7, 5), palette::Pink);
}

void Sofa(const Pen& pen) {
  // The back comes first and reaches down to y = 14, behind the seat that starts at -2. The
  // overlap keeps a gap from opening between the two.
  pen.Shape(RoundRect(-40, -30, 80, 44, 14), palette::White);
  pen.Shape(RoundRect(-48, -2, 96, 34, 12), palette::White);
  pen.Line({{-34, 32}, {-34, 42}}, 8);
  pen.Line({{34, 32}, {34, 42}}, 8);
}

// A small screen showing a play mark, struck through: no more ads.
void NoAds(const Pen& pen) {
  pen.Shape(RoundRect(-42, -30, 84, 60, 10), palette::White);
  pen.Flat(Polygon({{-10, -16}, {16, 0}, {-10, 16}}), palette::Outline);
  Slash(pen);
}

// Three podium steps with a star over the highest.
void Podium(const Pen& pen) {
  // The three steps differ in height but share a floor at y = 40: 2 + 38, -14 + 54 and 12 + 28.
  // Change a step's top and its height together to keep it standing there.
  pen.Shape(RoundRect(-42, 2, 26, 38, 4), palette::White);
  pen.Shape(RoundRect(-13, -14, 26, 54, 4), palette::White);
  pen.Shape(RoundRect(16, 12, 26, 28, 4), palette::White);
  pen.Shape(Star({0, -32}, 16, 7, 5), palette::Yellow);
}

void Check(const Pen& pen) { pen.Tube({{-34, 2}, {-10, 26}, {36, -26}}, 16, palette::White); }

// A round button of `color` with `icon` in the middle.
// Nine small tiles: the level selector.
void Tiles(const Pen& pen) {
  // Tiles of 22 stand 28 apart, leaving gaps of 6, so their left edges fall at -40, -12 and 16.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      pen.Shape(RoundRect(-40 + column * 28.0, -40 + row * 28.0, 22, 22, 5), palette::White);
}

// A screen with a play triangle: watch a video.
void Video(const Pen& pen) {
  pen.Shape(RoundRect(-44, -32, 88, 64, 14), palette::White);
  pen.Flat(Polygon({{-12, -18}, {20, 0}, {-12, 18}}), palette::Red);
}

void Plus(const Pen& pen) {
  pen.Tube({{-30, 0}, {30, 0}}, 16, palette::White);
  pen.Tube({{0, -30}, {0, 30}}, 16, palette::White);
}

// The same bar as the horizontal one in Plus; keep the two alike so the pair of buttons matches.
void Minus(const Pen& pen) { pen.Tube({{-30, 0}, {30, 0}}, 16, palette::White); }

// A triangle looks centred when its centre of mass is, not its box. Reaching from -24 to 38 puts
// that centre at about -3, where equal reach on both sides would put it at about -10.
void Play(const Pen& pen) { pen.Shape(Polygon({{-24, -36}, {38, 0}, {-24, 36}}), palette::White); }

// A selector cell: a card with a well for the level's picture and a band for its label.
Canvas Card(int width, int height, Rgba body, Rgba band) {
  Canvas canvas(width, height);
  Pen pen(canvas, Ink);
  double m = 14;
  // The extra 6 taken off the height leaves room under the card for the shadow. On a 300 x 400
  // canvas the body spans 14 to 380 vertically.
  pen.Shape(RoundRect(m, m, width - 2 * m, height - 2 * m - 6, 30), body);
  // The band ends on the same line as the body, at 380 of 400, and starts 78 above it. Atop
  // confines it to pixels the card has already painted, so it follows the card's lower corners.
  pen.Flat(RoundRect(m, height - m - 6 - 78, width - 2 * m, 78, 30), band, Blend::Atop);
  canvas.DropShadow(0, 6, 8, palette::Shadow);
  return canvas;
}

// The current level's mark: a glowing rim that fits over a card.
Canvas Rim(int width, int height, Rgba color) {
  Canvas canvas(width, height);
  // A zero outline width, since the rim is one flat colour without a dark edge.
  Pen pen(canvas, 0);
  double m = 6;
  Path rim = RoundRect(m, m, width - 2 * m, height - 2 * m, 34);
  // The hole is inset by 16 on each side, which sets the rim's thickness and leaves the card under
  // it visible. The rim covers 6 to 22 from the left edge and so straddles the card's edge at 14,
  // provided both canvases have the same size.
  rim.Cut(RoundRect(m + 16, m + 16, width - 2 * m - 32, height - 2 * m - 32, 24));
  pen.Flat(rim, color);
  return canvas;
}

// The cover of a native ad cell with no ad: a card with "AD" on it.
Canvas AdCover(int width, int height) {
  // Starting from Card with the same size keeps the cover's outline and band in line with the
  // level cells.
  Canvas canvas = Card(width, height, palette::LightGrey, palette::Grey);
  Pen pen(canvas, Ink);
  // Puts the letters' origin 30 above the middle, at (150, 170) on a 300 x 400 cover. The letters
  // are 80 tall and so stay clear of the band, which begins at 302.
  Pen letters = pen.Through(Affine::Translate(width / 2.0, height / 2.0 - 30));
  // The A's two legs are one stroke and its crossbar a second, thinner one. The bar's ends lie on
  // the legs' centre lines at that height, about x = -59 and -21, so they vanish into them. The D
  // is a closed run of straight pieces.
  letters.Tube({{-70, 40}, {-40, -40}, {-10, 40}}, 16, palette::DarkGrey);
  letters.Tube({{-58, 12}, {-22, 12}}, 14, palette::DarkGrey);
  letters.Tube({{20, -40}, {20, 40}, {40, 40}, {66, 20}, {66, -20}, {40, -40}, {20, -40}}, 16, palette::DarkGrey);
  return canvas;
}

// Builds the button from back to front: darker base, lighter face, shine, icon, then the shadow
// once the shape is complete. The icon is a callback that draws around (0, 0), so it needs to know
// nothing of the button's size or position.
Canvas IconButton(Rgba color, const Icon& icon) {
  const int size = 180;
  Canvas canvas(size, size);
  Pen pen(canvas, Ink);
  // The face is lifted by 6 to (90, 84), because the base and the shadow both extend below it.
  Point c{size / 2.0, size / 2.0 - 6};
  // The base is the same circle 10 lower, so a dark crescent shows under the face and gives the
  // button depth.
  pen.Shape(Circle({c.X, c.Y + 10}, 70), Mix(color, palette::Outline, 0.3f));
  pen.Flat(Circle(c, 70), Paint::Linear({0, c.Y - 70}, Mix(color, palette::White, 0.25f), {0, c.Y + 70}, color));
  pen.Flat(Ellipse({c.X, c.Y - 40}, 40, 16), palette::Highlight);
  // The scale applies before the move, so the icon shrinks about its own centre and then lands on
  // the face's centre. Its outline is thinned to 6 because the details are finer than the button
  // itself.
  icon(pen.Through(Affine::Translate(c.X, c.Y) * Affine::Scale(0.95, 0.95)).Width(6));
  canvas.DropShadow(0, 8, 9, palette::Shadow);
  return canvas;
}

// A bare icon (coin, star, lock, check) without a button under it.
Canvas BareIcon(const Icon& icon) {
  Canvas canvas(128, 128);
  // At this scale the 100 unit icon box becomes 115 on a canvas of 128, leaving 6.5 on each side
  // for the outline.
  icon(Pen(canvas, 7, Affine::Translate(64, 64) * Affine::Scale(1.15, 1.15)));
  return canvas;
}

Canvas Panel(int width, int height, Rgba body, Rgba header) {
  Canvas canvas(width, height);
  Pen pen(canvas, Ink);
  double m = 24;
  pen.Shape(RoundRect(m, m, width - 2 * m, height - 2 * m - 8, 48), body);
  // The header has the body's width and corner radius, and Atop keeps it within the body's painted
  // shape.
  pen.Flat(RoundRect(m, m, width - 2 * m, 130, 48), header, Blend::Atop);
  // The well starts 20 below the header, since the header ends at m + 130. In the 1100 high panel
  // it is 842 high and ends 52 above the body's lower edge. The height has to stay well above 258,
  // where nothing would be left for the well.
  pen.Flat(RoundRect(m + 30, m + 150, width - 2 * m - 60, height - 2 * m - 210, 30), palette::White.WithAlpha(0.5f));
  canvas.DropShadow(0, 12, 16, palette::Shadow);
  return canvas;
}

Canvas LoadingFrame() {
  Canvas canvas(720, 96);
  Pen pen(canvas, Ink);
  // The trough is 696 x 72, so the 680 x 56 fill centred on it leaves a border of 8 all round.
  // Change the sizes here and in LoadingFill together.
  pen.Shape(RoundRect(12, 12, 696, 72, 36), palette::Outline.WithAlpha(0.6f));
  return canvas;
}

// Fills its canvas edge to edge, with no outline or margin, so the sprite's bounds are the bar
// itself.
Canvas LoadingFill() {
  Canvas canvas(680, 56);
  canvas.Fill(RoundRect(0, 0, 680, 56, 28), Paint::Linear({0, 0}, palette::Lemon, {0, 56}, palette::Orange));
  // Each stripe is 24 wide and leans 26 to the right. Starting at -40 lets the first one, whose
  // top spans -14 to 10, enter over the left end so the pattern does not start with a bare patch.
  // Adding 0.0 turns the loop's int into the double that a braced point needs.
  for (int x = -40; x < 700; x += 60)  // candy stripes
    canvas.Fill(Polygon({{x + 0.0, 56}, {x + 24.0, 56}, {x + 50.0, 0}, {x + 26.0, 0}}), palette::White.WithAlpha(0.25f),
                Blend::Atop);
  canvas.Fill(RoundRect(16, 8, 648, 12, 6), palette::Highlight, Blend::Atop);
  return canvas;
}

// Four shapes in each of six colours make 24 pieces. The shape and colour names form the file
// name, for example strip_red, so renaming a colour here renames the files.
std::vector<std::pair<std::string, Canvas>> Confetti() {
  std::vector<std::pair<std::string, Canvas>> pieces;
  const std::pair<const char*, Rgba> colors[] = {{"red", palette::Red},   {"yellow", palette::Yellow},
                                                 {"blue", palette::Blue}, {"green", palette::Green},
                                                 {"pink", palette::Pink}, {"purple", palette::Purple}};
  for (const auto& [name, color] : colors) {
    // The canvases are made anew for every colour, because they are moved into the list at the end
    // of the pass.
    Canvas strip(48, 24), disc(32, 32), star(40, 40), curl(48, 32);
    strip.Fill(RoundRect(2, 2, 44, 20, 4), color);
    disc.Fill(Circle({16, 16}, 14), color);
    star.Fill(Star({20, 21}, 18, 8, 5), color);
    // Stroke turns the curve into a fillable path reaching 4 to either side of it. The end points
    // at x = 4 and x = 42 keep that thickness on the 48 wide canvas.
    curl.Fill(Stroke(Spline({{4, 16}, {16, 6}, {28, 24}, {42, 12}}), 8), color);
    pieces.emplace_back(std::string("strip_") + name, std::move(strip));
    pieces.emplace_back(std::string("disc_") + name, std::move(disc));
    pieces.emplace_back(std::string("star_") + name, std::move(star));
    pieces.emplace_back(std::string("curl_") + name, std::move(curl));
  }
  return pieces;
}

// "Rubout" in chunky rounded strokes, one colour a letter.
Canvas Logo() {
  Canvas canvas(900, 300);
  Pen pen(canvas, 12);
  // Matched to the letters below by index, so both arrays need six entries.
  const Rgba colors[] = {palette::Red,   palette::Orange, palette::Yellow,
                         palette::Green, palette::Blue,   palette::Purple};
  // A letter is a list of strokes and a stroke a list of points, in a box 100 high with y pointing
  // down. An Arc supplies a whole stroke; in the first letter it runs from (40, 0) round to (40,
  // 50), joining the straight pieces that end there.
  const std::vector<std::vector<Point>> letters[] = {
      {{{0, 100}, {0, 0}, {40, 0}}, {Arc({40, 25}, 25, -90, 90)}, {{40, 50}, {0, 50}}, {{30, 50}, {60, 100}}},
      {{{0, 30}, {0, 75}}, {Arc({30, 75}, 30, 0, 180)}, {{60, 30}, {60, 100}}},
      {{{0, 0}, {0, 100}}, {Arc({30, 70}, 30, 0, 360)}},
      {{Arc({30, 65}, 32, 0, 360)}},
      {{{0, 30}, {0, 75}}, {Arc({30, 75}, 30, 0, 180)}, {{60, 30}, {60, 100}}},
      {{{20, 0}, {20, 100}, {54, 100}}, {{0, 30}, {48, 30}}},
  };
  double x = 60;
  for (int i = 0; i < 6; ++i) {
    // Every second letter sits 14 lower, which makes the word bounce.
    Pen letter = pen.Through(Affine::Translate(x, 70 + (i % 2) * 14) * Affine::Scale(1.5, 1.5));
    // All of a letter's dark strokes go down before any coloured one; otherwise a later stroke's
    // rim would cut across the colour where two strokes meet. Dividing by the scale of 1.5 makes
    // the rim 12 on the canvas: a width of 46 becomes 69, against 45 for the colour.
    for (const std::vector<Point>& stroke : letters[i]) letter.Line(stroke, 30 + 2 * 12 / 1.5);
    for (const std::vector<Point>& stroke : letters[i]) letter.Line(stroke, 30, colors[i]);
    // The first letter is wider and gets 10 more. The letters start at 60, 195, 320, 445, 570 and
    // 695.
    x += i == 0 ? 135 : 125;
  }
  canvas.DropShadow(0, 10, 10, palette::Shadow);
  return canvas;
}

// The level's hint: a glowing golden ring round the spot to rub, sparkles about it and a
// little bulb on its rim, so it reads as a hint and not as a button. The ring's hole
// leaves the picture under it in sight.
Canvas HintMarker() {
  Canvas canvas(360, 360);
  Pen pen(canvas, Ink);
  const Point c{180, 180};
  pen.Flat(Ring(c, 170, 92), palette::Lemon.WithAlpha(0.45f));  // the glow
  // The gold band lies inside the wider glow, which spreads from 92 to 170 and so shows on both
  // sides of it.
  pen.Shape(Ring(c, 140, 112), palette::Gold);
  // A thin shine along the top of the band: with y pointing down, 270 degrees is straight up, and
  // 200 to 320 lies around it.
  pen.Atop(Ring(c, 136, 126, 200, 320), palette::White.WithAlpha(0.7f));
  for (int i = 0; i < 4; ++i) {
    // The stars go on the diagonals, 150 from the centre, so each is about 106 away along both
    // axes. For i = 0 that is roughly (286, 286), the lower right; i = 3 falls in the upper right.
    Point at{c.X + std::cos((i * 90 + 45) * 3.14159265358979 / 180) * 150,
             c.Y + std::sin((i * 90 + 45) * 3.14159265358979 / 180) * 150};
    if (i == 3) continue;  // the bulb sits there
    pen.Shape(Star(at, 26, 10, 4), palette::White);
  }
  // Drawn last so it covers the ring. The offset of 112 both ways is close to the place the loop
  // skipped.
  Bulb(pen.Through(Affine::Translate(c.X + 112, c.Y - 112) * Affine::Scale(0.9, 0.9)));
  return canvas;
}

// The tutorial's pointing hand, its fingertip on the canvas's centre (the sprite's pivot, so
// the tip walks the line). A light hand in a thick dark outline over a soft shadow reads on
// a white cloud as well as on a dark sky; a white tap ring round the tip says "rub here".
Canvas TutorialHand() {
  Canvas canvas(360, 360);
  const Point tip{180, 180};
  // Read from right to left: the tip moves to the origin, the hand shrinks to 0.8, moves back and
  // then turns about the tip. Each of these leaves (180, 180) where it was, which keeps the
  // pointing spot on the sprite's pivot.
  const Affine lean = Affine::Rotate(-24, tip) * Affine::Translate(tip.X, tip.Y) * Affine::Scale(0.8, 0.8) *
                      Affine::Translate(-tip.X, -tip.Y);
  // Both passes use the same shapes, so the shadow follows the hand whenever a part is moved.
  const auto draw = [&](const Pen& pen, bool shadow) {
    const Rgba skin = shadow ? palette::Outline.WithAlpha(0.35f) : palette::SkinLight;
    const Rgba cuff = shadow ? palette::Outline.WithAlpha(0.35f) : palette::Blue;
    // The shadow is filled without an outline, as dark contour lines inside it would show round
    // the hand.
    const auto shape = [&](const Path& path, const Rgba& colour) {
      if (shadow) pen.Flat(path, colour);
      else pen.Shape(path, colour);
    };
    // The parts go from the wrist to the fingertip, each overlapping the one before: the palm
    // covers the cuff's top edge and the finger covers the palm.
    shape(RoundRect(tip.X - 58, tip.Y + 150, 132, 40, 14), cuff);  // the sleeve's cuff
    shape(RoundRect(tip.X - 52, tip.Y + 70, 120, 96, 42), skin);   // the palm and folded fingers
    shape(Ellipse({tip.X - 46, tip.Y + 116}, 20, 30, -40), skin);  // the thumb
    shape(RoundRect(tip.X - 21, tip.Y - 4, 42, 118, 21), skin);    // the pointing finger
    // The remaining lines and the shine are surface detail, which a shadow does not have.
    if (shadow) return;
    // The strokes sit at 100, 124 and 148 below the tip and span 26 to 62 to its right, between
    // the finger's edge at 21 and the palm's at 68.
    for (int i = 0; i < 3; ++i)  // the folded fingers' knuckles
      pen.Line({{tip.X + 26, tip.Y + 100.0 + i * 24}, {tip.X + 62, tip.Y + 100.0 + i * 24}}, 6, palette::Outline);
    pen.Atop(RoundRect(tip.X - 13, tip.Y + 6, 12, 40, 6), palette::White.WithAlpha(0.6f));  // shine on the finger
  };
  // The ring is painted before the hand so that the finger lies over it.
  Pen ring(canvas, 7);
  ring.Shape(Ring(tip, 40, 28), palette::White.WithAlpha(0.9f));
  // The offset stands to the left of the lean and so applies last. The shadow therefore moves by
  // 10 and 12 canvas units, neither turned nor shrunk with the hand.
  draw(Pen(canvas, 0).Through(Affine::Translate(10, 12) * lean), true);
  draw(Pen(canvas, Ink).Through(lean), false);
  return canvas;
}

// The loss's backdrop: a cool, quiet rain of drops from a dim centre, nothing like the win's sunburst.
Canvas LossBackdrop() {
  Canvas c(720, 720);
  Pen pen(c, 0);
  pen.Flat(Circle({360, 360}, 350), Paint::Linear({0, 0}, Hex(0x5B6A9A, 0.55f), {0, 720}, Hex(0x2E3560, 0.75f)));
  // Five rings, each 20 thick, step inwards by 64: their outer radii are 350, 286, 222, 158 and
  // 94.
  for (int i = 0; i < 5; ++i) pen.Flat(Ring({360, 360}, 350 - i * 64, 330 - i * 64), Hex(0x8FA3D9, 0.18f));
  for (int i = 0; i < 14; ++i) {  // falling drops
    // The remainders scatter the drops without a random generator, so every run draws the same
    // picture. x stays within 90 to 629 and y within 90 to 609; drop 4, for example, lands at (98,
    // 414).
    double x = 90 + (i * 137) % 540, y = 90 + (i * 211) % 520;
    pen.Flat(Ellipse({x, y}, 9, 22, 12), Hex(0xB8C8F0, 0.5f));
  }
  return c;
}

}  // namespace

// Draws all the sprites into one named list, writes each as root/ui/name.png, and then lays the
// same list out on the preview sheet if a path for one is given. It returns false at the first
// write that fails; files written before that stay on disk. To add a sprite, append it to the list
// before the writing loop.
bool WriteInterfaceArt(const std::string& root, const std::string& previewPath, std::string& error) {
  std::vector<std::pair<std::string, Canvas>> out;
  const std::pair<const char*, Rgba> buttonColors[] = {{"green", palette::Green},   {"orange", palette::Orange},
                                                       {"blue", palette::Blue},     {"pink", palette::Pink},
                                                       {"purple", palette::Purple}, {"grey", palette::Grey}};
  // Both states of a colour use the same canvas size, so swapping the sprites on a press does not
  // shift the button.
  for (const auto& [name, color] : buttonColors) {
    out.emplace_back(std::string("button_") + name, Button(480, 200, color, false));
    out.emplace_back(std::string("button_") + name + "_pressed", Button(480, 200, color, true));
  }
  // Each entry pairs a file name with a face colour and an icon. Plain drawing functions convert
  // to Icon directly, while lambdas combine several of them or pass extra arguments. Later calls
  // in a lambda paint over earlier ones.
  const std::pair<const char*, std::pair<Rgba, Icon>> icons[] = {
      {"sound_on",
       {palette::Teal,
        [](const Pen& p) {
          Speaker(p);
          // Moved 18 to the right so that the right-hand arc, reaching x = 56, stands clear of the
          // cone that ends at 8.
          Vibration(p.Through(Affine::Translate(18, 0)));
        }}},
      {"sound_off",
       {palette::Grey,
        [](const Pen& p) {
          Speaker(p);
          // The cross spans x = 18 to 42, beside the cone instead of over it.
          Cross(p, {30, 0}, 12, palette::Red);
        }}},
      {"music_on", {palette::Purple, [](const Pen& p) { Note(p); }}},
      {"music_off",
       {palette::Grey,
        [](const Pen& p) {
          Note(p);
          Slash(p);
        }}},
      {"haptics_on",
       {palette::Orange,
        [](const Pen& p) {
          // Enlarging the arcs to a radius of about 49 brings them out on both sides of the phone,
          // which is only 22 wide either way.
          Vibration(p.Through(Affine::Scale(1.3, 1.3)));
          Phone(p);
        }}},
      {"haptics_off",
       {palette::Grey,
        [](const Pen& p) {
          Phone(p);
          Slash(p);
        }}},
      {"hint", {palette::Yellow, Bulb}},
      {"skip", {palette::Blue, FastForward}},
      {"settings", {palette::Blue, Gear}},
      {"home", {palette::Orange, House}},
      {"replay", {palette::Green, Replay}},
      {"next", {palette::Green, Arrow}},
      {"close",
       {palette::Red,
        [](const Pen& p) {
          Cross(p, {0, 0}, 26, palette::White);
        }}},
      {"levels", {palette::Green, Tiles}},
      {"video", {palette::Orange, Video}},
      {"plus", {palette::Blue, Plus}},
      {"minus", {palette::Blue, Minus}},
      {"play", {palette::Green, Play}},
      {"special",
       {palette::Purple,
        [](const Pen& p) {
          p.Shape(Star({0, 4}, 46, 21, 5), palette::Yellow);
        }}},
      {"shop", {palette::Pink, Bag}},
      {"room", {palette::Teal, Sofa}},
      {"noads", {palette::Pink, NoAds}},
      {"leaderboard", {palette::Purple, Podium}},
  };
  for (const auto& [name, look] : icons)
    out.emplace_back(std::string("icon_") + name, IconButton(look.first, look.second));
  out.emplace_back("coin", BareIcon(CoinIcon));
  out.emplace_back("star", BareIcon(StarIcon));
  out.emplace_back("lock", BareIcon(Lock));
  // The small mark on a button whose press plays a video first: a red screen with a play triangle.
  out.emplace_back("video_mark", BareIcon([](const Pen& p) {
                     p.Shape(RoundRect(-46, -34, 92, 68, 18), palette::Red);
                     p.Flat(Polygon({{-12, -18}, {20, 0}, {-12, 18}}), palette::White);
                   }));
  out.emplace_back("check", BareIcon([](const Pen& p) {
                     p.Shape(Circle({0, 0}, 44), palette::Green);
                     Check(p);
                   }));
  out.emplace_back("panel", Panel(900, 1100, palette::Cream, palette::Orange));
  out.emplace_back("level_cell", Card(300, 400, palette::Cream, palette::Orange));
  out.emplace_back("special_cell", Card(300, 400, palette::Cream, palette::Purple));
  // Uses the cells' 300 x 400 so that it fits when laid over them; the cells, this rim and the ad
  // cover have to change size together.
  out.emplace_back("current_rim", Rim(300, 400, palette::Yellow));
  out.emplace_back("ad_cover", AdCover(300, 400));
  out.emplace_back("panel_small", Panel(800, 600, palette::Cream, palette::Blue));
  // The lambda is called on the spot, so the list receives the finished canvas and not the
  // function.
  out.emplace_back("result_backdrop", [] {
    Canvas c(720, 720);
    Pen pen(c, 0);
    // Sixteen rays turned by 22.5 degrees complete the circle. A ray is about 19 degrees wide, so
    // a narrow gap remains between neighbours, and alternating opacity sets them apart further.
    for (int i = 0; i < 16; ++i)  // sunburst rays
      pen.Flat(
          Polygon({{360, 360}, {360 - 60.0, 0}, {360 + 60.0, 0}}).Transformed(Affine::Rotate(i * 22.5, {360, 360})),
          palette::Lemon.WithAlpha(i % 2 ? 0.35f : 0.6f));
    return c;
  }());
  out.emplace_back("result_backdrop_lose", LossBackdrop());
  out.emplace_back("hint_marker", HintMarker());
  out.emplace_back("tutorial_hand", TutorialHand());
  out.emplace_back("loading_frame", LoadingFrame());
  out.emplace_back("loading_fill", LoadingFill());
  out.emplace_back("logo", Logo());
  // The loop takes its pieces by non-const reference so that the canvases can be moved out. The
  // prefix puts them in a confetti folder under ui.
  for (auto& piece : Confetti()) out.emplace_back("confetti/" + piece.first, std::move(piece.second));
  for (const auto& [name, canvas] : out)
    if (!WritePng(canvas, root + "/ui/" + name + ".png", error)) return false;
  // An empty preview path means no sheet is wanted, which counts as success since the sprites are
  // already written.
  if (previewPath.empty()) return true;

  // A contact sheet on a sky backdrop, rows filled left to right.
  Canvas sheet(2000, 3400);
  sheet.Fill(RoundRect(0, 0, 2000, 3400, 0), palette::Sky);
  int x = 0, y = 0, rowHeight = 0;
  for (const auto& [name, canvas] : out) {
    // Starts a new row when the next sprite would cross the right edge, dropping by the tallest
    // sprite of the row just finished. Four buttons 480 wide take up 1920 of 2000, so the fifth
    // goes to x = 0, y = 200.
    if (x + canvas.Width() > sheet.Width()) x = 0, y += rowHeight, rowHeight = 0;
    sheet.Draw(canvas, x, y);
    x += canvas.Width();
    rowHeight = std::max(rowHeight, canvas.Height());
  }
  // Only the saved preview is reduced, by a factor of 2; the sprites were written at full size.
  return WritePng(sheet.Downscaled(2), previewPath, error);
}

}  // namespace artgen
