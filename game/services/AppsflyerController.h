#pragma once
// Sends attribution events. The local attribution service records each one as
// a line of attribution.jsonl in the data folder:
//
//   {"t": 12.5, "event": "af_level_achieved", "params": {"af_level": "007", "af_currency": "USD"}}
//
// Every value is text. Callers reach it through Instance().
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventSink.h"
#include "game/core/Singleton.h"

namespace game {

class AppsflyerController : public Singleton<AppsflyerController> {
  RUBOUT_COMPONENT(AppsflyerController)

 public:
  static constexpr const char* FileName = "attribution.jsonl";
  using EventValues = std::vector<std::pair<std::string, std::string>>;

  // Starts the attribution service's ad-revenue module.
  void Init();
  // `eventName` with {"af_currency": "USD"}.
  void LogEvent(const std::string& eventName);
  // `eventName` with {paramName: value, "af_currency": "USD"}, in that order.
  void LogCustomEvent(const std::string& eventName, const std::string& paramName, const std::string& value);
  // `eventName` with the given values, unchanged and in their order.
  void LogCustomEvent(const std::string& eventName, const EventValues& eventValues);
  // One paid ad impression, as the event "ad_revenue" with "monetizationNetwork",
  // "mediationNetwork", "revenue" (a number), "currency", then `extra` in its order.
  void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
                    const std::string& currency, const EventValues& extra);

 private:
  EventSink sink{FileName};
};

}  // namespace game
