#pragma once
// The level's movers as far as the win and loss rules know them: each is
// authored disabled and GamePlayController enables it to start its move. The
// moves themselves (paths, eases, ping-pong cycles) belong to the movement
// work and are not here yet: for now enabling one only marks it started.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace game {

// Moves its object along its authored path after a win.
class Movement : public engine::Component {
  RUBOUT_COMPONENT(Movement)
};

// Moves its object along its authored path after a loss.
class MovementLose : public engine::Component {
  RUBOUT_COMPONENT(MovementLose)
};

// Moves its object back and forth after a win.
class MovePingPong : public engine::Component {
  RUBOUT_COMPONENT(MovePingPong)
};

}  // namespace game
