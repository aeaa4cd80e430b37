#pragma once
// The rotation that points an object's forward (+z) along `forward` with its
// up as close to `up` as the forward allows.
#include "engine/core/Math.h"

namespace game {

engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up = {0, 1, 0});

}  // namespace game
