/*
 * Builds attribution events as ordered JSON objects and writes them to one sink. LogEvent and the
 * single-parameter LogCustomEvent add the currency entry and pass through the list form of
 * LogCustomEvent, while LogAdRevenue builds its own object so that the revenue stays a number.
 */
#include "game/services/AppsflyerController.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "sdk/analytics/AttributionSdk.h"

namespace game {

void AppsflyerController::Init() {
  if (sdk::AttributionSdk* attribution = engine::World::Current().FindSystem<sdk::AttributionSdk>())
    attribution->StartAdRevenue();
}

void AppsflyerController::LogEvent(const std::string& eventName) {
  LogCustomEvent(eventName, EventValues{{"af_currency", "USD"}});
}

void AppsflyerController::LogCustomEvent(const std::string& eventName, const std::string& paramName,
                                         const std::string& value) {
  LogCustomEvent(eventName, EventValues{{paramName, value}, {"af_currency", "USD"}});
}

void AppsflyerController::LogCustomEvent(const std::string& eventName, const EventValues& eventValues) {
  // Starting from an object makes an empty list come out as {} and not as JSON null. If a name
  // occurs twice, the later value replaces the earlier one in its place.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [name, value] : eventValues) params[name] = value;
  sink.Write(eventName, params);
}

void AppsflyerController::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                       double revenue, const std::string& currency, const EventValues& extra) {
  nlohmann::ordered_json params = {{"monetizationNetwork", monetizationNetwork},
                                   {"mediationNetwork", mediationNetwork},
                                   {"revenue", revenue},
                                   {"currency", currency}};
  // An extra entry named like one of the four fields above replaces that field's value, so `extra`
  // should use other names.
  for (const auto& [name, value] : extra) params[name] = value;
  sink.Write("ad_revenue", params);
}

}  // namespace game
