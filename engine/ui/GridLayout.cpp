#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Fields(FieldVisitor& v) {
  v.Field("cellSize", cellSize);
  v.Field("spacing", spacing);
  v.Field("paddingLeft", paddingLeft);
  v.Field("paddingRight", paddingRight);
  v.Field("paddingTop", paddingTop);
  v.Field("paddingBottom", paddingBottom);
  v.Field("constraint", constraint);
  v.Field("constraintCount", constraintCount);
  v.Field("centered", centered);
  v.Field("fitContent", fitContent);
}

GridLayout::Cell GridLayout::CellAt(int index) const {
  int count = std::max(constraintCount, 1);
  if (constraint == GridConstraint::FixedColumnCount) return {index % count, index / count};
  return {index / count, index % count};
}

float GridLayout::LengthFor(int count) const {
  int per = std::max(constraintCount, 1);
  int lines = (count + per - 1) / per;
  if (constraint == GridConstraint::FixedColumnCount)
    return paddingTop + paddingBottom + static_cast<float>(lines) * cellSize.Y +
           static_cast<float>(std::max(lines - 1, 0)) * spacing.Y;
  return paddingLeft + paddingRight + static_cast<float>(lines) * cellSize.X +
         static_cast<float>(std::max(lines - 1, 0)) * spacing.X;
}

void GridLayout::LayOut() {
  SceneObject& self = GetSceneObject();
  std::vector<RectTransform*> cells;
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    SceneObject* child = self.Child(i);
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
  }
  RectTransform* own = self.GetComponent<RectTransform>();
  bool columns = constraint == GridConstraint::FixedColumnCount;
  if (own && fitContent) {
    // Grow along the free axis: the size is the anchors' span plus SizeDelta.
    float length = LengthFor(static_cast<int>(cells.size()));
    Rect now = own->GetRect();
    if (columns)
      own->SizeDelta.Y += length - now.Height;
    else
      own->SizeDelta.X += length - now.Width;
  }
  Rect area = own ? own->GetRect() : Rect{};
  int per = std::max(constraintCount, 1);
  // Centring spreads the cells of a full line across the grid's width (or height).
  float across = columns ? static_cast<float>(per) * cellSize.X + static_cast<float>(per - 1) * spacing.X
                         : static_cast<float>(per) * cellSize.Y + static_cast<float>(per - 1) * spacing.Y;
  float free = columns ? area.Width - paddingLeft - paddingRight - across
                       : area.Height - paddingTop - paddingBottom - across;
  float shift = centered ? std::max(free, 0.0f) / 2 : 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell cell = CellAt(static_cast<int>(i));
    RectTransform& rect = *cells[i];
    rect.AnchorMin = rect.AnchorMax = {0, 1};
    rect.Pivot = {0.5f, 0.5f};
    rect.SizeDelta = cellSize;
    float x = paddingLeft + (columns ? shift : 0) + static_cast<float>(cell.Column) * (cellSize.X + spacing.X);
    float y = paddingTop + (columns ? 0 : shift) + static_cast<float>(cell.Row) * (cellSize.Y + spacing.Y);
    rect.AnchoredPosition = {x + cellSize.X / 2, -(y + cellSize.Y / 2)};
  }
}

}  // namespace engine
