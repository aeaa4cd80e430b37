/*
 * Signs in to the platform leaderboard and sends the finished-level count as the score. A
 * successful sign-in runs the caller's action, then reports, then stores the login mark; a failed
 * one does nothing.
 */
#include "game/services/LeaderboardController.h"

#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/DataController.h"
#include "sdk/platform/LeaderboardSdk.h"

namespace game {

void LeaderboardController::Start() {
  if (IsRegistered()) SignIn(nullptr);  // a duplicate is on its way out
}

void LeaderboardController::SignIn(std::function<void()> callback) {
  sdk::LeaderboardSdk* leaderboard = engine::World::Current().FindSystem<sdk::LeaderboardSdk>();
  if (!leaderboard) return;
  leaderboard->Authenticate([callback = std::move(callback)](bool success) {
    if (!success) return;
    if (callback) callback();
    // Looked up again rather than captured, as the controller may be gone when the answer comes.
    if (LeaderboardController* self = Instance()) self->ReportScore();
    if (engine::StoredSettings* settings = engine::StoredSettings::Find()) {
      settings->SetInt("Logged", 1);
      settings->Flush();
    }
  });
}

void LeaderboardController::ReportScore() {
  sdk::LeaderboardSdk* leaderboard = engine::World::Current().FindSystem<sdk::LeaderboardSdk>();
  const DataController* saved = data.Get();
  // Callers need not check the sign-in first: a report before it is dropped.
  if (leaderboard && saved && leaderboard->IsAuthenticated())
    leaderboard->ReportScore(saved->Data.FinishedLevelCount());
}

}  // namespace game
