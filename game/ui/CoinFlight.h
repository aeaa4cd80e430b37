#pragma once
// Coins flying across the interface when the player is paid: copies of a coin
// picture leave it one after another, fly to where the balance is shown and
// vanish there.
#include "engine/core/SceneObject.h"

namespace game {

// Flies `count` copies of `coin` to the centre of `target`, the first after
// `delay` seconds. The copies go under `layer` (an interface object above both,
// whose fade they share) and are named "FlyingCoin". Returns the seconds until
// the first one lands.
float FlyCoins(engine::SceneObject& coin, const engine::SceneObject& target, engine::SceneObject& layer, int count,
               float delay);

}  // namespace game
