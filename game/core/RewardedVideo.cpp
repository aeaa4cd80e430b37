/*
 * Wraps the reward in a callback that holds only a weak reference to the owner, tested when the
 * video pays out, since the owner may be destroyed meanwhile.
 */
#include "game/core/RewardedVideo.h"

#include "engine/core/Ref.h"
#include "game/core/GlobalController.h"

namespace game {

void ShowRewardedVideoFor(GlobalController* global, engine::Component& owner, const std::string& placement,
                          std::function<void()> reward) {
  if (!global) return;
  const engine::Ref<engine::Component> alive(owner);
  global->ShowRewardedVideo(
      [alive, reward = std::move(reward)] {
        if (alive) reward();
      },
      placement);
}

}  // namespace game
