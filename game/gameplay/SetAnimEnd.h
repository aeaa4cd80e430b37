#pragma once
// A scripted ending of a level figure. GamePlayController registers every
// active one on its first frame and asks each to play its secondary animation
// when a secondary area is erased.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace game {

class SetAnimEnd : public engine::Component {
  RUBOUT_COMPONENT(SetAnimEnd)

 public:
  // Plays the figure's secondary animation.
  // ENDINGS WORK: an empty hook until the scripted endings are written.
  virtual void RunSecndaryAnim() {}
};

}  // namespace game
