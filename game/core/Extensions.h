#pragma once
// Small list helpers shared by the game.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/EnumInfo.h"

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

// The description written beside the value in its enumeration's EnumInfo, or
// its name when it has none; an integer that names no value reads as its number.
template <class E>
std::string ToDescription(E value) {
  const int index = EnumIndexOf(value);
  if (index < 0) return std::to_string(static_cast<long long>(value));
  const auto& entry = EnumInfo<E>::Entries[static_cast<size_t>(index)];
  return entry.Description ? entry.Description : entry.Name;
}

}  // namespace game
