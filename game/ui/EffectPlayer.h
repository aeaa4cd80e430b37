#pragma once
// A particle effect as the result screen drives it (the win confetti): play,
// stop, and clear what is already flying.
#include "engine/core/SceneObject.h"

namespace game {

class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Clear() = 0;
};

// The first EffectPlayer component on the object or below it, or null.
EffectPlayer* FindEffect(const engine::SceneObject& object);

}  // namespace game
