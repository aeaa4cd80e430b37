#pragma once
// Values that keep to a range: `Value` reads and writes clamped to [Min, Max],
// while the raw `value()` reads and writes what is stored unchanged.
#include <algorithm>

#include "engine/core/Random.h"

namespace game::Ranged {

template <class T>
struct RangedValue {
  T Min{};
  T Max{};

  constexpr RangedValue() = default;
  constexpr RangedValue(T value, T min, T max) : Min(min), Max(max), stored(Clamp(value, min, max)) {}
  constexpr RangedValue(T min, T max) : Min(min), Max(max) {}

  constexpr T value() const { return stored; }
  constexpr void value(T raw) { stored = raw; }

  constexpr T Value() const { return Clamp(stored, Min, Max); }
  constexpr void Value(T v) { stored = Clamp(v, Min, Max); }

  constexpr bool IsMin() const { return Value() == Min; }
  constexpr bool IsMax() const { return Value() == Max; }

 protected:
  // Above the top gives Max, below the bottom Min; an upside-down range (Min
  // above Max) gives Max for anything above it, as the top is checked first.
  static constexpr T Clamp(T v, T min, T max) { return v > max ? max : (v < min ? min : v); }

 private:
  T stored{};
};

struct rint : RangedValue<int> {
  using RangedValue::RangedValue;
  // From Min to Max, both included.
  int RandomValue(engine::Random& random) const { return random.Range(Min, Max + 1); }
  // The clamped value as a share of Max; 0 when Max is 0.
  float Percent() const { return Max == 0 ? 0.0f : static_cast<float>(Value()) / static_cast<float>(Max); }
};

struct rfloat : RangedValue<float> {
  using RangedValue::RangedValue;
  float RandomValue(engine::Random& random) const { return random.Range(Min, Max); }
};

}  // namespace game::Ranged
