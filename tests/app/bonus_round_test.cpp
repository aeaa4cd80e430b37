// The bonus round in the real flow: after the fifth main level won, "next"
// opens it; clearing the picture pays its coins, running out of time or
// "No thanks" pays nothing, and either way the next level follows.
#include <regex>

#include "tests/app/FlowRun.h"
#include "tests/app/Screenshots.h"

using flow::FlowRun;
using flow::Json;

namespace {

// A returning player at main level `level` who has rated the game (and has
// played the special levels `specials`).
void SeedPlayer(FlowRun& run, int level, const Json& specials = Json::array()) {
  run.SeedSettings([level, specials](engine::StoredSettings& s) {
    flow::ReturningPlayer(s, flow::ProgressAt(level, {{"ListLevelSpecialPlayed", specials}}));
    s.SetInt("RateUs", 1);  // no rate-us popup on the way
  });
}

// Plays the saved level to a win and presses "next".
const std::string WinThenNext =
    "wait 7\n"  // the start-up scene's loading bar
    "tap action:StageController.StartGame\n"
    "wait 1.5\n"
    "scratch card:right:0 0.8\n"
    "release\n"
    "wait 4\n"
    "tap action:StageController.Next\n"
    "wait 0.5\n"
    "DUMP bonus\n";

// One stroke of the brush over the whole picture, rows 40 pixels apart (the tip sits 30 below the finger).
std::string SweepPicture() {
  std::string lines = "press 540 1630\n";
  bool rightwards = true;
  for (int y = 530; y < 1200; y += 40, rightwards = !rightwards)
    for (int step = 0; step <= 680; step += 60)
      lines += "move " + std::to_string(rightwards ? 200 + step : 880 - step) + " " + std::to_string(y - 30) + "\n";
  return lines;
}

int Coins(const Json& dump) { return dump["gameData"].value("Coin", -1); }

// The pictures the round draws from, as the game scene lists them.
std::vector<std::string> BonusPictures() {
  std::vector<std::string> pictures;
  for (const Json& picture : flow::GameSceneComponent("BonusRound").value("pictures", Json::array()))
    pictures.push_back(picture);
  return pictures;
}

// Every cover hides the whole prize (it is at least as opaque as the prize everywhere, so no coin
// peeks through before the player rubs) and each has a look of its own.
TEST(BonusRound, EveryPictureHidesThePrizeWholeAndNoTwoLookAlike) {
  const std::string folder = std::string(RUBOUT_SOURCE_DIR) + "/content/";
  const std::vector<std::string> pictures = BonusPictures();
  ASSERT_GE(pictures.size(), 6u);
  const shots::Shot prize(folder + "sprites/bonus/prize.png");
  ASSERT_TRUE(prize.Valid());
  std::vector<std::unique_ptr<shots::Shot>> covers;
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    covers.push_back(std::make_unique<shots::Shot>(folder + picture));
    const shots::Shot& cover = *covers.back();
    ASSERT_TRUE(cover.Valid());
    ASSERT_EQ(cover.Width(), prize.Width());
    ASSERT_EQ(cover.Height(), prize.Height());
    int showing = 0;
    for (int y = 0; y < prize.Height(); ++y)
      for (int x = 0; x < prize.Width(); ++x)
        if (prize.At(x, y).A > cover.At(x, y).A) ++showing;  // the card edges blend alike
    EXPECT_EQ(showing, 0) << "prize pixels the cover does not hide";
  }
  const int pixels = prize.Width() * prize.Height();
  for (size_t i = 0; i < covers.size(); ++i)
    for (size_t j = i + 1; j < covers.size(); ++j)
      EXPECT_GT(shots::ChangedPixels(*covers[i], *covers[j]), pixels / 5) << pictures[i] << " and " << pictures[j];
}

TEST(BonusRound, ComesAfterTheFifthLevelAndClearingThePicturePays) {
  FlowRun run("bonus-win");
  SeedPlayer(run, 5);
  // With the game's own ad services, so that the result's MREC and the banner are up when "next" comes.
  const std::string services =
      std::string("--today 2026-12-22 --services ") + RUBOUT_SOURCE_DIR + "/content/config/services.json";
  ASSERT_EQ(run.Play(WinThenNext + SweepPicture() + "DUMP cleared\nrelease\nwait 3\nDUMP next\n", services), 0)
      << run.Output();
  const Json bonus = run.Dump("bonus");
  ASSERT_TRUE(bonus["minigame"].is_object()) << "the bonus round is on";
  EXPECT_EQ(bonus["minigame"]["finish"], false);
  EXPECT_GT(bonus["minigame"]["total"].get<int>(), 400000);
  EXPECT_EQ(bonus["ads"]["mrec"], "hidden") << "the result's MREC would cover the picture";
  EXPECT_EQ(bonus["ads"]["banner"], "hidden") << "the banner would cover the skip button";
  const Json cleared = run.Dump("cleared");
  EXPECT_EQ(cleared["minigame"]["finish"], true);
  EXPECT_GT(cleared["minigame"]["erased"].get<double>(), 0.95 * cleared["minigame"]["total"].get<double>());
  EXPECT_EQ(Coins(cleared), Coins(bonus) + 50);
  const Json next = run.Dump("next");
  EXPECT_EQ(next["minigame"], nullptr);
  EXPECT_EQ(next["level"], "StageLevel/Level_6");
  EXPECT_EQ(Coins(next), Coins(bonus) + 50) << "the reward is saved";
}

TEST(BonusRound, RunningOutOfTimeOrSkippingPaysNothingAndTheGameGoesOn) {
  struct Case {
    const char* name;
    std::string play;
  };
  const Case cases[] = {
      {"bonus-timeout", "press 540 1630\nmove 540 1000\nmove 600 900\nwait 16\n"},
      {"bonus-skip", "tap action:BonusRound.Skip\nwait 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run(c.name);
    SeedPlayer(run, 10);
    ASSERT_EQ(run.Play(WinThenNext + c.play + "release\nwait 3\nDUMP next\n"), 0) << run.Output();
    const Json bonus = run.Dump("bonus");
    ASSERT_TRUE(bonus["minigame"].is_object());
    const Json next = run.Dump("next");
    EXPECT_EQ(next["minigame"], nullptr);
    EXPECT_EQ(next["level"], "StageLevel/Level_11");
    EXPECT_EQ(Coins(next), Coins(bonus));
  }
}

TEST(BonusRound, ComesWhenAnOfferIsDueButNoSpecialLevelIsLeftToOffer) {
  // Every fifteenth level is due a special-level offer too, also past the last template, where
  // the numbers go on and the templates wrap (the first such level plays an early template).
  const int pastTheTemplates = (flow::LevelLimit() / 15 + 1) * 15;
  for (const int level : {15, pastTheTemplates}) {
    SCOPED_TRACE(level);
    FlowRun count("bonus-specials-count-" + std::to_string(level));
    ASSERT_EQ(count.Play("wait 7\nDUMP count\n"), 0) << count.Output();
    const int specials = count.Dump("count").value("specialLevelLimit", 0);
    ASSERT_GT(specials, 0);
    Json everyOne = Json::array();
    for (int i = 0; i < specials; ++i) everyOne.push_back(i);
    FlowRun run("bonus-specials-played-" + std::to_string(level));
    SeedPlayer(run, level, everyOne);
    ASSERT_EQ(run.Play(WinThenNext), 0) << run.Output();
    const Json bonus = run.Dump("bonus");
    EXPECT_TRUE(bonus["minigame"].is_object()) << "the bonus round is on";
  }
}

// The clock waits for the first touch, the result's title behind does not show
// through, and the game moves on only once the finger is up.
TEST(BonusRound, TheClockStartsWithTheFirstTouchAndTheGameWaitsForTheFingerToLift) {
  FlowRun run("bonus-clock");
  SeedPlayer(run, 5);
  ASSERT_EQ(run.Play(WinThenNext + "wait 5\nDUMP reading\n"
                                   "INSPECT Canvas/ResultLabel resultTitle\n"
                                   "press 540 1630\nmove 540 1000\nwait 16\nDUMP timeUp\n"
                                   "wait 3\nDUMP stillHeld\nrelease\nwait 0.5\nDUMP released\n"),
            0)
      << run.Output();
  const Json reading = run.Dump("reading");
  ASSERT_TRUE(reading["minigame"].is_object());
  EXPECT_EQ(reading["minigame"]["timeLeft"], 15) << "no clock before the first touch";
  EXPECT_EQ(run.Dump("resultTitle")["active"], false) << "the result's title would show through the round's";
  EXPECT_LE(run.Dump("timeUp")["minigame"]["timeLeft"].get<double>(), 0);
  EXPECT_TRUE(run.Dump("stillHeld")["minigame"].is_object()) << "the finger is still down";
  EXPECT_EQ(run.Dump("stillHeld")["level"], "StageLevel/Level_5");
  EXPECT_EQ(run.Dump("released")["minigame"], nullptr);
}

TEST(BonusRound, OtherLevelsGoStraightOn) {
  FlowRun run("bonus-none");
  SeedPlayer(run, 7);
  ASSERT_EQ(run.Play(WinThenNext + "wait 2\nDUMP next\n"), 0) << run.Output();
  EXPECT_EQ(run.Dump("bonus")["minigame"], nullptr);
  EXPECT_EQ(run.Dump("next")["level"], "StageLevel/Level_8");
}

TEST(BonusRound, AutoplayPlaysItAndThePaintingLevels) {
  FlowRun run("bonus-autoplay");
  run.SeedSettings([](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);  // a returning player's records, not a first launch
    s.SetInt("RateUs", 1);
    Json played = Json::array();
    for (int i = 1; i < 19; ++i) played.push_back(i);
    s.SetString("com.rubout.game.gamedata", Json{{"LevelIndex", 19}, {"Levels", played}}.dump());
  });
  ASSERT_EQ(run.Play("", "--for-testing --autoplay 4"), 0) << run.Output();
  const std::string out = run.Output();
  for (const char* line : {"level 19: won", "level 20: won", "level 21: won", "level 22: won"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
  // The round's line names its picture.
  std::smatch bonus;
  ASSERT_TRUE(std::regex_search(out, bonus, std::regex(R"(\nbonus round \(cover_\w+\): won in)"))) << out;
  const size_t bonusAt = static_cast<size_t>(bonus.position(0));
  EXPECT_LT(out.find("level 20: won"), bonusAt);
  EXPECT_LT(bonusAt, out.find("level 21: won"));
}

}  // namespace
