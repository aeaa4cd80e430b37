// The shop's and the collection room's art: the hero in every skin (skeleton
// parts), a portrait of each skin for the shop cells, the rubbing tools, the
// room with its decoration items, the tools' trail pieces and the cells' own
// interface pieces.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/ArtGroups.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Outfits.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

// Outline width for the portraits, tools, decorations and cell cards. The finer pieces pass their
// own: 9 for the room, 7 for the video mark, 6 for the badge and 4 for the trail.
constexpr double Ink = 8;

// The hero stands with the hip joint here on a 1080 x 1920 stage, its tool arm
// (the viewer's right) swung out by HeroToolArm degrees.
constexpr Point HeroHip{540, 1300};
constexpr double HeroToolArm = 24;

// One record feeds both outputs: SkinPortrait paints the shop picture from it, and HeroArt builds
// the skeleton parts. Name becomes part of the file and set paths, and Hat has to be tested before
// it is called.
struct HeroSkin {
  const char* Name;
  PersonLook Look;
  OutfitDrawing Hat;  // empty: none
};

// The single list of skins. HeroArt and WriteItemArt both loop over it, so a skin added here gets
// its parts and its portrait together.
std::vector<HeroSkin> HeroSkins() {
  using namespace palette;
  // Sets just the fields in which the skins differ; any other field of PersonLook keeps its
  // default.
  auto look = [](Rgba skin, Rgba hair, Rgba top, Rgba bottom, HairStyle style, bool dress) {
    PersonLook l;
    l.Skin = skin;
    l.Hair = hair;
    l.Top = top;
    l.Bottom = bottom;
    l.Style = style;
    l.Dress = dress;
    return l;
  };
  return {
      {"classic", look(SkinLight, DarkBrown, Red, Navy, HairStyle::Short, false), {}},
      {"sporty", look(SkinTan, Yellow, Blue, Green, HairStyle::Short, false), {}},
      {"princess", look(SkinLight, Orange, Pink, Pink, HairStyle::Pigtails, true), {}},
      {"pirate", look(SkinBrown, DarkBrown, Navy, DarkBrown, HairStyle::Short, false), DrawPirateHat},
      {"chef", look(SkinTan, DarkBrown, White, DarkGrey, HairStyle::Short, false), DrawChefHat},
      {"clown", look(SkinLight, Red, Yellow, Purple, HairStyle::Bob, false), DrawPartyHat},
      {"astronaut", look(SkinBrown, DarkBrown, LightGrey, LightGrey, HairStyle::Short, false), DrawSpaceHelmet},
  };
}

// HeroArt passes this pose to the body and to the hat alike, so the two are placed for the same
// stance.
PersonPose HeroPose() {
  PersonPose pose;
  pose.Hip = HeroHip;
  pose.ArmRight = HeroToolArm;
  return pose;
}

// A head-and-shoulders portrait of a skin, 256 x 256, drawn in the person's
// frame (hip at the origin, head centre at (0, -318)) so the hats fit.
Canvas SkinPortrait(const HeroSkin& skin) {
  Canvas canvas(256, 256);
  // Maps the person's frame to the canvas, right to left: down by 36, halved, then moved to (128,
  // 290). The head centre at y = -318 becomes (-318 + 36) / 2 + 290 = 149, with a radius of 58.
  // The hair's top lands at 86, leaving space for a hat, and the shoulders run off the lower edge
  // as in a cropped portrait.
  Pen pen(canvas, Ink, Affine::Translate(128, 290) * Affine::Scale(0.5, 0.5) * Affine::Translate(0, 36));
  const PersonLook& look = skin.Look;
  const Point c{0, -318};
  pen.Shape(RoundRect(-150, -200, 300, 200, 90), look.Top);  // shoulders
  // Shades the right side of the shoulders. It has to come before the neck and head, because Atop
  // tints whatever is already painted there.
  pen.Atop(RoundRect(60, -200, 90, 200, 40), palette::Shade);
  pen.Shape(RoundRect(-30, -230, 60, 50, 12), look.Skin);  // neck
  if (look.Style == HairStyle::Pigtails) {
    // The bunches are painted before the head so that it overlaps their inner edges: they reach in
    // to 82 from its centre, and the head's radius is 116.
    pen.Shape(Circle({c.X - 128, c.Y + 10}, 46), look.Hair);
    pen.Shape(Circle({c.X + 128, c.Y + 10}, 46), look.Hair);
  }
  // The long back hair also goes behind the head. At 140 to 150 to either side it is wider than
  // the face and shows around it.
  if (look.Style == HairStyle::Bob)
    pen.Shape(Blob({{-140, -400}, {0, -460}, {140, -400}, {150, -250}, {-150, -250}}), look.Hair);
  pen.Shape(Circle(c, 116), look.Skin);
  // The front hair goes over the head: its upper edge rises 126 above the centre, 10 beyond the
  // skull, and its lower edge forms the hairline 56 above the centre. It is drawn without an
  // outline.
  pen.Flat(Blob({{c.X - 118, c.Y - 10},
                 {c.X - 100, c.Y - 96},
                 {c.X, c.Y - 126},
                 {c.X + 100, c.Y - 96},
                 {c.X + 118, c.Y - 10},
                 {c.X + 60, c.Y - 56},
                 {c.X - 60, c.Y - 56}}),
           look.Hair);
  DrawFace(pen, {c.X, c.Y + 16}, 1, Mood::Happy);
  // The hat comes last, over hair and face. It gets the same pen as the rest, so its drawing needs
  // no separate placement for the portrait.
  if (skin.Hat) skin.Hat(pen);
  return canvas;
}

// The rubbing tools, drawn on a 240 x 240 canvas with their rubbing end at (120, 190):
// the sprite pivots there, so the end sits under the finger.
struct Tool {
  // Becomes the file name under items/weapons.
  const char* Name;
  std::function<void(const Pen&)> Draw;
};

// Each drawing has to bring its working end to ToolTip, because WriteItemArt stores that one pivot
// for all of them.
std::vector<Tool> Tools() {
  using namespace palette;
  return {
      {"sponge",
       [](const Pen& pen) {
         // The body ends at y = 206 and the green strip below covers 170 to 210, so the pivot at y
         // = 190 falls within the strip. Atop trims the strip to the body's rounded corners.
         pen.Shape(RoundRect(40, 96, 160, 110, 34), Yellow);
         pen.Atop(RoundRect(40, 170, 160, 40, 10), Green);  // the scrubbing side
         for (Point hole : {Point{80, 126}, Point{130, 116}, Point{160, 146}, Point{104, 150}})
           pen.Atop(Circle(hole, 9), Orange);
       }},
      {"eraser",
       [](const Pen& pen) {
         // One tilt shared by all three rectangles keeps the sleeve and the stripe parallel to the
         // body. Those two are drawn 10 wider on each side and cut back by Atop, so they reach
         // right to the body's edges.
         const Affine tilt = Affine::Rotate(-18, {120, 140});
         pen.Shape(RoundRect(60, 40, 120, 150, 22).Transformed(tilt), Pink);
         pen.Atop(RoundRect(50, 40, 140, 70, 10).Transformed(tilt), Sky);
         pen.Atop(RoundRect(50, 106, 140, 10, 2).Transformed(tilt), White.WithAlpha(0.6f));
       }},
      {"brush",
       [](const Pen& pen) {
         // Handle, collar and bristles are painted in that order, each hiding the end of the one
         // before. The collar turns by 28 degrees about its own centre, which matches the slope of
         // the handle: 54 across for 100 down.
         pen.Tube({{190, 20}, {136, 120}}, 26, Brown);
         pen.Shape(RoundRect(112, 112, 44, 40, 8).Transformed(Affine::Rotate(28, {134, 132})), LightGrey);
         pen.Shape(Blob({{100, 150}, {150, 144}, {150, 184}, {120, 206}, {96, 182}}), Red);
       }},
      {"duster",
       [](const Pen& pen) {
         pen.Tube({{200, 24}, {130, 130}}, 18, DarkBrown);
         for (int i = 0; i < 5; ++i) {
           // The feathers fan out at -70, -35, 0, 35 and 70 degrees from straight down, which is
           // why x uses the sine and y the cosine.
           const double a = -70 + i * 35;
           const Point tip{120 + 70 * std::sin(a * 3.14159265 / 180), 150 + 60 * std::cos(a * 3.14159265 / 180)};
           // Each feather is centred a little over halfway from the handle's end to its tip, and
           // turning it by -a lays its long side along that direction. Colours alternate, starting
           // with pink.
           pen.Shape(Ellipse(Lerp({128, 138}, tip, 0.55), 22, 44, -a), i % 2 ? Purple : Pink);
         }
       }},
      {"wand",
       [](const Pen& pen) {
         pen.Tube({{60, 40}, {150, 150}}, 16, Navy);
         // Both stars share a centre and a turn of 10 degrees, so the points of the small one line
         // up with those of the large one.
         pen.Shape(Star({150, 160}, 48, 20, 5, 10), Gold);
         pen.Atop(Star({150, 160}, 26, 10, 5, 10), Lemon);
       }},
  };
}

// In canvas units with y pointing down. WriteItemArt converts it to a fraction of the canvas, so a
// new canvas size or rubbing point has to be changed there as well as in the drawings.
constexpr Point ToolTip{120, 190};

// The room: a wall with a window and a shelf over a wooden floor, 1080 x 1200.
Canvas RoomPicture() {
  Canvas canvas(1080, 1200);
  Pen pen(canvas, 9);
  // Painted from back to front: the room, then the window and shelf on the wall, then the rug,
  // whose lighter middle is laid over it with Atop.
  DrawRoom(pen, 820, palette::Sand, palette::Tan);
  DrawWindow(pen, 620, 150, 340, 300, palette::Sky);
  pen.Shape(RoundRect(120, 560, 380, 34, 10), palette::Brown);  // the shelf
  pen.Shape(Ellipse({540, 1050}, 430, 100), palette::Teal);     // the rug
  pen.Atop(Ellipse({540, 1050}, 330, 64), palette::Lemon.WithAlpha(0.6f));
  return canvas;
}

// One decoration item, drawn on a 320 x 320 canvas about its middle.
struct Deco {
  std::string Name;
  std::function<void(const Pen&)> Draw;
};

// Draws the wooden frame, then the mat 22 further in on every side, and lets the callback paint on
// top. Nothing clips the callback, so a picture should stay within x 72 to 248 and y 82 to 238.
void Frame(const Pen& pen, Rgba mat, const std::function<void(const Pen&)>& inside) {
  pen.Shape(RoundRect(50, 60, 220, 200, 12), palette::Brown);
  pen.Shape(RoundRect(72, 82, 176, 156, 6), mat);
  inside(pen);
}

// Returns the decorations grouped by place in the room. The order of the groups has to match
// DecoSlotNames, as WriteItemArt pairs them by index.
std::vector<std::vector<Deco>> DecoSlots() {
  using namespace palette;
  // The clock's lambda captures this by value, because it is called after this function has
  // returned.
  const Point c{160, 160};
  std::vector<Deco> wall = {
      {"sun_picture", [](const Pen& p) { Frame(p, Sky, [](const Pen& q) {
                                           DrawSun(q, {160, 160}, 46);
                                         }); }},
      {"rainbow_picture",
       [](const Pen& p) {
         Frame(p, White, [](const Pen& q) {
           const Rgba bands[] = {Red, Orange, Yellow, Green, Blue};
           // Each band is 10 thick and starts where the last one ended: 76 to 66, 66 to 56 and so
           // on down to 26. With y pointing down, 180 to 360 degrees is the upper half, so the
           // bands arch upwards.
           for (int i = 0; i < 5; ++i) q.Flat(Ring({160, 220}, 76 - i * 10, 66 - i * 10, 180, 360), bands[i]);
         });
       }},
      {"clock",
       [c](const Pen& p) {
         p.Shape(Circle(c, 110), Coral);
         p.Shape(Circle(c, 86), Cream);
         // Both hands start at the centre. The upright one is 64 long and the other about 49, so
         // they read as the minute and hour hands.
         p.Line({{160, 160}, {160, 96}}, 12);
         p.Line({{160, 160}, {206, 176}}, 12);
       }},
      {"cat_picture",
       [](const Pen& p) {
         Frame(p, Lemon, [](const Pen& q) {
           q.Shape(Circle({160, 176}, 50), Orange);
           // The ears are mirror images about x = 160. They are painted after the head and cover
           // its edge, and the face follows at a reduced scale.
           q.Shape(Polygon({{118, 150}, {124, 100}, {152, 132}}), Orange);
           q.Shape(Polygon({{202, 150}, {196, 100}, {168, 132}}), Orange);
           DrawFace(q, {160, 180}, 0.4, Mood::Happy);
         });
       }},
  };
  std::vector<Deco> pet = {
      {"dog", [](const Pen& p) { DrawSleepingDog(p.Through(Affine::Translate(160, 200) * Affine::Scale(0.6, 0.6))); }},
      {"parrot", [](const Pen& p) { DrawParrot(p.Through(Affine::Translate(160, 280) * Affine::Scale(0.9, 0.9))); }},
      {"duck", [](const Pen& p) { DrawDuck(p.Through(Affine::Translate(160, 170) * Affine::Scale(1.1, 1.1))); }},
      {"fish_bowl",
       [](const Pen& p) {
         // The half-transparent water goes first so that the fish over it keeps its full colour.
         // The stand comes last and covers the bottom of the bowl, which reaches 280 while the
         // stand starts at 262.
         p.Shape(Circle({160, 170}, 110), Sky.WithAlpha(0.5f));
         DrawFish(p.Through(Affine::Translate(160, 180) * Affine::Scale(0.5, 0.5)), Orange);
         p.Shape(RoundRect(90, 262, 140, 30, 10), Brown);
       }},
  };
  std::vector<Deco> plant = {
      {"flower_pot",
       [](const Pen& p) {
         p.Tube({{160, 220}, {160, 110}}, 14, Green);
         // One point 40 above the flower's centre is turned in steps of 60 degrees. Neighbouring
         // petals are thus 40 apart with a radius of 26, and overlap by 12. The yellow middle and
         // the pot follow, hiding the inner edges and the stem's foot.
         for (int i = 0; i < 6; ++i) p.Shape(Circle(Affine::Rotate(i * 60, {160, 96}).Apply({160, 56}), 26), Pink);
         p.Shape(Circle({160, 96}, 24), Yellow);
         p.Shape(Polygon({{100, 220}, {220, 220}, {200, 296}, {120, 296}}), Coral);
       }},
      {"cactus",
       [](const Pen& p) {
         p.Shape(RoundRect(126, 70, 68, 170, 34), Green);
         p.Shape(RoundRect(70, 120, 40, 80, 20), Green);
         p.Shape(RoundRect(210, 100, 40, 80, 20), Green);
         // The pot starts at 230 and the trunk ends at 240, so the pot hides the trunk's rounded
         // foot.
         p.Shape(Polygon({{100, 230}, {220, 230}, {204, 296}, {116, 296}}), Orange);
       }},
      {"lamp",
       [](const Pen& p) {
         p.Tube({{160, 120}, {160, 280}}, 14, DarkGrey);
         // The shade hides the top of the pole and the foot below hides its lower end, so both go
         // on after it.
         p.Shape(Polygon({{100, 140}, {220, 140}, {190, 50}, {130, 50}}), Lemon);
         p.Shape(RoundRect(110, 276, 100, 24, 10), DarkGrey);
       }},
      {"teddy",
       [](const Pen& p) {
         p.Shape(Circle({110, 92}, 26), Brown);
         p.Shape(Circle({210, 92}, 26), Brown);
         p.Shape(Ellipse({160, 230}, 80, 70), Brown);
         // The head goes over the ears and the body, which ties the three together. The muzzle
         // follows, with the face on top of it.
         p.Shape(Circle({160, 130}, 62), Brown);
         p.Atop(Ellipse({160, 150}, 26, 18), Tan);
         DrawFace(p, {160, 132}, 0.45, Mood::Happy);
       }},
  };
  return {wall, pet, plant};
}

// File name prefixes, one for each group from DecoSlots and in the same order; a clock, for
// example, is saved as wall_clock.png. A new group needs an entry in both places.
const char* const DecoSlotNames[] = {"wall", "pet", "plant"};

// Small pieces the tools leave behind them as they rub, 48 x 48.
std::vector<std::pair<std::string, Canvas>> TrailPieces() {
  std::vector<std::pair<std::string, Canvas>> pieces;
  // Gives every piece a fresh canvas and a pen with a thin outline of 4, which suits the small
  // size, then moves the result into the list captured by reference.
  auto piece = [&](const std::string& name, const std::function<void(const Pen&)>& draw) {
    Canvas canvas(48, 48);
    draw(Pen(canvas, 4));
    pieces.emplace_back(name, std::move(canvas));
  };
  piece("bubble", [](const Pen& p) {
    // The fill is mostly transparent so that what lies under the bubble shows through; the small
    // highlight stays opaque.
    p.Shape(Circle({24, 24}, 18), palette::Sky.WithAlpha(0.35f));
    p.Flat(Ellipse({17, 17}, 5, 7, 40), palette::White);
  });
  piece("crumb", [](const Pen& p) { p.Shape(Blob({{10, 18}, {30, 8}, {40, 28}, {22, 40}}), palette::Pink); });
  piece("drop", [](const Pen& p) { DrawDrop(p, {24, 28}, 0.8, palette::Red); });
  piece("fluff", [](const Pen& p) { p.Shape(Ellipse({24, 24}, 10, 18, 30), palette::Purple); });
  piece("spark", [](const Pen& p) { DrawSparkle(p, {24, 24}, 0.5, palette::Gold); });
  return pieces;
}

// The cells' interface pieces: the card, the video mark, the room's spot
// mark and the shop marker.
std::vector<std::pair<std::string, Canvas>> CellPieces() {
  std::vector<std::pair<std::string, Canvas>> pieces;
  // The card ends at y = 392 of 420, which leaves 28 below it for the shadow.
  Canvas card(300, 420);
  Pen(card, Ink).Shape(RoundRect(12, 12, 276, 380, 36), palette::Cream);
  card.DropShadow(0, 8, 8, palette::Shadow);
  pieces.emplace_back("cell", std::move(card));
  // Same size, shape and shadow as the plain card and only the colour differs, so one can replace
  // the other without a visible jump.
  Canvas lit(300, 420);
  Pen(lit, Ink).Shape(RoundRect(12, 12, 276, 380, 36), palette::Lemon);
  lit.DropShadow(0, 8, 8, palette::Shadow);
  pieces.emplace_back("cell_lit", std::move(lit));
  Canvas video(128, 128);
  Pen pen(video, 7);
  pen.Shape(RoundRect(10, 30, 80, 68, 14), palette::White);
  // The lens starts at x = 88, just inside the camera body that ends at 90, so no gap shows
  // between them.
  pen.Shape(Polygon({{88, 64}, {118, 40}, {118, 88}}), palette::White);
  pieces.emplace_back("video", std::move(video));
  // The mark under the room's selected spot: a soft glow with a dashed rim.
  Canvas ring(320, 320);
  Pen ringPen(ring, 0);
  // Twelve faint discs with radii from 150 down to 40 lie on top of one another. The outer edge
  // gets one layer at 0.06 and the middle all twelve, about 0.52 in total, so the glow fades
  // outwards.
  for (int i = 0; i < 12; ++i) ringPen.Flat(Circle({160, 160}, 150 - i * 10), palette::Lemon.WithAlpha(0.06f));
  // Each of the 24 dashes covers 9 degrees of a 15 degree step, leaving gaps of 6 and closing the
  // circle evenly.
  for (int i = 0; i < 24; ++i)
    ringPen.Flat(Ring({160, 160}, 154, 142, i * 15, i * 15 + 9), palette::White.WithAlpha(0.9f));
  pieces.emplace_back("spot_ring", std::move(ring));
  Canvas badge(64, 64);
  Pen(badge, 6).Shape(Circle({32, 32}, 24), palette::Red);
  pieces.emplace_back("badge", std::move(badge));
  return pieces;
}

}  // namespace

// Returns one set of skeleton parts per skin instead of writing files itself. The hat is added
// after the person, under the same "hero" name and with the same pose, and skins without a hat
// skip that step.
std::vector<ArtSet> HeroArt() {
  std::vector<ArtSet> sets;
  for (const HeroSkin& skin : HeroSkins()) {
    ArtSet set(std::string("items/hero/") + skin.Name);
    AddPerson(set, "hero", skin.Look, HeroPose(), Role::Prop);
    if (skin.Hat) AddHeadwear(set, "hero", "hat", HeroPose(), skin.Hat);
    sets.push_back(std::move(set));
  }
  return sets;
}

// Draws and writes one picture after another under root/items, and stops with false at the first
// that fails; those already written stay. The hero's skeleton parts are not among them, as HeroArt
// hands those to its caller.
bool WriteItemArt(const std::string& root, std::string& error) {
  const std::string items = root + "/items/";
  for (const HeroSkin& skin : HeroSkins())
    if (!WritePng(SkinPortrait(skin), items + "skins/" + skin.Name + ".png", error)) return false;
  for (const Tool& tool : Tools()) {
    Canvas canvas(240, 240);
    tool.Draw(Pen(canvas, Ink));
    canvas.DropShadow(0, 6, 6, palette::Shadow);
    const std::string path = items + "weapons/" + tool.Name + ".png";
    // The sidecar is written only once the picture has been saved. It gets the pivot as a fraction
    // of the canvas with y counted from the bottom: 120 / 240 = 0.5 and 1 - 190 / 240, about 0.21.
    if (!WritePng(canvas, path, error) || !WriteSidecar(path, ToolTip.X / 240, 1 - ToolTip.Y / 240, error))
      return false;
  }
  if (!WritePng(RoomPicture(), items + "room.png", error)) return false;
  const auto slots = DecoSlots();
  // An index is used because it selects the group and its name prefix at once.
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    for (const Deco& deco : slots[slot]) {
      Canvas canvas(320, 320);
      deco.Draw(Pen(canvas, Ink));
      canvas.DropShadow(0, 6, 6, palette::Shadow);
      if (!WritePng(canvas, items + "deco/" + DecoSlotNames[slot] + "_" + deco.Name + ".png", error)) return false;
    }
  }
  for (const auto& [name, canvas] : TrailPieces())
    if (!WritePng(canvas, items + "trail/" + name + ".png", error)) return false;
  for (const auto& [name, canvas] : CellPieces())
    if (!WritePng(canvas, items + "ui/" + name + ".png", error)) return false;
  return true;
}

}  // namespace artgen
