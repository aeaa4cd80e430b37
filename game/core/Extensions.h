#pragma once
// Small list helpers shared by the game.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

// Shuffles in place: each position from the first to the last but one swaps
// with a uniformly drawn position from itself to the end. Lists of fewer than
// two items stay as they are.
template <class T>
void Shuffle(std::vector<T>& list, engine::Random& random) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i + 1 < count; ++i) {
    const int j = random.Range(i, count);
    std::swap(list[i], list[j]);
  }
}

}  // namespace game
