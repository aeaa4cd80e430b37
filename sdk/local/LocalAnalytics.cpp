/*
 * Answers a dependency check and remote configuration fetches from settings read at construction,
 * posting each answer to the callback queue instead of giving it inside the call. Remote values
 * move in steps: the constructor fills `server`, a successful fetch copies it to `fetched`, and
 * activation copies that to `activated`. Reads prefer `activated` and fall back to the defaults,
 * so a fetch alone changes nothing a reader sees.
 */
#include "sdk/local/LocalAnalytics.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace sdk {
namespace {

// An hour from now, in UTC: when a throttled fetch may be tried again.
std::string AnHourFromNow() {
  const std::time_t later =
      std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + std::chrono::hours(1));
  std::tm utc{};
  gmtime_r(&later, &utc);
  char text[32];
  // The text takes 20 characters and a terminator, so it fits the buffer.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const ServiceConfig& config, CallbackQueue& callbacks)
    : status(config.Text("analytics.dependency")), callbacks(callbacks) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) {
  log.Write("analytics.dependencies");
  callbacks.Post([this, done = std::move(done)] {
    log.Write("analytics.dependencies.checked", {{"status", status}});
    if (done) done(status);
  });
}

// Values are clamped to ±9e18, just inside the range of long long, because casting a larger double
// is undefined. Truncation goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
LocalRemoteConfig::LocalRemoteConfig(const ServiceConfig& config, CallbackQueue& callbacks)
    : outcome(config.Text("analytics.fetch")),
      fetchSeconds(config.Number("analytics.fetchSeconds")),
      callbacks(callbacks) {
  // Integer readings of the server's values, as the service gives them.
  for (const auto& [key, value] : config.Numbers("analytics.remote"))
    server[key] = static_cast<long long>(std::trunc(std::fmax(-9e18, std::fmin(9e18, value))));
}

// Merges into the defaults already set: a repeated key takes the last value, other keys stay.
void LocalRemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, long long>> values) {
  Json listed = Json::object();
  for (const auto& [key, value] : values) {
    defaults[key] = value;
    listed[key] = value;
  }
  log.Write("remote.defaults", listed);
}

void LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) {
  log.Write("remote.fetch", {{"cacheExpiration", cacheExpirationSeconds}});
  info = {};  // pending while it runs
  callbacks.PostAfter(fetchSeconds, [this, done = std::move(done)] {
    // Completed describes the call, not the fetch: "invalid" and "pending" also end Completed, so
    // the caller must look at Info() as well. `info` is filled before `done` runs for that reason.
    TaskState state = TaskState::Completed;
    if (outcome == "success") {
      fetched = server;
      info.Status = LastFetchStatus::Success;
    } else if (outcome == "throttled") {
      info = {LastFetchStatus::Failure, FetchFailureReason::Throttled, AnHourFromNow()};
      state = TaskState::Faulted;
    } else if (outcome == "error" || outcome == "faulted") {
      info = {LastFetchStatus::Failure, FetchFailureReason::Error, ""};
      state = TaskState::Faulted;
    } else if (outcome == "invalid" || outcome == "canceled") {
      info = {LastFetchStatus::Failure, FetchFailureReason::Invalid, ""};
      if (outcome == "canceled") state = TaskState::Canceled;
    }  // "pending": the call returns while the fetch goes on
    log.Write("remote.fetched", {{"outcome", outcome}});
    if (done) done(state);
  });
}

// Replaces the whole activated map, so a key the fetch lacked falls back to its default. Before
// the first successful fetch nothing changes; a failed fetch leaves the earlier result in place.
void LocalRemoteConfig::FetchAndActivateAsync() {
  log.Write("remote.activate");
  // What the last fetch brought is activated at once: a later read sees it.
  if (fetched) activated = *fetched;
}

// Presence decides, not the value: an activated 0 wins over a default of 5. A key in neither map
// reads as 0.
long long LocalRemoteConfig::GetLong(const std::string& key) const {
  if (auto it = activated.find(key); it != activated.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return 0;
}

void LocalAttribution::StartAdRevenue() {
  if (started) return;
  started = true;
  log.Write("attribution.adrevenue.start");
}

}  // namespace sdk
