// The result screen end to end, on the real content: what a win earns is paid
// when the result shows and stays paid whichever way the player leaves it;
// every result action runs once; the bonus video pays once and its button
// greys out; the MREC goes with the result; a granted hint goes with the level.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/FlowRun.h"

namespace {

using flow::FlowRun;
using flow::Json;
using flow::Widget;

constexpr int StartCoins = 40;
constexpr int Level3Reward = 35;  // level 3's authored reward

// A returning player at level 3 with 40 coins; `rated` answers the rate-us popup beforehand.
auto PlayerAtLevel3(bool rated) {
  return [rated](engine::StoredSettings& s) {
    flow::ReturningPlayer(s, R"({"LevelIndex":3,"Levels":[1,2],"Coin":40})");
    if (rated) s.SetInt("RateUs", 1);
  };
}

// From the home screen: level 3 played and won, and the result screen up with its buttons.
const std::string WinLevel3 =
    "wait 9\n"
    "tap action:StageController.StartGame\n"
    "wait 1\n"
    "scratch card:right:0 0.8\n"
    "release\n"
    "wait 3\n";

using flow::Inspect;

int Count(const std::vector<Json>& events, const std::string& name, const std::string& placement = "") {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Json& e) {
    return e["event"] == name && (placement.empty() || e["params"].value("placement", "") == placement);
  }));
}

}  // namespace

// The coins of a win are the player's once the result shows: Home, Next and
// Replay all keep them, on the HUD, in memory and in the stored record.
TEST(ResultReward, AWinPaysWhenTheResultShowsAndEveryWayOffKeepsIt) {
  const struct {
    const char* action;
    const char* then;  // what brings the HUD back
  } cases[] = {
      {"StageController.GetBackHome", "tap action:StageController.StartGame\nwait 1\n"},
      {"StageController.Next", "wait 1\n"},
      {"StageController.Restart", "wait 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    FlowRun run("result-pays");
    run.SeedSettings(PlayerAtLevel3(true));
    ASSERT_EQ(run.Play(WinLevel3 + "DUMP result\n" + "tap action:" + c.action + "\nwait 1\n" + c.then + "DUMP after\n" +
                       Inspect("Canvas/HUD/CoinBox/Coin", "hud")),
              0)
        << run.Output();
    const int paid = StartCoins + Level3Reward;
    EXPECT_EQ(run.Dump("result")["gameData"]["Coin"], paid) << "not paid when the result shows";
    EXPECT_EQ(run.Dump("after")["gameData"]["Coin"], paid);
    EXPECT_EQ(run.Dump("hud")["text"], std::to_string(paid));
    ASSERT_EQ(run.Play("wait 9\nDUMP relaunch\n"), 0) << run.Output();
    EXPECT_EQ(run.Dump("relaunch")["gameData"]["Coin"], paid) << "the stored balance lost the reward";
  }
}

// A special level won and left by Home counts as played, and is not offered again.
TEST(ResultReward, ASpecialLevelWonAndLeftByHomeIsRecordedAndPaid) {
  FlowRun run("result-special");
  run.SeedSettings(PlayerAtLevel3(true));
  ASSERT_EQ(run.Play("wait 9\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 3\n"
                     "DUMP result\n"
                     "tap action:StageController.GetBackHome\n"
                     "wait 1\n"
                     "DUMP home\n",
                     "--today 2026-12-22 --start-level special:0"),
            0)
      << run.Output();
  const Json result = run.Dump("result");
  ASSERT_EQ(result["level"], "special:0");
  ASSERT_EQ(result["isWin"], true);
  const Json home = run.Dump("home");
  EXPECT_EQ(home["stage"], "Home");
  EXPECT_EQ(home["gameData"]["ListLevelSpecialPlayed"], Json::array({0}));
  EXPECT_EQ(home["gameData"]["Coin"], StartCoins + 100);  // the special level's reward
}

// Next tapped again while the rate-us popup fades in, or in the 0.4 s after a
// low rating, and a high rating tapped twice: each runs once.
TEST(ResultActions, EachResultActionRunsOnce) {
  const struct {
    const char* name;
    const char* taps;
  } cases[] = {
      {"next during the fade-in",
       "tap action:StageController.Next\n"
       "tap action:StageController.Next\n"
       "wait 1\n"
       "tap Canvas/RateUs/Panel/Star2\n"},
      {"next after a low rating",
       "tap action:StageController.Next\n"
       "wait 1\n"
       "tap Canvas/RateUs/Panel/Star2\n"
       "tap action:StageController.Next\n"},
      {"a high rating twice",
       "tap action:StageController.Next\n"
       "wait 1\n"
       "tap Canvas/RateUs/Panel/Star4\n"
       "tap Canvas/RateUs/Panel/Star4\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run("result-once");
    run.SeedSettings(PlayerAtLevel3(false));  // level 3 won: the rating is due
    // Without the platform's review prompt, which would cover the popup after the first high rating.
    const auto services = run.Dir() / "services.json";
    std::ofstream(services)
        << R"({"mediation": {"gdpr": true, "consent": false}, "second": {"appOpen": {"failLoads": -1}},
                                   "review": {"available": false}})";
    ASSERT_EQ(
        run.Play(WinLevel3 + c.taps + "wait 3\nDUMP next\n", "--today 2026-12-22 --services " + services.string()), 0)
        << run.Output();
    const Json next = run.Dump("next");
    EXPECT_EQ(next["gameData"]["Coin"], StartCoins + Level3Reward) << "paid more than once";
    EXPECT_EQ(next["level"], "StageLevel/Level_4");
    EXPECT_EQ(next["flags"]["isRated"], true);
    EXPECT_EQ(Count(run.Events("ads.jsonl"), "interstitial show", "NextLevel"), 1) << "moved on more than once";
    const int reviews = Count(run.Events("services.jsonl"), "review.request");
    EXPECT_EQ(reviews, std::string(c.name) == "a high rating twice" ? 1 : 0);
  }
}

// The x5 video pays the other four fifths once; its button greys out, and the
// coins fly from the reward panel to the balance when they are paid.
TEST(BonusVideo, PaysTheRestOnceAndItsButtonGreysOut) {
  FlowRun run("result-bonus");
  run.SeedSettings(PlayerAtLevel3(true));
  const std::string balance = "Canvas/ResultButtons/CoinBox/Coin";
  ASSERT_EQ(run.Play("wait 9\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 2.6\n" +
                         Inspect(balance, "balance-before") + "wait 0.9\n" +
                         Inspect("Canvas/ResultButtons/FlyingCoin", "flying") +
                         Inspect("Canvas/ResultButtons/Reward/CoinIcon", "from") +
                         Inspect("Canvas/ResultButtons/CoinBox/CoinIcon", "to") + "wait 1.5\n" +
                         Inspect(balance, "balance-paid") + "DUMP result\n" +
                         "tap action:StageController.WatchAdsEarnX\n"
                         "wait 3\n" +
                         Inspect(balance, "balance-bonus") +
                         "DUMP bonus\n"
                         "tap action:StageController.Next\n"
                         "wait 2\n"
                         "DUMP next\n",
                     "--today 2026-12-22 --for-testing"),
            0)
      << run.Output();
  const int paid = StartCoins + Level3Reward, bonus = StartCoins + 5 * Level3Reward;
  EXPECT_EQ(run.Dump("balance-before")["text"], std::to_string(StartCoins));
  EXPECT_EQ(run.Dump("balance-paid")["text"], std::to_string(paid));
  EXPECT_EQ(run.Dump("result")["gameData"]["Coin"], paid);

  // On its way from the reward's coin up and to the right, to the balance's coin.
  const auto centre = [&](const std::string& name) {
    const Json rect = run.Dump(name)["rect"];
    return std::pair{rect["x"].get<double>() + rect["width"].get<double>() / 2,
                     rect["y"].get<double>() + rect["height"].get<double>() / 2};
  };
  const auto [flyingX, flyingY] = centre("flying");
  const auto [fromX, fromY] = centre("from");
  const auto [toX, toY] = centre("to");
  EXPECT_GT(flyingX, fromX);
  EXPECT_LT(flyingX, toX);
  EXPECT_LT(flyingY, fromY);
  EXPECT_GT(flyingY, toY);

  const Json afterBonus = run.Dump("bonus");
  EXPECT_EQ(afterBonus["gameData"]["Coin"], bonus);
  EXPECT_EQ(run.Dump("balance-bonus")["text"], std::to_string(bonus));
  const Json* button = Widget(afterBonus, "StageController.WatchAdsEarnX");
  ASSERT_NE(button, nullptr) << "the used button should stay, greyed out";
  EXPECT_EQ((*button)["interactable"], false);

  std::vector<Json> earned;
  for (const Json& e : run.Events("analytics.jsonl"))
    if (e["event"] == "earn_virtual_currency") earned.push_back(e);
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_EQ(earned[0]["params"]["value"], 5 * Level3Reward);
  EXPECT_EQ(earned[0]["params"]["source"], "x5watchads");
  EXPECT_EQ(run.Dump("next")["gameData"]["Coin"], bonus) << "Next paid again";
}

// The result's MREC goes with the result, whichever way the player leaves and
// also when the player leaves before it has come.
TEST(ResultMrec, GoesWithTheResultWhicheverWayItGoes) {
  const struct {
    const char* name;
    const char* wait;  // after the deciding release
    const char* action;
  } cases[] = {
      {"home", "wait 4\n", "StageController.GetBackHome"},
      {"home before the mrec", "wait 2.75\n", "StageController.GetBackHome"},
      {"replay", "wait 4\n", "StageController.Restart"},
      {"next", "wait 4\n", "StageController.Next"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run("result-mrec");
    run.SeedSettings(PlayerAtLevel3(true));
    const auto file = run.Dir() / "services.json";
    std::ofstream(file) << R"({"mediation": {"gdpr": false}, "second": {"appOpen": {"failLoads": -1}}})";
    ASSERT_EQ(
        run.Play(std::string("wait 9\n"
                             "tap action:StageController.StartGame\n"
                             "wait 1\n"
                             "scratch card:right:0 0.8\n"
                             "release\n") +
                     c.wait + "DUMP result\ntap action:" + c.action + "\nframes 13\nDUMP left\nwait 2\nDUMP later\n",
                 "--today 2026-12-22 --services " + file.string()),
        0)
        << run.Output();
    if (std::string(c.wait) == "wait 4\n") {
      EXPECT_EQ(run.Dump("result")["ads"]["mrec"], "shown");
    }
    EXPECT_EQ(run.Dump("left")["ads"]["mrec"], "hidden") << "still up once the cover is in";
    EXPECT_EQ(run.Dump("later")["ads"]["mrec"], "hidden");
  }
}

// A hint granted during level 2 goes when the level ends: the key reveal of
// its ending and the result screen are not covered by it.
TEST(HintRing, GoesWhenTheLevelEnds) {
  FlowRun run("result-hint");
  run.SeedSettings([](engine::StoredSettings& s) {
    flow::ReturningPlayer(s, flow::ProgressAt(2));
    s.SetInt("RateUs", 1);
  });
  const std::string hint = "LevelController/Level_2/Hint";
  ASSERT_EQ(run.Play("wait 9\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "tap action:GameUIController.WatchAdsHint\n"
                     "wait 1\n" +
                         Inspect(hint, "granted") +
                         "scratch card:right:0 0.8\n"
                         "release\n"
                         "frames 1\n" +
                         Inspect(hint, "ended") + "wait 3\n" + Inspect(hint, "at-result") + "DUMP result\n",
                     "--today 2026-12-22 --for-testing"),
            0)
      << run.Output();
  ASSERT_EQ(run.Dump("result")["isWin"], true);
  EXPECT_EQ(run.Dump("granted")["activeInHierarchy"], true);
  EXPECT_EQ(run.Dump("ended")["activeInHierarchy"], false) << "the hint covers the ending";
  EXPECT_EQ(run.Dump("at-result")["activeInHierarchy"], false) << "the hint covers the result";
}
