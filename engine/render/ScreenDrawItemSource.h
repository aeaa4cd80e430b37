#pragma once
// An interface graphic that draws with items of its own (a skeleton's pieces)
// instead of one rectangle. The interface pass maps them onto the screen and
// tints them with the graphic's colour and its groups' alpha.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class ScreenDrawItemSource {
 public:
  virtual ~ScreenDrawItemSource() = default;
  // Appends this frame's items, in drawing order; `localToScreen` maps the
  // graphic's own units (its pivot at the origin) to screen pixels.
  virtual void AppendScreenDrawItems(const Mat4& localToScreen, std::vector<DrawItem>& out) const = 0;
};

}  // namespace engine
