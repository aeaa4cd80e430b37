#pragma once
// Clips everything below its object to its rectangle: nothing is drawn or hit
// outside it. Masks inside masks clip to the overlap. A scroll view's viewport
// carries one, so the content shows only through it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
  RUBOUT_COMPONENT(RectMask)
};

}  // namespace engine
