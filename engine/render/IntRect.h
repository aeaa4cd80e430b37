#pragma once
// A rectangle of whole pixels: lower left corner and size.
#include <algorithm>

#include "engine/core/Fields.h"

namespace engine {

struct IntRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  // Written in files as [x, y, width, height], a corner in the image and a size.
  static constexpr const char* ListForm = "[x, y, width, height], four whole numbers";
  void Fields(FieldVisitor& v) {
    v.Field("x", X, {.Min = 0});
    v.Field("y", Y, {.Min = 0});
    v.Field("width", Width, {.Min = 1});
    v.Field("height", Height, {.Min = 1});
  }

  constexpr bool operator==(const IntRect&) const = default;
  constexpr bool Empty() const { return Width <= 0 || Height <= 0; }
  constexpr int Right() const { return X + Width; }  // one past the last column
  constexpr int Top() const { return Y + Height; }   // one past the last row
  constexpr bool Contains(int x, int y) const { return x >= X && x < Right() && y >= Y && y < Top(); }
  // True when `inner` lies wholly inside this rectangle (worked out in 64 bits,
  // so a rectangle read from a file cannot overflow).
  constexpr bool Contains(const IntRect& inner) const {
    using Wide = long long;
    return inner.X >= X && inner.Y >= Y && Wide{inner.X} + inner.Width <= Wide{X} + Width &&
           Wide{inner.Y} + inner.Height <= Wide{Y} + Height;
  }

  // The smallest rectangle holding both; an empty rectangle adds nothing.
  constexpr IntRect Union(const IntRect& o) const {
    if (o.Empty()) return *this;
    if (Empty()) return o;
    int x = std::min(X, o.X), y = std::min(Y, o.Y);
    return {x, y, std::max(Right(), o.Right()) - x, std::max(Top(), o.Top()) - y};
  }
  // The overlap of both; empty (all zero) when they do not meet.
  constexpr IntRect Intersection(const IntRect& o) const {
    int x = std::max(X, o.X), y = std::max(Y, o.Y);
    int right = std::min(Right(), o.Right()), top = std::min(Top(), o.Top());
    if (right <= x || top <= y) return {};
    return {x, y, right - x, top - y};
  }
};

}  // namespace engine
