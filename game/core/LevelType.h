#pragma once
// The kind of level being played.

namespace game {

enum class LevelType {
  Main = 0,     // a numbered level loaded by its number
  Special = 1,  // a level from the authored special-level list
};

}  // namespace game
