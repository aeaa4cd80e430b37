#pragma once
// The house style: every shape is a flat fill inside a thick dark outline,
// optionally drawn through a transform (so a figure's part can be posed).
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace artgen {

class Pen {
 public:
  Pen(Canvas& canvas, double outlineWidth, Affine transform = {});

  // A shape with its outline: the outline band first, then the fill over its inner half.
  void Shape(const Path& path, const Paint& fill) const;
  // A flat fill with no outline.
  void Flat(const Path& path, const Paint& fill, Blend blend = Blend::Over) const;
  // A thick line in the outline colour (or `color`), `width` wide.
  void Line(const std::vector<Point>& points, double width) const;
  void Line(const std::vector<Point>& points, double width, Rgba color) const;
  // A line with its own outline: a rope, a stem, a handle.
  void Tube(const std::vector<Point>& points, double width, Rgba color) const;
  // Shading or glints clipped to what is drawn already.
  void Atop(const Path& path, Rgba color) const;

  // A pen drawing through `inner` first, then this pen's transform.
  Pen Through(const Affine& inner) const;
  // A pen with another outline width.
  Pen Width(double outlineWidth) const;
  double OutlineWidth() const { return outline; }

 private:
  Canvas& canvas;
  double outline;
  Affine transform;
};

}  // namespace artgen
