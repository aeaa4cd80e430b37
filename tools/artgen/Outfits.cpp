/*
 * Draws what a person wears or holds and hangs it on the figure. PersonFrame turns a pose into a
 * transform, the two Add functions pick the joint and the parent part, and AddOutfitPart registers
 * the drawing with the set. The hat and helmet drawings know nothing of the pose: they work round
 * HeadCentre in the person's own frame, and the pen they are given places the result. The joint
 * constants must therefore agree with the figure's.
 */
#include "tools/artgen/Outfits.h"

#include <cmath>

namespace artgen {

namespace {

// The person's joints, in the frame AddPerson draws in.
constexpr Point Neck{0, -205};
constexpr Point ShoulderLeft{-62, -172};
constexpr Point HeadCentre{0, -318};
constexpr double LevelOutline = 9;

// The rightmost transform acts first: scale about the hip, turn, then move to the hip's place.
// With Scale 0.5, no turn and the hip at (100, 1000), Neck lands at (100, 897.5).
Affine PersonFrame(const PersonPose& pose) {
  return Affine::Translate(pose.Hip.X, pose.Hip.Y) * Affine::Rotate(pose.Rotation) *
         Affine::Scale(pose.Scale, pose.Scale);
}

void AddOutfitPart(ArtSet& set, const std::string& person, const std::string& part, const std::string& parent,
                   Affine place, Point joint, const OutfitDrawing& draw, double outline) {
  // The lambda holds its own copies of the drawing, transform and outline, so it refers to no
  // local of this call. The pivot is not put through `place`, so callers pass a joint already in
  // stage coordinates.
  set.Add(person + "_" + part, Role::Figure, [=](Canvas& canvas) { draw(Pen(canvas, outline, place)); },
          {.Pivot = joint, .Group = person, .Parent = person + "_" + parent});
}

}  // namespace

void AddHeadwear(ArtSet& set, const std::string& person, const std::string& part, const PersonPose& pose,
                 const OutfitDrawing& draw) {
  Affine frame = PersonFrame(pose);
  // The square root thins the outline more slowly than the figure shrinks: at Scale 0.25 it is
  // 4.5, not 2.25.
  AddOutfitPart(set, person, part, "head", frame, frame.Apply(Neck), draw, LevelOutline * std::sqrt(pose.Scale));
}

void AddHeldInLeftHand(ArtSet& set, const std::string& person, const std::string& part, const PersonPose& pose,
                       const OutfitDrawing& draw) {
  Affine frame = PersonFrame(pose);
  // The left arm swings outwards by turning clockwise, as the figure draws it.
  Affine arm = frame * Affine::Translate(ShoulderLeft.X, ShoulderLeft.Y) * Affine::Rotate(pose.ArmLeft);
  // The pivot is also where the arm frame's origin lands, whatever ArmLeft is, because turning
  // about the shoulder leaves the shoulder in place.
  AddOutfitPart(set, person, part, "arm_left", arm, frame.Apply(ShoulderLeft), draw,
                LevelOutline * std::sqrt(pose.Scale));
}

void DrawKnightHelmet(const Pen& pen) {
  const Point c = HeadCentre;
  pen.Tube(Spline({{c.X, c.Y - 150}, {c.X - 40, c.Y - 200}, {c.X - 110, c.Y - 190}}), 34, palette::Red);  // plume
  // The arc runs from the left over the top to the right; the added points go down the right
  // cheek, back along the brow and down the left one, leaving the face open between two cheek
  // pieces 32 wide.
  std::vector<Point> dome = Arc(c, 132, 180, 360);
  dome.push_back({c.X + 132, c.Y + 40});
  dome.push_back({c.X + 100, c.Y + 40});
  dome.push_back({c.X + 100, c.Y - 2});
  dome.push_back({c.X - 100, c.Y - 2});
  dome.push_back({c.X - 100, c.Y + 40});
  dome.push_back({c.X - 132, c.Y + 40});
  pen.Shape(Polygon(dome), palette::LightGrey);
  pen.Atop(RoundRect(c.X + 50, c.Y - 140, 90, 200, 0), palette::Shade);
  pen.Atop(Ellipse({c.X - 50, c.Y - 90}, 36, 16, -20), palette::Highlight);
  pen.Shape(RoundRect(c.X - 12, c.Y - 20, 24, 64, 10), palette::Grey);  // nose guard
  for (double x : {-70.0, 0.0, 70.0}) pen.Flat(Circle({c.X + x, c.Y - 100}, 8), palette::DarkGrey);
}

void DrawChefHat(const Pen& pen) {
  const Point c = HeadCentre;
  // One path for the whole puff, so the fill hides the outlines where the circles overlap and only
  // the outer edge stays dark.
  Path puff;
  puff.Add(Circle({c.X - 70, c.Y - 170}, 62));
  puff.Add(Circle({c.X + 70, c.Y - 170}, 62));
  puff.Add(Circle({c.X, c.Y - 215}, 78));
  puff.Add(RoundRect(c.X - 96, c.Y - 190, 192, 80, 10));
  pen.Shape(puff, palette::White);
  pen.Atop(Circle({c.X + 60, c.Y - 150}, 70), palette::Shade.WithAlpha(0.1f));
  pen.Shape(RoundRect(c.X - 104, c.Y - 130, 208, 52, 14), palette::White);
  pen.Line({{c.X - 40, c.Y - 175}, {c.X - 30, c.Y - 136}}, 6);
  pen.Line({{c.X + 40, c.Y - 175}, {c.X + 30, c.Y - 136}}, 6);
}

void DrawPirateHat(const Pen& pen) {
  const Point c = HeadCentre;
  pen.Line({{c.X - 118, c.Y - 40}, {c.X + 118, c.Y + 20}}, 10);  // the eye patch's strap
  pen.Shape(Ellipse({c.X + 42, c.Y + 10}, 30, 26), Hex(0x2A1A30));
  pen.Shape(Blob({{c.X - 170, c.Y - 80},
                  {c.X - 80, c.Y - 200},
                  {c.X, c.Y - 170},
                  {c.X + 80, c.Y - 200},
                  {c.X + 170, c.Y - 80},
                  {c.X, c.Y - 104}}),
            Hex(0x2A1A30));
  pen.Atop(Blob({{c.X - 150, c.Y - 90}, {c.X, c.Y - 125}, {c.X + 150, c.Y - 90}, {c.X, c.Y - 110}}), palette::Gold);
  pen.Flat(Circle({c.X, c.Y - 150}, 22), palette::White);  // skull
  pen.Flat(Circle({c.X - 8, c.Y - 152}, 5), Hex(0x2A1A30));
  pen.Flat(Circle({c.X + 8, c.Y - 152}, 5), Hex(0x2A1A30));
  pen.Line({{c.X - 26, c.Y - 118}, {c.X + 26, c.Y - 132}}, 6, palette::White);
  pen.Line({{c.X - 26, c.Y - 132}, {c.X + 26, c.Y - 118}}, 6, palette::White);
}

void DrawPartyHat(const Pen& pen) {
  const Point c = HeadCentre;
  Path cone = Polygon({{c.X - 60, c.Y - 100}, {c.X + 30, c.Y - 280}, {c.X + 70, c.Y - 90}});
  pen.Shape(cone, palette::Purple);
  // The slanted stripes are wider than the cone on purpose; Atop trims them to what is drawn.
  for (int i = 0; i < 3; ++i) {
    double y = c.Y - 130 - i * 55;
    pen.Atop(Polygon({{c.X - 80, y}, {c.X + 100, y - 20}, {c.X + 100, y - 44}, {c.X - 80, y - 24}}), palette::Yellow);
  }
  pen.Shape(Circle({c.X + 30, c.Y - 286}, 26), palette::Pink);
}

void DrawSpaceHelmet(const Pen& pen) {
  const Point c = HeadCentre;
  pen.Shape(RoundRect(c.X - 110, c.Y + 110, 220, 44, 20), palette::LightGrey);  // collar ring
  // Radius 158 round a head of radius 116 leaves 36 above it and 48 below, as the centre sits 6
  // lower.
  Path glass = Circle({c.X, c.Y + 6}, 158);
  pen.Shape(glass, palette::Sky.WithAlpha(0.22f));
  pen.Atop(Ellipse({c.X - 80, c.Y - 80}, 36, 70, 35), palette::White.WithAlpha(0.55f));
  pen.Atop(Ellipse({c.X + 100, c.Y + 70}, 14, 30, 35), palette::White.WithAlpha(0.45f));
}

}  // namespace artgen
