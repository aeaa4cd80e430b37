#pragma once
// Turns a collider's outline, given in its object's own space, into Box2D
// shapes in the space of the body it joins. The map between the two carries
// the object's scale, and its offset and turn from the body's object.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A 2D affine map: p -> Origin + X * p.x + Y * p.y.
struct Affine2 {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin;

  Vec2 Apply(Vec2 p) const { return Origin + X * p.X + Y * p.Y; }
  bool NearlyEquals(const Affine2& other, float tolerance) const;
  // From `object`'s own space to the space of a body at `bodyPosition`, turned
  // by `bodyAngle` degrees.
  static Affine2 BetweenSpaces(const Transform& object, Vec2 bodyPosition, float bodyAngle);
};

class ShapeBuilder {
 public:
  explicit ShapeBuilder(const Affine2& toBody) : toBody(toBody) {}

  void AddCircle(Vec2 center, float radius);
  // A closed outline, either winding, convex or not. False when the outline
  // crosses itself or encloses no area; an outline the scale flattens is
  // left out without complaint.
  bool AddPolygon(const std::vector<Vec2>& outline);

  const std::vector<b2CircleShape>& Circles() const { return circles; }
  const std::vector<b2PolygonShape>& Polygons() const { return polygons; }

 private:
  void AddConvex(const std::vector<Vec2>& corners);

  Affine2 toBody;
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
};

}  // namespace engine
