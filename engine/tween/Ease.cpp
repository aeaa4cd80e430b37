/*
 * Computes eased progress from linear progress. Evaluate settles both ends first, then uses one
 * formula per curve, with shared helpers for the power and bounce families. Within those, In and
 * Out are the same curve turned about its centre, and InOut joins a half-size In to a half-size
 * Out at (0.5, 0.5). No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Sets how far the Back curves leave the 0 to 1 range: InBack dips to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;

// Four parabolas of the same steepness. Since n is d squared, each reaches 1 at its right edge,
// and the added constants are the low points between bounces. At t = 0.5 the second piece applies:
// t becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounceCurve(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The In curve of each power family; Out and InOut are built from it.
float InPower(float t, int power) {
  float r = 1;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}

// With power 2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) { return 1 - InPower(1 - t, power); }

float InOutPower(float t, int power) {
  // With power 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? InPower(2 * t, power) / 2 : 1 - InPower(-2 * t + 2, power) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Not every formula below meets the ends by itself: InExpo at 0 would give 2^-10, about 0.001.
  // The clamp also keeps the square roots of the Circ curves from getting negative input.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the constant is raised to keep the overshoot near
      // 0.1.
      constexpr float c = BackOvershoot * 1.525f;
      float u = 2 * t;
      return t < 0.5f ? (u * u * ((c + 1) * u - c)) / 2 : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
    }
    case Ease::InElastic: {
      constexpr float c = 2 * Pi / 3;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2 * Pi / 3;
      // At t = 0.15 the sine is at its peak of 1, so the result is 2^-1.5 + 1, about 1.35.
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      constexpr float c = 2 * Pi / 4.5f;
      float s = std::sin((20 * t - 11.125f) * c);
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounceCurve(1 - t);
    case Ease::OutBounce: return OutBounceCurve(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounceCurve(1 - 2 * t)) / 2 : (1 + OutBounceCurve(2 * t - 1)) / 2;
  }
  return t;
}

// The table follows the order of the enum, so a new curve needs its name at the matching position.
const char* EaseName(Ease ease) {
  static const char* const names[EaseCount] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
      "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
      "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
      "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
  };
  int index = static_cast<int>(ease);
  return index >= 0 && index < EaseCount ? names[index] : "?";
}

}  // namespace engine
