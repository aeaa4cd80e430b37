#pragma once
// Script targets of the bonus round's mini-game and of the skin painter:
//   minigame:picture   the mini-game's picture (its centre)
//   minigame:brush     the brush tool the player drags (its centre)
//   painter:INDEX      a skin of the current level, in the painter's list (its position)
#include <string>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// True when `target` is one of the forms above.
bool IsMiniGameTarget(const std::string& target);
// The named object; null with `error` saying why.
engine::SceneObject* FindMiniGameTarget(const std::string& target, std::string& error);

}  // namespace app
