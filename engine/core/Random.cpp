#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = engine();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) {
  // 24 random bits over [0, 2^24 - 1] so both ends are reachable exactly.
  constexpr uint32_t top = (1u << 24) - 1;
  float t = static_cast<float>(engine() >> 40) / static_cast<float>(top);
  return min + (max - min) * t;
}

}  // namespace engine
