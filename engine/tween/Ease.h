#pragma once
// Easing curves: map a tween's linear progress (0 to 1) to the eased progress.
// Every curve gives exactly 0 at 0 and exactly 1 at 1; Back and Elastic
// overshoot in between.

namespace engine {

// One family a line.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Number of curves, for walking them all.
constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress at linear progress t, clamped to [0, 1].
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace engine
