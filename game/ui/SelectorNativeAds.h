#pragma once
// What the level selectors ask of the second ad network's native ads: a
// request when a grid is built, whether an ad is waiting in the selector's
// slot, and drawing that slot into one native cell (the cell shows its no-ad
// cover when the slot is empty; a drawn ad is used up and another requested).
// The network's controller implements it; without one the cells keep the
// no-ad cover they are authored with.
#include "engine/core/SceneObject.h"

namespace game {

enum class SelectorAdSlot { LevelSelector, SpecialLevelSelector };

class SelectorNativeAds {
 public:
  virtual ~SelectorNativeAds() = default;
  virtual void RequestNativeAdFor(SelectorAdSlot slot) = 0;
  virtual bool HasNativeAdFor(SelectorAdSlot slot) const = 0;
  // `cell` is a copy of the selector's native cell template.
  virtual void ParseNativeAdTo(SelectorAdSlot slot, engine::SceneObject& cell) = 0;
};

}  // namespace game
