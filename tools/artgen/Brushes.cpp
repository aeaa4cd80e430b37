// Scratch-card brushes: white discs whose alpha is the strength of the rub.
#include <cmath>
#include <string>

#include "tools/artgen/ArtGroups.h"

namespace artgen {

namespace {

// A hard brush is solid to its antialiased rim; a soft one falls off smoothly
// from the middle (a smoothstep of the distance) so strokes blend.
Canvas DrawBrush(int size, bool soft) {
  Canvas brush(size, size);
  Point centre{size / 2.0, size / 2.0};
  double radius = size / 2.0 - 1;
  if (!soft) {
    brush.Fill(Circle(centre, radius), palette::White);
    return brush;
  }
  // Concentric rings from the rim inwards, each adding a little alpha.
  const int rings = size / 2;
  for (int i = 0; i < rings; ++i) {
    double r = radius * (1.0 - static_cast<double>(i) / rings);
    double t = 1.0 - r / radius;  // 0 at the rim, 1 in the middle
    double target = t * t * (3 - 2 * t);
    double previous = std::max(0.0, (t - 1.0 / rings));
    previous = previous * previous * (3 - 2 * previous);
    // Alpha composes as 1 - (1 - a1)(1 - a2)...: add the step that reaches `target`.
    double step = (target - previous) / (1 - previous);
    if (step > 0) brush.Fill(Circle(centre, r), palette::White.WithAlpha(static_cast<float>(step)));
  }
  return brush;
}

}  // namespace

bool WriteBrushes(const std::string& root, std::string& error) {
  for (int size : {64, 128}) {
    for (bool soft : {false, true}) {
      std::string name = root + "/brushes/round_" + (soft ? "soft_" : "hard_") + std::to_string(size) + ".png";
      if (!WritePng(DrawBrush(size, soft), name, error)) return false;
    }
  }
  return true;
}

}  // namespace artgen
