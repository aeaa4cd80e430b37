/*
 * Places the active children that have a RectTransform into cells, numbered by their order among
 * those children. LayOut first resizes the grid along its growing axis using LengthFor, then reads
 * its rectangle for centring, then writes each child's anchors, pivot, size and position, so
 * values set there by hand last only until the next layout. CellAt and LengthFor must keep
 * agreeing on how many cells fill a line.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Fields(FieldVisitor& v) {
  v.Field("cellSize", CellSize);
  v.Field("spacing", Spacing);
  v.Field("paddingLeft", PaddingLeft);
  v.Field("paddingRight", PaddingRight);
  v.Field("paddingTop", PaddingTop);
  v.Field("paddingBottom", PaddingBottom);
  v.Field("constraint", Constraint);
  v.Field("constraintCount", ConstraintCount);
  v.Field("centered", Centered);
  v.Field("fitContent", FitContent);
}

// With 3 columns, index 7 lands in column 1, row 2; with 3 rows, in column 2, row 1. A count below
// 1 is treated as 1, which also avoids dividing by zero.
GridLayout::Cell GridLayout::CellAt(int index) const {
  int count = std::max(ConstraintCount, 1);
  if (Constraint == GridConstraint::FixedColumnCount) return {index % count, index / count};
  return {index / count, index % count};
}

float GridLayout::LengthFor(int count) const {
  int per = std::max(ConstraintCount, 1);
  // Rounds up so a part-filled line counts whole: 7 cells at 3 per line give 9 / 3 = 3 lines.
  int lines = (count + per - 1) / per;
  if (Constraint == GridConstraint::FixedColumnCount)
    return PaddingTop + PaddingBottom + static_cast<float>(lines) * CellSize.Y +
           static_cast<float>(std::max(lines - 1, 0)) * Spacing.Y;
  return PaddingLeft + PaddingRight + static_cast<float>(lines) * CellSize.X +
         static_cast<float>(std::max(lines - 1, 0)) * Spacing.X;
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
  bool columns = Constraint == GridConstraint::FixedColumnCount;
  if (own && FitContent) {
    // Grow along the free axis: the size is the anchors' span plus SizeDelta.
    float length = LengthFor(static_cast<int>(cells.size()));
    Rect now = own->GetRect();
    // Adding the difference works for stretched anchors too: a span of 500 with a wanted length of
    // 620 ends at a SizeDelta of 120.
    if (columns) own->SizeDelta.Y += length - now.Height;
    else own->SizeDelta.X += length - now.Width;
  }
  Rect area = own ? own->GetRect() : Rect{};
  int per = std::max(ConstraintCount, 1);
  // Centring spreads the cells of a full line across the grid's width (or height).
  float across = columns ? static_cast<float>(per) * CellSize.X + static_cast<float>(per - 1) * Spacing.X
                         : static_cast<float>(per) * CellSize.Y + static_cast<float>(per - 1) * Spacing.Y;
  float free =
      columns ? area.Width - PaddingLeft - PaddingRight - across : area.Height - PaddingTop - PaddingBottom - across;
  // When a full line doesn't fit, the negative room counts as zero and the cells overflow the far
  // edge only.
  float shift = Centered ? std::max(free, 0.0f) / 2 : 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell cell = CellAt(static_cast<int>(i));
    RectTransform& rect = *cells[i];
    rect.AnchorMin = rect.AnchorMax = {0, 1};
    rect.Pivot = {0.5f, 0.5f};
    rect.SizeDelta = CellSize;
    float x = PaddingLeft + (columns ? shift : 0) + static_cast<float>(cell.Column) * (CellSize.X + Spacing.X);
    float y = PaddingTop + (columns ? 0 : shift) + static_cast<float>(cell.Row) * (CellSize.Y + Spacing.Y);
    // Half a cell is added because the pivot is central, and y is negated because it grows upward
    // from the top anchor.
    rect.AnchoredPosition = {x + CellSize.X / 2, -(y + CellSize.Y / 2)};
  }
}

}  // namespace engine
