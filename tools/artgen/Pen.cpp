/*
 * Places paths on a canvas through one transform and adds the outline. Through and Width return a
 * changed copy and leave the pen as it was, but all copies paint on the same canvas, which must
 * outlive them.
 */
#include "tools/artgen/Pen.h"

namespace artgen {

Pen::Pen(Canvas& canvas, double outlineWidth, Affine transform)
    : canvas(canvas), outline(outlineWidth), transform(transform) {}

void Pen::Shape(const Path& path, const Paint& fill) const {
  Path placed = path.Transformed(transform);
  // The stroke is centred on the edge and the fill then covers its inner half, so an outline of 9
  // is stroked at 18 and shows 9 outside.
  if (outline > 0) canvas.Fill(StrokeOutline(placed, outline * 2), palette::Outline);
  Paint moved = fill;
  if (fill.Gradient) {
    // Gradient ends are given in the pen's frame, so they must move along with the path.
    moved.Start = transform.Apply(fill.Start);
    moved.End = transform.Apply(fill.End);
  }
  canvas.Fill(placed, moved);
}

void Pen::Flat(const Path& path, const Paint& fill, Blend blend) const {
  Paint moved = fill;
  if (fill.Gradient) {
    moved.Start = transform.Apply(fill.Start);
    moved.End = transform.Apply(fill.End);
  }
  canvas.Fill(path.Transformed(transform), moved, blend);
}

void Pen::Line(const std::vector<Point>& points, double width) const { Line(points, width, palette::Outline); }

void Pen::Line(const std::vector<Point>& points, double width, Rgba color) const {
  canvas.Fill(Stroke(points, width).Transformed(transform), color);
}

void Pen::Tube(const std::vector<Point>& points, double width, Rgba color) const {
  Line(points, width + outline * 2);
  Line(points, width, color);
}

void Pen::Atop(const Path& path, Rgba color) const { canvas.Fill(path.Transformed(transform), color, Blend::Atop); }

Pen Pen::Through(const Affine& inner) const { return Pen(canvas, outline, transform * inner); }

Pen Pen::Width(double outlineWidth) const { return Pen(canvas, outlineWidth, transform); }

}  // namespace artgen
