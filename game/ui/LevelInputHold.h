#pragma once
// While a full screen (the shop, the collection room) lies over a running
// level, the finger must not rub the level beneath it: Hold switches the
// level's scratch cards and its rules off, Release switches back on what Hold
// switched off. Each screen keeps its own hold.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"

namespace game {

class GamePlayController;
class LevelController;

class LevelInputHold {
 public:
  // `screen` is the screen holding the level: a missing controller is said in its name.
  explicit LevelInputHold(const engine::Component& screen)
      : rules(screen, "the level's rules stay on beneath it"), levels(screen, "the level's cards stay on beneath it") {}

  void Hold();
  void Release();

 private:
  Collaborator<GamePlayController> rules;
  Collaborator<LevelController> levels;
  std::vector<engine::Ref<engine::Component>> held;
};

}  // namespace game
