#pragma once
// The single receiver of the screen's pointer events. It reacts to none of
// them; IsReady tells whether a level is there to be played.
#include "engine/assets/ComponentRegistry.h"
#include "game/core/Singleton.h"

namespace game {

class TouchController : public Singleton<TouchController> {
  RUBOUT_COMPONENT(TouchController)

 public:
  // A level is loaded and the stage is not over.
  static bool IsReady();
};

}  // namespace game
