#pragma once
// The in-app review service: ask for a review flow, then launch it with the
// information the request returned. Completions arrive on the main loop
// between frames. Found with engine::World::Current().FindSystem<sdk::ReviewSdk>().
#include <functional>
#include <optional>
#include <string>

namespace sdk {

struct ReviewInfo {
  int Ticket = 0;  // what the service needs to launch the flow it prepared
};

class ReviewSdk {
 public:
  virtual ~ReviewSdk() = default;
  // `done` gets the flow's information, or an error text.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string& error)> done) = 0;
  // Puts the review prompt on screen; `done` runs when the player leaves it.
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

}  // namespace sdk
