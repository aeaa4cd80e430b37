#pragma once
// The coin counter's animation, shared by the HUD, the shop and the collection
// room: the label's own tweens are cancelled, it pulses to 1.5 times its size
// and back, and counts from one amount to the other, written as a whole number.
#include <functional>

#include "engine/ui/Text.h"

namespace game {

void AnimateCoinLabel(engine::Text& label, int previousValue, int value, float duration,
                      std::function<void()> callback);

}  // namespace game
