#pragma once
// The remote configuration service: defaults, a fetch from the server, the
// activation of what was fetched, the last fetch's outcome and integer values
// by key. Completions arrive on the main loop between frames. Found with
// engine::World::Current().FindSystem<sdk::RemoteConfigSdk>().
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// How an asynchronous call ended.
enum class TaskState { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus Status = LastFetchStatus::Pending;
  FetchFailureReason Reason = FetchFailureReason::Invalid;
  std::string ThrottledEndTime;  // when a throttled fetch may be tried again
};

class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;
  virtual void SetDefaultsAsync(std::vector<std::pair<std::string, long long>> defaults) = 0;
  // Fetches the server's values; cached ones older than `cacheExpirationSeconds` are not used.
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) = 0;
  // Makes the last fetched values the ones GetLong reads.
  virtual void FetchAndActivateAsync() = 0;
  virtual ConfigInfo Info() const = 0;
  // The activated value of `key`, else its default, else 0.
  virtual long long GetLong(const std::string& key) const = 0;
};

}  // namespace sdk
