#pragma once
// A colour as four bytes, the way textures store their pixels.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Color32 {
  uint8_t R = 0, G = 0, B = 0, A = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : R(r), G(g), B(b), A(a) {}
  constexpr bool operator==(const Color32&) const = default;

  // Components are clamped to [0, 1] and rounded to the nearest byte.
  static constexpr Color32 FromColor(Color c) { return {ToByte(c.R), ToByte(c.G), ToByte(c.B), ToByte(c.A)}; }
  constexpr Color ToColor() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

 private:
  // Adding a half rounds correctly here: the value is never negative.
  static constexpr uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  }
};

static_assert(sizeof(Color32) == 4, "pixels are stored as four packed bytes");

}  // namespace engine
