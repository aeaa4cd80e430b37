// The game's flows end to end, on the real content, through the script driver:
// first launch into level 1, winning and losing with their timelines and
// events, moving on, restarting, and launches over stored data that is broken.
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;
using flow::ReturningPlayerAtLevel3;
using flow::Widget;

namespace {

// One step of the game's clock, in seconds. The scripts' `frames` counts are in the same unit, so
// 148 frames are about 2.47 s and 151 about 2.52 s.
constexpr double Frame = 1.0 / 60.0;
using flow::DataKey;
using flow::Inspect;

}  // namespace

// Two launches share one data folder: the first has no stored data at all, the second must find
// what the first one saved.
TEST(FirstLaunch, PlaysLevelOneWinsItMovesOnAndComesBackToTheHomeScreen) {
  FlowRun run("first-launch");
  // The two dumps around the result bracket its moment: 148 frames after the release dump is just
  // short of 2.5 s, and 3 frames more is just past it. A change to either count moves the bracket
  // off the delay under test.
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
  // Widget gives null for an action that no shown widget has, so this confirms that the home
  // screen's start button is absent too.
  EXPECT_EQ(Widget(start, "StageController.StartGame"), nullptr);

  Json released = run.Dump("released");
  EXPECT_EQ(released["isOver"], true);
  EXPECT_EQ(released["isWin"], true);
  // The scratch asks for 0.8 of the card, while the check allows for strokes that erase a little
  // less.
  EXPECT_GE(released["cards"]["right"][0].get<double>(), 0.7);

  // The result comes in 2.5 s after the deciding release.
  EXPECT_EQ(Widget(run.Dump("before-result"), "StageController.Next"), nullptr);
  EXPECT_NE(Widget(run.Dump("result"), "StageController.Next"), nullptr);

  // Progress and the level events at 2 s.
  double decided = released["time"].get<double>() - Frame;  // the release frame
  // FindEvent gives a null pointer when the event was not logged, hence the ASSERT before the
  // pointer is used.
  const Json* complete = run.FindEvent("analytics.jsonl", "level_complete");
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ((*complete)["params"]["level"], "001");
  // One and a half frames are 0.025 s, so the event may come between 1.975 and 2.025 s after the
  // decision: a slip of one frame passes, a slip of two fails.
  EXPECT_NEAR((*complete)["t"].get<double>() - decided, 2.0, 1.5 * Frame);
  EXPECT_NE(run.FindEvent("analytics.jsonl", "checkpoint_001"), nullptr);
  const Json* achieved = run.FindEvent("attribution.jsonl", "af_level_achieved");
  ASSERT_NE(achieved, nullptr);
  EXPECT_EQ((*achieved)["params"]["af_level"], "001");

  Json next = run.Dump("next");
  EXPECT_EQ(next["level"], "StageLevel/Level_2");
  EXPECT_EQ(next["currentLevelIndex"], 2);
  EXPECT_EQ(next["isOver"], false);
  // The saved index names the level to play next, not the last one won.
  EXPECT_EQ(next["gameData"]["LevelIndex"], 2);

  // A second launch on the same day, same data folder: home screen, progress kept.
  ASSERT_EQ(run.Play("wait 9\nDUMP relaunch\n"), 0) << run.Output();
  Json relaunch = run.Dump("relaunch");
  EXPECT_EQ(relaunch["stage"], "Home");
  // The start button was missing on the first launch, so finding it here shows that the home
  // screen depends on the stored data.
  EXPECT_NE(Widget(relaunch, "StageController.StartGame"), nullptr);
  EXPECT_EQ(relaunch["gameData"]["LevelIndex"], 2);
  EXPECT_EQ(relaunch["gameData"]["Levels"], Json::array({1, 1}));  // level 1 counts again at every win
  EXPECT_EQ(relaunch["settings"]["AppOpenCount"], 2);
  // False on the first launch above; this launch finds a login date from the same day already
  // stored.
  EXPECT_EQ(relaunch["flags"]["isDailyShown"], true);
}

// The loss has a shorter timeline than the win: its event comes at 1 s instead of 2 s, and its
// result at 1.5 s instead of 2.5 s.
TEST(LevelEnd, ALossShowsTheResultAfterOneAndAHalfSecondsAndARestartCountsIt) {
  FlowRun run("loss");
  run.SeedSettings(ReturningPlayerAtLevel3);
  // Here 88 frames (about 1.47 s) and 91 frames (about 1.52 s) lie on either side of the 1.5 s at
  // which the result comes in.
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

  // The dump is taken one frame after the release was judged, so that frame is taken off, as in
  // the win's timeline.
  double decided = released["time"].get<double>() - Frame;
  const Json* fail = run.FindEvent("analytics.jsonl", "level_fail");
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ((*fail)["params"]["level"], "003");
  EXPECT_NEAR((*fail)["t"].get<double>() - decided, 1.0, 1.5 * Frame);
  // A lost level must not be reported as completed as well.
  EXPECT_EQ(run.FindEvent("analytics.jsonl", "level_complete"), nullptr);

  Json restarted = run.Dump("restarted");
  EXPECT_EQ(restarted["level"], "StageLevel/Level_3");
  EXPECT_EQ(restarted["replayCount"], 1);
  EXPECT_EQ(restarted["isOver"], false);
  EXPECT_EQ(restarted["gameData"]["LevelIndex"], 3);  // a loss saves no progress
}

// Replay on the win screen plays the level just won again, and counts as its
// replay; Home then Play afterwards goes on to the level the win saved.
TEST(LevelEnd, ReplayAfterAWinPlaysTheSameLevelAndHomeThenPlayGoesOn) {
  FlowRun run("replay");
  run.SeedSettings(ReturningPlayerAtLevel3);
  // The second attempt is lost on purpose. Its failure event shows which level the replay was
  // counted for, and going home after it shows that the loss did not pull the saved progress back
  // to level 3.
  ASSERT_EQ(run.Play("wait 9\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 4\n"
                     "DUMP won\n"
                     "tap Canvas/ResultButtons/Replay\n"
                     "wait 2\n"
                     "DUMP replay\n"
                     "scratch card:lose:0 0.5\n"
                     "release\n"
                     "wait 3\n"
                     "tap action:StageController.GetBackHome\n"
                     "wait 2\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "DUMP home-play\n"),
            0)
      << run.Output();
  EXPECT_EQ(run.Dump("won")["isWin"], true);
  const Json replay = run.Dump("replay");
  // After the win the level in play (3) and the saved index (4) differ. A replay that loaded the
  // saved index would start level 4 here.
  EXPECT_EQ(replay["level"], "StageLevel/Level_3");
  EXPECT_EQ(replay["currentLevelIndex"], 3);
  EXPECT_EQ(replay["replayCount"], 1);
  EXPECT_EQ(replay["isOver"], false);
  EXPECT_EQ(replay["gameData"]["LevelIndex"], 4);  // the win's progress stays saved

  const Json* fail = run.FindEvent("analytics.jsonl", "level_fail");
  ASSERT_NE(fail, nullptr);
  // The event names the level being replayed, not the saved one, which is already 4.
  EXPECT_EQ((*fail)["params"]["level"], "003");
  EXPECT_EQ((*fail)["params"]["failcount"], 1);

  const Json homePlay = run.Dump("home-play");
  // Play on the home screen starts from the saved index, so it opens level 4 although level 3 was
  // the last one played, and lost.
  EXPECT_EQ(homePlay["level"], "StageLevel/Level_4");
  EXPECT_EQ(homePlay["currentLevelIndex"], 4);
}

// The fail area is a third kind of ending for a stroke: the release neither wins nor loses, and
// the level goes on with its covers whole again.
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
  // Exact zeros are compared because a restored cover has nothing erased. The secondary cards are
  // checked too, since the restore covers more than the area that was rubbed. A group without
  // cards has nothing to compare.
  for (const char* group : {"right", "fail", "secondary"})
    for (const Json& fraction : after["cards"][group]) EXPECT_EQ(fraction.get<double>(), 0.0) << group;
}

TEST(BrokenStoredData, AnUnreadableProgressDocumentIsKeptAsideAndTheGameStartsNew) {
  FlowRun run("corrupt-save");
  // Both records are unreadable at once: the progress document breaks off as JSON, and the login
  // date is not a date. The launch must get past the two of them.
  run.SeedSettings([](engine::StoredSettings& s) {
    flow::ReturningPlayer(s, "{\"LevelIndex\": 7, oops");
    s.SetString("LastLogin", "the day before yesterday");
  });
  ASSERT_EQ(run.Play("wait 9\nDUMP start\n"), 0) << run.Output();
  Json start = run.Dump("start");
  EXPECT_EQ(start["stage"], "Home");
  // Back to 1: the 7 that can still be made out in the broken text must not be used.
  EXPECT_EQ(start["gameData"]["LevelIndex"], 1);
  std::string keptAside;
  // The key ends in a part the test does not know, so it is found by its beginning; rfind with
  // position 0 matches only at the start of the key. If no key matches, the string stays empty and
  // the comparison below fails.
  for (auto& [key, value] : start["settings"].items())
    if (key.rfind(DataKey + ".corrupt-", 0) == 0) keptAside = value.get<std::string>();
  // The text is kept exactly as it was, so nothing of the player's record is lost when new
  // progress is saved under the usual key.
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
  } launches[] = {
      {"2026-12-22", -1, -1}, {"2026-12-23", 0, -1}, {"2026-12-27", 1, 0}, {"2026-12-28", 2, 1}, {"2026-12-28", 2, 2}};
  int n = 0;
  for (const Launch& launch : launches) {
    // Numbered names keep the two launches of the 28th apart; the date alone would give both the
    // same dump.
    std::string name = "launch" + std::to_string(n++);
    ASSERT_EQ(run.Play("frames 10\nDUMP " + name + "\n", std::string("--today ") + launch.today), 0) << run.Output();
    Json d = run.Dump(name);
    // A day not stored yet reads as -1, which is what the first launch expects.
    EXPECT_EQ(d["settings"].value("LoginDay", -1), launch.storedAfter) << launch.today;
    EXPECT_EQ(d["flags"]["loginDay"], launch.inMemory) << launch.today;
  }
}

// The hint button hides under the finger once its video is granted, and Skip
// reloads the scene with the finger still over it: neither may leave the game
// believing the finger is over a HUD button, in this scene or the next.
TEST(HudButtons, ReleasesAreJudgedAfterTheHintHidesAndAfterASkipReloadsTheScene) {
  FlowRun run("hud-buttons");
  // One run goes through both cases: the hint is taken and level 1 won, Next leads to level 2, and
  // the skip there reloads the scene as level 3. Each scratch afterwards ends in a release that
  // must still be judged.
  ASSERT_EQ(run.Play("wait 9\n"
                     "tap action:GameUIController.WatchAdsHint\n"
                     "wait 1\n"
                     "DUMP hinted\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 4\n"
                     "DUMP level1\n"
                     "tap action:StageController.Next\n"
                     "wait 3\n"
                     "tap action:StageController.WatchAdsSkipLevel\n"
                     "wait 3\n"
                     "DUMP skipped\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 1\n"
                     "DUMP level3\n",
                     "--today 2026-12-22 --for-testing"),
            0)
      << run.Output();
  const Json hinted = run.Dump("hinted");
  EXPECT_EQ(Widget(hinted, "GameUIController.WatchAdsHint"), nullptr) << "the hint button is still shown";
  const Json level1 = run.Dump("level1");
  EXPECT_EQ(level1["level"], "StageLevel/Level_1");
  // A finger still believed to be over the button would leave the level undecided after the
  // release, with nothing won.
  EXPECT_EQ(level1["isWin"], true) << "the release after the hint was not judged";
  const Json skipped = run.Dump("skipped");
  EXPECT_EQ(skipped["level"], "StageLevel/Level_3");
  const Json level3 = run.Dump("level3");
  // isOver is checked apart from isWin, so that a release that was ignored can be told from one
  // that was judged as a loss.
  EXPECT_EQ(level3["isOver"], true) << "the release after the skip was not judged";
  EXPECT_EQ(level3["isWin"], true);
}

// A popup or a purchase sheet over the level takes every touch under it: a drag
// across the rain cloud of level 1, which wins it with nothing open, neither
// erases nor decides anything while one is up.
TEST(TouchesUnderPopups, ADragUnderAnOpenPopupOrSheetNeitherRubsNorDecidesTheLevel) {
  // The finger stays down through four rows, 50 pixels apart, from y 330 to y 480. The first dump
  // comes before the release and shows what was erased; the second comes a second after it and
  // shows what was decided.
  const std::string drag =
      "drag 250 330 650 330 0.3\n"
      "move 650 380\nmove 250 380\nmove 250 430\nmove 650 430\nmove 650 480\nmove 250 480\n"
      "DUMP dragged\n"
      "release\n"
      "wait 1\n"
      "DUMP released\n";
  struct Case {
    const char* name;
    const char* opens;
    // Whether the drag is expected to erase, and so also whether its release ends the level.
    bool rubs;
  };
  // The case with nothing open proves that the drag really crosses the card; without it, the zeros
  // of the other two could come from a stroke that missed. The purchase sheet is opened from the
  // popup, so its steps begin with the popup's.
  for (const Case& c :
       {Case{"nothing open", "", true}, Case{"remove-ads popup", "tap Canvas/HUD/NoAds\nwait 1\n", false},
        Case{"purchase sheet", "tap Canvas/HUD/NoAds\nwait 1\ntap action:UIRemoveAds.Purchase\nwait 0.5\n", false}}) {
    SCOPED_TRACE(c.name);
    FlowRun run("touch-under-popup");
    ASSERT_EQ(run.Play(std::string("wait 8\n") + c.opens + drag), 0) << run.Output();
    const float rubbed = run.Dump("dragged")["cards"]["right"][0];
    if (c.rubs) EXPECT_GT(rubbed, 0.75f);
    else EXPECT_EQ(rubbed, 0.0f);
    EXPECT_EQ(run.Dump("released")["isOver"], c.rubs);
  }
}

// Music switched off while a loop fades in: both loops are silent at once and
// stay so, whatever the fade was doing.
TEST(Music, SwitchedOffDuringAFadeInBothLoopsFallSilentForGood) {
  FlowRun run("music-off");
  // The 6 frames are 0.1 s of the half-second fade, so the second switch-off falls well inside it.
  // The last inspection comes more than a second later, by when a fade still running would have
  // ended and left a loop audible.
  ASSERT_EQ(run.Play("wait 9\n"
                     "tap Canvas/HUD/Music\n"  // off
                     "wait 0.5\n"
                     "tap Canvas/HUD/Music\n"  // on again: the level loop fades in over half a second
                     "frames 6\n"
                     "INSPECT SoundManager fading\n"
                     "tap Canvas/HUD/Music\n"  // off, mid-fade
                     "INSPECT SoundManager off\n"
                     "frames 3\n"
                     "INSPECT SoundManager off-later\n"
                     "wait 1\n"
                     "INSPECT SoundManager off-after\n"),
            0)
      << run.Output();
  // Reads the volumes of the sound manager's first two sounds, the two music loops.
  auto loops = [&](const std::string& name) {
    const Json sounds = run.Dump(name)["sounds"];
    return std::vector<double>{sounds[0]["volume"].get<double>(), sounds[1]["volume"].get<double>()};
  };
  // Makes sure that the test caught the fade: the louder loop must be strictly between silent and
  // full. The maximum is taken so that it does not matter which of the two is fading in.
  const std::vector<double> fading = loops("fading");
  EXPECT_GT(std::max(fading[0], fading[1]), 0.0) << "no loop was fading in";
  EXPECT_LT(std::max(fading[0], fading[1]), 1.0) << "no loop was fading in";
  for (const char* moment : {"off", "off-later", "off-after"})
    EXPECT_EQ(loops(moment), (std::vector<double>{0, 0})) << moment;
}

// Home then Play after a loss, and a win next: only "Well done!" shows, with
// the win's buttons; the loss's title and buttons are gone.
TEST(LevelEnd, AfterHomeAndPlayTheNextEndingShowsOnlyItsOwnTitleAndButtons) {
  FlowRun run("result-titles");
  run.SeedSettings(ReturningPlayerAtLevel3);
  // Each Inspect call adds a line to the script, so its place in the text is the moment it looks
  // at. The loss's title is inspected three times: when shown, after Home and Play, and after the
  // win.
  ASSERT_EQ(run.Play("wait 9\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "scratch card:lose:0 0.5\n"
                     "release\n"
                     "wait 3\n" +
                     Inspect("Canvas/ResultLabel/Fail", "lost-fail") +
                     "tap action:StageController.GetBackHome\n"
                     "wait 2\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n" +
                     Inspect("Canvas/ResultLabel", "replay-label") + Inspect("Canvas/ResultLabel/Fail", "replay-fail") +
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 4\n" +
                     Inspect("Canvas/ResultLabel/Win", "won-win") + Inspect("Canvas/ResultLabel/Fail", "won-fail") +
                     Inspect("Canvas/ResultButtonsFail", "won-fail-buttons") + "DUMP won\n"),
            0)
      << run.Output();
  // Confirms that the loss's title was fully shown; otherwise finding it gone later would prove
  // nothing.
  EXPECT_NEAR(run.Dump("lost-fail")["alpha"].get<double>(), 1, 1e-3);
  EXPECT_EQ(run.Dump("replay-label")["activeInHierarchy"], false) << "the last result is still up while playing";
  // The title's own alpha must be back to 0 even though its parent is hidden by now, because the
  // next ending shows the parent again and would bring the old title with it.
  EXPECT_NEAR(run.Dump("replay-fail")["alpha"].get<double>(), 0, 1e-3);
  EXPECT_NEAR(run.Dump("won-win")["alpha"].get<double>(), 1, 1e-3);
  EXPECT_NEAR(run.Dump("won-fail")["alpha"].get<double>(), 0, 1e-3) << "\"Oops!\" is drawn over \"Well done!\"";
  EXPECT_NEAR(run.Dump("won-fail-buttons")["alpha"].get<double>(), 0, 1e-3);
  const Json won = run.Dump("won");
  EXPECT_EQ(won["isWin"], true);
  EXPECT_NE(Widget(won, "StageController.Next"), nullptr);
  // Looks at every widget shown, not just Restart, so that no button of the loss can stay behind.
  // The rfind at position 0 gives npos for a path that does not begin with the loss's buttons.
  for (const Json& widget : won["widgets"])
    EXPECT_EQ(widget["path"].get<std::string>().rfind("Canvas/ResultButtonsFail", 0), std::string::npos)
        << widget["path"] << " of the loss is still shown";
}

// Coins: the counter shows what is saved from the start; a win pays the level's
// reward, counting up on the result screen, the bonus video makes it five times
// as much (reported under "x5watchads"), and Next moves on with it.
TEST(Coins, TheCounterShowsTheSavedTotalAndAWinPaysTheLevelsRewardFiveTimesAfterTheVideo) {
  // The 40 coins already saved tell a reward that is added from one that replaces the total.
  const auto seed = [](engine::StoredSettings& s) {
    flow::ReturningPlayer(s, R"({"LevelIndex":3,"Levels":[1,2],"Coin":40})");
  };
  const int reward = 35;  // level 3's
  struct Case {
    bool video;
    int paid;
  };
  // The video's payment takes the place of the plain reward: 175 coins instead of 35, not on top
  // of them. The totals are 215 with the video and 75 without.
  for (const Case c : {Case{true, reward * 5}, Case{false, reward}}) {
    SCOPED_TRACE(c.video ? "with the bonus video" : "without the video");
    FlowRun run(c.video ? "coins-video" : "coins");
    run.SeedSettings(seed);
    const auto text = [&](const std::string& name) { return run.Dump(name)["text"].get<std::string>(); };
    // The first look at the amount comes 2.8 s after the release, about 0.3 s after the result
    // comes in, while it is still counting. One more second lets it finish before the video is
    // asked for.
    ASSERT_EQ(run.Play("wait 9\n" + Inspect("Canvas/HUD/CoinBox/Coin", "home-coins") +
                           "tap action:StageController.StartGame\n"
                           "wait 1\n" +
                           Inspect("Canvas/HUD/CoinBox/Coin", "level-coins") +
                           "scratch card:right:0 0.8\n"
                           "release\n"
                           "wait 2.8\n" +
                           Inspect("Canvas/ResultButtons/Reward/Amount", "counting") + "wait 1\n" +
                           Inspect("Canvas/ResultButtons/Reward/Amount", "reward") +
                           (c.video ? "tap action:StageController.WatchAdsEarnX\nwait 1\n" : "") +
                           Inspect("Canvas/ResultButtons/Reward/Amount", "before-next") +
                           "tap action:StageController.Next\n"
                           "wait 3\n"
                           "DUMP next\n" +
                           Inspect("Canvas/HUD/CoinBox/Coin", "next-coins"),
                       "--today 2026-12-22 --for-testing"),
              0)
        << run.Output();
    EXPECT_EQ(text("home-coins"), "40");
    EXPECT_EQ(text("level-coins"), "40");
    // The shown text begins with a plus sign, which substr(1) drops before the number is read:
    // "+12" gives 12.
    const int counting = std::stoi(text("counting").substr(1));
    EXPECT_GT(counting, 0) << "the reward does not count up";
    EXPECT_LT(counting, reward) << "the reward does not count up";
    EXPECT_EQ(text("reward"), "+" + std::to_string(reward));
    // Read before Next is pressed, so the larger amount must show on the result screen itself and
    // not only in the saved total.
    EXPECT_EQ(text("before-next"), "+" + std::to_string(c.paid));
    const Json next = run.Dump("next");
    EXPECT_EQ(next["gameData"]["Coin"], 40 + c.paid);
    // The counter in the next level must agree with the saved total checked just above.
    EXPECT_EQ(text("next-coins"), std::to_string(40 + c.paid));
    const Json* earned = run.FindEvent("analytics.jsonl", "earn_virtual_currency");
    if (c.video) {
      ASSERT_NE(earned, nullptr);
      // The event carries the whole five-fold amount, 175, in a single report.
      EXPECT_EQ((*earned)["params"]["value"], reward * 5);
      EXPECT_EQ((*earned)["params"]["source"], "x5watchads");
      EXPECT_EQ((*earned)["params"]["virtual_currency_name"], "cash");
    } else {
      // The plain reward is paid without any such event, so only the video's coins are reported as
      // earned.
      EXPECT_EQ(earned, nullptr);
    }
  }
}
