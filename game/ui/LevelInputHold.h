#pragma once
// While a full screen (the shop, the collection room) lies over a running
// level, the finger must not rub the level beneath it: Hold switches the
// level's scratch cards and its rules off, Release switches back on what Hold
// switched off. Each screen keeps its own hold.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelInputHold {
 public:
  void Hold();
  void Release();

 private:
  std::vector<engine::Ref<engine::Component>> held;
};

}  // namespace game
