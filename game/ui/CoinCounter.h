#pragma once
// The coin counter's animation, shared by the HUD, the result screen, the shop
// and the collection room: the label's own tweens are cancelled, it pulses to
// 1.5 times its size and back, and counts from one amount to the other,
// written as a whole number.
#include <functional>

#include "engine/ui/Text.h"

namespace game {

void AnimateCoinLabel(engine::Text& label, int previousValue, int value, float duration,
                      std::function<void()> callback);

// The whole number `progress` (0 to 1) of the way from `from` to `to`. Counted
// in integers, so every balance the int range holds comes out exact (a float
// is exact only up to 16,777,216).
int CountBetween(int from, int to, float progress);

}  // namespace game
