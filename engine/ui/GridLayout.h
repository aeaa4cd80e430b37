#pragma once
// Lays the active children of its object out in a grid of equal cells: in rows
// of a fixed number of columns, top to bottom (a vertical list), or in columns
// of a fixed number of rows, left to right (a horizontal list). Each child is
// anchored to the grid's upper left corner and sized to the cell. The grid can
// size itself to fit its cells along the growing axis, so a scroll view knows
// how far its content reaches.
//
//   "GridLayout": {"cellSize": {"x": 300, "y": 360}, "spacing": {"x": 30, "y": 30}, "constraintCount": 3,
//                  "paddingTop": 40, "paddingBottom": 40, "centered": true}
//
// It lays out every frame (in Update) and at once through LayOut().
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class GridConstraint { FixedColumnCount = 0, FixedRowCount = 1 };

class GridLayout : public Component {
  RUBOUT_COMPONENT(GridLayout)

 public:
  Vec2 CellSize{100, 100};
  Vec2 Spacing;
  // Room kept free inside the grid's edges, in its units.
  float PaddingLeft = 0, PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0;
  GridConstraint Constraint = GridConstraint::FixedColumnCount;
  int ConstraintCount = 3;  // columns (or rows); at least 1
  bool Centered = true;     // the cells centred across the grid, else from the start edge
  bool FitContent = true;   // the grid's own length follows its cells

  void Fields(FieldVisitor& v) override;

  void LayOut();
  // The cell (column, row) of the child laid out at `index`.
  struct Cell {
    int Column = 0;
    int Row = 0;
  };
  Cell CellAt(int index) const;
  // How long the grid must be (canvas units) to hold `count` cells along its growing axis.
  float LengthFor(int count) const;

 protected:
  void Update() override { LayOut(); }
};

}  // namespace engine
