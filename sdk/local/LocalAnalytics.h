#pragma once
// The local analytics dependency check, remote configuration and attribution
// ad-revenue module, as services.json "analytics" sets them. Their calls and
// answers are lines of services.jsonl ("remote.fetch", ...).
#include <map>
#include <optional>
#include <string>

#include "engine/core/FrameSystem.h"
#include "sdk/CallbackQueue.h"
#include "sdk/EventLog.h"
#include "sdk/ServiceConfig.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/AttributionSdk.h"
#include "sdk/analytics/RemoteConfigSdk.h"

namespace sdk {

inline constexpr const char* ServicesFileName = "services.jsonl";

class LocalAnalytics : public engine::FrameSystem, public AnalyticsSdk {
 public:
  LocalAnalytics(const ServiceConfig& config, CallbackQueue& callbacks);
  void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;

 private:
  std::string status;
  CallbackQueue& callbacks;
  EventLog log{ServicesFileName};
};

// "fetch" decides how every fetch ends: "success" (the "remote" values are
// fetched), "throttled", "error", "invalid" (a failed fetch of that reason),
// "pending" (the fetch is still under way), "canceled" or "faulted" (the
// call itself ends so).
class LocalRemoteConfig : public engine::FrameSystem, public RemoteConfigSdk {
 public:
  LocalRemoteConfig(const ServiceConfig& config, CallbackQueue& callbacks);

  void SetDefaultsAsync(std::vector<std::pair<std::string, long long>> defaults) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) override;
  void FetchAndActivateAsync() override;
  ConfigInfo Info() const override { return info; }
  long long GetLong(const std::string& key) const override;

 private:
  std::string outcome;
  double fetchSeconds;
  std::map<std::string, long long> server;
  CallbackQueue& callbacks;
  EventLog log{ServicesFileName};
  ConfigInfo info;
  std::optional<std::map<std::string, long long>> fetched;
  std::map<std::string, long long> activated;
  std::map<std::string, long long> defaults;
};

class LocalAttribution : public engine::FrameSystem, public AttributionSdk {
 public:
  void StartAdRevenue() override;
  bool AdRevenueStarted() const override { return started; }

 private:
  bool started = false;
  EventLog log{ServicesFileName};
};

}  // namespace sdk
