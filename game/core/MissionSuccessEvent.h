#pragma once
// An event with one integer argument that screens bind handlers to.
#include "engine/core/Event.h"

namespace game {

using MissionSuccessEvent = engine::Event<int>;

}  // namespace game
