#pragma once
// The local in-app review and leaderboard services, as services.json "review"
// and "leaderboard" set them. Each shows its own screen over the game (the
// review prompt, the leaderboard), and records its calls and answers as lines
// of services.jsonl ("review.request", "leaderboard.authenticate", ...).
#include <memory>

#include "engine/core/FrameSystem.h"
#include "sdk/CallbackQueue.h"
#include "sdk/EventLog.h"
#include "sdk/ServiceConfig.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/ServiceOverlay.h"
#include "sdk/platform/LeaderboardSdk.h"
#include "sdk/platform/ReviewSdk.h"

namespace sdk {

class LocalReview : public engine::FrameSystem, public ReviewSdk {
 public:
  LocalReview(const ServiceConfig& config, CallbackQueue& callbacks);
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string&)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;
  bool PromptOpen() const { return prompt && prompt->IsOpen(); }

 private:
  void Leave(const char* how, const std::function<void()>& done);

  bool available;
  CallbackQueue& callbacks;
  EventLog log{ServicesFileName};
  int tickets = 0;
  std::unique_ptr<ServiceOverlay> prompt;
};

class LocalLeaderboard : public engine::FrameSystem, public LeaderboardSdk {
 public:
  LocalLeaderboard(const ServiceConfig& config, CallbackQueue& callbacks);
  void Authenticate(std::function<void(bool)> done) override;
  bool IsAuthenticated() const override { return authenticated; }
  void ReportScore(long long score) override;
  void ShowLeaderboardUI() override;
  bool ScreenOpen() const { return screen && screen->IsOpen(); }

 private:
  bool signIn;
  double signInSeconds;
  CallbackQueue& callbacks;
  EventLog log{ServicesFileName};
  bool authenticated = false;
  long long bestScore = 0;
  bool hasScore = false;
  std::unique_ptr<ServiceOverlay> screen;
};

}  // namespace sdk
