// The menus on the real game, through the script driver: the level selector
// from the home screen (marks, scrolling by dragging, playing, locked cells and
// their videos), the level-number widget with bad input, the special selector's
// unlock levels, and the settings popup's toggles.
#include <algorithm>
#include <cmath>

#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

using flow::DataKey;
// Interface objects are addressed by slash-separated paths. The trailing slash lets a test append
// a cell's name directly, as in Grid + "Level_2". Cell names count from one, for the main and the
// special levels alike.
const std::string Grid = "Canvas/LevelSelector/Panel/Scroll/Grid/";
const std::string SpecialGrid = "Canvas/SpecialSelector/Panel/Scroll/Grid/";
// The widget's number field. Scripts type into this path, while the number it shows is read from
// its child, WidgetInput + "/Text".
const std::string WidgetInput = "Canvas/LevelSelector/Panel/Widget/Input";

// A returning player at main level `level` who has finished every level before it.
auto PlayerAt(int level, const std::string& specialsPlayed = "[]") {
  // Captures by value, since the seeding function is used after PlayerAt has returned and its
  // parameters are gone. `specialsPlayed` is the text of a JSON array of zero-based special
  // indices: "[0]" means that Special_1 has been played.
  return [=](engine::StoredSettings& s) {
    flow::ReturningPlayer(s, flow::ProgressAt(level, {{"ListLevelSpecialPlayed", Json::parse(specialsPlayed)}}));
  };
}

// `level` counts from one like the cell names, so level 5 is cells[4]. The result is a reference
// into `dump`: keep the dump in a named variable for as long as the cell is used, and check the
// number of cells before asking for a high level.
const Json& Cell(const Json& dump, const char* selector, int level) {
  return dump["selectors"][selector]["cells"][level - 1];
}

// The save is a string of JSON inside the settings, so it has to be parsed a second time. This is
// the progress that a later launch would read; dump["gameData"] is the running game's own copy,
// and the widget test below relies on the two being able to differ.
int StoredLevelIndex(const Json& dump) {
  return Json::parse(dump["settings"][DataKey].get<std::string>())["LevelIndex"].get<int>();
}

}  // namespace

// One run covers the whole path, and each step starts from the screen the one before it left. The
// dumps record the states in between, so the checks can all come after the run.
TEST(LevelSelector, OpensFromHomeShowsTheMarksScrollsByDraggingAndPlaysACompletedLevel) {
  FlowRun run("level-selector");
  run.SeedSettings(PlayerAt(5));
  // The drag moves the finger 600 pixels up in 0.3 s, and the 2 s after the release give the list
  // time to glide before it is dumped. Level_2 may have left the view by then, so it is revealed
  // before it is tapped.
  ASSERT_EQ(run.Play("wait 7\n"
                     "DUMP home\n"
                     "tap action:StageController.GetBackToLevelSelector\n"
                     "wait 1\n"
                     "DUMP open\n"
                     "drag 540 1400 540 800 0.3\n"
                     "release\n"
                     "wait 2\n"
                     "DUMP dragged\n"
                     "reveal " +
                     Grid +
                     "Level_2\n"
                     "DUMP revealed\n"
                     "tap " +
                     Grid +
                     "Level_2\n"
                     "wait 1\n"
                     "DUMP played\n"),
            0)
      << run.Output();

  Json home = run.Dump("home");
  EXPECT_EQ(home["selectors"]["main"], nullptr);  // built on first opening
  EXPECT_EQ(home["popups"], Json::array());

  Json open = run.Dump("open");
  EXPECT_EQ(open["stage"], "LevelSelector");
  EXPECT_EQ(open["popups"], Json::array({"LevelSelectorUI"}));
  const Json& main = open["selectors"]["main"];
  EXPECT_EQ(main["open"], true);
  const size_t levels = open["levelLimit"].get<size_t>();
  // The cases below need the last level to lie well past level 6, and the cells are indexed by
  // level, so both sizes are asserted before any cell is read.
  ASSERT_GE(levels, 20u);
  ASSERT_EQ(main["cells"].size(), levels);
  struct Case {
    int Level;
    bool Current, Check, Lock;
  };
  // The cases sit on both sides of the player's progress at level 5: 1 and 4 are finished and
  // checked, 5 is current and has no check yet, 6 is the first locked level and `levels` the last.
  for (Case c : {Case{1, false, true, false}, Case{4, false, true, false}, Case{5, true, false, false},
                 Case{6, false, false, true}, Case{static_cast<int>(levels), false, false, true}}) {
    const Json& cell = Cell(open, "main", c.Level);
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(cell["level"], c.Level);
    EXPECT_EQ(cell["path"], Grid + "Level_" + std::to_string(c.Level));
    EXPECT_EQ(cell["current"], c.Current);
    EXPECT_EQ(cell["check"], c.Check);
    EXPECT_EQ(cell["lock"], c.Lock);
    // The current level can be played as well as the finished ones, so a cell is playable exactly
    // when it has no lock.
    EXPECT_EQ(cell["playable"], !c.Lock);
  }
  // Native cells after every third level from the first.
  Json nativeAfter = Json::array();
  // Gives 1, 4, 7 and so on. With 20 levels the last entry is 19, which makes 7 native cells.
  for (size_t level = 1; level <= levels; level += 3) nativeAfter.push_back(level);
  // Scroll runs from 1 at the top to 0 at the end. With 20 levels there are 7 native cells, so 27
  // / 3 = 9 rows and a scroll of 1 - 1 / 9, about 0.889. Dividing by 3.0 keeps the fraction when
  // the last row is not full.
  EXPECT_EQ(main["nativeAfter"], nativeAfter);
  // Level 5 with native cells: k = 5 + 5 / 3 = 6, row 1 of (levels + native cells) / 3 rows.
  EXPECT_NEAR(main["scroll"].get<double>(), 1 - 1 / ((levels + nativeAfter.size()) / 3.0), 1e-3);
  // The dump lists the texts of the whole screen, so the label is looked up by its path and not by
  // its position in the list.
  bool labelled = false;
  for (const Json& t : open["texts"])
    labelled = labelled || (t["path"] == Grid + "Level_5/Label" && t["text"] == "Lv.5");
  EXPECT_TRUE(labelled);

  // A finger drag up moves the list down towards its end, and it glides on.
  double dragged = run.Dump("dragged")["selectors"]["main"]["scroll"].get<double>();
  // Lower values are further down. The drop of more than 0.2 proves a real move, and the check
  // against 0 that the glide has not left the list past its end.
  EXPECT_LT(dragged, main["scroll"].get<double>() - 0.2);
  EXPECT_GE(dragged, 0);
  // Level_2 is in the first row, so revealing it brings the list back to the top.
  EXPECT_NEAR(run.Dump("revealed")["selectors"]["main"]["scroll"].get<double>(), 1, 0.02);

  Json played = run.Dump("played");
  EXPECT_EQ(played["stage"], "InGame");
  EXPECT_EQ(played["level"], "StageLevel/Level_2");
  // currentLevelIndex is the level being played and LevelIndex the player's progress. Replaying
  // level 2 sets the first to 2 and has to leave the second at 5.
  EXPECT_EQ(played["currentLevelIndex"], 2);
  EXPECT_EQ(played["isStart"], true);
  EXPECT_EQ(played["popups"], Json::array());
  EXPECT_EQ(played["selectors"]["main"]["open"], false);
  EXPECT_EQ(played["gameData"]["LevelIndex"], 5);  // playing an old level moves no progress
}

TEST(LevelSelector, ALockedCellIgnoresATapAndItsVideoThatNeverComesUnlocksNothing) {
  FlowRun run("level-locked");
  run.SeedSettings(PlayerAt(5));
  // The cell itself is tapped first and its video button second, with a dump between them, so that
  // the effects of the two taps can be told apart.
  ASSERT_EQ(run.Play("wait 7\n"
                     "tap action:StageController.GetBackToLevelSelector\n"
                     "wait 1\n"
                     "reveal " +
                     Grid +
                     "Level_12\n"
                     "tap " +
                     Grid +
                     "Level_12\n"
                     "wait 1\n"
                     "DUMP tapped\n"
                     "tap " +
                     Grid +
                     "Level_12/Lock/Watch\n"
                     "wait 2\n"
                     "DUMP watched\n"),
            0)
      << run.Output();
  Json tapped = run.Dump("tapped");
  EXPECT_EQ(tapped["stage"], "LevelSelector");
  EXPECT_EQ(tapped["level"], nullptr);

  // No ad network here: the request is logged, the reward never runs.
  Json watched = run.Dump("watched");
  const Json* request = run.FindEvent("ads.jsonl", "rewarded show");
  ASSERT_NE(request, nullptr);
  // The time of the "tapped" dump separates the two taps. A request later than that dump cannot
  // come from the tap on the cell itself.
  EXPECT_GT((*request)["t"].get<double>(), tapped["time"].get<double>()) << "only the video button asks for one";
  EXPECT_EQ((*request)["params"]["placement"], "UnlockNewLevel");
  // The event is logged although no reward ever comes, so it counts requests for the video and not
  // unlocked levels. The level is padded to three digits, 12 becoming "012", in the name and in
  // the parameter.
  const Json* event = run.FindEvent("analytics.jsonl", "reward_unlock_level_012");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ((*event)["params"]["level"], "012");
  EXPECT_EQ(watched["stage"], "LevelSelector");
  EXPECT_EQ(watched["gameData"]["LevelIndex"], 5);
  // Both the running game's progress and the saved one are checked, since a change to either would
  // be an unlock without a video.
  EXPECT_EQ(StoredLevelIndex(watched), 5);
  EXPECT_EQ(Cell(watched, "main", 12)["lock"], true);
}

// The player stands at level 5, a number that none of the cases loads. A result of 12 or 1
// therefore comes from the widget, and a stored 5 shows that the save was left alone.
TEST(LevelWidget, TypedNumbersLoadTheirLevelAndBadInputLoadsLevelOneWithoutSavingIt) {
  struct Case {
    const char* Typed;
    int Loads;
  };
  // "abc" types nothing into the number field, "-" alone is no number, huge numbers do not fit.
  for (Case c : {Case{"12", 12}, Case{"abc", 1}, Case{"-", 1}, Case{"-7", 1}, Case{"0", 1}, Case{"99999999999", 1}}) {
    SCOPED_TRACE(c.Typed);
    FlowRun run("widget");
    // Seeded again for each case, so that no case starts from the state the one before it left.
    run.SeedSettings(PlayerAt(5));
    ASSERT_EQ(run.Play(std::string("wait 7\n"
                                   "tap action:StageController.GetBackToLevelSelector\n"
                                   "wait 1\n"
                                   "type ") +
                       WidgetInput + " " + c.Typed +
                       "\n"
                       "DUMP typed\n"
                       "tap action:LevelSelectorWidget.LoadSelectedLevel\n"
                       "wait 2\n"
                       "DUMP loaded\n"),
              0)
        << run.Output();
    // The reloaded scene opens on the home screen; its play button starts the chosen level.
    Json loaded = run.Dump("loaded");
    EXPECT_EQ(loaded["stage"], "Home");
    EXPECT_EQ(loaded["currentLevelIndex"], c.Loads);
    // The running game takes the chosen level as its progress while the save keeps the old one.
    // Typing 12 gives 12 here and still 5 in the stored settings.
    EXPECT_EQ(loaded["gameData"]["LevelIndex"], c.Loads);
    EXPECT_EQ(StoredLevelIndex(loaded), 5);
  }
}

// Three taps on minus are more than it takes to get from the player's level 2 down to 1, so the
// surplus ones test the stop at one.
TEST(LevelWidget, MinusStopsAtOneAndPlusCounts) {
  FlowRun run("widget-alter");
  run.SeedSettings(PlayerAt(2));
  std::string taps;
  for (int i = 0; i < 3; ++i) taps += "tap Canvas/LevelSelector/Panel/Widget/Minus\n";
  ASSERT_EQ(run.Play("wait 7\n"
                     "tap action:StageController.GetBackToLevelSelector\n"
                     "wait 1\n" +
                     taps +
                     "DUMP down\n"
                     "tap Canvas/LevelSelector/Panel/Widget/Plus\n"
                     "tap Canvas/LevelSelector/Panel/Widget/Plus\n"
                     "DUMP up\n"),
            0)
      << run.Output();
  // Returns the text the number field shows in the named dump, or "(none)" when the field is
  // missing, so that a lost field fails the comparison with a readable message.
  auto shown = [&](const char* name) {
    const Json dump = run.Dump(name);
    for (const Json& t : dump["texts"])
      if (t["path"] == WidgetInput + "/Text") return t["text"].get<std::string>();
    return std::string("(none)");
  };
  EXPECT_EQ(shown("down"), "1");
  // Two taps on plus from 1 give 3. This also shows that the surplus minus taps were not counted
  // out of sight: a number that had gone on below one would come out lower.
  EXPECT_EQ(shown("up"), "3");
}

TEST(SpecialSelector, ShowsTheUnlockLevelsOpensAnUnplayedLevelByVideoAndReplaysAPlayedOneByATap) {
  FlowRun run("special-selector");
  // Main level 6 with only special index 0 played puts each kind of cell on one screen: played,
  // ready for its video, and still waiting for a later level.
  run.SeedSettings(PlayerAt(6, "[0]"));
  // The order matters. The video for Special_2 never comes and the tap on Special_3 does nothing,
  // so the selector is still open for the next tap. Special_1 comes last because it leaves the
  // selector for the level.
  ASSERT_EQ(run.Play("wait 7\n"
                     "tap action:StageController.ShowLevelSpecialSelector\n"
                     "wait 1\n"
                     "DUMP open\n"
                     "tap " +
                     SpecialGrid +
                     "Special_2/PlayNow\n"
                     "wait 1\n"
                     "DUMP watched\n"
                     "tap " +
                     SpecialGrid +
                     "Special_3\n"
                     "wait 1\n"
                     "DUMP locked\n"
                     "tap " +
                     SpecialGrid +
                     "Special_1\n"
                     "wait 1.5\n"
                     "DUMP replay\n"),
            0)
      << run.Output();
  Json open = run.Dump("open");
  EXPECT_EQ(open["popups"], Json::array({"LevelSpecialSelectorUI"}));
  ASSERT_EQ(open["selectors"]["special"]["cells"].size(), open["specialLevelLimit"].get<size_t>());
  // The cases below read the cells of special levels 1 to 4.
  ASSERT_GE(open["specialLevelLimit"].get<int>(), 4);
  struct Case {
    int Level, UnlockAt;
    bool Check, PlayNow, Playable;
    Json Alert;
  };
  // Special level n unlocks at main level 3 * n. The player at level 6 has just reached the mark
  // of the second, which offers its video, while the third and the fourth name the level they wait
  // for, 9 and 12.
  for (const Case& c :
       {Case{1, 3, true, false, true, nullptr}, Case{2, 6, false, true, false, nullptr},
        Case{3, 9, false, false, false, "Unlock at level 9"}, Case{4, 12, false, false, false, "Unlock at level 12"}}) {
    const Json& cell = Cell(open, "special", c.Level);
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(cell["unlockAt"], c.UnlockAt);
    EXPECT_EQ(cell["check"], c.Check);
    // The lock stays on every cell not yet played, including the second one, whose level has been
    // reached but which still needs its video.
    EXPECT_EQ(cell["lock"], !c.Check);
    EXPECT_EQ(cell["playNow"], c.PlayNow);
    // Playable means that a tap on the cell itself starts the level. The second cell is therefore
    // not playable: only its PlayNow button leads on, through the video.
    EXPECT_EQ(cell["playable"], c.Playable);
    EXPECT_EQ(cell["alert"], c.Alert);
  }
  EXPECT_NE(run.FindEvent("analytics.jsonl", "special_level_selector_show"), nullptr);

  const Json* request = run.FindEvent("ads.jsonl", "rewarded show");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ((*request)["params"]["placement"], "UnlockSpecialLevel");
  EXPECT_NE(run.FindEvent("analytics.jsonl", "special_level_play_selector_000"), nullptr);
  EXPECT_EQ(run.Dump("watched")["stage"], "LevelSelector");  // no ad network: no video, no level
  EXPECT_EQ(run.Dump("locked")["level"], nullptr);

  Json replay = run.Dump("replay");
  EXPECT_EQ(replay["stage"], "InGame");
  // Cells are named from one and the loaded level from zero, so Special_1 loads "special:0".
  EXPECT_EQ(replay["level"], "special:0");
  EXPECT_EQ(replay["levelType"], "Special");
  EXPECT_EQ(replay["popups"], Json::array());
}

// A test build opens every level of both selectors: each cell is checked, none is
// locked or waits for a video, and a tap on a level never played plays it.
TEST(Selectors, InATestBuildEveryCellIsCheckedAndPlaysWithATap) {
  // Each selector has marks of its own, so a case carries the expected ones as a JSON object and a
  // single loop can check both. To check another mark, add its key to EveryCell.
  struct Case {
    const char* Selector;
    int PlayerLevel;
    std::string Open, Tap;
    const char* Plays;
    Json EveryCell;
    const char* Cells;  // the dump's count of the selector's levels
  };
  // Both players stand below the level they tap: at 3 for Level_5, and at 1 for Special_3, which
  // otherwise unlocks at 9. In the main selector no cell is current, not even the player's own
  // level.
  const Case cases[] = {
      {"main",
       3,
       "StageController.GetBackToLevelSelector",
       Grid + "Level_5",
       "StageLevel/Level_5",
       {{"check", true}, {"lock", false}, {"current", false}, {"playable", true}},
       "levelLimit"},
      {"special",
       1,
       "StageController.ShowLevelSpecialSelector",
       SpecialGrid + "Special_3",
       "special:2",
       {{"check", true}, {"lock", false}, {"playNow", false}, {"alert", nullptr}, {"playable", true}},
       "specialLevelLimit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Selector);
    FlowRun run(std::string("testbuild-") + c.Selector);
    run.SeedSettings(PlayerAt(c.PlayerLevel));
    ASSERT_EQ(run.Play("wait 7\n"
                       "tap action:" +
                           c.Open +
                           "\n"
                           "wait 1\n"
                           "DUMP open\n"
                           "tap " +
                           c.Tap +
                           "\n"
                           "wait 1.5\n"
                           "DUMP played\n",
                       "--today 2026-12-22 --for-testing"),
              0)
        << run.Output();
    // `cells` below refers into this dump, so the dump has to stay in a variable of its own.
    const Json open = run.Dump("open");
    const Json& cells = open["selectors"][c.Selector]["cells"];
    // The loop checks only the cells that are there. The count makes sure that none has been left
    // out of the list.
    ASSERT_EQ(cells.size(), open[c.Cells].get<size_t>());
    for (const Json& cell : cells)
      for (const auto& [key, value] : c.EveryCell.items()) EXPECT_EQ(cell[key], value) << key << " of " << cell;
    // The tapped level was out of the player's reach, so its loading shows that the cells really
    // play and do not merely look open.
    EXPECT_EQ(run.Dump("played")["level"], c.Plays);
  }
}

TEST(SettingsPopup, TogglesChangeAndStoreTheFlagsAndTheCloseButtonHidesIt) {
  FlowRun run("settings");
  run.SeedSettings(PlayerAt(2));
  const std::string panel = "Canvas/SettingsPopup/Panel/";
  // All three switches go off, then only the sound goes on again, so the dumps show a switch
  // working both ways. The steps after the opening need no waits, as the dumps already expect the
  // changes.
  ASSERT_EQ(run.Play("wait 7\n"
                     "tap action:UISettings.Show\n"
                     "wait 0.5\n"
                     "DUMP open\n"
                     "tap " +
                     panel +
                     "Sound/Toggle\n"
                     "tap " +
                     panel +
                     "Music/Toggle\n"
                     "tap " +
                     panel +
                     "Haptic/Toggle\n"
                     "DUMP off\n"
                     "tap " +
                     panel +
                     "Sound/Toggle\n"
                     "DUMP soundOn\n"
                     "tap action:UISettings.Hide\n"
                     "DUMP closed\n"),
            0)
      << run.Output();
  Json open = run.Dump("open");
  EXPECT_EQ(open["popups"], Json::array({"UISettings"}));
  const Json* interstitial = run.FindEvent("ads.jsonl", "interstitial show");
  ASSERT_NE(interstitial, nullptr) << "opening asks for an interstitial";
  EXPECT_EQ((*interstitial)["params"]["placement"], "ShowSettings");

  Json off = run.Dump("off");
  EXPECT_EQ(off["flags"]["isSoundOn"], false);
  EXPECT_EQ(off["flags"]["isHapticOn"], false);
  EXPECT_EQ(off["flags"]["isMusicOn"], false);
  // The settings store 0 and 1 where the running flags are booleans. The single tap on Music has
  // to clear two keys, IsBgmOn and IsMusicOn; if one stayed at 1, the popup and the HUD could
  // disagree.
  EXPECT_EQ(off["settings"]["IsSoundOn"], 0);
  EXPECT_EQ(off["settings"]["IsBgmOn"], 0);
  EXPECT_EQ(off["settings"]["IsMusicOn"], 0);
  EXPECT_EQ(off["settings"]["IsHapticOn"], 0);
  Json soundOn = run.Dump("soundOn");
  EXPECT_EQ(soundOn["flags"]["isSoundOn"], true);
  EXPECT_EQ(soundOn["settings"]["IsSoundOn"], 1);

  Json closed = run.Dump("closed");
  EXPECT_EQ(closed["popups"], Json::array());
  EXPECT_EQ(closed["stage"], "Home");
}

// The popup's music switch and the HUD's music button are one setting: off in
// the popup stays off in the level that follows and after a new launch, and
// both show it; on again from the HUD brings the music back.
TEST(SettingsPopup, MusicSwitchedOffStaysOffAcrossLevelsAndLaunchesAndBothTogglesShowIt) {
  FlowRun run("music-setting");
  run.SeedSettings(PlayerAt(2));
  const std::string popupMusic = "Canvas/SettingsPopup/Panel/Music/Toggle";
  // The sound manager's two music loops (its third source is the erase sound).
  const auto loudest = [](const Json& inspected) {
    double volume = 0;
    for (size_t i = 0; i < 2 && i < inspected["sounds"].size(); ++i)
      volume = std::max(volume, inspected["sounds"][i]["volume"].get<double>());
    return volume;
  };
  // flow::Inspect returns script text that is joined straight to the next command, so it has to
  // bring its own line end. The HUD's button is inspected while the popup is still open, which
  // shows that it follows at once and not only when the popup closes.
  ASSERT_EQ(run.Play("wait 7\n"
                     "tap action:UISettings.Show\n"
                     "tap " +
                     popupMusic + "\n" + flow::Inspect("Canvas/HUD/Music", "hudAfterPopup") +
                     "tap action:UISettings.Hide\n"
                     "tap action:StageController.StartGame\n"
                     "wait 3\n"
                     "DUMP level\n" +
                     flow::Inspect("SoundManager", "loopsInLevel")),
            0)
      << run.Output();
  EXPECT_EQ(run.Dump("hudAfterPopup")["isOn"], false) << "the HUD's button follows the popup's switch";
  EXPECT_EQ(run.Dump("level")["flags"]["isMusicOn"], false);
  EXPECT_EQ(loudest(run.Dump("loopsInLevel")), 0) << "no music in the level after it";

  // A new launch reads both keys back; both toggles show off, and the level's music stays silent.
  ASSERT_EQ(
      run.Play("wait 7\n"
               "DUMP launch\n"
               "tap action:UISettings.Show\n" +
               flow::Inspect(popupMusic, "popupAfterLaunch") +
               "tap action:UISettings.Hide\n"
               "tap action:StageController.StartGame\n"
               "wait 3\n" +
               flow::Inspect("Canvas/HUD/Music", "hudAfterLaunch") + flow::Inspect("SoundManager", "loopsAfterLaunch") +
               "tap Canvas/HUD/Music\n"
               "wait 1\n"
               "DUMP musicOn\n" +
               flow::Inspect("SoundManager", "loopsMusicOn")),
      0)
      << run.Output();
  // Nothing is seeded between the two launches, so the switch can be off here only because the
  // first run stored it.
  EXPECT_EQ(run.Dump("launch")["flags"]["isMusicOn"], false);
  EXPECT_EQ(run.Dump("popupAfterLaunch")["isOn"], false) << "the popup's switch shows what is stored";
  EXPECT_EQ(run.Dump("hudAfterLaunch")["isOn"], false);
  EXPECT_EQ(loudest(run.Dump("loopsAfterLaunch")), 0);
  const Json musicOn = run.Dump("musicOn");
  EXPECT_EQ(musicOn["flags"]["isMusicOn"], true);
  // One tap on the HUD's button has to set both keys, as the popup's switch did when it cleared
  // them.
  EXPECT_EQ(musicOn["settings"]["IsMusicOn"], 1);
  EXPECT_EQ(musicOn["settings"]["IsBgmOn"], 1) << "the popup reads the HUD's choice back";
  EXPECT_GT(loudest(run.Dump("loopsMusicOn")), 0);
}

// Each Play is a new launch that stops at its last command. Exit code 2 is shared by all these
// failures, so the message in the output is checked as well, to tell which of them happened.
TEST(ScriptMenus, TypeAndRevealFailOnWhatTheyCannotReach) {
  FlowRun run("menus-errors");
  run.SeedSettings(PlayerAt(2));
  EXPECT_EQ(run.Play("wait 7\ntype " + WidgetInput + " 5\n"), 2) << "the field is on a closed screen";
  EXPECT_NE(run.Output().find("type:"), std::string::npos) << run.Output();
  // This object is not an input field, so here the kind of the target is at fault and not a closed
  // screen.
  EXPECT_EQ(run.Play("wait 7\ntype Canvas/Home/Play 5\n"), 2);
  EXPECT_NE(run.Output().find("no input field"), std::string::npos) << run.Output();
  EXPECT_EQ(run.Play("wait 7\nreveal Canvas/Home/Play\n"), 2);
  EXPECT_NE(run.Output().find("in no scroll view"), std::string::npos) << run.Output();
  EXPECT_EQ(run.Play("wait 7\ntype " + WidgetInput + "\n"), 2) << "type needs its text";
}

TEST(LevelSelector, ARewardedVideoUnlocksALockedLevelMovesProgressToItAndPlaysIt) {
  FlowRun run("level-unlock");
  run.SeedSettings(PlayerAt(5));
  // The default services: the local mediation network has rewarded videos (8 s, the reward at 6 s).
  const std::string services =
      std::string("--today 2026-12-22 --services ") + RUBOUT_SOURCE_DIR + "/content/config/services.json";
  // The two waits lie around the reward. The first dump comes 4 s after the tap, before the reward
  // at 6 s, and the second after 10 s, when the 8 s video is over and the level has had time to
  // load.
  ASSERT_EQ(run.Play("wait 12\n"
                     "tap action:StageController.GetBackToLevelSelector\n"
                     "wait 1\n"
                     "reveal " +
                         Grid +
                         "Level_12\n"
                         "tap " +
                         Grid +
                         "Level_12/Lock/Watch\n"
                         "wait 4\n"
                         "DUMP watching\n"
                         "wait 6\n"
                         "DUMP unlocked\n",
                     services),
            0)
      << run.Output();
  Json watching = run.Dump("watching");
  EXPECT_EQ(watching["stage"], "LevelSelector") << "nothing moves before the reward";
  EXPECT_EQ(watching["gameData"]["LevelIndex"], 5);
  // The event is looked up with the locked run's name and parameter, so an unlock that succeeds is
  // logged like a request that never got its video.
  const Json* event = run.FindEvent("analytics.jsonl", "reward_unlock_level_012");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ((*event)["params"]["level"], "012");

  Json unlocked = run.Dump("unlocked");
  EXPECT_EQ(unlocked["gameData"]["LevelIndex"], 12);
  EXPECT_EQ(StoredLevelIndex(unlocked), 12) << "saved at once";
  EXPECT_EQ(unlocked["stage"], "InGame");
  EXPECT_EQ(unlocked["level"], "StageLevel/Level_12");
  // Levels lists the finished levels. Progress jumps from 5 to 12 without adding any, so level 12
  // is not listed either: it has only been opened.
  EXPECT_EQ(unlocked["gameData"]["Levels"], Json::array({1, 2, 3, 4}));  // the levels between stay locked
}
