#pragma once
// Where a tap lands and whether it reaches what it aims at, as a finger would:
// the script driver's `tap` and the dump's `interactable` both ask here, so a
// widget the dump lists as interactable is one a tap reaches.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// The screen point a tap on `object` presses (bottom-left pixels): the centre of
// its rectangle for an interface object, else its position seen by the main
// camera; false when it has no place on the screen.
bool TapPointOf(const engine::SceneObject& object, engine::Vec2& point);

// What a tap on `object` does to the widget it belongs to (the first game widget
// on it or above it).
struct TapReach {
  enum class Kind {
    Reaches,  // the widget takes the press (also: the object belongs to no widget)
    Inert,    // the press lands on the widget, which ignores it: switched off, its
              // group takes no touches, a one-time widget already used, or it lets
              // touches through to what holds it
    Blocked,  // the press never gets there: a full-screen ad holds the pointer, or a
              // popup, the fade cover or anything else lies over its tap point
  };
  Kind What = Kind::Reaches;
  std::string Why;  // for Inert and Blocked: "it lies under Canvas/Cover, which catches the press"
};
TapReach ReachOfTap(engine::World& world, const engine::SceneObject& object);

}  // namespace app
