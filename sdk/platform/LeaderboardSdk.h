#pragma once
// The platform leaderboard service: authenticating the local user, reporting
// the player's score and the service's own leaderboard screen. Completions arrive on the main loop
// between frames. Found with engine::World::Current().FindSystem<sdk::LeaderboardSdk>().
#include <functional>

namespace sdk {

class LeaderboardSdk {
 public:
  virtual ~LeaderboardSdk() = default;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // The player's score now; the service keeps the best one reported.
  virtual void ReportScore(long long score) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace sdk
