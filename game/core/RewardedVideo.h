#pragma once
// The way a screen or the stage flow asks for a rewarded video: through the ad
// facade, with its placement. The reward runs only when the video pays out and
// `owner` still exists then, so a cell, a popup or a scene that is gone by the
// time the reward arrives is left alone. `global` is the asking component's
// own collaborator; without it no video is shown.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class GlobalController;

void ShowRewardedVideoFor(GlobalController* global, engine::Component& owner, const std::string& placement,
                          std::function<void()> reward);

}  // namespace game
