#pragma once
// The screen the game shows. The values keep their order: they are compared.

namespace game {

enum class StageScreen {
  None = 0,  // before GlobalController exists
  Home = 1,
  InGame = 2,
  LevelSelector = 3,  // main or special level selector
};

}  // namespace game
