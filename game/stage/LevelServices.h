#pragma once
// What levels ask of the skin painter. That controller registers as a single
// instance implementing this; a level finds it with Registered<SkinPainter>()
// (Singleton.h), so a build or a test without it simply skips the request.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SkinPainter {
 public:
  static constexpr const char* InterfaceName = "SkinPainter";
  virtual ~SkinPainter() = default;
  // The paintable character skins of the level just set up.
  virtual void SetSkinTargets(const std::vector<engine::Ref<engine::Component>>& skins) = 0;
};

}  // namespace game
