#pragma once
// Sends the game's level, economy and navigation events to the analytics
// service. The local service records each event as one line of analytics.jsonl
// in the data folder:
//
//   {"t": 12.5, "event": "level_complete", "params": {"level": "007", "timeplayed": 42}}
//
// with the parameters in the order the event defines them, whole numbers as
// numbers and texts as strings. Callers reach it through Instance().
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventSink.h"
#include "game/core/Singleton.h"
#include "sdk/analytics/RemoteConfigSdk.h"

namespace game {

// The three remote values that tune the ad cadence, as last applied.
struct RemoteValues {
  int InterAdsInterval = 0;       // "inter_ads_interval"
  int SwitchAppInterCapping = 0;  // "switch_app_inter_capping"
  int CollapAdsLevels = 0;        // "collap_ads_levels"
};

// What the remote values tune: the ad controllers implement it.
class RemoteTunable {
 public:
  virtual ~RemoteTunable() = default;
  virtual void ApplyRemote(const RemoteValues& values) = 0;
};

class AnalyticsController : public Singleton<AnalyticsController> {
  RUBOUT_COMPONENT(AnalyticsController)

 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // The analytics service's start-up dependency check; "available" is the only good one.
  std::string dependencyStatus = "unavailableOther";
  // A remote fetch succeeded: the next frame applies its values.
  bool fetchDone = false;

  // Start-up, once the ad networks are up: the dependency check, the app-open
  // event and one remote fetch.
  void Init();
  void FetchDataAsync();
  void FetchComplete(sdk::TaskState state);
  // Applies the remote values to the ad cadence.
  void GetData();
  // What GetData applied last in this run; empty before.
  const std::optional<RemoteValues>& Applied() const { return applied; }

  // "level_start" with "level".
  void LogLevelStart(int level);
  // "skip_" + level, with "playtime" and "attempts".
  void LogLevelSkip(int level, int playtime, int numAttempts);
  // "level_complete", then "complete_level_" + level, each with "level" and
  // "timeplayed"; the attempts are not sent.
  void LogLevelComplete(int level, int playtime, int numAttempts);
  // "level_fail" with "level" and "failcount" = attempts, then "fail_level_" +
  // level with "level" and "timeplayed".
  void LogLevelFail(int level, int playtime, int numAttempts);
  // `name` + level, no parameters.
  void LogUnlock(const std::string& name, int level);
  // `name` with one text parameter.
  void LogCustomEvent(const std::string& name, const std::string& param, const std::string& value);
  // "earn_virtual_currency" with "virtual_currency_name", "value", "source".
  void LogEarnCurrency(const std::string& currencyName, int value, const std::string& source);
  // `name` with the given parameters, in their order (the paid-impression events).
  void LogEvent(const std::string& name, const nlohmann::ordered_json& params);
  // "spend_virtual_currency" with "virtual_currency_name", "value", "item_name".
  void LogSpendCurrency(const std::string& currencyName, int value, const std::string& itemName);

 protected:
  void Update() override;

 private:
  EventSink sink{FileName};
  std::optional<RemoteValues> applied;
};

}  // namespace game
