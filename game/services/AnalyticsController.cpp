/*
 * Turns game events into named records with ordered JSON parameters, written to one sink, and
 * brings remote ad settings into the game. The second job runs in stages: Init checks the
 * service's dependencies, its callback writes the app-open event and starts a fetch, and
 * FetchComplete raises fetchDone if the service reports success. The next Update lowers that flag
 * and calls GetData, which reads the values, keeps them in applied and hands them to the
 * RemoteTunable objects in the world.
 */
#include "game/services/AnalyticsController.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/LevelText.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace game {

using Params = nlohmann::ordered_json;

void AnalyticsController::LogLevelStart(int level) { sink.Write("level_start", Params{{"level", LevelText(level)}}); }

void AnalyticsController::LogLevelSkip(int level, int playtime, int numAttempts) {
  sink.Write("skip_" + LevelText(level), Params{{"playtime", playtime}, {"attempts", numAttempts}});
}

void AnalyticsController::LogLevelComplete(int level, int playtime, int /*numAttempts*/) {
  const std::string text = LevelText(level);
  const Params params{{"level", text}, {"timeplayed", playtime}};
  sink.Write("level_complete", params);
  sink.Write("complete_level_" + text, params);
  engine::Log::Info("level complete " + text);
}

void AnalyticsController::LogLevelFail(int level, int playtime, int numAttempts) {
  const std::string text = LevelText(level);
  sink.Write("level_fail", Params{{"level", text}, {"failcount", numAttempts}});
  sink.Write("fail_level_" + text, Params{{"level", text}, {"timeplayed", playtime}});
}

// Name and level text are joined with nothing between them, so a caller that wants a separator
// must end `name` with it.
void AnalyticsController::LogUnlock(const std::string& name, int level) { sink.Write(name + LevelText(level)); }

void AnalyticsController::LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) {
  Params params = Params::object();
  params[param] = value;
  sink.Write(name, params);
}

void AnalyticsController::LogEarnCurrency(const std::string& currencyName, int value, const std::string& source) {
  sink.Write("earn_virtual_currency",
             Params{{"virtual_currency_name", currencyName}, {"value", value}, {"source", source}});
}

void AnalyticsController::LogEvent(const std::string& name, const Params& params) { sink.Write(name, params); }

void AnalyticsController::LogSpendCurrency(const std::string& currencyName, int value, const std::string& itemName) {
  sink.Write("spend_virtual_currency",
             Params{{"virtual_currency_name", currencyName}, {"value", value}, {"item_name", itemName}});
}

}  // namespace game

namespace game {
namespace {

// The remote keys with their defaults, in the order they are registered.
constexpr std::pair<const char*, int> RemoteDefaults[] = {
    {"inter_ads_interval", 30}, {"collap_ads_levels", 3}, {"switch_app_inter_capping", 15}};

template <class Service>
Service* Find() {
  // Null both when no world is current and when the world lacks the service, so callers have one
  // pointer to test.
  return engine::World::HasCurrent() ? engine::World::Current().FindSystem<Service>() : nullptr;
}

// The value read as a whole number of seconds or levels, whatever the service holds.
int Whole(long long value) {
  // The clamp works in 64 bits, before the narrowing: 3000000000 becomes 2147483647, where a bare
  // cast to a 32-bit int would give -1294967296.
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void AnalyticsController::Init() {
  sdk::AnalyticsSdk* analytics = Find<sdk::AnalyticsSdk>();
  if (!analytics) return;
  analytics->CheckAndFixDependencies([](const sdk::DependencyStatus& status) {
    // The callback captures nothing and looks the controller up when it runs, so it does not
    // depend on the one that called Init still being there.
    AnalyticsController* self = Instance();
    if (!self) return;
    self->dependencyStatus = status;
    if (status != sdk::DependencyAvailable) {
      engine::Log::Error("Analytics: could not resolve all dependencies: " + status);
      return;
    }
    if (sdk::AnalyticsSdk* service = Find<sdk::AnalyticsSdk>()) self->sink.Write(service->AppOpenEventName());
    self->FetchDataAsync();
  });
}

void AnalyticsController::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  sdk::RemoteConfigSdk* remote = Find<sdk::RemoteConfigSdk>();
  if (!remote) return;
  // A cache expiration of zero: always from the server.
  remote->FetchAsync(0, [](sdk::TaskState state) {
    if (AnalyticsController* self = Instance()) self->FetchComplete(state);
  });
}

void AnalyticsController::FetchComplete(sdk::TaskState state) {
  // The task state is only logged; the service's own fetch status, read below, decides whether
  // values get applied.
  switch (state) {
    case sdk::TaskState::Canceled: engine::Log::Info("Fetch canceled."); break;
    case sdk::TaskState::Faulted: engine::Log::Info("Fetch encountered an error."); break;
    case sdk::TaskState::Completed: engine::Log::Info("Fetch completed successfully!"); break;
  }
  sdk::RemoteConfigSdk* remote = Find<sdk::RemoteConfigSdk>();
  if (!remote) return;
  const sdk::ConfigInfo info = remote->Info();
  // Only Success raises fetchDone. After a failed or pending fetch the values applied earlier stay
  // in force.
  switch (info.Status) {
    case sdk::LastFetchStatus::Success:
      remote->FetchAndActivateAsync();
      fetchDone = true;
      engine::Log::Info("Call fetch done");
      break;
    case sdk::LastFetchStatus::Failure:
      if (info.Reason == sdk::FetchFailureReason::Throttled)
        engine::Log::Info("Fetch throttled until " + info.ThrottledEndTime);
      else if (info.Reason == sdk::FetchFailureReason::Error) engine::Log::Info("Fetch failed for unknown reason");
      break;
    case sdk::LastFetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
  }
}

void AnalyticsController::Update() {
  if (!fetchDone) return;
  // Lowered before the work, so one successful fetch is applied once and not again on every frame.
  fetchDone = false;
  GetData();
}

void AnalyticsController::GetData() {
  sdk::RemoteConfigSdk* remote = Find<sdk::RemoteConfigSdk>();
  if (!remote) return;
  std::vector<std::pair<std::string, long long>> defaults;
  for (const auto& [key, value] : RemoteDefaults) defaults.emplace_back(key, value);
  // Registered ahead of the reads below, so that a key without a remote value has a default to
  // fall back on, such as 30 for inter_ads_interval.
  remote->SetDefaultsAsync(std::move(defaults));
  RemoteValues values;
  values.InterAdsInterval = Whole(remote->GetLong("inter_ads_interval"));
  values.SwitchAppInterCapping = Whole(remote->GetLong("switch_app_inter_capping"));
  values.CollapAdsLevels = Whole(remote->GetLong("collap_ads_levels"));
  // Stored before the tunables are told, so an ApplyRemote that asks Applied() sees the new
  // values.
  applied = values;
  // A service was found above, so a world is current here. Only tunables present now are told; one
  // created later has to read Applied() itself.
  for (RemoteTunable* tunable : engine::World::Current().FindObjectsOfType<RemoteTunable>())
    tunable->ApplyRemote(values);
}

}  // namespace game
