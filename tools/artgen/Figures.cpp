/*
 * Builds a person, a cat and a bird as separately movable parts in an ArtSet, and draws a shared
 * face and a few animals whole. The Add functions work out one frame that carries the figure's own
 * coordinates to the canvas, then register parts, giving a drawing callback, a pivot on the
 * canvas, the figure's name and a parent. Y grows downwards, so negative Y is up from the origin.
 * Inside a callback, later strokes cover earlier ones, so the order of the pen calls decides what
 * shows. Heads that change expression go through AddHeadWithFaces, which registers one complete
 * head per mood.
 */
#include "tools/artgen/Figures.h"

#include <cmath>

namespace artgen {

namespace {

// The line width given to the pens. The cat and bird use it as it is, while AddPerson adapts it to
// the pose's scale.
constexpr double Outline = 9;

// Person proportions, in the figure's own pixels with the hip joint at the origin.
constexpr Point ShoulderLeft{-62, -172}, ShoulderRight{62, -172};
// The hips lie on the origin's own height, so rotating the pose turns the figure about the point
// midway between them.
constexpr Point HipLeft{-34, 0}, HipRight{34, 0};
// The head's pivot. The chin is at -318 + 116 = -202, so the head turns about a point 3 pixels
// inside its lower edge.
constexpr Point Neck{0, -205};
constexpr Point HeadCentre{0, -318};
constexpr double HeadRadius = 116;
// Measured from the joint to the wrist and to the middle of the shoe. The shoe is 26 high either
// way, so a straight leg's sole is 190 + 26 = 216 below the hip, times the scale, which matters
// when choosing Hip for a standing pose.
constexpr double ArmLength = 150, LegLength = 190;

// Applied from right to left: scale about the hip, rotate about it, then move it to the pose's
// position. Translating earlier would make the rotation swing the figure around the canvas origin.
Affine FigureFrame(const PersonPose& pose) {
  return Affine::Translate(pose.Hip.X, pose.Hip.Y) * Affine::Rotate(pose.Rotation) *
         Affine::Scale(pose.Scale, pose.Scale);
}

// Limbs are drawn hanging down from their joint at the origin.
void DrawArm(const Pen& pen, const PersonLook& look) {
  // The sleeve goes over the upper arm from -22 to 56, covering the shoulder joint, and the hand
  // comes last to hide the end of the tube.
  pen.Tube({{0, 0}, {0, ArmLength}}, 40, look.Skin);
  pen.Shape(RoundRect(-27, -22, 54, 78, 24), look.Top);  // sleeve
  pen.Shape(Circle({0, ArmLength + 8}, 25), look.Skin);
}

// `side` is -1 for the left leg and 1 for the right, so shoes and flippers point outwards on both.
void DrawLeg(const Pen& pen, const PersonLook& look, double side) {
  // The tube stops at 170, behind the shoe's top edge at 164, so its end stays hidden. With a
  // dress the legs are bare.
  pen.Tube({{0, 0}, {0, LegLength - 20}}, 44, look.Dress ? look.Skin : look.Bottom);
  if (look.DivingGear) {  // a flipper, spreading out past the toes, with its ribs
    const double toe = side * 30;
    pen.Shape(Polygon({{-30, LegLength - 30},
                       {30, LegLength - 30},
                       {toe + 62, LegLength + 120},
                       {toe + 20, LegLength + 108},
                       {toe, LegLength + 124},
                       {toe - 20, LegLength + 108},
                       {toe - 62, LegLength + 120}}),
              look.Shoes);
    // The ribs fan out with the flipper: 14.4 either side of the ankle, then 38.4 either side of
    // the toe.
    for (double x : {-24.0, 24.0}) pen.Line({{x * 0.6, LegLength}, {toe + x * 1.6, LegLength + 100}}, 6);
    return;
  }
  pen.Shape(Ellipse({side * 14, LegLength}, 44, 26), look.Shoes);
  pen.Atop(Ellipse({side * 8, LegLength - 10}, 24, 8), palette::Highlight);
}

// The air tank on a diver's back: seen from the front, it shows over the right shoulder.
void DrawAirTank(const Pen& pen) {
  // The valve reaches down to -262 and the tank starts at -268, so the tank covers the join.
  pen.Shape(RoundRect(52, -292, 38, 30, 8), palette::DarkGrey);  // the valve
  pen.Shape(RoundRect(30, -268, 96, 250, 46), palette::LightGrey);
  pen.Atop(RoundRect(30, -200, 96, 26, 0), palette::Red);
  pen.Atop(RoundRect(44, -250, 18, 200, 9), palette::Highlight);
}

// The tank comes first so the torso hides its inner part: it spans X 30 to 126 and the shirt ends
// at 78, leaving 48 pixels showing. The dress branch returns early, so shorts, collar and harness
// belong to the other outfit only.
void DrawBody(const Pen& pen, const PersonLook& look) {
  if (look.DivingGear) DrawAirTank(pen);
  // Runs from -222 to -182, overlapping both the chin at -202 and the shirt's top at -206, which
  // leaves some slack when the head tilts.
  pen.Shape(RoundRect(-22, -222, 44, 40, 10), look.Skin);  // neck
  if (look.Dress) {
    pen.Shape(Blob({{-62, -200}, {62, -200}, {80, -90}, {128, 52}, {0, 66}, {-128, 52}, {-80, -90}}), look.Top);
    pen.Atop(Blob({{40, -180}, {70, -90}, {118, 50}, {60, 60}, {50, -100}}), palette::Shade);
    pen.Line({{-110, 40}, {0, 52}, {110, 40}}, 10, palette::White.WithAlpha(0.7f));
    return;
  }
  pen.Shape(RoundRect(-76, -40, 152, 72, 30), look.Bottom);  // shorts
  pen.Line({{0, 0}, {0, 30}}, 6);
  pen.Shape(RoundRect(-78, -206, 156, 196, 46), look.Top);
  pen.Atop(RoundRect(40, -206, 60, 196, 30), palette::Shade);
  pen.Shape(Polygon({{-30, -206}, {30, -206}, {0, -170}}), palette::White);  // collar
  if (look.DivingGear) {                                                     // the tank's harness
    for (double side : {-1.0, 1.0}) pen.Line({{side * 50, -204}, {side * 40, -110}, {side * 60, -20}}, 10);
  }
}

// Must run before the head's circle, which covers the inner edges of this hair. Styles not listed
// here have nothing behind the head.
void DrawHairBack(const Pen& pen, const PersonLook& look) {
  switch (look.Style) {
    case HairStyle::Pigtails:
      pen.Shape(Blob({{-120, -360}, {-190, -330}, {-210, -260}, {-160, -250}, {-112, -300}}), look.Hair);
      pen.Shape(Blob({{120, -360}, {190, -330}, {210, -260}, {160, -250}, {112, -300}}), look.Hair);
      pen.Shape(Circle({-124, -356}, 18), palette::Pink);
      pen.Shape(Circle({124, -356}, 18), palette::Pink);
      break;
    case HairStyle::Bob:
      pen.Shape(Blob({{-130, -380}, {0, -452}, {130, -380}, {140, -240}, {96, -226}, {-96, -226}, {-140, -240}}),
                look.Hair);
      break;
    default: break;
  }
}

// With the Hat style, `look.Hair` colours the hat itself, and the early return leaves out the
// fringe.
void DrawHairFront(const Pen& pen, const PersonLook& look) {
  Point c = HeadCentre;
  if (look.Style == HairStyle::Hat) {
    pen.Shape(Ellipse({c.X, c.Y - 78}, 160, 30), look.Hair);
    pen.Shape(Blob({{-96, -400}, {-80, -478}, {0, -500}, {80, -478}, {96, -400}}), look.Hair);
    pen.Atop(RoundRect(-98, -424, 196, 26, 4), palette::Red);
    return;
  }
  // A fringe: the top of the head and a wavy line across the forehead.
  std::vector<Point> fringe = Arc(c, HeadRadius + 10, 180, 360);
  // The arc ends at the right temple, so the wavy edge runs back from right to left and closes the
  // polygon without crossing itself. Four waves give 9 points and five give 11.
  int waves = look.Style == HairStyle::Short ? 5 : 4;
  for (int i = 0; i <= waves * 2; ++i) {
    double t = static_cast<double>(i) / (waves * 2);
    double x = c.X + HeadRadius * 1.02 - t * HeadRadius * 2.04;
    // From a base of -388, even points lie at -352 and odd ones at -326. The two end points are
    // lifted to -378 so the fringe meets the sides of the head high up.
    double dip = (i % 2 == 0) ? 36 : 62;
    if (i == 0 || i == waves * 2) dip = 10;
    fringe.push_back({x, c.Y - 70 + dip});
  }
  pen.Shape(Polygon(fringe), look.Hair);
  pen.Atop(Ellipse({c.X - 40, c.Y - 96}, 40, 14, -15), palette::Highlight);
}

// A diving mask's frame and strap over the eyes and brows, and the snorkel clipped to its
// right side. The glass is drawn before the face, so whichever face the head wears shows through.
Path MaskGlass() { return RoundRect(-76, HeadCentre.Y - 38, 152, 72, 24); }
// Draw this after the hair and before the face: the frame has to cover the fringe, and the eyes
// have to land on the glass.
void DrawDivingMask(const Pen& pen, const PersonLook& look) {
  pen.Tube(Spline({{HeadRadius + 26, -470}, {HeadRadius + 30, -380}, {HeadRadius - 10, HeadCentre.Y + 20}}), 26,
           look.Shoes);
  pen.Shape(RoundRect(HeadRadius + 8, -500, 38, 40, 10), palette::Orange);  // the snorkel's top
  pen.Tube({{-HeadRadius - 12, HeadCentre.Y - 2}, {HeadRadius + 12, HeadCentre.Y - 2}}, 22, palette::Outline);
  pen.Shape(RoundRect(-90, HeadCentre.Y - 48, 180, 90, 34), look.Shoes);
  // The solid skin fill wipes out the frame's colour inside the glass, so the translucent blue
  // above it tints skin.
  pen.Flat(MaskGlass(), look.Skin);
  pen.Flat(MaskGlass(), palette::Sky.WithAlpha(0.65f));
}

// Paints from back to front. The ears go before the head's circle so it hides their inner halves,
// and the beard goes last, over the chin and neck.
void DrawHead(const Pen& pen, const PersonLook& look, Mood mood) {
  DrawHairBack(pen, look);
  pen.Shape(Circle({-HeadRadius + 4, HeadCentre.Y + 14}, 24), look.Skin);
  pen.Shape(Circle({HeadRadius - 4, HeadCentre.Y + 14}, 24), look.Skin);
  pen.Shape(Circle(HeadCentre, HeadRadius), look.Skin);
  pen.Atop(Circle({HeadCentre.X + 60, HeadCentre.Y + 40}, 90), palette::Shade.WithAlpha(0.08f));
  DrawHairFront(pen, look);
  if (look.DivingGear) DrawDivingMask(pen, look);
  // The face's centre is at -294, which puts the eyes at -308 and sad brows at -352 at the
  // highest, all within the mask's glass from -356 to -284.
  DrawFace(pen, {HeadCentre.X, HeadCentre.Y + 24}, 1, mood);
  if (look.DivingGear) {  // a glint across the glass
    const double top = HeadCentre.Y - 34, bottom = HeadCentre.Y + 28;
    pen.Flat(Polygon({{-52, top}, {-32, top}, {-56, bottom}, {-72, bottom - 8}}), palette::White.WithAlpha(0.55f));
  }
  // The beard's upper edge is at -226 in the middle, below the lowest mouth, the surprised one
  // ending at -236, so no expression is covered.
  if (look.Beard)  // from ear to ear below the mouth, down over the neck
    pen.Shape(Blob({{-112, -290},
                    {-70, -232},
                    {0, -226},
                    {70, -232},
                    {112, -290},
                    {100, -190},
                    {44, -140},
                    {0, -128},
                    {-44, -140},
                    {-100, -190}}),
              palette::White);
}

}  // namespace

// `c` is the middle of the face, not of the head: eyes sit 14 above it and mouths start below.
// `size` scales all offsets about that point, and the cheeks make the face 188 wide at size 1.
void DrawFace(const Pen& pen, Point c, double size, Mood mood) {
  Pen face = pen.Through(Affine::Translate(c.X, c.Y) * Affine::Scale(size, size));
  const Rgba dark = palette::Outline;
  face.Flat(Ellipse({-74, 22}, 20, 12), palette::Blush);
  face.Flat(Ellipse({74, 22}, 20, 12), palette::Blush);
  for (double side : {-1.0, 1.0}) {
    Point eye{side * 42, -14};
    switch (mood) {
      case Mood::Sleeping: face.Line(Arc(eye, 16, 20, 160), 8); break;
      case Mood::Surprised:
        face.Flat(Circle(eye, 19), dark);
        face.Flat(Circle({eye.X + 6, eye.Y - 7}, 6), palette::White);
        break;
      // Happy and Sad share the open eye; the brows, the tear and the mouth tell them apart.
      default:
        face.Flat(Ellipse(eye, 14, 20), dark);
        face.Flat(Circle({eye.X + 5, eye.Y - 8}, 5.5), palette::White);
        break;
    }
    if (mood == Mood::Sad) face.Line({{side * 64, -44}, {side * 26, -58}}, 8);  // brows raised in the middle
  }
  switch (mood) {
    case Mood::Happy:
      face.Shape(Polygon([] {
                   std::vector<Point> m = Arc({0, 18}, 34, 0, 180);
                   return m;
                 }()),
                 Hex(0xC8414B));
      face.Atop(Ellipse({0, 46}, 18, 9), palette::Pink);
      break;
    case Mood::Sad:
      // This is the upper part of a circle, so it reads as a frown: its middle is at 30 and its
      // corners at about 41.
      face.Line(Arc({0, 56}, 26, 215, 325), 8);
      face.Shape(Ellipse({-50, 18}, 7, 11), palette::Sky);  // a tear
      break;
    case Mood::Sleeping: face.Line(Arc({0, 26}, 14, 30, 150), 7); break;
    case Mood::Surprised: face.Shape(Ellipse({0, 38}, 16, 20), Hex(0xC8414B)); break;
  }
}

// The suffix of a face part's name, which need not match the enum: Surprised becomes "scared".
// Anything that looks parts up by name depends on these spellings.
const char* FaceName(Mood mood) {
  switch (mood) {
    case Mood::Happy: return "happy";
    case Mood::Sad: return "sad";
    case Mood::Surprised: return "scared";
    case Mood::Sleeping: return "";
  }
  return "";
}

// Registers the head in its own mood under the plain name, then the other moods as Role::Face
// parts. With `own` Happy these are head, head_sad and head_scared; with Sleeping, all three
// waking faces are added. They share the same options, so each has the head's pivot and parent and
// can take its place.
void AddHeadWithFaces(ArtSet& set, const std::string& head, Mood own, const FaceDrawing& draw,
                      const ArtSet::PartOptions& options) {
  set.Add(
      head, Role::Figure, [=](Canvas& canvas) { draw(canvas, own); }, options);
  for (Mood mood : {Mood::Happy, Mood::Sad, Mood::Surprised}) {
    if (mood == own) continue;
    set.Add(
        head + "_" + FaceName(mood), Role::Face, [=](Canvas& canvas) { draw(canvas, mood); }, options);
  }
}

void AddPerson(ArtSet& set, const std::string& name, const PersonLook& look, const PersonPose& pose, Role areaRole) {
  Affine frame = FigureFrame(pose);
  // The square root thins lines more slowly than the figure shrinks: scale 0.25 gives 4.5, where
  // full scaling would give 2.25.
  double outline = Outline * std::sqrt(pose.Scale);
  // Captures by reference because it is used only inside this function. The drawing callback
  // within it copies what it needs, including the look, so it doesn't depend on these locals.
  auto limb = [&](const std::string& part, Point joint, double angle, bool arm, const std::string& parent) {
    double side = joint.X < 0 ? 1 : -1;  // the left limb swings outwards by turning clockwise
    // Turns the limb about its own joint, then moves it there. Equal angles mirror each other: 30
    // on both arms becomes Rotate(30) on the left and Rotate(-30) on the right.
    Affine local = Affine::Translate(joint.X, joint.Y) * Affine::Rotate(side * angle);
    set.Add(name + "_" + part, Role::Figure,
            [=](Canvas& canvas) {
              // The frame is applied outside the limb's own turn, so the limb follows the whole
              // pose. The joint itself isn't moved by that turn, which is why the pivot needs only
              // the frame.
              Pen pen(canvas, outline, frame * local);
              if (arm) DrawArm(pen, look);
              else DrawLeg(pen, look, -side);
            },
            {frame.Apply(joint), name, parent});
  };
  // Parents are given by name, so the legs can refer to the body before it is added.
  limb("leg_left", HipLeft, pose.LegLeft, false, name + "_body");
  limb("leg_right", HipRight, pose.LegRight, false, name + "_body");
  set.Add(name + "_body", Role::Figure, [=](Canvas& canvas) { DrawBody(Pen(canvas, outline, frame), look); },
          {frame.Apply({0, 0}), name, ""});
  limb("arm_left", ShoulderLeft, pose.ArmLeft, true, name + "_body");
  limb("arm_right", ShoulderRight, pose.ArmRight, true, name + "_body");
  AddHeadWithFaces(set, name + "_head", look.Feeling,
                   [=](Canvas& canvas, Mood mood) { DrawHead(Pen(canvas, outline, frame), look, mood); },
                   {frame.Apply(Neck), name, name + "_body"});
  // Lists the six basic parts; the extra faces are not included.
  set.AddArea(name + "_area", areaRole,
              {name + "_leg_left", name + "_leg_right", name + "_body", name + "_arm_left", name + "_arm_right",
               name + "_head"});
}

// `seat` is the ground point under the middle of the cat. Without `areaRole` no touch area is
// added, and without `withFaces` there is only the happy head.
void AddCat(ArtSet& set, const std::string& name, Point seat, double scale, std::optional<Role> areaRole,
            bool withFaces) {
  Affine frame = Affine::Translate(seat.X, seat.Y) * Affine::Scale(scale, scale);
  const Rgba fur = palette::Orange, belly = palette::Cream;
  set.Add(name + "_tail", Role::Figure,
          [=](Canvas& canvas) {
            Pen pen(canvas, Outline, frame);
            // The tail's root is its pivot and lies inside the body's outline, so the root stays
            // in place when the tail swings.
            pen.Tube(Spline({{90, -20}, {190, -30}, {230, -120}, {200, -200}}), 38, fur);
            pen.Line({{218, -150}, {236, -140}}, 8);
          },
          {frame.Apply({90, -20}), name, name + "_body"});
  set.Add(name + "_body", Role::Figure,
          [=](Canvas& canvas) {
            Pen pen(canvas, Outline, frame);
            pen.Shape(Blob({{-70, -230}, {70, -230}, {130, -60}, {120, 0}, {-120, 0}, {-130, -60}}), fur);
            pen.Shape(Blob({{-40, -200}, {40, -200}, {66, -60}, {0, -10}, {-66, -60}}), belly);
            for (double x : {-48.0, 48.0}) {
              pen.Shape(RoundRect(x - 26, -90, 52, 96, 26), fur);  // front paws
              pen.Line({{x - 8, -4}, {x - 8, -22}}, 5);
              pen.Line({{x + 8, -4}, {x + 8, -22}}, 5);
            }
            for (double y : {-170.0, -130.0}) pen.Line({{96, y}, {122, y + 12}}, 7);  // stripes
          },
          {frame.Apply({0, 0}), name, ""});
  // One callback draws the entire head for whichever mood it is given, so every face variant has
  // the same ears, fur and whiskers.
  const FaceDrawing head = [=](Canvas& canvas, Mood mood) {
    Pen pen(canvas, Outline, frame);
    Point c{0, -320};
    for (double side : {-1.0, 1.0}) {
      pen.Shape(Polygon({{side * 40, c.Y - 90}, {side * 128, c.Y - 150}, {side * 118, c.Y - 40}}), fur);
      pen.Flat(Polygon({{side * 64, c.Y - 86}, {side * 114, c.Y - 122}, {side * 106, c.Y - 60}}), palette::Pink);
    }
    pen.Shape(Ellipse(c, 140, 112), fur);
    pen.Atop(Ellipse({c.X, c.Y + 60}, 80, 48), belly);
    pen.Atop(Polygon({{-20, c.Y - 112}, {20, c.Y - 112}, {0, c.Y - 60}}), palette::Shade);
    for (double side : {-1.0, 1.0}) {
      Point eye{side * 52, c.Y - 6};
      pen.Flat(Ellipse(eye, 24, 28), Hex(0x9BE15D));
      // Only Surprised changes the pupils; every other mood keeps the upright slits.
      if (mood == Mood::Surprised) {
        pen.Flat(Circle(eye, 9), palette::Outline);  // wide round eyes
        pen.Line(Arc({eye.X, eye.Y - 8}, 40, 235, 305), 6);
      } else {
        pen.Flat(Ellipse(eye, 8, 22), palette::Outline);
      }
      pen.Flat(Circle({eye.X + 8, eye.Y - 10}, 6), palette::White);
      // `side` flips the slope, so on both eyes the end nearer the nose is 10 higher.
      if (mood == Mood::Sad) pen.Line({{eye.X - 26, eye.Y - 20}, {eye.X + 26, eye.Y - 20 + side * 10}}, 7);
      // The two whiskers start 18 apart at the cheek and spread to 43.2 at the tips, since `dy` is
      // multiplied by 2.4 there.
      for (double dy : {-8.0, 10.0}) pen.Line({{side * 70, c.Y + 44 + dy}, {side * 168, c.Y + 30 + dy * 2.4}}, 4);
    }
    pen.Shape(Polygon({{-16, c.Y + 30}, {16, c.Y + 30}, {0, c.Y + 46}}), palette::Pink);
    if (mood == Mood::Surprised) {
      pen.Shape(Ellipse({0, c.Y + 66}, 14, 16), Hex(0x8A3A4A));
    } else if (mood == Mood::Sad) {
      pen.Line(Arc({0, c.Y + 78}, 20, 215, 325), 6);
    } else {
      pen.Line(Arc({-14, c.Y + 52}, 14, 10, 170), 6);
      pen.Line(Arc({14, c.Y + 52}, 14, 10, 170), 6);
    }
  };
  // The pivot is 17 above the chin at -208, inside the head, so tilting it opens no gap.
  const ArtSet::PartOptions neck{frame.Apply({0, -225}), name, name + "_body"};
  if (withFaces) AddHeadWithFaces(set, name + "_head", Mood::Happy, head, neck);
  else
    set.Add(
        name + "_head", Role::Figure, [=](Canvas& canvas) { head(canvas, Mood::Happy); }, neck);
  if (areaRole) set.AddArea(name + "_area", *areaRole, {name + "_tail", name + "_body", name + "_head"});
}

// The bird faces right and has no separate head: eye, beak and crest belong to the body, so it has
// no mood variants.
void AddBird(ArtSet& set, const std::string& name, Point centre, double scale, Rgba color, Role areaRole) {
  Affine frame = Affine::Translate(centre.X, centre.Y) * Affine::Scale(scale, scale);
  set.Add(name + "_tail", Role::Figure,
          [=](Canvas& canvas) {
            Pen pen(canvas, Outline, frame);
            pen.Shape(Polygon({{-70, 10}, {-170, -40}, {-160, 30}, {-180, 70}, {-70, 50}}),
                      Mix(color, palette::Outline, 0.2f));
            // The legs are in the tail part and move with it. They start at 80, inside the body's
            // oval, whose edge is at about 96 there.
            for (double x : {-30.0, 30.0}) pen.Tube({{x, 80}, {x, 130}}, 8, palette::Orange);  // legs
          },
          {frame.Apply({-70, 30}), name, name + "_body"});
  set.Add(name + "_body", Role::Figure,
          [=](Canvas& canvas) {
            Pen pen(canvas, Outline, frame);
            pen.Shape(Ellipse({0, 0}, 110, 100), color);
            pen.Atop(Ellipse({20, 50}, 70, 50), palette::Cream);
            pen.Shape(Polygon({{88, -20}, {150, 0}, {88, 24}}), palette::Orange);  // beak
            pen.Flat(Circle({50, -30}, 16), palette::Outline);
            pen.Flat(Circle({55, -36}, 5), palette::White);
            pen.Flat(Ellipse({40, 8}, 16, 10), palette::Blush);
            pen.Shape(Blob({{-10, -98}, {0, -140}, {20, -100}}), color);  // crest
          },
          {frame.Apply({0, 0}), name, ""});
  set.Add(name + "_wing", Role::Figure,
          [=](Canvas& canvas) {
            Pen pen(canvas, Outline, frame);
            // Lightened with white so the wing stands out against a body of the same colour.
            pen.Shape(Blob({{-20, -20}, {-90, 0}, {-110, 50}, {-40, 60}, {10, 30}}), Mix(color, palette::White, 0.3f));
            pen.Line({{-70, 30}, {-30, 32}}, 5);
          },
          {frame.Apply({-20, -10}), name, name + "_body"});
  set.AddArea(name + "_area", areaRole, {name + "_tail", name + "_body", name + "_wing"});
}

// Drawn lying down, facing right. The head goes over the body and tail, and the paws come last so
// they lie in front.
void DrawSleepingDog(const Pen& pen) {
  const Rgba fur = palette::Tan, patch = palette::Brown;
  pen.Shape(Blob({{-200, 40}, {-150, -60}, {40, -80}, {190, -20}, {200, 70}, {-190, 80}}), fur);
  pen.Atop(Ellipse({40, -40}, 70, 40), patch);
  pen.Tube(Spline({{-190, 40}, {-240, 10}, {-250, -50}}), 26, fur);
  pen.Shape(Ellipse({150, 10}, 100, 80), fur);                         // head
  pen.Shape(Blob({{90, -40}, {60, 30}, {90, 90}, {130, 40}}), patch);  // ear
  pen.Shape(Ellipse({240, 30}, 44, 34), palette::Cream);               // muzzle
  pen.Flat(Ellipse({270, 14}, 16, 12), palette::Outline);
  pen.Line(Arc({170, 0}, 14, 20, 160), 6);  // closed eye
  pen.Flat(Ellipse({176, 40}, 16, 9), palette::Blush);
  pen.Shape(RoundRect(-120, 50, 80, 40, 20), fur);
  pen.Shape(RoundRect(20, 50, 80, 40, 20), fur);
}

void DrawSnail(const Pen& pen) {
  pen.Shape(Blob({{-100, 60}, {60, 50}, {110, 10}, {100, 62}, {-110, 70}}), palette::Lime);
  pen.Shape(Circle({-10, 0}, 62), palette::Coral);
  // The spiral starts at the shell's centre and ends about 50 from it, within the shell's radius
  // of 62.
  pen.Line(Spline({{-10, 0}, {14, 4}, {6, 30}, {-24, 26}, {-38, -6}, {-8, -36}, {34, -24}}), 8);
  pen.Tube({{90, 20}, {100, -40}}, 8, palette::Lime);
  pen.Tube({{104, 22}, {130, -30}}, 8, palette::Lime);
  pen.Flat(Circle({100, -44}, 10), palette::Outline);
  pen.Flat(Circle({131, -34}, 10), palette::Outline);
}

// The head's circle reaches down to -24 and overlaps the body's back, joining the two. The wing is
// last, on top of the body.
void DrawDuck(const Pen& pen) {
  pen.Shape(Blob({{-110, 0}, {-60, -40}, {60, -30}, {110, 10}, {60, 70}, {-90, 60}}), palette::Yellow);
  pen.Shape(Circle({60, -80}, 56), palette::Yellow);
  pen.Shape(Blob({{100, -80}, {160, -70}, {110, -50}}), palette::Orange);
  pen.Flat(Circle({74, -96}, 11), palette::Outline);
  pen.Flat(Circle({78, -100}, 4), palette::White);
  pen.Shape(Blob({{-60, 0}, {0, -10}, {20, 30}, {-50, 36}}), palette::Lemon);
}

// The tail's root at -90 lies inside the body's oval, which extends to -110 and is drawn over it
// to hide the join. The gill line curves towards the eye, on the right.
void DrawFish(const Pen& pen, Rgba color) {
  pen.Shape(Polygon({{-90, 0}, {-150, -50}, {-140, 0}, {-150, 50}}), Mix(color, palette::Outline, 0.15f));
  pen.Shape(Ellipse({0, 0}, 110, 60), color);
  pen.Atop(Ellipse({0, 36}, 90, 26), palette::Cream.WithAlpha(0.6f));
  pen.Line(Arc({-30, 0}, 40, -50, 50), 6);
  pen.Flat(Circle({60, -12}, 13), palette::Outline);
  pen.Flat(Circle({64, -16}, 4), palette::White);
}

}  // namespace artgen
