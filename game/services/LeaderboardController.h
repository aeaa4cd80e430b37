#pragma once
// Signs the player in to the platform leaderboard on its first frame and
// stores "Logged" = 1 after every successful sign-in. Showing the leaderboard
// is GlobalController::ShowLeaderboard; the game submits no scores.
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/Singleton.h"

namespace game {

class LeaderboardController : public Singleton<LeaderboardController> {
  RUBOUT_COMPONENT(LeaderboardController)

 public:
  // `callback` runs after a successful sign-in, before "Logged" is stored.
  void SignIn(std::function<void()> callback);

 protected:
  void Start() override;
};

}  // namespace game
