#pragma once
// The arrival notification of the level's movers (game/gameplay/Movers.h),
// kept with the world's run-time state (GameState), one per mover class.
#include "engine/core/Event.h"

namespace game {

using ReachedTargetEvent = engine::Event<>;

}  // namespace game
