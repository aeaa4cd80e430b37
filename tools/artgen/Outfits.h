#pragma once
// Things a person wears or carries beyond the basic figure: helmets and hats
// that turn with the head, and a staff that swings with the arm. Each is its
// own part of the person's group.
#include <functional>
#include <string>

#include "tools/artgen/Figures.h"

namespace artgen {

using OutfitDrawing = std::function<void(const Pen&)>;

// Adds <person>_<part>, hanging from the head: `draw` works in the person's
// own frame (hip joint at the origin, the head's centre at (0, -318), radius 116).
void AddHeadwear(ArtSet& set, const std::string& person, const std::string& part, const PersonPose& pose,
                 const OutfitDrawing& draw);
// Adds <person>_<part>, held in the left hand: `draw` works in the arm's frame
// (shoulder at the origin, the arm hanging down, the hand at (0, 158)).
void AddHeldInLeftHand(ArtSet& set, const std::string& person, const std::string& part, const PersonPose& pose,
                       const OutfitDrawing& draw);

// Headwear, drawn in the person's frame.
void DrawKnightHelmet(const Pen& pen);
void DrawChefHat(const Pen& pen);
void DrawPirateHat(const Pen& pen);
void DrawPartyHat(const Pen& pen);
void DrawSpaceHelmet(const Pen& pen);

}  // namespace artgen
