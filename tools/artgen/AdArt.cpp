// The made-up products the local ad networks advertise, and the pieces of the
// ad screens: one square picture a product, the close button, the ad-choices
// mark and the empty card a native ad frame shows when it has no ad.
#include <cmath>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Pen.h"

namespace artgen {

namespace {

// The product drawings give their points as plain numbers for a 768 square, with 384 as the
// middle, so changing Side alone would resize the backdrop and leave the pictures off centre.
constexpr int Side = 768;
constexpr double Ink = 10;

// A corner radius of 0 carries the gradient right into the corners. Each product starts from this
// canvas and paints over it.
Canvas Backdrop(Rgba top, Rgba bottom) {
  Canvas canvas(Side, Side);
  canvas.Fill(RoundRect(0, 0, Side, Side, 0), Paint::Linear({0, 0}, top, {0, Side}, bottom));
  return canvas;
}

// Places the stars with a small linear congruential generator in wrapping unsigned arithmetic, so
// a seed gives the same picture on each run. With seed 7 the first step yields 3429651764; shifted
// right by 8 and taken modulo 688 that is 341, so the first star has x 381.
void Sparkles(Canvas& canvas, Rgba color, int count, unsigned seed) {
  Pen pen(canvas, 0);
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat in short cycles, hence the shift before the
    // remainder. The result lies in 40 to 727, which keeps even the largest star, of radius 21,
    // inside the square.
    const double x = 40 + (seed >> 8) % (Side - 80);
    seed = seed * 1103515245u + 12345u;
    const double y = 40 + (seed >> 8) % (Side - 80);
    const double r = 8 + (seed >> 4) % 14;
    pen.Flat(Star({x, y}, r, r * 0.4, 4), color);
  }
}

Canvas Soda() {
  Canvas c = Backdrop(palette::Pink, palette::Coral);
  Pen pen(c, Ink);
  // Rows repeat after three bubbles and sizes after four, so the nine differ in their pairing of
  // row and size. They come before the can, which hides the ones behind it.
  for (int i = 0; i < 9; ++i)
    pen.Flat(Circle({150.0 + i * 60, 160.0 + (i % 3) * 140}, 18.0 + (i % 4) * 6), palette::White.WithAlpha(0.45f));
  pen.Shape(RoundRect(250, 170, 268, 460, 60), palette::Red);
  // The band has the can's own left edge and width, 250 and 268, and its middle, y 375, is where
  // the star goes.
  pen.Flat(RoundRect(250, 300, 268, 150, 0), palette::White, Blend::Atop);
  pen.Flat(Star({384, 375}, 56, 24, 5), palette::Yellow);
  pen.Shape(RoundRect(280, 140, 208, 50, 20), palette::LightGrey);
  pen.Flat(RoundRect(290, 200, 40, 380, 20), palette::Highlight);
  return c;
}

Canvas Rocket() {
  Canvas c = Backdrop(palette::Navy, palette::Purple);
  Sparkles(c, palette::Lemon, 18, 7);
  // The rocket is drawn upright and this one rotation about the centre tilts it whole; the
  // sparkles used a pen of their own and stay where they were.
  Pen pen(c, Ink, Affine::Rotate(35, {384, 384}));
  pen.Shape(Polygon({{384, 560}, {300, 680}, {468, 680}}), palette::Orange);
  pen.Shape(Polygon({{330, 470}, {250, 600}, {330, 580}}), palette::Red);
  pen.Shape(Polygon({{438, 470}, {518, 600}, {438, 580}}), palette::Red);
  pen.Shape(Blob({{384, 110}, {450, 260}, {450, 560}, {318, 560}, {318, 260}}), palette::White);
  pen.Shape(Circle({384, 330}, 46), palette::Sky);
  pen.Flat(Circle({370, 316}, 14), palette::Highlight);
  return c;
}

Canvas CatCafe() {
  Canvas c = Backdrop(palette::Cream, palette::Tan);
  Pen pen(c, Ink);
  for (int i = 0; i < 3; ++i)
    pen.Line(Spline({{300.0 + i * 84, 250}, {280.0 + i * 84, 190}, {320.0 + i * 84, 130}}), 16,
             palette::White.WithAlpha(0.8f));
  // The handle's ends stop at x 560, and the cup, drawn next, reaches 580 and hides them.
  pen.Shape(Ring({560, 470}, 90, 50, -90, 90), palette::White);
  pen.Shape(RoundRect(180, 300, 400, 330, 80), palette::White);
  pen.Flat(RoundRect(180, 300, 400, 60, 30), palette::DarkBrown, Blend::Atop);
  pen.Shape(Polygon({{290, 420}, {270, 340}, {340, 390}}), palette::Orange);
  pen.Shape(Polygon({{470, 420}, {490, 340}, {420, 390}}), palette::Orange);
  pen.Shape(Ellipse({380, 470}, 110, 84), palette::Orange);
  pen.Flat(Circle({340, 460}, 12), palette::Outline);
  pen.Flat(Circle({420, 460}, 12), palette::Outline);
  pen.Flat(Ellipse({380, 495}, 14, 9), palette::Pink);
  return c;
}

Canvas Sneaker() {
  Canvas c = Backdrop(palette::Teal, palette::Sky);
  Pen pen(c, Ink);
  for (int i = 0; i < 4; ++i)
    pen.Tube({{70, 300.0 + i * 70}, {210, 300.0 + i * 70}}, 18, palette::White.WithAlpha(0.6f));
  pen.Shape(Blob({{250, 300}, {400, 280}, {470, 400}, {660, 440}, {680, 520}, {250, 520}}), palette::Red);
  // The sole starts at y 500, 20 px above the upper's bottom edge, so it has to come after the
  // upper to cover the seam.
  pen.Shape(RoundRect(230, 500, 470, 70, 30), palette::White);
  for (int i = 0; i < 3; ++i)
    pen.Tube({{320.0 + i * 40, 330.0 + i * 18}, {380.0 + i * 40, 350.0 + i * 18}}, 10, palette::White);
  pen.Flat(Star({560, 470}, 34, 14, 5), palette::Yellow);
  return c;
}

Canvas Garden() {
  Canvas c = Backdrop(palette::Sky, palette::Lime);
  Pen pen(c, Ink);
  pen.Flat(RoundRect(0, 560, Side, 208, 0), palette::Green);
  const Rgba petals[] = {palette::Pink, palette::Yellow, palette::Purple};
  for (int i = 0; i < 3; ++i) {
    const Point centre{190.0 + i * 195, 330.0 + (i % 2) * 70};
    pen.Tube({{centre.X, centre.Y}, {centre.X, 600}}, 16, palette::DarkGreen);
    // Six petals stand 60 degrees apart on a ring of radius 56. Neighbours are also 56 apart, less
    // than two radii of 42, so they overlap without gaps.
    for (int p = 0; p < 6; ++p)
      pen.Shape(Circle({centre.X + 56 * std::cos(p * M_PI / 3), centre.Y + 56 * std::sin(p * M_PI / 3)}, 42),
                petals[i]);
    // Petals reach to within 14 px of the centre, so this disc of radius 38 must come last to
    // cover their inner edges.
    pen.Shape(Circle(centre, 38), palette::Orange);
  }
  return c;
}

Canvas ChefStar() {
  Canvas c = Backdrop(palette::Lemon, palette::Orange);
  Sparkles(c, palette::White, 12, 3);
  Pen pen(c, Ink);
  pen.Shape(Blob({{250, 420}, {200, 300}, {290, 220}, {384, 180}, {478, 220}, {568, 300}, {518, 420}}), palette::White);
  pen.Shape(RoundRect(260, 410, 248, 120, 20), palette::White);
  pen.Flat(RoundRect(260, 470, 248, 20, 0), palette::LightGrey, Blend::Atop);
  pen.Shape(Star({384, 630}, 90, 40, 5), palette::Yellow);
  return c;
}

Canvas CloseButton() {
  Canvas c(120, 120);
  Pen pen(c, 6);
  pen.Shape(Circle({60, 60}, 50), palette::Outline.WithAlpha(0.85f));
  pen.Tube({{40, 40}, {80, 80}}, 12, palette::White);
  pen.Tube({{80, 40}, {40, 80}}, 12, palette::White);
  return c;
}

Canvas AdChoices() {
  Canvas c(48, 48);
  Pen pen(c, 3);
  pen.Shape(Polygon({{8, 6}, {42, 24}, {8, 42}}), palette::Sky);
  pen.Flat(Circle({18, 18}, 3.5), palette::White);
  pen.Tube({{18, 25}, {18, 33}}, 5, palette::White);
  return c;
}

// The card a native frame shows while it has no ad: a soft panel with an "AD" tag.
Canvas NoAdCard() {
  Canvas c(600, 400);
  Pen pen(c, 6);
  pen.Shape(RoundRect(8, 8, 584, 384, 36), palette::Cream);
  pen.Flat(RoundRect(40, 40, 520, 320, 24), palette::LightGrey.WithAlpha(0.6f));
  pen.Shape(RoundRect(248, 168, 104, 64, 16), palette::Grey);
  pen.Tube({{270, 220}, {284, 182}, {298, 220}}, 8, palette::White);
  pen.Tube({{314, 182}, {314, 220}}, 8, palette::White);
  // The half circle spans y 182 to 220, exactly the length of the stem before it, and so closes
  // the D.
  pen.Line(Arc({314, 201}, 19, -90, 90), 8, palette::White);
  return c;
}

}  // namespace

bool WriteAdArt(const std::string& root, std::string& error) {
  // The whole table is drawn before the first file is written. The key becomes the file name under
  // ads, so renaming one here changes which file is made.
  const std::pair<const char*, Canvas> pieces[] = {
      {"product_0", Soda()},    {"product_1", Rocket()},    {"product_2", CatCafe()},
      {"product_3", Sneaker()}, {"product_4", Garden()},    {"product_5", ChefStar()},
      {"close", CloseButton()}, {"adchoices", AdChoices()}, {"no_ad", NoAdCard()},
  };
  // The first failed write ends the loop, and the pieces listed before it stay on disk.
  for (const auto& [name, canvas] : pieces)
    if (!WritePng(canvas, root + "/ads/" + name + ".png", error)) return false;
  return true;
}

}  // namespace artgen
