/*
 * Paints antialiased shapes into float pixels and turns the finished picture into 8-bit texture
 * data. Fill takes coverage from the rasteriser row by row and blends the paint in; DropShadow and
 * Draw also change the canvas in place, while Downscaled, Cropped and Bled return new ones.
 * Colours stay premultiplied through all of this, so blending and averaging are plain sums, and
 * PixelAt divides the alpha out again on the way to the texture. The private At does no bounds
 * check, so each method clips its coordinates before using it.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Raster.h"

namespace artgen {

namespace {

// One pass of a running box blur along a line of `count` values `stride` apart.
void BoxBlurLine(float* values, int count, int stride, int radius, std::vector<float>& scratch) {
  // The line is copied first because the loop overwrites values that the window still has to
  // subtract. The caller passes the same scratch buffer each time to save allocations.
  scratch.resize(count);
  for (int i = 0; i < count; ++i) scratch[i] = values[static_cast<size_t>(i) * stride];
  float sum = 0;
  const float scale = 1.0f / (2 * radius + 1);
  // Beyond the ends counts as transparent while the divisor stays the full window, so the blur
  // fades towards the canvas edge.
  auto sample = [&](int i) { return i < 0 || i >= count ? 0.0f : scratch[i]; };
  for (int i = -radius; i <= radius; ++i) sum += sample(i);
  for (int i = 0; i < count; ++i) {
    values[static_cast<size_t>(i) * stride] = sum * scale;
    // Slides the window one step instead of summing it anew, so the cost does not grow with the
    // radius. With radius 1 at i = 0, it adds sample 2 and drops sample -1.
    sum += sample(i + radius + 1) - sample(i - radius);
  }
}

// Clamps, then rounds to nearest: alpha 0.001 becomes 0 and 0.002 becomes 1. VisibleArea uses the
// same rounding, so a pixel counts as visible just when its saved alpha is not 0.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Paint Paint::Linear(Point start, Rgba from, Point end, Rgba to) {
  Paint paint(from);
  paint.To = to;
  paint.Start = start;
  paint.End = end;
  paint.Gradient = true;
  return paint;
}

Rgba Paint::At(double x, double y) const {
  if (!Gradient) return From;
  Point axis = End - Start;
  double lengthSquared = axis.X * axis.X + axis.Y * axis.Y;
  // Projects the point onto the axis, 0 at Start and 1 at End; for an axis from y 0 to y 768, y
  // 192 gives 0.25. Equal end points would divide by zero, so they give `From`.
  double t = lengthSquared == 0 ? 0 : ((x - Start.X) * axis.X + (y - Start.Y) * axis.Y) / lengthSquared;
  return Mix(From, To, static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

Canvas::Canvas(int width, int height)
    : width(std::max(0, width)), height(std::max(0, height)), pixels(static_cast<size_t>(this->width) * this->height) {}

void Canvas::Fill(const Path& path, const Paint& paint, Blend blend) {
  Rasterize(path, width, height, [&](int y, int x0, std::span<const float> coverage) {
    for (size_t i = 0; i < coverage.size(); ++i) {
      float c = coverage[i];
      if (c <= 0) continue;
      int x = x0 + static_cast<int>(i);
      Premultiplied& d = At(x, y);
      // Erasing ignores the paint. All four components shrink together because the colour is
      // premultiplied.
      if (blend == Blend::Erase) {
        float keep = 1 - c;
        d = {d.R * keep, d.G * keep, d.B * keep, d.A * keep};
        continue;
      }
      // Sampled at the pixel's centre, hence the half.
      Rgba color = paint.At(x + 0.5, y + 0.5);
      float a = color.A * c;
      if (blend == Blend::Atop) a *= d.A;
      Premultiplied s{color.R * a, color.G * a, color.B * a, a};
      if (blend == Blend::Under) {
        float k = 1 - d.A;
        d = {d.R + s.R * k, d.G + s.G * k, d.B + s.B * k, d.A + s.A * k};
      } else {
        float k = 1 - a;
        // Atop keeps the destination's coverage; Over grows it.
        float alpha = blend == Blend::Atop ? d.A : a + d.A * k;
        d = {s.R + d.R * k, s.G + d.G * k, s.B + d.B * k, alpha};
      }
    }
  });
}

void Canvas::DropShadow(double dx, double dy, int blur, Rgba color) {
  std::vector<float> alpha(pixels.size());
  int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sx = x - ox, sy = y - oy;
      if (sx >= 0 && sy >= 0 && sx < width && sy < height) alpha[static_cast<size_t>(y) * width + x] = At(sx, sy).A;
    }
  }
  // Three box passes each way come close to a gaussian.
  int radius = std::max(1, blur / 3);
  std::vector<float> scratch;
  // A `blur` of 0 skips the passes and leaves a hard-edged shadow, even though the radius is at
  // least 1. A blur of 12 gives radius 4, a window of 9 pixels.
  for (int pass = 0; pass < 3 && blur > 0; ++pass) {
    for (int y = 0; y < height; ++y) BoxBlurLine(&alpha[static_cast<size_t>(y) * width], width, 1, radius, scratch);
    for (int x = 0; x < width; ++x) BoxBlurLine(&alpha[x], height, width, radius, scratch);
  }
  for (size_t i = 0; i < pixels.size(); ++i) {
    Premultiplied& d = pixels[i];
    // The shadow fills just the part of a pixel that the picture leaves open, so it shows behind
    // soft edges and not over opaque ones.
    float a = alpha[i] * color.A * (1 - d.A);
    d = {d.R + color.R * a, d.G + color.G * a, d.B + color.B * a, d.A + a};
  }
}

void Canvas::Draw(const Canvas& other, int x, int y, float opacity) {
  for (int sy = 0; sy < other.height; ++sy) {
    int ty = y + sy;
    if (ty < 0 || ty >= height) continue;
    for (int sx = 0; sx < other.width; ++sx) {
      int tx = x + sx;
      if (tx < 0 || tx >= width) continue;
      const Premultiplied& s = other.At(sx, sy);
      Premultiplied& d = At(tx, ty);
      float a = s.A * opacity, k = 1 - a;
      d = {s.R * opacity + d.R * k, s.G * opacity + d.G * k, s.B * opacity + d.B * k, a + d.A * k};
    }
  }
}

Canvas Canvas::Downscaled(int factor) const {
  factor = std::max(1, factor);
  // Integer division drops leftover columns on the right and rows at the bottom when a side is not
  // a multiple of the factor.
  Canvas small(width / factor, height / factor);
  float scale = 1.0f / static_cast<float>(factor * factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Premultiplied sum;
      for (int j = 0; j < factor; ++j) {
        for (int i = 0; i < factor; ++i) {
          const Premultiplied& p = At(x * factor + i, y * factor + j);
          sum = {sum.R + p.R, sum.G + p.G, sum.B + p.B, sum.A + p.A};
        }
      }
      small.At(x, y) = {sum.R * scale, sum.G * scale, sum.B * scale, sum.A * scale};
    }
  }
  return small;
}

Canvas::Area Canvas::VisibleArea() const {
  // The bounds start inside out, so the first visible pixel sets all four; x1 still at -1
  // afterwards means there was none.
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (ToByte(At(x, y).A) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas Canvas::Cropped(const Area& area) const {
  Canvas part(area.Width, area.Height);
  for (int y = 0; y < area.Height; ++y) {
    for (int x = 0; x < area.Width; ++x) {
      int sx = area.X + x, sy = area.Y + y;
      // The area may reach past the canvas, as a crop margin can; those pixels stay transparent.
      if (sx >= 0 && sy >= 0 && sx < width && sy < height) part.At(x, y) = At(sx, sy);
    }
  }
  return part;
}

Canvas Canvas::Bled(int padX, int padY) const {
  Canvas grown(width + 2 * padX, height + 2 * padY);
  for (int y = 0; y < grown.height; ++y) {
    // Needs a canvas of at least one pixel, since the clamp has no valid range on an empty one.
    const int sy = std::clamp(y - padY, 0, height - 1);
    for (int x = 0; x < grown.width; ++x) {
      int sx = x - padX;
      // Mirrors with the edge column repeated: -1 reads column 0 and -2 column 1, while at width
      // 1080 column 1080 reads 1079. The min and max hold the index inside when the padding is
      // wider than the picture.
      if (sx < 0) sx = std::min(-sx - 1, width - 1);
      if (sx >= width) sx = std::max(2 * width - sx - 1, 0);
      grown.At(x, y) = At(sx, sy);
    }
  }
  return grown;
}

Rgba Canvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const Premultiplied& p = At(x, y);
  // Also keeps the division below away from zero alpha.
  if (p.A <= 0) return {0, 0, 0, 0};
  return {p.R / p.A, p.G / p.A, p.B / p.A, p.A};
}

engine::Texture Canvas::ToTexture() const {
  engine::Texture texture(width, height);
  std::span<engine::Color32> out = texture.WritablePixels();
  for (int y = 0; y < height; ++y) {
    int textureRow = height - 1 - y;  // textures keep the bottom row first
    for (int x = 0; x < width; ++x) {
      Rgba c = PixelAt(x, y);
      // Pixels whose alpha rounds to 0 are written as the default colour, so no stray tint remains
      // in them.
      uint8_t a = ToByte(c.A);
      out[static_cast<size_t>(textureRow) * width + x] =
          a == 0 ? engine::Color32{} : engine::Color32{ToByte(c.R), ToByte(c.G), ToByte(c.B), a};
    }
  }
  return texture;
}

bool Canvas::SavePng(const std::string& path, std::string& error) const { return ToTexture().SavePng(path, error); }

}  // namespace artgen
