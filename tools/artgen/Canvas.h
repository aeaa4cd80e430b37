#pragma once
// A drawing surface of premultiplied float RGBA pixels, row 0 at the top.
// Shapes are painted over what is there (or cut out of it); the finished
// picture becomes an engine texture, which keeps its rows bottom first.
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/artgen/Geometry.h"

namespace artgen {

// A straight (not premultiplied) colour with components in [0, 1].
struct Rgba {
  float R = 0, G = 0, B = 0, A = 1;
  Rgba WithAlpha(float a) const { return {R, G, B, a}; }
};

// A hex colour such as 0xFFB347, fully opaque.
constexpr Rgba Hex(unsigned rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}
// `a` moved towards `b` by `t`.
Rgba Mix(Rgba a, Rgba b, float t);

// A solid colour, or a linear gradient from `From` at `Start` to `To` at `End`.
struct Paint {
  Rgba From;
  Rgba To;
  Point Start, End;
  bool Gradient = false;

  Paint(Rgba solid) : From(solid), To(solid) {}  // NOLINT(google-explicit-constructor): a colour is a paint
  static Paint Linear(Point start, Rgba from, Point end, Rgba to);
  Rgba At(double x, double y) const;
};

enum class Blend {
  Over,   // paint over what is there
  Atop,   // paint only where something is already drawn (shading inside a shape)
  Under,  // paint behind what is there
  Erase,  // cut the shape out
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }

  void Fill(const Path& path, const Paint& paint, Blend blend = Blend::Over);
  // A soft shadow of everything drawn so far, `blur` pixels wide, moved by
  // (dx, dy) and put behind the picture.
  void DropShadow(double dx, double dy, int blur, Rgba color);
  // Draws `other` over this canvas with its top-left corner at (x, y).
  void Draw(const Canvas& other, int x, int y, float opacity = 1);
  // A copy shrunk by a whole factor, each pixel the mean of a factor x factor block.
  Canvas Downscaled(int factor) const;

  // The smallest pixel rectangle (top-down) holding every visible pixel, as x, y, w, h.
  struct Area {
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  Area VisibleArea() const;
  Canvas Cropped(const Area& area) const;
  // The picture grown by `padX` on the left and right and `padY` above and below: rows
  // carry on the top and bottom rows (skies and floors go on), columns mirror the
  // picture's sides (walls, stripes and hills go on without a seam).
  Canvas Bled(int padX, int padY) const;

  Rgba PixelAt(int x, int y) const;  // straight colour, top-down coordinates
  engine::Texture ToTexture() const;
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  struct Premultiplied {
    float R = 0, G = 0, B = 0, A = 0;
  };
  Premultiplied& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Premultiplied& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<Premultiplied> pixels;
};

}  // namespace artgen
