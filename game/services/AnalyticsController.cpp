#include "game/services/AnalyticsController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/LevelText.h"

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
