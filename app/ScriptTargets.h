#pragma once
// What a script command can name:
//   Canvas/Home/Play             an object, by its path from a scene root
//   action:StageController.Next  the visible, interactable widget whose press is
//                                bound to that operation
//   card:right:0                 a scratch card of the current level, by group
//                                (right, fail, lose, secondary) and index
#include <string>

namespace engine {
class SceneObject;
class ScratchCard;
class World;
}  // namespace engine

namespace app {

// The named object, active in the hierarchy (or also an inactive one at a
// path, when `includeInactive`); null with `error` saying why.
engine::SceneObject* FindTarget(engine::World& world, const std::string& target, std::string& error,
                                bool includeInactive = false);
// The named card ("card:..." or the path of an object carrying one); null with `error`.
engine::ScratchCard* FindCard(engine::World& world, const std::string& target, std::string& error);

}  // namespace app
