/*
 * Turns shape measurements into closed point contours and gathers them into paths for a non-zero
 * fill. Round shapes take their step count from one tolerance rule, while open curves become point
 * lists that Stroke can thicken or a builder can close into an outline. Closed outlines pass
 * through one winding step before they enter a Path, so overlapping pieces add up to filled, and
 * Cut winds a contour the other way so that it subtracts. Affine then moves finished points
 * without touching their order.
 */
#include "tools/artgen/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;

// Shoelace sum; the modulo joins the last point back to the first. The square (0,0), (10,0),
// (10,10), (0,10) gives +100, so positive means clockwise on screen. An empty contour gives 0.
double SignedArea(const Contour& contour) {
  double area = 0;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Point& a = contour[i];
    const Point& b = contour[(i + 1) % contour.size()];
    area += a.X * b.Y - b.X * a.Y;
  }
  return area / 2;
}

// Positive area (in y-down space) is the direction every builder winds.
Contour Wound(Contour contour, bool positive = true) {
  // Reverses only when the sign disagrees with the wanted one. A zero area counts as positive
  // here.
  if ((SignedArea(contour) < 0) == positive) std::reverse(contour.begin(), contour.end());
  return contour;
}

// Enough segments that no chord strays more than a tenth of a pixel from the circle.
int CircleSegments(double radius) {
  // Below radius 0.05 the acos argument would drop under -1 and give NaN. At 0.2 the formula
  // yields 3, which the clamp would raise to 12 anyway.
  if (radius <= 0.2) return 12;
  // Radius 100 gives pi / acos(0.999), about 70.2, so 71 segments. The cap of 400 is reached near
  // radius 3240.
  return std::clamp(static_cast<int>(std::ceil(std::numbers::pi / std::acos(1 - 0.1 / radius))), 12, 400);
}

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend it, the slope at p1 being
// (p2 - p0) / 2.
Point CatmullRom(Point p0, Point p1, Point p2, Point p3, double t) {
  double t2 = t * t, t3 = t2 * t;
  auto axis = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
  };
  return {axis(p0.X, p1.X, p2.X, p3.X), axis(p0.Y, p1.Y, p2.Y, p3.Y)};
}

}  // namespace

Point Lerp(Point a, Point b, double t) { return a + (b - a) * t; }

Affine Affine::Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Affine Affine::Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

Affine Affine::Rotate(double degrees, Point centre) {
  double c = std::cos(degrees * DegreesToRadians), s = std::sin(degrees * DegreesToRadians);
  Affine rotation{c, s, -s, c, 0, 0};
  // Read from right to left: bring the centre to the origin, turn, then put it back.
  return Translate(centre.X, centre.Y) * rotation * Translate(-centre.X, -centre.Y);
}

Affine Affine::operator*(const Affine& first) const {
  return {A * first.A + C * first.B, B * first.A + D * first.B,     A * first.C + C * first.D,
          B * first.C + D * first.D, A * first.E + C * first.F + E, B * first.E + D * first.F + F};
}

Point Affine::Apply(Point p) const { return {A * p.X + C * p.Y + E, B * p.X + D * p.Y + F}; }

Path& Path::Add(const Path& other) {
  Contours.insert(Contours.end(), other.Contours.begin(), other.Contours.end());
  return *this;
}

Path& Path::Add(Contour contour) {
  // Fewer than three points enclose nothing, so such a contour is dropped silently.
  if (contour.size() >= 3) Contours.push_back(std::move(contour));
  return *this;
}

Path& Path::Cut(const Path& other) {
  // A hole lowers the winding count by one. Where two pieces of the path overlap the count is 2,
  // so a single cut leaves that area filled.
  for (const Contour& contour : other.Contours) Contours.push_back(Wound(contour, false));
  return *this;
}

// Winding is not redone here: a mirroring transform flips the outlines and the holes together.
Path Path::Transformed(const Affine& transform) const {
  Path result;
  for (const Contour& contour : Contours) {
    Contour moved;
    moved.reserve(contour.size());
    for (Point p : contour) moved.push_back(transform.Apply(p));
    result.Contours.push_back(std::move(moved));
  }
  return result;
}

Path Circle(Point centre, double radius) { return Ellipse(centre, radius, radius); }

Path Ellipse(Point centre, double radiusX, double radiusY, double rotationDegrees) {
  // The larger radius sets the count, so the flatter direction is simply finer than it needs to
  // be.
  int segments = CircleSegments(std::max(radiusX, radiusY));
  Contour contour;
  for (int i = 0; i < segments; ++i) {
    double a = 2 * std::numbers::pi * i / segments;
    contour.push_back({centre.X + radiusX * std::cos(a), centre.Y + radiusY * std::sin(a)});
  }
  Path path;
  path.Add(Wound(contour));
  return rotationDegrees == 0 ? path : path.Transformed(Affine::Rotate(rotationDegrees, centre));
}

Path RoundRect(double x, double y, double width, double height, double radius) {
  // Corners can't exceed half the shorter side: radius 60 on a 100 x 40 box becomes 20. Width and
  // height must not be negative, since clamp needs its low bound below its high one.
  radius = std::clamp(radius, 0.0, std::min(width, height) / 2);
  Contour contour;
  const Point corners[4] = {{x + width - radius, y + radius},
                            {x + width - radius, y + height - radius},
                            {x + radius, y + height - radius},
                            {x + radius, y + radius}};
  // Each arc starts where its corner's straight edge ends, going top right, bottom right, bottom
  // left, top left.
  const double startAngles[4] = {-90, 0, 90, 180};
  for (int corner = 0; corner < 4; ++corner) {
    if (radius <= 0) {
      contour.push_back(corners[corner]);
      continue;
    }
    std::vector<Point> arc = Arc(corners[corner], radius, startAngles[corner], startAngles[corner] + 90);
    contour.insert(contour.end(), arc.begin(), arc.end());
  }
  Path path;
  path.Add(Wound(contour));
  return path;
}

Path Polygon(const std::vector<Point>& points) {
  Path path;
  path.Add(Wound(points));
  return path;
}

Path Star(Point centre, double outerRadius, double innerRadius, int points, double rotationDegrees) {
  Contour contour;
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 == 0 ? outerRadius : innerRadius;
    // The -90 puts the first outer point straight up. Five points give ten vertices, 36 degrees
    // apart.
    double a = (rotationDegrees - 90 + 180.0 * i / points) * DegreesToRadians;
    contour.push_back({centre.X + r * std::cos(a), centre.Y + r * std::sin(a)});
  }
  return Polygon(contour);
}

Path Blob(const std::vector<Point>& points) {
  Contour contour;
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // Indices wrap round to close the loop; adding n before subtracting 1 keeps the unsigned index
    // from underflowing at i = 0.
    Point p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n], p3 = points[(i + 2) % n];
    double span = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
    // A span of 120 pixels gets 20 steps. Each span leaves out its own end, because the next one
    // starts there.
    int steps = std::clamp(static_cast<int>(span / 6), 4, 40);
    for (int s = 0; s < steps; ++s) contour.push_back(CatmullRom(p0, p1, p2, p3, static_cast<double>(s) / steps));
  }
  return Polygon(contour);
}

Path Ring(Point centre, double outerRadius, double innerRadius, double startDegrees, double endDegrees) {
  bool full = std::abs(endDegrees - startDegrees) >= 360;
  if (full) {
    Path ring = Circle(centre, outerRadius);
    if (innerRadius > 0) ring.Cut(Circle(centre, innerRadius));
    return ring;
  }
  Contour contour = Arc(centre, outerRadius, startDegrees, endDegrees);
  if (innerRadius > 0) {
    // The inner arc runs backwards, so the two arcs form one band outline instead of crossing.
    std::vector<Point> inner = Arc(centre, innerRadius, endDegrees, startDegrees);
    contour.insert(contour.end(), inner.begin(), inner.end());
  } else {
    contour.push_back(centre);
  }
  return Polygon(contour);
}

std::vector<Point> QuadCurve(Point from, Point control, Point to, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    // Repeated interpolation between the control points. Both ends are included, so `steps` gives
    // steps + 1 points and must be at least 1.
    points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  }
  return points;
}

std::vector<Point> CubicCurve(Point from, Point c1, Point c2, Point to, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    Point a = Lerp(from, c1, t), b = Lerp(c1, c2, t), c = Lerp(c2, to, t);
    points.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
  }
  return points;
}

std::vector<Point> Arc(Point centre, double radius, double startDegrees, double endDegrees) {
  double sweep = std::abs(endDegrees - startDegrees);
  // The arc takes its share of a full circle's segments: radius 70 over 180 degrees gets half of
  // 59, rounded up to 30 steps and 31 points.
  int steps = std::max(2, static_cast<int>(std::ceil(CircleSegments(radius) * sweep / 360)));
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    double a = (startDegrees + (endDegrees - startDegrees) * i / steps) * DegreesToRadians;
    points.push_back({centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)});
  }
  return points;
}

std::vector<Point> Spline(const std::vector<Point>& points, int stepsPerSpan) {
  if (points.size() < 3) return points;
  std::vector<Point> curve;
  size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // An open curve has no neighbours beyond its ends, so the end points stand in for them.
    Point p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1], p3 = points[std::min(i + 2, n - 1)];
    for (int s = 0; s < stepsPerSpan; ++s)
      curve.push_back(CatmullRom(p0, p1, p2, p3, static_cast<double>(s) / stepsPerSpan));
  }
  curve.push_back(points.back());
  return curve;
}

Path Stroke(const std::vector<Point>& points, double width) {
  Path path;
  double half = width / 2;
  if (points.empty() || half <= 0) return path;
  path.Add(Circle(points.front(), half));
  Point previousDirection{};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Point a = points[i], b = points[i + 1];
    double length = std::hypot(b.X - a.X, b.Y - a.Y);
    // Repeated points have no direction, and dividing by their length would fail. A line of just
    // one point still leaves its round caps.
    if (length < 1e-9) continue;
    Point direction{(b.X - a.X) / length, (b.Y - a.Y) / length};
    Point normal{-direction.Y * half, direction.X * half};
    path.Add(Wound({a + normal, b + normal, b - normal, a - normal}));
    // A round join only where the line turns enough to open a visible notch.
    bool sharpTurn = direction.X * previousDirection.X + direction.Y * previousDirection.Y < 0.995;
    if (i > 0 && sharpTurn) path.Add(Circle(a, half));
    previousDirection = direction;
  }
  path.Add(Circle(points.back(), half));
  return path;
}

Path StrokeOutline(const Path& path, double width) {
  Path outline;
  for (const Contour& contour : path.Contours) {
    Contour closed = contour;
    // Repeating the first point draws the closing edge, and the two end caps together round that
    // corner. Contours must not be empty, as front() is read.
    closed.push_back(contour.front());
    outline.Add(Stroke(closed, width));
  }
  return outline;
}

Box Bounds(const Path& path) {
  // Starts inside out, so the first point sets all four sides; `any` keeps this start value from
  // being returned for a path without points.
  Box box{1e300, 1e300, -1e300, -1e300};
  bool any = false;
  for (const Contour& contour : path.Contours) {
    for (Point p : contour) {
      box.X0 = std::min(box.X0, p.X), box.Y0 = std::min(box.Y0, p.Y);
      box.X1 = std::max(box.X1, p.X), box.Y1 = std::max(box.Y1, p.Y);
      any = true;
    }
  }
  return any ? box : Box{};
}

}  // namespace artgen
