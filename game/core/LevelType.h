#pragma once
// The kind of level being played.

namespace game {

enum class LevelType {
  Main = 0,     // a numbered level loaded by its number
  Special = 1,  // a level from the authored special-level list
};

// A level named on its own: a main level by its number (from 1), a special
// level by its index (from 0) in the authored special-level list.
struct LevelChoice {
  LevelType Type = LevelType::Main;
  int Number = 1;
};

}  // namespace game
