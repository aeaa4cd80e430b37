#pragma once
// Seeded uniform random numbers. Integer ranges exclude their top; real
// ranges can return either end.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5EED) : engine(seed) {}
  void Seed(uint64_t seed) { engine.seed(seed); }

  // min <= result < max; min when the range is empty.
  int Range(int min, int max);
  // min <= result <= max.
  float Range(float min, float max);
  // 0 <= result <= 1.
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine;
};

}  // namespace engine
