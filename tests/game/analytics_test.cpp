/*
 * Drives the two event-logging controllers in a test world and compares the JSON lines they leave
 * in analytics.jsonl and attribution.jsonl. ServicesRun builds the world, adds both controllers
 * and advances the clock. A test then calls the log methods, and WithoutClock reads the file back,
 * checks and strips each time stamp, and leaves text that can be compared exactly. Those
 * comparisons cover the order of the events and of the parameters inside them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"
#include "game/services/LevelText.h"
#include "tests/game/GameTestWorld.h"

using namespace game;
using gametest::GameTestWorld;

// Three digits is a minimum width: longer numbers are not cut, and the minus sign is not counted,
// so -1 gives "-001" where printf's %03d would give "-01".
TEST(LevelText, PadsToThreeDigits) {
  const struct {
    int Level;
    const char* Text;
  } cases[] = {{0, "000"}, {1, "001"}, {7, "007"}, {42, "042"}, {100, "100"}, {1234, "1234"}, {-1, "-001"}};
  for (const auto& c : cases) EXPECT_EQ(LevelText(c.Level), c.Text) << c.Level;
}

namespace {

// A run with stored settings (so a data folder) and both service controllers.
struct ServicesRun {
  // Owns the world the two pointers below lead into, so they are good only as long as this struct
  // lives.
  GameTestWorld game;
  AnalyticsController* analytics = nullptr;
  AppsflyerController* attribution = nullptr;
  ServicesRun() {
    engine::World& world = game.Open();
    engine::SceneObject& services = world.Scenes().ActiveScene().CreateObject("Services");
    analytics = &services.AddComponent<AnalyticsController>();
    attribution = &services.AddComponent<AppsflyerController>();
    game.Tick(30);  // events carry the game clock: 0.5 s
  }
};

// The file's lines without their clock reading, after checking it: 0.5 s.
std::vector<std::string> WithoutClock(const GameTestWorld& game, const std::string& fileName) {
  std::vector<std::string> lines;
  for (const std::string& line : game.Lines(fileName)) {
    // The ordered type keeps keys as the file has them; plain nlohmann::json would sort them by
    // name and hide a wrong parameter order.
    auto json = nlohmann::ordered_json::parse(line);
    // A line without "t" yields null here, and reading null as a double throws, so the test fails
    // rather than passing it over.
    EXPECT_NEAR(json["t"].get<double>(), 0.5, 1e-6) << line;
    json.erase("t");
    lines.push_back(json.dump());
  }
  return lines;
}

}  // namespace

TEST(AnalyticsController, EachOperationWritesItsEventsWithParametersInOrder) {
  ServicesRun run;
  // Nine calls give eleven lines, because completing and failing a level each write a general
  // event and one named after the level. The last argument here, 3, appears in neither line.
  run.analytics->LogLevelComplete(7, 42, 3);
  // The two lines differ in their parameters: the general one carries the 2 as failcount, the
  // level's own carries the 9 as timeplayed.
  run.analytics->LogLevelFail(7, 9, 2);
  run.analytics->LogLevelSkip(8, 15, 1);
  run.analytics->LogLevelStart(12);
  // Empty name and value are still written, as a parameter with an empty key.
  run.analytics->LogCustomEvent("checkpoint_007", "", "");
  run.analytics->LogCustomEvent("skip_level_008", "level", "008");
  run.analytics->LogEarnCurrency("cash", 5, "x5watchads");
  run.analytics->LogSpendCurrency("cash", 200, "skin_3");
  run.analytics->LogUnlock("unlock_", 4);

  EXPECT_EQ(
      WithoutClock(run.game, "analytics.jsonl"),
      (std::vector<std::string>{
          R"({"event":"level_complete","params":{"level":"007","timeplayed":42}})",
          R"({"event":"complete_level_007","params":{"level":"007","timeplayed":42}})",
          R"({"event":"level_fail","params":{"level":"007","failcount":2}})",
          R"({"event":"fail_level_007","params":{"level":"007","timeplayed":9}})",
          R"({"event":"skip_008","params":{"playtime":15,"attempts":1}})",
          R"({"event":"level_start","params":{"level":"012"}})",
          R"({"event":"checkpoint_007","params":{"":""}})",
          R"({"event":"skip_level_008","params":{"level":"008"}})",
          R"({"event":"earn_virtual_currency","params":{"virtual_currency_name":"cash","value":5,"source":"x5watchads"}})",
          R"({"event":"spend_virtual_currency","params":{"virtual_currency_name":"cash","value":200,"item_name":"skin_3"}})",
          R"({"event":"unlock_004","params":{}})",
      }));
}

TEST(AnalyticsController, LongLevelNumbersKeepAllTheirDigits) {
  ServicesRun run;
  run.analytics->LogLevelComplete(1234, 1, 0);
  const auto lines = run.game.Lines("analytics.jsonl");
  // Stops the test here on a wrong count, since lines[1] is read next.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find(R"("event":"complete_level_1234","params":{"level":"1234")"), std::string::npos) << lines[1];
}

TEST(AppsflyerController, EventsCarryTheCurrencyAfterTheirOwnValue) {
  ServicesRun run;
  run.attribution->LogEvent("af_inters_logicgame");
  run.attribution->LogCustomEvent("af_level_achieved", "af_level", "007");
  // Parameters passed as a list are written as given, with no currency added, unlike the two calls
  // above.
  run.attribution->LogCustomEvent("af_purchase", {{"af_content_id", "com.rubout.game.noads"}, {"af_purchase", "1"}});
  EXPECT_EQ(WithoutClock(run.game, "attribution.jsonl"),
            (std::vector<std::string>{
                R"({"event":"af_inters_logicgame","params":{"af_currency":"USD"}})",
                R"({"event":"af_level_achieved","params":{"af_level":"007","af_currency":"USD"}})",
                R"({"event":"af_purchase","params":{"af_content_id":"com.rubout.game.noads","af_purchase":"1"}})",
            }));
  EXPECT_TRUE(run.game.Lines("analytics.jsonl").empty()) << "attribution events stay out of the analytics file";
}
