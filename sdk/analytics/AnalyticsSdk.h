#pragma once
// What the game asks of the analytics service beyond its events (which the
// game's AnalyticsController records itself): the start-up dependency check.
// The check completes on the main loop between frames. Found with
// engine::World::Current().FindSystem<sdk::AnalyticsSdk>().
#include <functional>
#include <string>

namespace sdk {

// "available" is the only good status; anything else names what is missing
// ("unavailableOther", "unavailableUpdaterequired", ...).
using DependencyStatus = std::string;
inline constexpr const char* DependencyAvailable = "available";

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
  // The service's own name for the app-open event.
  virtual std::string AppOpenEventName() const { return "app_open"; }
};

}  // namespace sdk
