#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"
#include "tests/game/StageTestWorld.h"

using game::GameState;

using namespace game;
using stagetest::Event;
using stagetest::GameScene;
using stagetest::StageTestWorld;

namespace {

// A launch that has been entered before, into `level` as the saved level with
// `finished` main levels, and the level started (as after a reload to play).
void LaunchInLevel(StageTestWorld& w, int savedLevel, std::vector<int> finished, GameScene scene = {}) {
  w.Launch(scene, [&](DataController& data) {
    data.Data.LevelIndex = savedLevel;
    data.Data.Levels = finished;
  });
  w.Settings().SetInt(StageController::PlayerEnteredKey, 1);
  GameState::Current().CurrentStage = StageScreen::InGame;
  w.Tick(3);
}

std::optional<Event> Find(const std::vector<Event>& events, const std::string& name) {
  for (const Event& e : events)
    if (e.Name == name) return e;
  return std::nullopt;
}

}  // namespace

// ---- Scene start ----

TEST(StageStart, FirstLaunchGoesStraightIntoLevelOneAndTheNextShowsHome) {
  StageTestWorld w;
  w.WriteMainLevels(3);
  w.Launch();
  w.Tick(3);
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::InGame);
  EXPECT_EQ(w.LiveLevel(), "Level_1");
  EXPECT_TRUE(GameState::Current().IsStart);
  EXPECT_TRUE(w.Stage().showingInter);
  EXPECT_EQ(w.Settings().GetInt(StageController::PlayerEnteredKey), 1);

  w.Launch();
  w.Tick(3);
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::Home);
  EXPECT_EQ(w.LiveLevel(), "");
  EXPECT_FALSE(GameState::Current().IsStart);
  const auto ads = w.Events("ads.jsonl");
  EXPECT_TRUE(Find(ads, "banner show") && Find(ads, "mrec hide")) << "the banner shows once the scene has started";
}

TEST(StageStart, NoHomeScreenStartsALevelEvenAfterTheFirstEntry) {
  StageTestWorld w;
  w.WriteMainLevels(3);
  w.Launch({}, [](DataController& data) { data.Data.LevelIndex = 2; });
  w.Settings().SetInt(StageController::PlayerEnteredKey, 1);
  w.Tick(3);
  EXPECT_EQ(w.LiveLevel(), "");
  w.Launch({.NoHomeScreen = true}, [](DataController& data) { data.Data.LevelIndex = 2; });
  w.Tick(3);
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::InGame);
  EXPECT_EQ(w.LiveLevel(), "Level_2");
}

// In the browser the later levels' art arrives after the game starts: a level
// whose art is still on its way is set up once it is there, and only it waits.
TEST(StageStart, ALevelWaitsWhileItsArtIsStillArriving) {
  StageTestWorld w;
  w.WriteMainLevels(3);
  w.Launch();
  std::vector<std::string> asked;
  bool arriving = true;
  w.Loader().StillArriving = [&](const std::string& file) {
    asked.push_back(file);
    return arriving && file == "StageLevel/Level_1.json";
  };
  w.Tick(10);
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::InGame);
  EXPECT_EQ(w.LiveLevel(), "");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), "StageLevel/Level_1.json");
  arriving = false;
  w.Tick(2);
  EXPECT_EQ(w.LiveLevel(), "Level_1");

  // Level 2's art is there: it does not wait for another level's.
  arriving = true;
  w.Launch({.NoHomeScreen = true}, [](DataController& data) { data.Data.LevelIndex = 2; });
  w.Loader().StillArriving = [&](const std::string& file) { return file == "StageLevel/Level_1.json"; };
  w.Tick(3);
  EXPECT_EQ(w.LiveLevel(), "Level_2");
}

TEST(StageStart, ASpecialLevelWaitsWhileItsArtIsStillArriving) {
  StageTestWorld w;
  w.WriteMainLevels(3);
  LaunchInLevel(w, 1, {}, {.SpecialCount = 2});
  ASSERT_EQ(w.LiveLevel(), "Level_1");
  bool arriving = true;
  w.Loader().StillArriving = [&](const std::string& file) { return arriving && file == "Special/Special_1.json"; };
  w.Stage().ShowLevelSpecialSelector();
  w.Tick();
  w.Stage().ForceStartLevelSpecial(2);
  w.Tick(10);
  EXPECT_EQ(GameState::Current().CurrentLevelType, LevelType::Special);
  EXPECT_EQ(w.LiveLevel(), "");
  arriving = false;
  w.Tick(2);
  EXPECT_EQ(w.LiveLevel(), "Special_1");
}

TEST(StageStart, StartingTheProcessInTheGameSceneLoadsTheStartUpSceneFirst) {
  StageTestWorld w;
  w.WriteMainLevels(1);
  w.Launch();
  GameState::Current().StartSceneName = "Game";  // as when the start-up scene never ran
  engine::World::Current().Scenes().LoadScene("Game");
  w.Tick();
  EXPECT_EQ(StageController::Instance(), nullptr);
  w.Tick(2);
  EXPECT_EQ(engine::World::Current().Scenes().ActiveSceneName(), "Splash");
}

// ---- Level end: the timeline, frame by frame ----

TEST(StageEnd, WinTimelineRecordsProgressAtTwoSecondsAndTheMrecAtThree) {
  StageTestWorld w;
  w.WriteMainLevels(7);
  LaunchInLevel(w, 5, {1, 2, 3, 4}, {.CameraRig = true});
  ASSERT_EQ(w.LiveLevel(), "Level_5");
  GameState::Current().CurrentLevelIndex = 5;
  w.Tick(60);
  const long long endFrame = engine::Time::FrameCount();
  w.Stage().End(true);
  EXPECT_TRUE(w.Stage().IsOver) << "set before End returns";

  w.Tick(119);
  EXPECT_EQ(w.Data().Levels, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(w.EventNames("analytics.jsonl").empty());
  w.Tick();
  const double decided = (endFrame + 120) * (1.0 / 60);
  EXPECT_EQ(w.Data().Levels, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(w.Data().LevelIndex, 6);
  EXPECT_EQ(GameState::Current().CurrentLevelIndex, 6);
  EXPECT_NE(w.Settings().GetString("com.rubout.game.gamedata").find("\"LevelIndex\":6"), std::string::npos)
      << "saved at once";

  const auto analytics = w.Events("analytics.jsonl");
  ASSERT_EQ(analytics.size(), 3u);
  EXPECT_EQ(analytics[0].Name, "level_complete");
  EXPECT_EQ(analytics[1].Name, "complete_level_005");
  EXPECT_EQ(analytics[2].Name, "checkpoint_005");
  EXPECT_EQ(analytics[0].Params, nlohmann::ordered_json({{"level", "005"}, {"timeplayed", 3}}));
  EXPECT_EQ(analytics[2].Params, nlohmann::ordered_json({{"", ""}}));
  for (const Event& e : analytics) EXPECT_NEAR(e.T, decided, 1e-6);
  const auto attribution = w.Events("attribution.jsonl");
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0].Name, "af_level_achieved");
  EXPECT_EQ(attribution[0].Params, nlohmann::ordered_json({{"af_level", "005"}, {"af_currency", "USD"}}));

  // The result comes in at 2.5 s with the camera move; the MREC follows it at 3.0 s.
  w.Tick(30);
  const engine::Vec3 rig = CameraController::Instance()->GetTransform().LocalPosition;
  EXPECT_EQ(rig, engine::Vec3(0, 0, 0)) << "the camera starts moving with the result";
  EXPECT_FALSE(Find(w.Events("ads.jsonl"), "mrec show"));
  w.Tick(30);
  const std::optional<Event> mrec = Find(w.Events("ads.jsonl"), "mrec show");
  ASSERT_TRUE(mrec);
  EXPECT_NEAR(mrec->T, (endFrame + 180) * (1.0 / 60), 1e-6);
  EXPECT_NEAR(CameraController::Instance()->GetTransform().LocalPosition.Y, -5, 1e-5);
}

TEST(StageEnd, LossReportsAtOneSecondAndTheMrecAtTwo) {
  StageTestWorld w;
  w.WriteMainLevels(7);
  LaunchInLevel(w, 7, {1, 2, 3, 4, 5, 6}, {.CameraRig = true});
  GameState::Current().ReplayCount = 2;
  const long long endFrame = engine::Time::FrameCount();
  w.Stage().End(false);
  w.Tick(59);
  EXPECT_TRUE(w.EventNames("analytics.jsonl").empty());
  w.Tick();
  const auto analytics = w.Events("analytics.jsonl");
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_EQ(analytics[0].Name, "level_fail");
  EXPECT_EQ(analytics[0].Params, nlohmann::ordered_json({{"level", "007"}, {"failcount", 2}}));
  EXPECT_EQ(analytics[1].Name, "fail_level_007");
  EXPECT_EQ(analytics[1].Params["level"], "007");
  EXPECT_TRUE(analytics[1].Params["timeplayed"].is_number_integer());
  EXPECT_EQ(w.Data().LevelIndex, 7) << "a loss changes no progress";
  w.Tick(60);
  const std::optional<Event> mrec = Find(w.Events("ads.jsonl"), "mrec show");
  ASSERT_TRUE(mrec);
  EXPECT_NEAR(mrec->T, (endFrame + 120) * (1.0 / 60), 1e-6);
}

TEST(StageEnd, CompletionEventsOnlyForAFirstWinOrLevelOne) {
  const struct {
    int Level;
    std::vector<int> Finished;
    std::vector<std::string> Analytics;
    std::vector<std::string> Attribution;
    int NextSaved;
  } cases[] = {
      {10,
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {"level_complete", "complete_level_010", "checkpoint_010"},
       {"af_level_achieved", "af_level_achieved_10"},
       11},
      {3, {1, 2, 3, 4, 5}, {}, {}, 6},  // replayed: no events, back to the lowest unfinished level
      {1, {1, 2}, {"level_complete", "complete_level_001", "checkpoint_001"}, {"af_level_achieved"}, 3},
  };
  for (const auto& c : cases) {
    StageTestWorld w;
    w.WriteMainLevels(10);
    LaunchInLevel(w, c.Level, c.Finished);
    GameState::Current().CurrentLevelIndex = c.Level;
    w.Stage().End(true);
    w.Tick(120);
    EXPECT_EQ(w.EventNames("analytics.jsonl"), c.Analytics) << "level " << c.Level;
    EXPECT_EQ(w.EventNames("attribution.jsonl"), c.Attribution) << "level " << c.Level;
    EXPECT_EQ(w.Data().LevelIndex, c.NextSaved) << "level " << c.Level;
    const auto count = std::count(w.Data().Levels.begin(), w.Data().Levels.end(), c.Level);
    EXPECT_EQ(count, c.Level == 1 ? 2 : 1) << "level 1 is appended on every win";
  }
}

TEST(StageEnd, ALevelEndsOnce) {
  StageTestWorld w;
  w.WriteMainLevels(5);
  LaunchInLevel(w, 4, {1, 2, 3});
  GameState::Current().CurrentLevelIndex = 4;
  w.Stage().End(true);
  w.Tick(30);
  w.Stage().End(false);
  w.Stage().End(true);
  w.Tick(200);
  EXPECT_EQ(w.EventNames("analytics.jsonl"),
            (std::vector<std::string>{"level_complete", "complete_level_004", "checkpoint_004"}));
  EXPECT_EQ(w.Data().Levels, (std::vector<int>{1, 2, 3, 4}));
}

// ---- Restart and reloads ----

TEST(StageReload, RestartReplaysTheSameLevelAndCountsAttemptsUntilAWin) {
  StageTestWorld w;
  w.WriteMainLevels(5);
  LaunchInLevel(w, 3, {1, 2});
  ASSERT_EQ(w.LiveLevel(), "Level_3");
  for (int i = 0; i < 2; ++i) {
    w.Stage().Restart();
    w.TickThroughReload();
    EXPECT_EQ(w.LiveLevel(), "Level_3") << "restart " << i + 1;
    EXPECT_FALSE(w.Stage().IsOver);
  }
  EXPECT_EQ(GameState::Current().ReplayCount, 2);
  EXPECT_EQ(GameState::Current().ReplayingLevel, 3);
  w.Stage().End(false);
  w.Tick(60);
  const std::optional<Event> fail = Find(w.Events("analytics.jsonl"), "level_fail");
  ASSERT_TRUE(fail);
  EXPECT_EQ(fail->Params["failcount"], 2);

  w.Stage().Restart();
  w.TickThroughReload();
  w.Stage().End(true);
  w.Tick(120);
  EXPECT_EQ(GameState::Current().ReplayCount, 0);
  EXPECT_EQ(GameState::Current().CurrentLevelIndex, 4);
  w.Stage().NextLevel();
  w.TickThroughReload();
  EXPECT_EQ(w.LiveLevel(), "Level_4");
  EXPECT_EQ(GameState::Current().ReplayingLevel, 0);
}

TEST(StageReload, InterstitialsUntilABonusOrSkipVideoIsRewardedInTheScene) {
  const struct {
    const char* Reward;  // "" for none
    const char* Transition;
    std::vector<std::string> Placements;
  } cases[] =
      {
          {"", "next", {"NextLevel"}}, {"", "restart", {"Restart"}}, {"", "home", {"GetBackHome"}},
          {"bonus", "next", {}},       {"bonus", "restart", {}},     {"bonus", "home", {}},
          {"skip", "none", {}},  // the skip reloads through NextLevel with no request
      };
  for (const auto& c : cases) {
    StageTestWorld w;
    w.WriteMainLevels(5);
    LaunchInLevel(w, 3, {1, 2});
    const std::string reward = c.Reward, transition = c.Transition;
    if (reward == "bonus") w.Stage().EarnRewardX();
    if (reward == "skip") w.Stage().SkipLevel();
    if (transition == "next") w.Stage().NextLevel();
    if (transition == "restart") w.Stage().Restart();
    if (transition == "home") w.Stage().GetBackHome();
    EXPECT_EQ(w.Interstitials(), c.Placements) << c.Reward << " then " << c.Transition;
    w.TickThroughReload();
    if (transition != "home") {
      EXPECT_TRUE(w.Stage().showingInter) << "a new scene may show interstitials again";
      w.Stage().NextLevel();
      EXPECT_EQ(w.Interstitials().back(), "NextLevel");
    }
  }
}

// The win pays the level's reward; the bonus video pays the rest of five
// times as much, once, and reports the whole under "x5watchads".
TEST(StageReward, TheWinPaysTheRewardAndTheBonusVideoTheRestOnce) {
  StageTestWorld w;
  w.WriteMainLevels(3);
  w.WriteLevel("StageLevel/Level_2", "Level_2", 0, 0, 7);
  LaunchInLevel(w, 2, {1});
  GameState::Current().CurrentLevelIndex = 2;
  GlobalController::Instance()->ForTesting = true;  // rewards are granted at once
  const int coins = w.Data().Coin;
  w.Stage().End(true);
  w.Tick(120);
  EXPECT_EQ(w.Data().Coin, coins + 7) << "paid when the win is recorded";
  const std::string saved = w.Settings().GetString("com.rubout.game.gamedata");
  EXPECT_NE(saved.find("\"Coin\":" + std::to_string(coins + 7)), std::string::npos)
      << "not saved with the win: " << saved;
  w.Tick(30);
  w.Stage().WatchAdsEarnX();
  EXPECT_EQ(w.Data().Coin, coins + 35);
  EXPECT_FALSE(w.Stage().showingInter);
  w.Stage().WatchAdsEarnX();
  w.Stage().EarnRewardX();
  EXPECT_EQ(w.Data().Coin, coins + 35) << "a second video paid again";
  std::vector<Event> earned;
  for (const Event& e : w.Events("analytics.jsonl"))
    if (e.Name == "earn_virtual_currency") earned.push_back(e);
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_EQ(earned[0].Params,
            nlohmann::ordered_json({{"virtual_currency_name", "cash"}, {"value", 35}, {"source", "x5watchads"}}));
  w.Stage().Next();
  EXPECT_EQ(w.Data().Coin, coins + 35) << "Next paid again";
}

// The first way off a result is taken; a second press of any result button does nothing.
TEST(StageReward, EachResultTakesOneChoice) {
  const struct {
    bool win;
    const char* first;
    const char* second;
    std::vector<std::string> placements;
    int levelAfter;
  } cases[] = {
      {true, "next", "next", {"NextLevel"}, 4},
      {true, "next", "restart", {"NextLevel"}, 4},
      {true, "home", "next", {"GetBackHome"}, 4},
      {true, "restart", "home", {"Restart"}, 3},
      {false, "skip", "skip", {}, 4},
      {false, "restart", "skip", {"Restart"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    StageTestWorld w;
    w.WriteMainLevels(6);
    LaunchInLevel(w, 3, {1, 2});
    GameState::Current().CurrentLevelIndex = 3;
    GameState::Current().IsRated = true;
    w.Stage().End(c.win);
    w.Tick(150);
    for (const std::string action : {c.first, c.second}) {
      if (action == "next") w.Stage().Next();
      if (action == "restart") w.Stage().Restart();
      if (action == "home") w.Stage().GetBackHome();
      if (action == "skip") w.Stage().SkipLevel();
    }
    EXPECT_EQ(w.Interstitials(), c.placements);
    w.TickThroughReload();
    EXPECT_EQ(GameState::Current().CurrentLevelIndex, c.levelAfter);
    EXPECT_EQ(GameState::Current().ReplayCount, std::string(c.first) == "restart" ? 1 : 0);
  }
}

// ---- Skip ----

TEST(StageSkip, SkipMovesOnAndCountsTheSavedLevelAsFinished) {
  const struct {
    int Playing, Saved;
    std::vector<int> Finished;
    std::vector<int> FinishedAfter;
    int Next, SavedAfter;
    const char* Event;
  } cases[] = {
      {8, 8, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}, 9, 9, "skip_008"},
      {3, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, 10, "skip_010"},
  };
  for (const auto& c : cases) {
    StageTestWorld w;
    w.WriteMainLevels(10);
    LaunchInLevel(w, c.Saved, c.Finished);
    GameState::Current().ReplayCount = 1;
    GameState::Current().CurrentLevelIndex = c.Playing;
    w.Stage().SkipLevel();
    EXPECT_EQ(w.Data().Levels, c.FinishedAfter) << c.Playing;
    EXPECT_EQ(w.Data().LevelIndex, c.SavedAfter) << c.Playing;
    EXPECT_EQ(GameState::Current().ReplayCount, 0);
    const std::optional<Event> skip = Find(w.Events("analytics.jsonl"), c.Event);
    ASSERT_TRUE(skip) << c.Event;
    EXPECT_EQ(skip->Params["attempts"], 1);
    EXPECT_TRUE(skip->Params["playtime"].is_number_integer());
    w.TickThroughReload();
    EXPECT_EQ(w.LiveLevel(), "Level_" + std::to_string(c.Next)) << c.Playing;
  }
}

TEST(StageSkip, TheSkipButtonLogsEvenWithoutAVideo) {
  StageTestWorld w;
  w.WriteMainLevels(8);
  LaunchInLevel(w, 8, {1, 2, 3, 4, 5, 6, 7});
  GameState::Current().CurrentLevelIndex = 8;
  w.Stage().WatchAdsSkipLevel();  // no ad controller: no video, no reward
  const std::optional<Event> skip = Find(w.Events("analytics.jsonl"), "skip_level_008");
  ASSERT_TRUE(skip);
  EXPECT_EQ(skip->Params, nlohmann::ordered_json({{"level", "008"}}));
  EXPECT_EQ(w.Data().LevelIndex, 8);
  EXPECT_TRUE(w.Stage().showingInter);
}

// ---- After the result: rating first, then the special-level offer ----

TEST(StageNext, RatingRequestComesBeforeTheSpecialOffer) {
  for (const bool rated : {false, true}) {
    StageTestWorld w;
    w.WriteMainLevels(20);
    LaunchInLevel(w, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {.SpecialCount = 3});
    GameState::Current().CurrentLevelIndex = 15;
    GameState::Current().IsRated = rated;
    EXPECT_TRUE(w.Stage().willShowSpecialPopupIfAny);
    w.Stage().End(true);
    w.Tick(150);
    ASSERT_EQ(w.Data().LevelIndex, 16);
    w.Stage().Next();
    const auto names = w.EventNames("analytics.jsonl");
    const bool offered = std::any_of(names.begin(), names.end(),
                                     [](const std::string& n) { return n.rfind("special_level_show_", 0) == 0; });
    EXPECT_EQ(offered, rated) << (rated ? "rated: the offer shows" : "not rated: the rating request comes first");
  }
}

TEST(StageNext, SpecialOfferFollowsTheScheduleOfSavedLevels) {
  StageTestWorld w;
  w.WriteMainLevels(10);
  LaunchInLevel(w, 6, {1, 2, 3, 4, 5}, {.SpecialCount = 3});
  GameState::Current().CurrentLevelIndex = 6;
  w.Stage().End(true);
  w.Tick(150);
  w.Stage().Next();
  EXPECT_EQ(GameState::Current().CurrentLevelSpecialIndex, 1);
  const std::optional<Event> show = Find(w.Events("analytics.jsonl"), "special_level_show_001");
  ASSERT_TRUE(show);
  EXPECT_EQ(show->Params, nlohmann::ordered_json({{"level", "001"}}));
}

TEST(StageNext, RandomSpecialLevelDraw) {
  const struct {
    int SavedLevel;
    int SpecialCount;
    std::vector<int> Played;
    int Expected;  // -2: any unplayed
  } cases[] = {
      {7, 3, {}, 1},           // after main level 6: the second special level
      {10, 4, {}, 2},          // after level 9
      {10, 4, {2}, -1},        // already played: none
      {13, 5, {}, 3},          //
      {8, 4, {}, -1},          // 7 is not a multiple of 3
      {7, 2, {0}, 1},          // 7 >= 6: a random unplayed one
      {7, 2, {}, -2},          //
      {12, 3, {0, 1, 2}, -1},  // every one played
      {7, 0, {}, -1},          // no special levels
  };
  for (const auto& c : cases) {
    StageTestWorld w;
    LaunchInLevel(w, 1, {1}, {.SpecialCount = c.SpecialCount});
    w.Data().LevelIndex = c.SavedLevel;
    w.Data().ListLevelSpecialPlayed = c.Played;
    const int drawn = w.Stage().GetRandomSpecialLevelID();
    if (c.Expected == -2) {
      EXPECT_GE(drawn, 0);
      EXPECT_LT(drawn, c.SpecialCount);
    } else {
      EXPECT_EQ(drawn, c.Expected) << "saved " << c.SavedLevel << ", " << c.SpecialCount << " specials";
    }
    if (c.SpecialCount > 0 && c.Played.size() == static_cast<size_t>(c.SpecialCount)) {
      EXPECT_TRUE(w.Stage().listLevelSpecialIndexes.empty()) << "played levels leave the list as they are drawn";
    }
  }
}

// Recorded at the win, so also when the rating request comes first: after it the
// main levels follow, not the same special level again.
TEST(StageNext, WinningASpecialLevelRecordsItAndReturnsToTheLowestUnfinishedMainLevel) {
  const struct {
    bool rated;
    int savedLevel;
    std::vector<int> finished;
    const char* next;
  } cases[] = {{true, 5, {1, 2, 3, 4}, "Level_5"}, {false, 4, {1, 2, 3}, "Level_4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rated ? "rated" : "the rating request first");
    StageTestWorld w;
    w.WriteMainLevels(10);
    LaunchInLevel(w, 1, {1}, {.SpecialCount = 3});
    // From the special selector, pick special level 3 (index 2).
    w.Data().LevelIndex = c.savedLevel;
    w.Data().Levels = c.finished;
    GameState::Current().IsRated = c.rated;
    w.Stage().ShowLevelSpecialSelector();
    w.Tick();
    w.Stage().ForceStartLevelSpecial(3);
    w.Tick(3);
    ASSERT_EQ(w.LiveLevel(), "Special_2");
    w.Stage().End(true);
    w.Tick(150);
    EXPECT_EQ(w.Data().Levels, c.finished) << "a special level is not a main level";
    EXPECT_EQ(w.Data().LevelIndex, c.savedLevel);
    EXPECT_EQ(w.Data().ListLevelSpecialPlayed, (std::vector<int>{2})) << "recorded at the win";
    w.Stage().Next();
    EXPECT_EQ(w.Data().ListLevelSpecialPlayed, (std::vector<int>{2}));
    EXPECT_EQ(GameState::Current().CurrentLevelType, LevelType::Main);
    w.TickThroughReload();
    EXPECT_EQ(w.LiveLevel(), c.next);
  }
}

// ---- Navigation ----

TEST(StageNavigation, SelectorAndHomeDestroyTheLiveLevel) {
  StageTestWorld w;
  w.WriteMainLevels(8);
  LaunchInLevel(w, 2, {1});
  GameState::Current().IsStart = true;
  ASSERT_EQ(w.LiveLevel(), "Level_2");
  w.Stage().GetBackToLevelSelector();
  w.Tick();
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::LevelSelector);
  EXPECT_FALSE(GameState::Current().IsStart);
  EXPECT_EQ(w.LiveLevel(), "");

  w.Stage().ForceStartLevel(7);
  w.Tick(2);
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::InGame);
  EXPECT_EQ(GameState::Current().CurrentLevelIndex, 7);
  EXPECT_EQ(w.Stage().mapIndex, 7);
  EXPECT_TRUE(GameState::Current().IsStart);
  EXPECT_EQ(w.LiveLevel(), "Level_7");

  w.Stage().End(false);
  w.Tick(90);
  w.Stage().GetBackHome();
  w.Tick();
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::Home);
  EXPECT_FALSE(w.Stage().IsOver);
  EXPECT_EQ(w.LiveLevel(), "");
  w.Stage().StartGame();
  w.Tick(2);
  EXPECT_EQ(w.LiveLevel(), "Level_7") << "play from home starts the current level";
}
