#pragma once
// More characters split at their joints: a sheep, a dog, a snowman, a robot
// and a little car, and a few creatures drawn whole.
#include <string>

#include "tools/artgen/ArtSet.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Pen.h"

namespace artgen {

// Every `stand` is the ground point under the middle of the figure.

// A sheep facing left: <name>_leg_back, _leg_front, _body, _head (no touch area).
void AddSheep(ArtSet& set, const std::string& name, Point stand, double scale);
// A dog facing right: <name>_tail, _leg_back, _body, _leg_front, _head, and <name>_area.
void AddDog(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole);
// A sad snowman: <name>_body, _arm_left, _arm_right, _head, and <name>_area.
void AddSnowman(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole);
// A robot with an empty battery gauge: <name>_leg_left, _leg_right, _body,
// _arm_left, _arm_right, _head, and <name>_area.
void AddRobot(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole);
// A small car facing right with a sad face in its windscreen: <name>_body,
// _wheel_back, _wheel_front, and <name>_area.
void AddCar(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole);
// A little ghost, a sheet with a wavy hem: <name>_body, _arm_left, _arm_right, _head (shaped like the
// snowman, so it shares its rig), and <name>_area; it starts with `own` face.
void AddGhost(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole);
// A sitting frog facing right: <name>_leg_back, _body, _leg_front, _head (its eyes on top),
// and <name>_area; it starts with `own` face.
void AddFrog(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole);

// A cow facing left, on the sheep's rig: <name>_leg_back, _leg_front, _body, _head, and <name>_area.
void AddCow(ArtSet& set, const std::string& name, Point stand, double scale, Role areaRole);
// A little sailing boat facing left with a face on its hull: <name>_body (pivoting on its keel) and
// _sail, and <name>_area; it starts with `own` face.
void AddBoat(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole);

// A goldfish facing left: <name>_tail, _body (which wears the face), _fin, and <name>_area; it
// starts with `own` face. Shaped like a bird, so it moves on the fish rig, the bird's with a fin.
void AddGoldfish(ArtSet& set, const std::string& name, Point centre, double scale, Mood own, Role areaRole);

// Whole creatures, drawn about the pen's origin.
void DrawWolf(const Pen& pen);    // about 300 x 380, standing, facing left
void DrawParrot(const Pen& pen);  // about 160 x 260, perched (its feet at the origin)
void DrawMouse(const Pen& pen);   // about 200 x 110, facing left
void DrawFly(const Pen& pen);     // about 90 x 70

// A bear standing on its hind legs (a person's six parts: <name>_leg_left, _leg_right, _body,
// _arm_left, _arm_right, _head), and <name>_area; it starts with `own` face.
void AddBear(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole);
// A penguin (the snowman's four parts: <name>_body, _arm_left, _arm_right, _head, the arms its
// flippers), and <name>_area; it starts with `own` face.
void AddPenguin(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole);
// A mouse on all fours facing right (the dog's five parts: <name>_tail, _leg_back, _body,
// _leg_front, _head), and <name>_area; it starts with `own` face.
void AddMouseFigure(ArtSet& set, const std::string& name, Point stand, double scale, Mood own, Role areaRole);

// More whole creatures, drawn about the pen's origin.
void DrawBee(const Pen& pen);        // about 60 x 44, facing left
void DrawButterfly(const Pen& pen);  // about 150 x 110
void DrawSealHead(const Pen& pen);   // about 190 x 150, facing left, its chin at the origin
void DrawRabbit(const Pen& pen);     // about 200 x 330: head, ears and paws, its chin at the origin
void DrawDove(const Pen& pen);       // about 150 x 100, facing right

}  // namespace artgen
