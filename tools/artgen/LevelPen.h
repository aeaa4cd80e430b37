#pragma once
// The outline every level picture is drawn with.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Pen.h"

namespace artgen {

inline constexpr double LevelInk = 9;
inline Pen InkPen(Canvas& canvas) { return Pen(canvas, LevelInk); }

}  // namespace artgen
