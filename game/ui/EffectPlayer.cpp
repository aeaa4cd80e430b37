/*
 * Looks up an effect through the engine's component search.
 */
#include "game/ui/EffectPlayer.h"

namespace game {

EffectPlayer* FindEffect(const engine::SceneObject& object) {
  return object.GetComponentInChildren<EffectPlayer>(true);
}

}  // namespace game
