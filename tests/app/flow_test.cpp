// The game's flows end to end, on the real content, through the script driver:
// first launch into level 1, winning and losing with their timelines and
// events, moving on, restarting, and launches over stored data that is broken.
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;
using flow::Widget;

namespace {

constexpr double Frame = 1.0 / 60.0;
const std::string DataKey = "com.rubout.game.gamedata";

// A player who has finished levels 1 and 2 and has seen the home screen before.
void ReturningPlayerAtLevel3(engine::StoredSettings& s) {
  s.SetInt("Data163920210421", 0);
  s.SetInt("PlayerEntered", 1);
  s.SetString(DataKey, R"({"LevelIndex":3,"Levels":[1,2]})");
}

}  // namespace

TEST(FirstLaunch, PlaysLevelOneWinsItMovesOnAndComesBackToTheHomeScreen) {
  FlowRun run("first-launch");
  ASSERT_EQ(run.Play("wait 9\n"
                     "DUMP start\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "DUMP released\n"
                     "frames 148\n"
                     "DUMP before-result\n"
                     "frames 3\n"
                     "DUMP result\n"
                     "wait 0.5\n"
                     "tap action:StageController.Next\n"
                     "wait 2\n"
                     "DUMP next\n"),
            0)
      << run.Output();

  Json start = run.Dump("start");
  EXPECT_EQ(start["scene"], "Game");
  EXPECT_EQ(start["stage"], "InGame");  // no home screen on the very first launch
  EXPECT_EQ(start["level"], "StageLevel/Level_1");
  EXPECT_EQ(start["currentLevelIndex"], 1);
  EXPECT_EQ(start["settings"]["PlayerEntered"], 1);
  EXPECT_EQ(start["settings"]["AppOpenCount"], 1);
  EXPECT_EQ(start["settings"]["Data163920210421"], 0);
  EXPECT_FALSE(start["settings"].value("LastLogin", "").empty());
  EXPECT_EQ(start["flags"]["isDailyShown"], false);
  EXPECT_EQ(start["flags"]["loginDay"], -1);
  EXPECT_EQ(Widget(start, "StageController.StartGame"), nullptr);

  Json released = run.Dump("released");
  EXPECT_EQ(released["isOver"], true);
  EXPECT_EQ(released["isWin"], true);
  EXPECT_GE(released["cards"]["right"][0].get<double>(), 0.7);

  // The result comes in 2.5 s after the deciding release.
  EXPECT_EQ(Widget(run.Dump("before-result"), "StageController.Next"), nullptr);
  EXPECT_NE(Widget(run.Dump("result"), "StageController.Next"), nullptr);

  // Progress and the level events at 2 s.
  double decided = released["time"].get<double>() - Frame;  // the release frame
  const Json* complete = run.FindEvent("analytics.jsonl", "level_complete");
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ((*complete)["params"]["level"], "001");
  EXPECT_NEAR((*complete)["t"].get<double>() - decided, 2.0, 1.5 * Frame);
  EXPECT_NE(run.FindEvent("analytics.jsonl", "checkpoint_001"), nullptr);
  const Json* achieved = run.FindEvent("attribution.jsonl", "af_level_achieved");
  ASSERT_NE(achieved, nullptr);
  EXPECT_EQ((*achieved)["params"]["af_level"], "001");

  Json next = run.Dump("next");
  EXPECT_EQ(next["level"], "StageLevel/Level_2");
  EXPECT_EQ(next["currentLevelIndex"], 2);
  EXPECT_EQ(next["isOver"], false);
  EXPECT_EQ(next["gameData"]["LevelIndex"], 2);

  // A second launch on the same day, same data folder: home screen, progress kept.
  ASSERT_EQ(run.Play("wait 9\nDUMP relaunch\n"), 0) << run.Output();
  Json relaunch = run.Dump("relaunch");
  EXPECT_EQ(relaunch["stage"], "Home");
  EXPECT_NE(Widget(relaunch, "StageController.StartGame"), nullptr);
  EXPECT_EQ(relaunch["gameData"]["LevelIndex"], 2);
  EXPECT_EQ(relaunch["gameData"]["Levels"], Json::array({1, 1}));  // level 1 counts again at every win
  EXPECT_EQ(relaunch["settings"]["AppOpenCount"], 2);
  EXPECT_EQ(relaunch["flags"]["isDailyShown"], true);
}

TEST(LevelEnd, ALossShowsTheResultAfterOneAndAHalfSecondsAndARestartCountsIt) {
  FlowRun run("loss");
  run.SeedSettings(ReturningPlayerAtLevel3);
  ASSERT_EQ(run.Play("wait 9\n"
                     "DUMP home\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "DUMP start\n"
                     "scratch card:lose:0 0.5\n"
                     "release\n"
                     "DUMP released\n"
                     "frames 88\n"
                     "DUMP before-result\n"
                     "frames 3\n"
                     "DUMP result\n"
                     "wait 0.5\n"
                     "tap action:StageController.Restart\n"
                     "wait 2\n"
                     "DUMP restarted\n"),
            0)
      << run.Output();
  EXPECT_EQ(run.Dump("home")["stage"], "Home");
  EXPECT_EQ(run.Dump("start")["level"], "StageLevel/Level_3");
  Json released = run.Dump("released");
  EXPECT_EQ(released["isOver"], true);
  EXPECT_EQ(released["isWin"], false);
  EXPECT_EQ(Widget(run.Dump("before-result"), "StageController.Restart"), nullptr);
  EXPECT_NE(Widget(run.Dump("result"), "StageController.Restart"), nullptr);

  double decided = released["time"].get<double>() - Frame;
  const Json* fail = run.FindEvent("analytics.jsonl", "level_fail");
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ((*fail)["params"]["level"], "003");
  EXPECT_NEAR((*fail)["t"].get<double>() - decided, 1.0, 1.5 * Frame);
  EXPECT_EQ(run.FindEvent("analytics.jsonl", "level_complete"), nullptr);

  Json restarted = run.Dump("restarted");
  EXPECT_EQ(restarted["level"], "StageLevel/Level_3");
  EXPECT_EQ(restarted["replayCount"], 1);
  EXPECT_EQ(restarted["isOver"], false);
  EXPECT_EQ(restarted["gameData"]["LevelIndex"], 3);  // a loss saves no progress
}

TEST(LevelEnd, RubbingTheFailAreaRestoresEverythingForAnotherTry) {
  FlowRun run("try-again");
  ASSERT_EQ(run.Play("wait 9\n"
                     "scratch card:fail:0 0.5\n"
                     "release\n"
                     "wait 1\n"
                     "DUMP after\n"),
            0)
      << run.Output();
  Json after = run.Dump("after");
  EXPECT_EQ(after["isOver"], false);
  EXPECT_EQ(after["level"], "StageLevel/Level_1");
  for (const char* group : {"right", "fail", "secondary"})
    for (const Json& fraction : after["cards"][group]) EXPECT_EQ(fraction.get<double>(), 0.0) << group;
}

TEST(BrokenStoredData, AnUnreadableProgressDocumentIsKeptAsideAndTheGameStartsNew) {
  FlowRun run("corrupt-save");
  run.SeedSettings([](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);
    s.SetInt("PlayerEntered", 1);
    s.SetString(DataKey, "{\"LevelIndex\": 7, oops");
    s.SetString("LastLogin", "the day before yesterday");
  });
  ASSERT_EQ(run.Play("wait 9\nDUMP start\n"), 0) << run.Output();
  Json start = run.Dump("start");
  EXPECT_EQ(start["stage"], "Home");
  EXPECT_EQ(start["gameData"]["LevelIndex"], 1);
  std::string keptAside;
  for (auto& [key, value] : start["settings"].items())
    if (key.rfind(DataKey + ".corrupt-", 0) == 0) keptAside = value.get<std::string>();
  EXPECT_EQ(keptAside, "{\"LevelIndex\": 7, oops");
  EXPECT_NE(run.Log().find("cannot be read"), std::string::npos);
  // An unreadable last-login date counts as a first launch: today is stored again.
  EXPECT_NE(start["settings"]["LastLogin"], "the day before yesterday");
  EXPECT_EQ(start["flags"]["isDailyShown"], false);
  EXPECT_NE(run.Log().find("LastLogin"), std::string::npos);
}

TEST(DailyLogin, CountsOneDayPerLaunchOnALaterDay) {
  FlowRun run("daily");
  struct Launch {
    const char* today;
    int storedAfter;
    int inMemory;
  } launches[] = {{"2026-12-22", -1, -1}, {"2026-12-23", 0, -1}, {"2026-12-27", 1, 0}, {"2026-12-28", 2, 1},
                  {"2026-12-28", 2, 2}};
  int n = 0;
  for (const Launch& launch : launches) {
    std::string name = "launch" + std::to_string(n++);
    ASSERT_EQ(run.Play("frames 10\nDUMP " + name + "\n", std::string("--today ") + launch.today), 0) << run.Output();
    Json d = run.Dump(name);
    EXPECT_EQ(d["settings"].value("LoginDay", -1), launch.storedAfter) << launch.today;
    EXPECT_EQ(d["flags"]["loginDay"], launch.inMemory) << launch.today;
  }
}
