#pragma once
// What the script command `inspect TARGET FILE` writes about one object, so a
// script can check a mover, a fade or a layout without reading pixels. The
// field names are a contract with the tests, documented in docs/SCRIPTING.md.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace app {

// The object's path, active state, world position, rotation and scale, its
// colour and the alpha it is seen with, for an interface object its rectangle
// on the screen, and what its audio sources play and how loud.
nlohmann::ordered_json InspectObject(const engine::SceneObject& object);

// A rectangle in screen pixels (origin bottom left) in script coordinates, pixels
// from the top left: {"x", "y", "width", "height"}.
nlohmann::ordered_json ScriptRect(const engine::Rect& screen);

}  // namespace app
