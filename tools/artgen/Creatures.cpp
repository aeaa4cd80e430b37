/*
 * Builds the animals and other characters out of simple shapes. The jointed ones are split into
 * parts that are added to an ArtSet with a pivot and a parent, so they can be animated; the rest
 * are single pictures painted straight through a Pen. Shapes use the figure's own coordinates,
 * with y negative upwards, and a frame moves and scales them onto the stage. Parts added later lie
 * over earlier ones, so the order of the calls is the depth order. The drawing callbacks are
 * stored and run later, when the set is written.
 */
#include "tools/artgen/Creatures.h"

#include <cmath>

#include "tools/artgen/Figures.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

constexpr double Outline = 9;

// Scales first and then moves, so the figure's origin lands exactly on `stand` at any scale. With
// stand (500, 1600) and scale 0.5, the point (60, -80) ends up at (530, 1560).
Affine StandFrame(Point stand, double scale) {
  return Affine::Translate(stand.X, stand.Y) * Affine::Scale(scale, scale);
}

// One part of a figure drawn in its own frame and pivoting at `joint` (frame coordinates).
void AddJointed(ArtSet& set, const std::string& name, const std::string& part, const std::string& parent, Affine frame,
                double scale, Point joint, const std::function<void(const Pen&)>& draw) {
  // The outline grows with the root of the scale, so small figures keep a fairly strong line: 4.5
  // at scale 0.25 and 18 at scale 4. The scale must not be negative, since the root would be NaN;
  // a figure cannot be mirrored that way.
  double outline = Outline * std::sqrt(scale);
  // Everything is captured by value because the set calls this long after AddJointed has returned;
  // a reference to a local would dangle by then. The pivot is turned into stage pixels here, while
  // the shapes are transformed by the Pen. An empty `parent` marks the root part.
  set.Add(name + "_" + part, Role::Figure, [=](Canvas& canvas) { draw(Pen(canvas, outline, frame)); },
          {.Pivot = frame.Apply(joint), .Group = name, .Parent = parent.empty() ? "" : name + "_" + parent});
}

// The same, for a part that wears a face: it also gets the faces its ending swaps in.
void AddJointedFaces(ArtSet& set, const std::string& name, const std::string& part, const std::string& parent,
                     Affine frame, double scale, Point joint, Mood own,
                     const std::function<void(const Pen&, Mood)>& draw) {
  // Same line width as in AddJointed, so a part with faces matches its neighbours.
  double outline = Outline * std::sqrt(scale);
  // `draw` is called with the mood to show, so it must paint the whole part for whichever mood it
  // gets, not just the one in `own`.
  AddHeadWithFaces(set, name + "_" + part, own,
                   [=](Canvas& canvas, Mood mood) { draw(Pen(canvas, outline, frame), mood); },
                   {.Pivot = frame.Apply(joint), .Group = name, .Parent = parent.empty() ? "" : name + "_" + parent});
}

// The robot's screen: glowing eyes and mouth.
void DrawScreenFace(const Pen& pen, Mood mood) {
  // The coordinates are those of the robot's head and lie within its screen, which spans x -92 to
  // 92 and y -626 to -516. If the screen moves, these have to move with it.
  const Rgba glow = palette::Sky;
  switch (mood) {
    case Mood::Happy:
      for (double side : {-1.0, 1.0}) pen.Line(Arc({side * 44, -576}, 20, 200, 340), 10, glow);  // smiling eyes
      pen.Line(Arc({0, -560}, 30, 25, 155), 8, glow);
      break;
    case Mood::Surprised:
      for (double side : {-1.0, 1.0}) pen.Flat(Circle({side * 44, -584}, 14), glow);
      pen.Flat(Ellipse({0, -536}, 14, 12), glow);
      break;
    // Sad and whatever other mood there may be land here, so the screen is never left blank.
    default:
      for (double side : {-1.0, 1.0})
        pen.Line({{side * 64, -576}, {side * 26, -590}}, 10, glow);  // tired, drooping eyes
      pen.Line(Arc({0, -536}, 24, 215, 325), 8, glow);
      break;
  }
}

// A pair of legs hanging from `hip`, the far one a shade darker.
void DrawLegPair(const Pen& pen, Point hip, double length, double width, Rgba color, Rgba hoof) {
  // The leg on the +22 side is painted first, so the near one covers it where they overlap.
  for (double dx : {22.0, -22.0}) {
    Rgba c = dx > 0 ? Mix(color, palette::Outline, 0.2f) : color;
    // The foot starts 8 above the end of the leg to hide the joint and reaches 22 below it. For
    // the sheep that is -80 + 70 + 22 = 12 under the standing line. It is 1.3 times as wide as the
    // leg and centred on it.
    pen.Tube({{hip.X + dx, hip.Y}, {hip.X + dx, hip.Y + length}}, width, c);
    pen.Shape(RoundRect(hip.X + dx - width * 0.65, hip.Y + length - 8, width * 1.3, 30, 12), hoof);
  }
}

}  // namespace

// Faces left. Both pairs of legs are added before the body, so the wool hides their tops, yet they
// name the body as parent: the layout stores the parent by name and does not need it to come
// first. Unlike the other jointed figures here, the sheep gets no touch area, so a caller that
// needs one must add it.
void AddSheep(ArtSet& set, const std::string& name, Point stand, double scale) {
  Affine frame = StandFrame(stand, scale);
  const Rgba leg = palette::DarkGrey, face = Hex(0x4A3A4E);
  AddJointed(set, name, "leg_back", "body", frame, scale, {60, -80}, [=](const Pen& pen) {
    DrawLegPair(pen, {60, -80}, 70, 24, leg, palette::Outline);
  });
  AddJointed(set, name, "leg_front", "body", frame, scale, {-60, -80}, [=](const Pen& pen) {
    DrawLegPair(pen, {-60, -80}, 70, 24, leg, palette::Outline);
  });
  AddJointed(set, name, "body", "", frame, scale, {0, -80}, [=](const Pen& pen) {
    Path wool;
    // The ellipse fills the middle, and the ten circles, 36 degrees apart, make the bumps. At the
    // right end a circle reaches 120 + 46 = 166, which is 26 past the ellipse. All are gathered in
    // one path, so the wool is painted as a single shape.
    wool.Add(Ellipse({0, -150}, 140, 80));
    for (int i = 0; i < 10; ++i) {
      double a = i * 36 * 3.14159265358979 / 180;
      wool.Add(Circle({std::cos(a) * 120, -150 + std::sin(a) * 66}, 46));
    }
    pen.Shape(wool, palette::White);
    pen.Atop(Ellipse({20, -90}, 150, 40), palette::Shade.WithAlpha(0.12f));
    pen.Shape(Circle({166, -170}, 26), palette::White);  // tail
  });
  // The neck joint lies inside both the wool and the head, so the head can turn without opening a
  // gap. The sheep starts sad; there is no parameter for it.
  AddJointedFaces(set, name, "head", "body", frame, scale, {-110, -170}, Mood::Sad, [=](const Pen& pen, Mood mood) {
    pen.Shape(Ellipse({-214, -176}, 46, 22, -30), face);  // ears
    pen.Shape(Ellipse({-112, -196}, 46, 22, 30), face);
    pen.Shape(Ellipse({-160, -150}, 54, 70, 20), face);
    pen.Shape(Blob({{-200, -224}, {-160, -244}, {-116, -226}, {-134, -196}, {-186, -198}}), palette::White);  // tuft
    for (double x : {-184.0, -140.0}) {
      pen.Flat(Circle({x, -160}, 12), palette::White);
      // The pupils sit 2 to the left and 2 below the middle of the whites, so it looks ahead and
      // slightly down.
      pen.Flat(Circle({x - 2, -158}, 7), palette::Outline);
    }
    // The mouth alone changes with the mood; ears, tuft and eyes stay the same. Arcs from 20 to
    // 160 degrees curve down as smiles, because y grows downwards, and arcs from 200 to 340 curve
    // up as frowns.
    if (mood == Mood::Happy) pen.Line(Arc({-172, -122}, 14, 20, 160), 5, palette::White);  // a smile
    else if (mood == Mood::Surprised) pen.Flat(Circle({-172, -114}, 9), palette::White);
    else pen.Line(Arc({-172, -112}, 12, 200, 340), 5, palette::White);  // a worried little mouth
  });
}

// Faces right. The tail and back legs come before the body and so lie behind it; the front legs
// and head come after and lie over it.
void AddDog(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba fur = palette::Tan, patch = palette::Brown;
  AddJointed(set, name, "tail", "body", frame, scale, {-130, -170}, [=](const Pen& pen) {
    pen.Tube(Spline({{-130, -170}, {-180, -200}, {-200, -260}, {-180, -310}}), 26, fur);
  });
  // The legs end at -130 + 110 + 22 = 2, just under the standing line. Changing the hip height
  // means changing the length by the same amount.
  AddJointed(set, name, "leg_back", "body", frame, scale, {-80, -130}, [=](const Pen& pen) {
    DrawLegPair(pen, {-80, -130}, 110, 34, fur, palette::Cream);
  });
  AddJointed(set, name, "body", "", frame, scale, {0, -130}, [=](const Pen& pen) {
    pen.Shape(Ellipse({0, -160}, 150, 72), fur);
    pen.Atop(Ellipse({-30, -200}, 70, 40), patch);
    pen.Atop(Ellipse({0, -110}, 130, 30), palette::Cream.WithAlpha(0.7f));
  });
  AddJointed(set, name, "leg_front", "body", frame, scale, {90, -130}, [=](const Pen& pen) {
    DrawLegPair(pen, {90, -130}, 110, 34, fur, palette::Cream);
  });
  // The dog starts hopeful and glad (its own face counts as the happy one).
  AddJointedFaces(set, name, "head", "body", frame, scale, {110, -200}, Mood::Happy, [=](const Pen& pen, Mood mood) {
    // The collar belongs to the head, not the body, and covers the neck joint at (110, -200), so
    // it hides the seam while the head turns.
    pen.Shape(RoundRect(88, -240, 90, 60, 20), palette::Red);  // collar
    pen.Shape(Circle({134, -194}, 16), palette::Gold);
    pen.Shape(Ellipse({160, -300}, 86, 76), fur);
    pen.Shape(Ellipse({236, -270}, 56, 40), palette::Cream);  // muzzle
    pen.Flat(Ellipse({284, -286}, 18, 14), palette::Outline);
    // The brow tells the moods apart as much as the mouth does: its end nearer the muzzle rises
    // from -344 to -356 when sad and drops from -350 to -342 when hopeful.
    if (mood == Mood::Sad) {
      pen.Line(Arc({246, -228}, 18, 200, 340), 6);  // a frown
      pen.Line({{150, -344}, {194, -356}}, 7);      // a sorry brow
    } else if (mood == Mood::Surprised) {
      pen.Flat(Ellipse({246, -240}, 10, 12), palette::Outline);
      pen.Line({{150, -360}, {194, -356}}, 7);
    } else {
      pen.Line(Arc({246, -246}, 18, 20, 160), 6);
      pen.Line({{150, -350}, {194, -342}}, 7);  // a hopeful brow
    }
    pen.Flat(Ellipse({176, -316}, 12, 16), palette::Outline);
    pen.Flat(Circle({180, -322}, 4.5), palette::White);
    // Painted late so that it hangs over the side of the head.
    pen.Shape(Blob({{110, -350}, {70, -300}, {80, -220}, {120, -250}, {130, -320}}), patch);  // ear
    pen.Flat(Ellipse({200, -266}, 16, 9), palette::Blush);
  });
  // Names must match the parts added above, prefix included, or writing the set fails with an
  // error. It also has to come after them, because an area can list just earlier parts. A part
  // left out of the list would still be drawn but would not belong to the touch area.
  set.AddArea(name + "_area", areaRole,
              {name + "_tail", name + "_leg_back", name + "_body", name + "_leg_front", name + "_head"});
}

// Floats slightly: the lowest points of its hem are at -10 and -12, not on the standing line.
// `own` picks the face it starts with, and `areaRole` decides what touching its silhouette means.
void AddGhost(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba sheet = Mix(palette::White, palette::Sky, 0.12f), fold = Mix(palette::White, palette::Purple, 0.25f);
  AddJointed(set, name, "body", "", frame, scale, {0, -40}, [=](const Pen& pen) {
    // The first seven points run along the bottom and alternate between about -56 and -11, which
    // gives the wavy hem; the last four close the sides and the shoulders.
    pen.Shape(Blob({{-112, -60},
                    {-76, -12},
                    {-36, -52},
                    {4, -10},
                    {44, -52},
                    {84, -12},
                    {116, -60},
                    {124, -210},
                    {96, -300},
                    {-96, -300},
                    {-124, -210}}),
              sheet);
    pen.Atop(Blob({{40, -60}, {84, -16}, {116, -60}, {120, -200}, {80, -260}}), fold.WithAlpha(0.6f));
  });
  for (double side : {-1.0, 1.0}) {
    // The shoulder is both the pivot and the start of the arm, so the arm turns about its own end.
    // Each pass has its own copy, which the stored callback keeps.
    Point shoulder{side * 104, -210};
    AddJointed(set, name, side < 0 ? "arm_left" : "arm_right", "body", frame, scale, shoulder, [=](const Pen& pen) {
      pen.Tube({shoulder, {side * 160, -170}, {side * 176, -130}}, 42, sheet);
    });
  }
  AddJointedFaces(set, name, "head", "body", frame, scale, {0, -280}, own, [=](const Pen& pen, Mood mood) {
    // The circle reaches down to -228, well below the top of the body at -300, so the two stay
    // joined when the head tilts.
    pen.Shape(Circle({0, -340}, 112), sheet);
    pen.Atop(Circle({44, -312}, 92), fold.WithAlpha(0.35f));
    DrawFace(pen, {0, -336}, 0.62, mood);
  });
  set.AddArea(name + "_area", areaRole, {name + "_body", name + "_arm_left", name + "_arm_right", name + "_head"});
}

// Faces right, with one visible leg at the back and one at the front. The back leg goes behind the
// body and the front leg over it.
void AddFrog(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba skin = palette::Green, belly = Mix(palette::Lime, palette::Cream, 0.45f), spot = palette::DarkGreen;
  AddJointed(set, name, "leg_back", "body", frame, scale, {-60, -50}, [=](const Pen& pen) {
    pen.Shape(Ellipse({-20, -10}, 74, 16), skin);       // the long foot flat on the ground
    pen.Shape(Ellipse({-70, -50}, 62, 44, -20), skin);  // the folded thigh
    pen.Atop(Circle({-84, -62}, 12), spot);
  });
  AddJointed(set, name, "body", "", frame, scale, {0, -60}, [=](const Pen& pen) {
    pen.Shape(Ellipse({0, -96}, 96, 74, -18), skin);
    // Shading and spots follow the body shape they lie on, because Atop needs something already
    // drawn. Since each part is rendered on a canvas of its own, they cannot spill onto other
    // parts.
    pen.Atop(Ellipse({30, -70}, 62, 44, -18), belly);
    pen.Atop(Circle({-40, -130}, 14), spot);
    pen.Atop(Circle({-10, -150}, 10), spot);
  });
  AddJointed(set, name, "leg_front", "body", frame, scale, {64, -70}, [=](const Pen& pen) {
    pen.Tube({{64, -70}, {84, -14}}, 24, skin);
    pen.Shape(Ellipse({96, -8}, 30, 11), skin);  // the hand, fingers spread on the ground
  });
  AddJointedFaces(set, name, "head", "body", frame, scale, {50, -140}, own, [=](const Pen& pen, Mood mood) {
    pen.Shape(Ellipse({76, -170}, 88, 58, -8), skin);
    for (double x : {40.0, 108.0}) {  // the eyes sit on top of the head
      pen.Shape(Circle({x, -226}, 30), skin);
      pen.Flat(Circle({x + 2, -228}, 21), palette::White);
      // Sad pupils sink by 6, their glints with them, so the frog looks down. Surprised pupils
      // shrink from 10 to 7, which leaves more white around them.
      const double look = mood == Mood::Sad ? 6 : 0;
      pen.Flat(Circle({x + 6, -228 + look}, mood == Mood::Surprised ? 7 : 10), palette::Outline);
      pen.Flat(Circle({x + 9, -233 + look}, 3.5), palette::White);
    }
    if (mood == Mood::Sad) {
      pen.Line(Arc({78, -132}, 34, 215, 325), 6);  // a downturned mouth
      // The test on x tells the two eyes apart. The brow over the eye at 40 ends at -250 and the
      // one over the eye at 108 at -258, so they drop by 12 and by 4.
      for (double x : {40.0, 108.0}) pen.Line({{x - 22, -262}, {x + 20, -254.0 + (x < 60 ? 4 : -4)}}, 6);
      pen.Flat(Ellipse({128, -196}, 7, 11), palette::Sky);  // a tear
    } else if (mood == Mood::Surprised) {
      pen.Shape(Ellipse({82, -146}, 16, 18), Hex(0x8A3A4A));
      for (double x : {40.0, 108.0}) pen.Line(Arc({x + 2, -246}, 28, 40, 140), 6);
    } else {
      pen.Line(Arc({78, -164}, 46, 30, 150), 6);  // a wide frog grin
    }
    pen.Flat(Ellipse({30, -164}, 16, 9), palette::Blush);
    pen.Flat(Ellipse({134, -164}, 16, 9), palette::Blush);
  });
  set.AddArea(name + "_area", areaRole, {name + "_leg_back", name + "_body", name + "_leg_front", name + "_head"});
}

// Here the origin is the middle of the body, not the ground, so `centre` is where the fish floats.
// It has no separate head: the face is on the body, which is the root, so the swapped faces
// replace the entire body picture.
void AddGoldfish(ArtSet& set, const std::string& name, Point centre, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(centre, scale);
  const Rgba scales = palette::Orange, fins = Mix(palette::Orange, palette::Yellow, 0.5f);
  AddJointed(set, name, "tail", "body", frame, scale, {110, 0}, [=](const Pen& pen) {
    pen.Shape(Blob({{100, 0}, {200, -90}, {250, -70}, {210, 0}, {250, 70}, {200, 90}}), fins);
    // The rays spread towards the edge of the tail: for -30 the line runs from (130, -10) to (210,
    // -48).
    for (double dy : {-30.0, 30.0}) pen.Line({{130, dy / 3}, {210, dy * 1.6}}, 5, Mix(fins, palette::Outline, 0.3f));
  });
  AddJointedFaces(set, name, "body", "", frame, scale, {0, 0}, own, [=](const Pen& pen, Mood mood) {
    // Painted before the body, which then covers the fin's base.
    pen.Shape(Polygon({{-10, -90}, {40, -150}, {90, -80}}), fins);  // the top fin
    pen.Shape(Ellipse({0, 0}, 140, 96), scales);
    pen.Atop(Ellipse({20, 50}, 110, 44), palette::Yellow.WithAlpha(0.55f));
    // 420 is 60 degrees after a full turn, written so that the angles keep rising from 300. The
    // arcs bulge towards the tail and reach x 80 and x 120, within the body's 140.
    for (double x : {20.0, 60.0}) pen.Line(Arc({x, 0}, 60, 300, 420), 4, Mix(scales, palette::Outline, 0.25f));
    const Point eye{-78, -20};
    pen.Flat(Circle(eye, 30), palette::White);
    // A sad eye looks 8 lower, and a surprised one has a smaller pupil, 9 instead of 15. The glint
    // stays in place for all moods.
    pen.Flat(Circle({eye.X - 4, eye.Y + (mood == Mood::Sad ? 8 : 0)}, mood == Mood::Surprised ? 9 : 15),
             palette::Outline);
    pen.Flat(Circle({eye.X - 10, eye.Y - 8}, 5), palette::White);
    pen.Flat(Ellipse({-70, 26}, 16, 9), palette::Blush);
    if (mood == Mood::Sad) {
      pen.Line({{-112, -58}, {-54, -46}}, 6);  // a drooping brow
      pen.Line(Arc({-116, 46}, 18, 200, 340), 6);
      pen.Flat(Ellipse({-54, 8}, 7, 11), palette::Sky);  // a tear
    } else if (mood == Mood::Surprised) {
      pen.Line(Arc({eye.X, eye.Y - 8}, 40, 220, 320), 6);
      pen.Shape(Circle({-124, 30}, 14), Hex(0x8A3A4A));
    } else {
      pen.Line(Arc({-116, 20}, 20, 30, 150), 6);
    }
  });
  // Added after the body so that the side fin lies over it, while the tail was added before and
  // lies behind.
  AddJointed(set, name, "fin", "body", frame, scale, {10, 30}, [=](const Pen& pen) {
    pen.Shape(Blob({{10, 30}, {60, 50}, {80, 100}, {30, 86}}), fins);
  });
  set.AddArea(name + "_area", areaRole, {name + "_tail", name + "_body", name + "_fin"});
}

// The two lower balls are one part with its pivot on the ground, so the figure tips about its base
// and the arms and head can follow as children.
void AddSnowman(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba snow = palette::White, stick = palette::DarkBrown;
  AddJointed(set, name, "body", "", frame, scale, {0, 0}, [=](const Pen& pen) {
    // The balls overlap on purpose: this one spans 0 to -300 and the next -260 to -480, so there
    // is no gap at the waist.
    pen.Shape(Circle({0, -150}, 150), snow);
    pen.Atop(Circle({60, -110}, 130), palette::Sky.WithAlpha(0.3f));
    pen.Shape(Circle({0, -370}, 110), snow);
    pen.Atop(Circle({44, -340}, 96), palette::Sky.WithAlpha(0.3f));
    for (double y : {-410.0, -350.0, -200.0}) pen.Flat(Circle({0, y}, 13), palette::Outline);
    // The scarf spans -486 to -442 and covers the place where the head, which ends at -482, meets
    // the body. It stays with the body when the head turns.
    pen.Shape(RoundRect(-90, -486, 180, 44, 20), palette::Red);  // scarf
    pen.Shape(RoundRect(30, -470, 44, 120, 16), palette::Red);
    pen.Atop(RoundRect(30, -390, 44, 10, 0), palette::Yellow);
  });
  for (double side : {-1.0, 1.0}) {
    Point shoulder{side * 96, -400};
    AddJointed(set, name, side < 0 ? "arm_left" : "arm_right", "body", frame, scale, shoulder, [=](const Pen& pen) {
      // The hand is shared by the arm and its last twig. The other twig starts at (200, -450),
      // close to the line of the arm.
      Point hand{side * 240, -470};
      pen.Tube({shoulder, hand}, 14, stick);
      pen.Tube({{side * 200, -450}, {side * 230, -520}}, 10, stick);
      pen.Tube({hand, {side * 280, -480}}, 10, stick);
    });
  }
  AddJointedFaces(set, name, "head", "body", frame, scale, {0, -480}, Mood::Sad, [=](const Pen& pen, Mood mood) {
    pen.Shape(Circle({0, -570}, 88), snow);
    pen.Atop(Circle({34, -546}, 76), palette::Sky.WithAlpha(0.3f));
    DrawFace(pen, {0, -572}, 0.55, mood);
    // Goes on after the face, so the nose lies over it. The brim comes before the crown, which
    // hides the brim's middle, and the red band is painted on last.
    pen.Shape(Polygon({{-4, -566}, {-4, -536}, {80, -548}}), palette::Orange);  // carrot
    pen.Shape(Ellipse({0, -648}, 104, 18), Hex(0x2A1A30));                      // top hat
    pen.Shape(RoundRect(-62, -780, 124, 136, 12), Hex(0x2A1A30));
    pen.Atop(RoundRect(-62, -684, 124, 24, 0), palette::Red);
    // Tested against Happy rather than Sad, so the surprised face keeps the drop too.
    if (mood != Mood::Happy) DrawDrop(pen, {-96, -520}, 0.7, palette::Sky);  // he is melting
  });
  set.AddArea(name + "_area", areaRole, {name + "_body", name + "_arm_left", name + "_arm_right", name + "_head"});
}

// The legs are added before the body, and the hips at -200 lie 20 above its lower edge at -180, so
// their upper ends are hidden and can swing. The arms and head come later and lie over it.
void AddRobot(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba metal = palette::LightGrey, trim = palette::Teal;
  for (double side : {-1.0, 1.0}) {
    Point hip{side * 50, -200};
    AddJointed(set, name, side < 0 ? "leg_left" : "leg_right", "body", frame, scale, hip, [=](const Pen& pen) {
      pen.Tube({hip, {hip.X, -40}}, 36, palette::Grey);
      pen.Line({{hip.X - 18, -120}, {hip.X + 18, -120}}, 6);
      // The foot ends exactly on the standing line, at -50 + 50 = 0. The extra 10 pushes it
      // outwards on either side: the right foot spans x 8 to 112, the left one -112 to -8.
      pen.Shape(RoundRect(hip.X - 52 + side * 10, -50, 104, 50, 18), trim);
    });
  }
  AddJointed(set, name, "body", "", frame, scale, {0, -200}, [=](const Pen& pen) {
    pen.Shape(RoundRect(-120, -470, 240, 290, 36), metal);
    pen.Atop(RoundRect(60, -470, 60, 290, 0), palette::Shade);
    pen.Shape(RoundRect(-70, -420, 140, 80, 14), Hex(0x2A1A30));  // battery gauge
    pen.Flat(RoundRect(-58, -408, 26, 56, 6), palette::Red);
    // With the red cell at -58 these make a row of four, 32 apart and 26 wide, so 6 of the gauge
    // shows between them. The last one ends at 64, inside the gauge's 70.
    for (int i = 1; i < 4; ++i) pen.Flat(RoundRect(-58 + i * 32, -408, 26, 56, 6), palette::DarkGrey);
    for (double x : {-90.0, 90.0})
      for (double y : {-440.0, -210.0}) pen.Flat(Circle({x, y}, 9), palette::Grey);
    pen.Shape(RoundRect(-40, -300, 80, 60, 14), trim);
  });
  for (double side : {-1.0, 1.0}) {
    Point shoulder{side * 126, -430};
    AddJointed(set, name, side < 0 ? "arm_left" : "arm_right", "body", frame, scale, shoulder, [=](const Pen& pen) {
      pen.Tube({shoulder, {shoulder.X + side * 20, -260}}, 30, palette::Grey);
      pen.Shape(Circle(shoulder, 28), trim);
      // Multiplying by `side` mirrors the claw. On the right arm this finger runs inwards from 130
      // to 106 and the next one outwards from 162 to 176.
      pen.Tube({{shoulder.X + side * 4, -250}, {shoulder.X - side * 20, -210}}, 16, trim);  // a drooping claw
      pen.Tube({{shoulder.X + side * 36, -250}, {shoulder.X + side * 50, -204}}, 16, trim);
    });
  }
  AddJointedFaces(set, name, "head", "body", frame, scale, {0, -470}, Mood::Sad, [=](const Pen& pen, Mood mood) {
    // The antenna starts at -640, below the top of the head at -650, so the head painted after it
    // covers its foot.
    pen.Tube({{0, -640}, {0, -700}}, 10, palette::Grey);
    pen.Shape(Circle({0, -712}, 22), palette::Red);
    pen.Shape(RoundRect(-24, -500, 48, 40, 8), palette::Grey);  // neck
    pen.Shape(RoundRect(-118, -650, 236, 160, 40), metal);
    pen.Atop(RoundRect(70, -650, 50, 160, 0), palette::Shade);
    pen.Shape(RoundRect(-92, -626, 184, 110, 26), Hex(0x2A1A30));  // screen
    // Has to follow the dark screen, which would otherwise cover the glowing lines.
    DrawScreenFace(pen, mood);
    for (double side : {-1.0, 1.0}) pen.Shape(RoundRect(side * 130 - 14, -600, 28, 64, 10), trim);  // ears
  });
  set.AddArea(name + "_area", areaRole,
              {name + "_leg_left", name + "_leg_right", name + "_body", name + "_arm_left", name + "_arm_right",
               name + "_head"});
}

// Faces right, with its face on the body, the root part. The wheels are added after the body and
// lie over its lower edge.
void AddCar(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba paint = palette::Coral;
  AddJointedFaces(set, name, "body", "", frame, scale, {0, -70}, Mood::Sad, [=](const Pen& pen, Mood mood) {
    pen.Shape(Blob({{-170, -220}, {-110, -350}, {80, -350}, {150, -230}}), paint);  // cabin
    pen.Shape(Blob({{-130, -230}, {-90, -320}, {-20, -320}, {-20, -230}}), palette::Sky);
    pen.Shape(Blob({{10, -230}, {10, -320}, {70, -320}, {120, -232}}), palette::Sky);
    pen.Atop(Polygon({{-100, -230}, {-60, -330}, {-36, -330}, {-76, -230}}), palette::Highlight);
    // Starts at -250, above the lower edge of the cabin and windows at about -230, and so trims
    // them to a straight line.
    pen.Shape(RoundRect(-280, -250, 560, 170, 60), paint);
    pen.Atop(RoundRect(-280, -140, 560, 60, 0), palette::Shade);
    pen.Shape(RoundRect(-300, -120, 60, 36, 14), palette::LightGrey);  // bumpers
    pen.Shape(RoundRect(240, -120, 60, 36, 14), palette::LightGrey);
    pen.Shape(Circle({246, -196}, 28), palette::Lemon);  // headlight
    pen.Line({{-20, -240}, {-20, -110}}, 6);
    pen.Shape(RoundRect(-60, -200, 40, 16, 8), palette::LightGrey);  // door handle
    // The face sits across the front window, so it has to be painted after both the glass and the
    // lower body.
    DrawFace(pen, {66, -272}, 0.5, mood);
  });
  for (double x : {-160.0, 160.0}) {
    // The pivot is the wheel's centre, so it can spin in place. The radius of 64 takes it down to
    // -2, right at the standing line.
    AddJointed(set, name, x < 0 ? "wheel_back" : "wheel_front", "body", frame, scale, {x, -66}, [=](const Pen& pen) {
      pen.Shape(Circle({x, -66}, 64), Hex(0x2A1A30));
      pen.Shape(Circle({x, -66}, 30), palette::LightGrey);
      // A bar across the hub: a plain round wheel would look the same at any angle, and its
      // turning would not show.
      pen.Line({{x - 18, -66}, {x + 18, -66}}, 6);
    });
  }
  set.AddArea(name + "_area", areaRole, {name + "_body", name + "_wheel_back", name + "_wheel_front"});
}

// A single picture with no joints, facing left, for a Pen whose frame the caller sets up. Its feet
// are at y = 0.
void DrawWolf(const Pen& pen) {
  const Rgba fur = palette::Grey, light = palette::LightGrey;
  pen.Tube(Spline({{90, -40}, {160, -60}, {190, -140}}), 40, fur);  // tail
  pen.Shape(Blob({{-80, -280}, {60, -260}, {90, -100}, {60, 0}, {-70, 0}, {-90, -120}}), fur);
  pen.Atop(Blob({{-40, -240}, {10, -240}, {20, -60}, {-40, -20}}), light);
  for (double side : {-1.0, 1.0}) {
    // The ears are mirrored about x = -20, the middle of the head, not about 0; hence the -20
    // after each product. They are painted first so that the head covers their roots.
    pen.Shape(Polygon({{side * 28 - 20, -380}, {side * 70 - 20, -460}, {side * 86 - 20, -350}}), fur);  // ears
    pen.Flat(Polygon({{side * 40 - 20, -384}, {side * 68 - 20, -432}, {side * 76 - 20, -364}}), palette::Pink);
  }
  pen.Shape(Ellipse({-20, -330}, 96, 76), fur);
  pen.Shape(Ellipse({-100, -300}, 56, 34, 10), light);  // snout
  pen.Flat(Circle({-150, -310}, 14), palette::Outline);
  pen.Flat(Polygon({{-60, -272}, {-50, -252}, {-40, -270}}), palette::White);  // a fang
  pen.Flat(Ellipse({-44, -350}, 14, 10), palette::Yellow);
  pen.Flat(Circle({-46, -350}, 5), palette::Outline);
  pen.Line({{-70, -378}, {-24, -364}}, 7);  // a mean brow
}

// Faces left and stands on y = 0, but the tail hangs down to 60. The origin therefore belongs on
// an edge or a perch with free space below it.
void DrawParrot(const Pen& pen) {
  pen.Shape(Polygon({{10, -80}, {60, 40}, {90, 60}, {40, -70}}), palette::Blue);  // tail
  pen.Shape(Ellipse({0, -120}, 62, 90), palette::Red);
  pen.Shape(Blob({{20, -160}, {70, -110}, {60, -40}, {20, -70}}), palette::Green);  // wing
  pen.Shape(Circle({-10, -210}, 52), palette::Red);
  pen.Shape(Blob({{-54, -226}, {-96, -210}, {-88, -168}, {-60, -186}}), palette::Yellow);  // beak
  pen.Flat(Circle({-20, -222}, 16), palette::White);
  pen.Flat(Circle({-24, -222}, 8), palette::Outline);
  for (double x : {-16.0, 16.0}) pen.Tube({{x, -36}, {x, 0}}, 8, palette::DarkGrey);
}

// A flat picture of a mouse facing left, its belly at y = 20. AddMouseFigure builds the jointed
// one, which faces right.
void DrawMouse(const Pen& pen) {
  pen.Line(Spline({{80, 20}, {120, 0}, {150, 20}, {180, 0}}), 8);  // tail
  pen.Shape(Blob({{-80, 20}, {-40, -40}, {60, -50}, {100, 20}}), palette::Grey);
  pen.Shape(Circle({-40, -56}, 30), palette::LightGrey);
  pen.Flat(Circle({-40, -56}, 16), palette::Pink);
  pen.Flat(Circle({-94, 8}, 9), palette::Pink);
  pen.Flat(Circle({-60, -4}, 8), palette::Outline);
  pen.Line({{-96, 14}, {-126, 4}}, 3);
  pen.Line({{-96, 18}, {-124, 24}}, 3);
}

// The origin is the middle of the body. The wings come first, so the body covers the place where
// they meet.
void DrawFly(const Pen& pen) {
  pen.Shape(Ellipse({-14, -24}, 20, 28, -30), palette::White.WithAlpha(0.8f));  // wings
  pen.Shape(Ellipse({14, -24}, 20, 28, 30), palette::White.WithAlpha(0.8f));
  pen.Shape(Ellipse({0, 0}, 30, 20), palette::DarkGrey);
  pen.Flat(Circle({-22, -6}, 9), palette::Red);
}

// Stands upright and faces the viewer. Legs lie behind the body, arms and head in front of it.
void AddBear(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba fur = palette::Brown, belly = palette::Tan;
  for (double side : {-1.0, 1.0}) {
    // The hip lies inside the body, whose lower end is at -236 + 150 = -86, so the top of the leg
    // stays hidden as it swings.
    Point hip{side * 52, -130};
    AddJointed(set, name, side < 0 ? "leg_left" : "leg_right", "body", frame, scale, hip, [=](const Pen& pen) {
      pen.Tube({hip, {side * 56, -36}}, 64, fur);
      pen.Shape(Ellipse({side * 62, -22}, 50, 26), fur);
      pen.Atop(Ellipse({side * 62, -28}, 24, 12), belly);  // the pad of the foot
    });
  }
  AddJointed(set, name, "body", "", frame, scale, {0, -130}, [=](const Pen& pen) {
    pen.Shape(Ellipse({0, -236}, 128, 150), fur);
    pen.Atop(Ellipse({0, -212}, 82, 104), belly);
    pen.Atop(Ellipse({70, -236}, 56, 140), palette::Shade);
  });
  for (double side : {-1.0, 1.0}) {
    Point shoulder{side * 104, -326};
    AddJointed(set, name, side < 0 ? "arm_left" : "arm_right", "body", frame, scale, shoulder, [=](const Pen& pen) {
      // The paw repeats the arm's colour and overlaps its end, which makes the two read as one
      // limb; the pad goes on last.
      pen.Tube({shoulder, {side * 128, -196}}, 54, fur);
      pen.Shape(Circle({side * 130, -184}, 34), fur);
      pen.Atop(Circle({side * 130, -178}, 16), belly);
    });
  }
  AddJointedFaces(set, name, "head", "body", frame, scale, {0, -372}, own, [=](const Pen& pen, Mood mood) {
    for (double side : {-1.0, 1.0}) {
      pen.Shape(Circle({side * 88, -578}, 40), fur);
      pen.Atop(Circle({side * 88, -578}, 20), belly);
    }
    // Covers the inner halves of the ears. It ends at -368, below the body's top at -386, so the
    // neck stays closed.
    pen.Shape(Circle({0, -484}, 116), fur);
    pen.Atop(Circle({50, -460}, 96), palette::Shade.WithAlpha(0.08f));
    pen.Shape(Ellipse({0, -446}, 66, 48), belly);  // the muzzle
    // The order matters: the muzzle first, then the face, so that its mouth is not hidden, and the
    // nose on top of both.
    DrawFace(pen, {0, -478}, 0.8, mood);
    pen.Flat(Ellipse({0, -472}, 17, 11), palette::Outline);  // the nose
  });
  set.AddArea(name + "_area", areaRole,
              {name + "_leg_left", name + "_leg_right", name + "_body", name + "_arm_left", name + "_arm_right",
               name + "_head"});
}

// Stands on two feet that belong to the body part, so they tip with it about the ground. The
// flippers use the names arm_left and arm_right, like the arms of the other upright figures.
void AddPenguin(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba coat = Hex(0x2E3350), front = palette::White;
  AddJointed(set, name, "body", "", frame, scale, {0, 0}, [=](const Pen& pen) {
    for (double side : {-1.0, 1.0}) pen.Shape(Ellipse({side * 44, -10}, 44, 16), palette::Orange);  // the feet
    // Ends at -2 and covers the upper half of the feet, painted just before, so that the toes peep
    // out below.
    pen.Shape(Ellipse({0, -150}, 108, 148), coat);
    pen.Atop(Ellipse({8, -136}, 74, 118), front);
    pen.Atop(Ellipse({50, -120}, 40, 110), palette::Sky.WithAlpha(0.2f));
  });
  for (double side : {-1.0, 1.0}) {
    Point shoulder{side * 90, -232};
    AddJointed(set, name, side < 0 ? "arm_left" : "arm_right", "body", frame, scale, shoulder, [=](const Pen& pen) {
      // Every x carries the factor `side`, so one outline serves both flippers. The shoulder at 90
      // lies within it, near the upper end, where the flipper is hinged.
      pen.Shape(Blob({{side * 76, -244}, {side * 118, -236}, {side * 156, -120}, {side * 136, -96}, {side * 96, -150}}),
                coat);
    });
  }
  AddJointedFaces(set, name, "head", "body", frame, scale, {0, -286}, own, [=](const Pen& pen, Mood mood) {
    pen.Shape(Circle({0, -362}, 94), coat);
    pen.Atop(Ellipse({0, -346}, 68, 60), front);
    pen.Shape(Blob({{-34, -340}, {34, -340}, {0, -296}}), palette::Orange);  // the beak, its mouth drawn on it
    DrawFace(pen, {0, -350}, 0.64, mood);
  });
  set.AddArea(name + "_area", areaRole, {name + "_body", name + "_arm_left", name + "_arm_right", name + "_head"});
}

// Faces right. The tail and the back leg go behind the body, the front leg and the head over it.
void AddMouseFigure(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba fur = palette::Grey, light = palette::LightGrey;
  AddJointed(set, name, "tail", "body", frame, scale, {-100, -60}, [=](const Pen& pen) {
    pen.Tube(Spline({{-100, -60}, {-160, -40}, {-210, -92}, {-262, -70}}), 12, palette::Pink);
  });
  AddJointed(set, name, "leg_back", "body", frame, scale, {-56, -44}, [=](const Pen& pen) {
    pen.Tube({{-56, -44}, {-60, -12}}, 24, fur);
    pen.Shape(Ellipse({-50, -8}, 26, 11), palette::Pink);
  });
  AddJointed(set, name, "body", "", frame, scale, {0, -60}, [=](const Pen& pen) {
    pen.Shape(Ellipse({0, -74}, 112, 60), fur);
    pen.Atop(Ellipse({10, -34}, 90, 24), light);
  });
  AddJointed(set, name, "leg_front", "body", frame, scale, {64, -44}, [=](const Pen& pen) {
    pen.Tube({{64, -44}, {68, -12}}, 24, fur);
    pen.Shape(Ellipse({78, -8}, 26, 11), palette::Pink);
  });
  AddJointedFaces(set, name, "head", "body", frame, scale, {84, -92}, own, [=](const Pen& pen, Mood mood) {
    // The ear is painted before the head, which covers its lower edge, as if it grew from behind.
    pen.Shape(Circle({112, -168}, 44), light);
    pen.Flat(Circle({112, -168}, 26), palette::Pink);
    pen.Shape(Ellipse({152, -108}, 76, 48, 12), fur);
    pen.Shape(Circle({226, -90}, 12), palette::Pink);  // the nose
    // The whiskers fan out from the nose: the upper one runs from -91 to -112, the lower one from
    // -83 to -80.
    for (double dy : {-10.0, 6.0}) pen.Line({{222, -86 + dy / 2}, {262, -92 + dy * 2}}, 3);
    const Point eye{172, -124};
    // Two chains share the moods. This one draws the eye and, for Surprised, also the brow and the
    // mouth. The next one adds the mouth for Sad and Happy, so a new mood would need a branch
    // there to get a mouth.
    if (mood == Mood::Surprised) {
      pen.Flat(Circle(eye, 13), palette::Outline);
      pen.Flat(Circle({eye.X + 4, eye.Y - 5}, 4), palette::White);
      pen.Line(Arc({eye.X, eye.Y - 4}, 24, 220, 320), 5);
      pen.Flat(Ellipse({196, -80}, 8, 10), Hex(0x8A3A4A));
    } else {
      pen.Flat(Ellipse(eye, 9, 12), palette::Outline);
      pen.Flat(Circle({eye.X + 3, eye.Y - 5}, 3.5), palette::White);
    }
    if (mood == Mood::Sad) {
      pen.Line({{eye.X - 20, eye.Y - 26}, {eye.X + 14, eye.Y - 18}}, 5);  // a sorry brow
      pen.Line(Arc({192, -70}, 12, 215, 325), 5);
      pen.Flat(Ellipse({eye.X - 6, eye.Y + 22}, 5, 8), palette::Sky);  // a tear
    } else if (mood == Mood::Happy) {
      pen.Line(Arc({190, -88}, 14, 20, 160), 5);
    }
    pen.Flat(Ellipse({150, -90}, 14, 8), palette::Blush);
  });
  set.AddArea(name + "_area", areaRole,
              {name + "_tail", name + "_leg_back", name + "_body", name + "_leg_front", name + "_head"});
}

// Faces left, with the origin in the middle of the body and the sting on the right.
void DrawBee(const Pen& pen) {
  pen.Shape(Ellipse({6, -26}, 18, 14, -20), palette::White.WithAlpha(0.8f));  // the wings
  pen.Shape(Ellipse({0, 0}, 30, 22), palette::Yellow);
  // The stripes run from -24 to 24, a little more than the body's height of 22 each way, and count
  // on Atop to keep them inside what is drawn.
  for (double x : {-4.0, 12.0}) pen.Atop(RoundRect(x, -24, 8, 48, 0), palette::Outline);
  pen.Flat(Circle({-18, -4}, 4), palette::Outline);
  pen.Line({{30, 0}, {42, 2}}, 4);  // the sting
}

void DrawButterfly(const Pen& pen) {
  for (double side : {-1.0, 1.0}) {
    // The tilt takes the sign of `side`, so the wings mirror each other. The lower pair tilts the
    // opposite way, which spreads the two pairs apart.
    pen.Shape(Ellipse({side * 40, -20}, 38, 30, side * 30), palette::Pink);
    pen.Shape(Ellipse({side * 30, 24}, 24, 20, -side * 20), palette::Purple);
    pen.Flat(Circle({side * 44, -24}, 10), palette::Yellow);
  }
  // The body comes after the wings and covers their inner edges, which nearly meet at x = 0.
  pen.Tube({{0, -30}, {0, 34}}, 12, palette::Outline);
  for (double side : {-1.0, 1.0}) pen.Line({{0, -30}, {side * 16, -56}}, 3);
}

// Just the head and neck, facing left and cut off at y = 0, so the origin belongs on the line it
// rises from, such as the edge of water.
void DrawSealHead(const Pen& pen) {
  const Rgba skin = Hex(0x8A93A8);
  pen.Shape(Blob({{-80, 0}, {-90, -90}, {-30, -146}, {50, -130}, {80, -40}, {70, 0}}), skin);
  pen.Atop(Ellipse({30, -70}, 40, 60), palette::Shade);
  pen.Shape(Ellipse({-60, -66}, 40, 28), Mix(skin, palette::White, 0.4f));  // the snout
  pen.Flat(Ellipse({-86, -76}, 12, 9), palette::Outline);
  for (double x : {-30.0, 20.0}) {
    pen.Flat(Circle({x, -104}, 11), palette::Outline);
    pen.Flat(Circle({x + 3, -108}, 3.5), palette::White);
  }
  // Both whiskers start on the snout and spread: their ends are 32 apart at the tips and 16 at the
  // roots.
  for (double dy : {-8.0, 8.0}) pen.Line({{-70, -62 + dy}, {-118, -66 + dy * 2}}, 3);
}

// The upper part of a rabbit looking out of something: y = 0 is the rim, and the paws, centred at
// -14 with radius 24, hang 10 over it. Its face is always the happy one.
void DrawRabbit(const Pen& pen) {
  for (double side : {-1.0, 1.0}) {
    pen.Shape(Ellipse({side * 36, -218}, 28, 84, side * 8), palette::White);
    pen.Flat(Ellipse({side * 36, -214}, 12, 60, side * 8), palette::Pink);
  }
  pen.Shape(Circle({0, -86}, 76), palette::White);
  pen.Atop(Circle({30, -70}, 60), palette::Sky.WithAlpha(0.15f));
  DrawFace(pen, {0, -86}, 0.5, Mood::Happy);
  pen.Flat(Ellipse({0, -80}, 9, 6), palette::Pink);                                         // the nose
  for (double side : {-1.0, 1.0}) pen.Shape(Circle({side * 62, -14}, 24), palette::White);  // paws on the brim
}

// Faces right, with the origin in the middle of the body, for a bird in flight.
void DrawDove(const Pen& pen) {
  pen.Shape(Polygon({{-50, -6}, {-96, -24}, {-92, 18}}), palette::White);  // the tail
  pen.Shape(Ellipse({0, 0}, 60, 34), palette::White);
  pen.Shape(Circle({52, -26}, 26), palette::White);
  pen.Shape(Polygon({{74, -30}, {96, -22}, {74, -16}}), palette::Orange);
  pen.Flat(Circle({58, -32}, 5), palette::Outline);
  // Painted last so that the raised wing lies over the back.
  pen.Shape(Ellipse({-10, -30}, 44, 20, -24), palette::LightGrey);  // a wing raised
}

// Faces left and starts happy. Both pairs of legs are added before the body, which hides their
// tops, and their hooves take the colour of the spots.
void AddCow(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  const Rgba hide = palette::White, spot = Hex(0x3A2E40), muzzle = palette::Pink;
  AddJointed(set, name, "leg_back", "body", frame, scale, {80, -90}, [=](const Pen& pen) {
    DrawLegPair(pen, {80, -90}, 80, 30, hide, spot);
  });
  AddJointed(set, name, "leg_front", "body", frame, scale, {-80, -90}, [=](const Pen& pen) {
    DrawLegPair(pen, {-80, -90}, 80, 30, hide, spot);
  });
  AddJointed(set, name, "body", "", frame, scale, {0, -90}, [=](const Pen& pen) {
    pen.Tube(Spline({{150, -170}, {190, -140}, {196, -70}}), 12, hide);  // tail
    pen.Shape(Circle({198, -62}, 14), spot);
    pen.Shape(RoundRect(-150, -250, 300, 170, 70), hide);
    // The spots are painted on the hide with Atop before the udder is added, so they follow the
    // hide's rounded outline.
    pen.Atop(Blob({{-60, -250}, {20, -240}, {10, -180}, {-50, -170}}), spot);
    pen.Atop(Blob({{70, -230}, {150, -200}, {130, -130}, {80, -150}}), spot);
    pen.Shape(Ellipse({40, -84}, 36, 20), muzzle);  // udder
  });
  AddJointedFaces(set, name, "head", "body", frame, scale, {-130, -200}, Mood::Happy, [=](const Pen& pen, Mood mood) {
    for (double dx : {-70.0, 30.0}) pen.Shape(Ellipse({-190 + dx, -290}, 34, 16, dx < 0 ? -20 : 20), hide);  // ears
    // The horns reach down to about -312 while the head starts at -324, so the head painted next
    // covers their roots.
    pen.Shape(Polygon({{-232, -312}, {-222, -350}, {-208, -314}}), palette::Cream);                          // horns
    pen.Shape(Polygon({{-172, -312}, {-158, -350}, {-148, -312}}), palette::Cream);
    pen.Shape(Ellipse({-190, -250}, 68, 74), hide);
    pen.Shape(Ellipse({-196, -196}, 62, 38), muzzle);
    for (double x : {-216.0, -176.0}) pen.Flat(Ellipse({x, -196}, 7, 10), palette::Outline);  // nostrils
    for (double x : {-220.0, -162.0}) {
      // Surprise widens the eyes from 11 to 15; the glint keeps its size and place.
      const double r = mood == Mood::Surprised ? 15 : 11;
      pen.Flat(Circle({x, -262}, r), palette::Outline);
      pen.Flat(Circle({x + 3, -266}, 4), palette::White);
    }
    if (mood == Mood::Happy) pen.Line(Arc({-196, -184}, 16, 30, 150), 5);
    else if (mood == Mood::Surprised) pen.Flat(Ellipse({-196, -172}, 12, 9), palette::Outline);  // moo!
    else pen.Line(Arc({-196, -168}, 14, 210, 330), 5);
  });
  set.AddArea(name + "_area", areaRole, {name + "_leg_back", name + "_body", name + "_leg_front", name + "_head"});
}

// The hull is the root and carries the face. It reaches 16 below the origin, so with `stand` on
// the water line the boat sits slightly in the water, and it rocks about that point.
void AddBoat(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole) {
  Affine frame = StandFrame(stand, scale);
  AddJointedFaces(set, name, "body", "", frame, scale, {0, 0}, own, [=](const Pen& pen, Mood mood) {
    pen.Shape(Polygon({{-190, -96}, {170, -80}, {140, 16}, {-120, 16}}), palette::Yellow);
    // Wider than the hull at the bottom; Atop trims it to the slanting sides. The face follows, so
    // the band cannot cover it.
    pen.Atop(Polygon({{-190, -30}, {170, -30}, {170, 20}, {-190, 20}}), palette::Orange);
    pen.Shape(RoundRect(-200, -110, 386, 30, 12), palette::Cream);  // the gunwale
    DrawFace(pen, {-40, -52}, 0.34, mood);
  });
  // The pivot is the foot of the mast, which lies within the gunwale (-110 to -80). The mast, both
  // sails and the flag swing together as one part, over the hull.
  AddJointed(set, name, "sail", "body", frame, scale, {20, -100}, [=](const Pen& pen) {
    pen.Tube({{20, -100}, {20, -420}}, 14, palette::Brown);  // the mast
    pen.Shape(Polygon({{40, -410}, {40, -130}, {190, -130}}), palette::White);
    pen.Shape(Polygon({{0, -380}, {0, -130}, {-130, -130}}), palette::Cream);
    pen.Atop(Polygon({{40, -230}, {40, -190}, {150, -190}, {120, -230}}), palette::Red);
    pen.Shape(Polygon({{28, -420}, {80, -404}, {28, -388}}), palette::Red);  // its flag
  });
  set.AddArea(name + "_area", areaRole, {name + "_body", name + "_sail"});
}

}  // namespace artgen
