#pragma once
// Screenshots of headless runs, read back and measured: how many pixels two
// pictures differ in, and the contrast of text against what lies behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace shots {

class Shot {
 public:
  explicit Shot(const std::string& path) {
    std::string error;
    texture = engine::Texture::LoadPng(path, error);
    EXPECT_TRUE(texture) << error;
  }
  bool Valid() const { return texture != nullptr; }
  int Width() const { return texture ? texture->Width() : 0; }
  int Height() const { return texture ? texture->Height() : 0; }
  // (x, y) counted from the top-left corner, as the screen shows it; clear for a missing shot.
  engine::Color32 At(int x, int y) const {
    return texture ? texture->GetPixel(x, texture->Height() - 1 - y) : engine::Color32{};
  }

 private:
  std::shared_ptr<engine::Texture> texture;
};

struct Box {
  int X0 = 0, Y0 = 0, X1 = 1 << 20, Y1 = 1 << 20;  // top-left inclusive, bottom-right exclusive
};

// Pixels (within `box`) whose colour differs by more than `tolerance` in some channel.
inline int ChangedPixels(const Shot& a, const Shot& b, Box box = {}, int tolerance = 24) {
  if (!a.Valid() || !b.Valid() || a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int changed = 0;
  for (int y = std::max(0, box.Y0); y < std::min(a.Height(), box.Y1); ++y)
    for (int x = std::max(0, box.X0); x < std::min(a.Width(), box.X1); ++x) {
      engine::Color32 p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.R - q.R) > tolerance || std::abs(p.G - q.G) > tolerance || std::abs(p.B - q.B) > tolerance)
        ++changed;
    }
  return changed;
}

// Relative luminance of an sRGB colour, and the contrast ratio of two of them (1 to 21).
inline double Luminance(engine::Color32 c) {
  auto channel = [](uint8_t v) {
    double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.R) + 0.7152 * channel(c.G) + 0.0722 * channel(c.B);
}
inline double Contrast(engine::Color32 a, engine::Color32 b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace shots
