#pragma once
// The characters: people and animals drawn as skeleton parts (each part its
// own sprite, pivoted at its joint) and small creatures drawn whole.
#include <optional>
#include <string>

#include "tools/artgen/ArtSet.h"
#include "tools/artgen/Pen.h"

namespace artgen {

enum class Mood { Happy, Sad, Sleeping, Surprised };
enum class HairStyle { Short, Pigtails, Bob, Hat };

struct PersonLook {
  Rgba Skin = palette::SkinLight;
  Rgba Hair = palette::DarkBrown;
  Rgba Top = palette::Red;
  Rgba Bottom = palette::Navy;
  Rgba Shoes = palette::DarkBrown;
  HairStyle Style = HairStyle::Short;
  bool Dress = false;
  bool Beard = false;  // a full white beard under the mouth
  // A diver's kit in the shoes' colour: a mask with a snorkel over the eyes (the
  // faces show through its glass), flippers for shoes and a grey air tank on the back.
  bool DivingGear = false;
  Mood Feeling = Mood::Happy;
};

// Where a person stands: the hip joint on the stage, a size and a turn of the
// whole figure, and each limb's angle from hanging straight down (positive
// swings it outwards; 180 is straight up).
struct PersonPose {
  Point Hip;
  double Scale = 1;
  double Rotation = 0;
  double ArmLeft = 12, ArmRight = 12;
  double LegLeft = 4, LegRight = 4;
};

// Adds <name>_leg_left, _leg_right, _body, _arm_left, _arm_right and _head
// (left is the viewer's left), then <name>_area, the whole silhouette, with `areaRole`.
void AddPerson(ArtSet& set, const std::string& name, const PersonLook& look, const PersonPose& pose, Role areaRole);

// A sitting cat seen from the front: <name>_tail, _body, _head, and <name>_area with `areaRole`
// (none for a cat nobody rubs); `withFaces` also draws the head's sad and scared faces.
void AddCat(ArtSet& set, const std::string& name, Point seat, double scale, std::optional<Role> areaRole,
            bool withFaces = false);
// A round little bird: <name>_tail, _body, _wing, and <name>_area.
void AddBird(ArtSet& set, const std::string& name, Point centre, double scale, Rgba color, Role areaRole);

// Whole small creatures, drawn about the pen's origin.
void DrawSleepingDog(const Pen& pen);       // about 420 x 200
void DrawSnail(const Pen& pen);             // about 200 x 140
void DrawDuck(const Pen& pen);              // about 220 x 180
void DrawFish(const Pen& pen, Rgba color);  // about 260 x 130, facing right

// Face features, drawn about a face centre with the given eye spacing.
void DrawFace(const Pen& pen, Point centre, double size, Mood mood);

// A figure's head, drawn by `draw` with the face it starts with (`own`), then
// the faces its ending needs as parts of their own with the same joint:
// <head>_happy (a win), <head>_sad and <head>_scared (a loss); a face the head
// already wears is not drawn twice. The skeletons swap them in by name.
using FaceDrawing = std::function<void(Canvas&, Mood)>;
void AddHeadWithFaces(ArtSet& set, const std::string& head, Mood own, const FaceDrawing& draw,
                      const ArtSet::PartOptions& options);
// The suffix of a face part: "happy", "sad", "scared" (empty for the others).
const char* FaceName(Mood mood);

}  // namespace artgen
