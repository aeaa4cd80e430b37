/*
 * Runs the review prompt and the leaderboard as overlays owned by their service, logging calls and
 * answers. A review is requested first, which yields a ticket, and then launched with it. Both
 * services take an overlay away through the callback queue, never from inside its own button.
 */
#include "sdk/local/LocalPlatform.h"

namespace sdk {

LocalReview::LocalReview(const ServiceConfig& config, CallbackQueue& callbacks)
    : available(config.Bool("review.available")), callbacks(callbacks) {}

void LocalReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string&)> done) {
  log.Write("review.request");
  callbacks.Post([this, done = std::move(done)] {
    if (!available) {
      const std::string error = "review service unavailable";
      log.Write("review.requestfailed", {{"error", error}});
      if (done) done(std::nullopt, error);
      return;
    }
    // Tickets count from 1, and a failed request uses none.
    ReviewInfo info{++tickets};
    log.Write("review.requested", {{"ticket", info.Ticket}});
    if (done) done(info, "");
  });
}

// Both buttons hold their own copy of `done`, since either may be the one pressed.
void LocalReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  log.Write("review.launch", {{"ticket", info.Ticket}});
  prompt = std::make_unique<ServiceOverlay>("ReviewPrompt", "Enjoying Rubout?",
                                            std::vector<std::string>{"Tell others what you think.", "★★★★★"});
  prompt->AddButton("Submit", [this, done] { Leave("submitted", done); });
  prompt->AddButton("Not now", [this, done] { Leave("dismissed", done); });
}

void LocalReview::Leave(const char* how, const std::function<void()>& done) {
  log.Write(std::string("review.") + how);
  // The prompt's button is still running: take the prompt away between frames.
  callbacks.Post([this, done] {
    // Taken away before `done` runs, so PromptOpen() is false there and a prompt launched from
    // `done` is not destroyed by this reset.
    prompt.reset();
    if (done) done();
  });
}

LocalLeaderboard::LocalLeaderboard(const ServiceConfig& config, CallbackQueue& callbacks)
    : signIn(config.Bool("leaderboard.signIn")),
      signInSeconds(config.Number("leaderboard.signInSeconds")),
      callbacks(callbacks) {}

// IsAuthenticated() keeps its earlier answer until the delay is over, then takes the configured
// result.
void LocalLeaderboard::Authenticate(std::function<void(bool)> done) {
  log.Write("leaderboard.authenticate");
  callbacks.PostAfter(signInSeconds, [this, done = std::move(done)] {
    authenticated = signIn;
    log.Write("leaderboard.authenticated", {{"success", signIn}});
    if (done) done(signIn);
  });
}

void LocalLeaderboard::ReportScore(long long score) {
  log.Write("leaderboard.score", {{"score", score}});
  // `hasScore` lets a first score of 0 or below count: -5 becomes the best although `bestScore`
  // starts at 0.
  if (!hasScore || score > bestScore) bestScore = score;
  hasScore = true;
}

void LocalLeaderboard::ShowLeaderboardUI() {
  log.Write("leaderboard.show");
  // Read once on opening, so a score reported later does not change a screen already shown.
  const std::string scoreLine = hasScore ? "Your best: " + std::to_string(bestScore) : "No scores yet";
  screen = std::make_unique<ServiceOverlay>("LeaderboardScreen", "Leaderboard",
                                            std::vector<std::string>{"Signed in", scoreLine});
  screen->AddButton("Close", [this] {
    log.Write("leaderboard.hidden");
    // Resetting here would destroy the button while its handler runs.
    callbacks.Post([this] { screen.reset(); });
  });
}

}  // namespace sdk
