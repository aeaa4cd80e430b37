#pragma once
// Signs the player in to the platform leaderboard on its first frame and
// stores "Logged" = 1 after every successful sign-in. The player's score is
// the number of main levels got past (GameData::FinishedLevelCount), reported
// at each sign-in and after each win. Showing the leaderboard is
// GlobalController::ShowLeaderboard.
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"

namespace game {

class DataController;

class LeaderboardController : public Singleton<LeaderboardController> {
  RUBOUT_COMPONENT(LeaderboardController)

 public:
  // `callback` runs after a successful sign-in, before "Logged" is stored.
  void SignIn(std::function<void()> callback);
  // Reports the saved progress's score when the player is signed in.
  void ReportScore();

 protected:
  void Start() override;

 private:
  Collaborator<DataController> data{*this, "no score is reported", Need::Required};
};

}  // namespace game
