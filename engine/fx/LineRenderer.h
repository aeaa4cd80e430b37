#pragma once
// A line through a list of points, drawn as one thin quad per segment:
//
//   {"type": "LineRenderer", "points": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 2, "z": 0}], "width": 0.05}
//
// Points are in world space, or in the object's space when UseWorldSpace is off.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/DrawItemSource.h"

namespace engine {

class LineRenderer : public Component, public DrawItemSource, public Tintable {
  RUBOUT_COMPONENT(LineRenderer)

 public:
  bool UseWorldSpace = true;
  float Width = 0.1f;  // world units across
  int SortingOrder = 0;

  void Fields(FieldVisitor& v) override;

  int PositionCount() const { return static_cast<int>(points.size()); }
  // The point as authored; the origin (with a log line) for an index out of range.
  Vec3 GetPosition(int index) const;
  // An index out of range is logged and ignored.
  void SetPosition(int index, Vec3 point);
  void SetPositions(std::vector<Vec3> value) { points = std::move(value); }
  // The point in world space.
  Vec3 WorldPosition(int index) const;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  int DrawSortingOrder() const override { return SortingOrder; }
  void AppendDrawItems(std::vector<DrawItem>& out) const override;

 private:
  bool InRange(int index, const char* what) const;

  std::vector<Vec3> points;
  Color color = Color::White();
};

}  // namespace engine
