#pragma once
// What levels and the stage flow ask of the second ad network's native ads and
// of the skin painter. Those controllers are components that also implement
// one of these; the callers find them among the live components, so a build
// or a test without them simply skips the request.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

class NativeAdRequests {
 public:
  virtual ~NativeAdRequests() = default;
  virtual void RequestNativeAd() = 0;
  // Preloads a native ad for the special-level offer.
  virtual void RequestNativeAdForSpecialLevelPopup() = 0;
  // Keeps a level's in-picture native-ad frame as the target of the next native ad.
  virtual void ParseNativeAdsObject(engine::Component& nativeAdsObject) = 0;
};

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
