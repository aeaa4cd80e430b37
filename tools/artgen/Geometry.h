#pragma once
// Vector shapes for the art generator: closed contours of points in pixel
// space (x right, y down, as the art is sketched), built from circles, curves
// and thick lines. A path fills by the non-zero rule; every builder here
// winds its contours the same way round so that overlapping pieces unite.
#include <vector>

namespace artgen {

struct Point {
  double X = 0, Y = 0;
  Point operator+(Point o) const { return {X + o.X, Y + o.Y}; }
  Point operator-(Point o) const { return {X - o.X, Y - o.Y}; }
  Point operator*(double s) const { return {X * s, Y * s}; }
};

Point Lerp(Point a, Point b, double t);

// An affine map: x' = A x + C y + E, y' = B x + D y + F.
struct Affine {
  double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;

  static Affine Translate(double x, double y);
  static Affine Scale(double sx, double sy);
  // Rotation by `degrees` (clockwise on screen, since y points down) about `centre`.
  static Affine Rotate(double degrees, Point centre = {});
  // `this` after `first`: (a * b)(p) = a(b(p)).
  Affine operator*(const Affine& first) const;
  Point Apply(Point p) const;
};

using Contour = std::vector<Point>;

struct Path {
  std::vector<Contour> Contours;

  Path& Add(const Path& other);
  Path& Add(Contour contour);
  // A hole: the contour wound against the path's direction, so it cuts out.
  Path& Cut(const Path& other);
  Path Transformed(const Affine& transform) const;
  bool Empty() const { return Contours.empty(); }
};

// Builders. Every closed shape comes back wound positively.
Path Circle(Point centre, double radius);
Path Ellipse(Point centre, double radiusX, double radiusY, double rotationDegrees = 0);
Path RoundRect(double x, double y, double width, double height, double radius);
Path Polygon(const std::vector<Point>& points);
Path Star(Point centre, double outerRadius, double innerRadius, int points, double rotationDegrees = 0);
// A smooth closed shape through `points` (a Catmull-Rom loop).
Path Blob(const std::vector<Point>& points);
// A filled pie slice / ring segment from `startDegrees` to `endDegrees` (0 = right, growing clockwise).
Path Ring(Point centre, double outerRadius, double innerRadius, double startDegrees = 0, double endDegrees = 360);

// Open curves, flattened to points.
std::vector<Point> QuadCurve(Point from, Point control, Point to, int steps = 16);
std::vector<Point> CubicCurve(Point from, Point c1, Point c2, Point to, int steps = 20);
std::vector<Point> Arc(Point centre, double radius, double startDegrees, double endDegrees);
// A smooth open curve through `points` (Catmull-Rom).
std::vector<Point> Spline(const std::vector<Point>& points, int stepsPerSpan = 10);

// A thick line with round ends and round joins.
Path Stroke(const std::vector<Point>& points, double width);
// The outline band of every contour of `path`, `width` thick, centred on the edge.
Path StrokeOutline(const Path& path, double width);

// The smallest box around every point; {0, 0, 0, 0} for an empty path.
struct Box {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
Box Bounds(const Path& path);

}  // namespace artgen
