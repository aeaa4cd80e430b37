#pragma once
// What levels ask of the skin painter. That controller is a component that
// also implements this; the callers find it among the live components, so a
// build or a test without it simply skips the request.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

class SkinPainter {
 public:
  virtual ~SkinPainter() = default;
  // The paintable character skins of the level just set up.
  virtual void SetSkinTargets(const std::vector<engine::Ref<engine::Component>>& skins) = 0;
};

// The live implementation of an interface above, or null.
template <class Interface>
Interface* FindService() {
  return engine::World::HasCurrent() ? engine::World::Current().FindFirstObjectOfType<Interface>() : nullptr;
}

}  // namespace game
