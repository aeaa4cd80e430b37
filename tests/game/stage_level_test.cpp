/*
 * Checks how a level number becomes a level in the scene and how the next number is chosen. Each
 * test builds its own StageTestWorld, writes the templates it needs, launches, and then drives
 * LevelController directly or lets the stage flow do it. LoadLevel picks a template into
 * LoadedLevel and SetUpLevel turns that into a live copy, so the two are called in that order.
 * GameState, GlobalController and the saved data feed the choice, so tests set them before the
 * call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"
#include "tests/game/StageTestWorld.h"

using game::GameState;

using namespace game;
using stagetest::GameScene;
using stagetest::StageTestWorld;

namespace {

// A home-screen launch (entered before), so no level is started by the flow.
void LaunchAtHome(StageTestWorld& w, GameScene scene = {}) {
  w.Launch(scene, [](DataController&) {});
  w.Settings().SetInt(StageController::PlayerEnteredKey, 1);
}

}  // namespace

// LoadLevel returns the number asked for, while levelIndex holds the wrapped template number. The
// cases fit (level - 1) % limit + 1: 51 of 50 gives 1, 57 gives 7, and 100 gives 50 and not 0. A
// limit of 0 turns wrapping off, so 3 stays 3.
TEST(LevelLoading, MainLevelNumbersWrapAtTheLimit) {
  StageTestWorld w;
  // Just the four templates that the cases wrap to are written.
  for (int n : {1, 3, 7, 50}) w.WriteLevel("StageLevel/Level_" + std::to_string(n), "Level_" + std::to_string(n));
  LaunchAtHome(w);
  const struct {
    int Level, Limit, Returned, Template;
  } cases[] = {{51, 50, 51, 1}, {50, 50, 50, 50}, {100, 50, 100, 50}, {3, 0, 3, 3}, {7, 50, 7, 7}, {57, 50, 57, 7}};
  for (const auto& c : cases) {
    LevelController& levels = w.Levels();
    EXPECT_EQ(levels.LoadLevel(c.Level, c.Limit, false), c.Returned) << c.Level << " of " << c.Limit;
    EXPECT_EQ(levels.levelIndex, c.Template) << c.Level << " of " << c.Limit;
    EXPECT_EQ(levels.CurrentLevel, c.Level);
    // An assertion that stops the test, because the next line dereferences LoadedLevel.
    ASSERT_TRUE(levels.LoadedLevel) << c.Level;
    EXPECT_EQ(levels.LoadedLevel->Root["name"], "Level_" + std::to_string(c.Template));
  }
}

TEST(LevelLoading, SetUpMakesOneLiveCopyUnderTheController) {
  StageTestWorld w;
  w.WriteMainLevels(2);
  LaunchAtHome(w);
  LevelController& levels = w.Levels();
  levels.LoadLevel(2, 50, false);
  levels.SetUpLevel();
  ASSERT_TRUE(levels.Level);
  EXPECT_EQ(levels.Level->GetSceneObject().Name, "Level_2");
  EXPECT_EQ(levels.Level->GetSceneObject().Parent(), &levels.GetSceneObject());
  EXPECT_EQ(SingleLevelController::Instance(), levels.Level.Get());
  levels.SetUpLevel();
  EXPECT_EQ(levels.GetSceneObject().ChildCount(), 1u) << "a live level is not copied again";
}

TEST(LevelLoading, APlacedLevelIsUsedAsItIsUnlessAChangeIsForced) {
  StageTestWorld w;
  w.WriteMainLevels(5);
  LaunchAtHome(w);
  LevelController& levels = w.Levels();
  // The placed level's number comes from its object name: LoadLevel is asked for 5 and answers 12,
  // taken from "Level_12".
  engine::SceneObject& placed =
      levels.GetSceneObject().GetWorld().Scenes().ActiveScene().CreateObject("Level_12", &levels.GetSceneObject());
  placed.AddComponent<SingleLevelController>();

  EXPECT_EQ(levels.LoadLevel(5, 50, false), 12);
  EXPECT_EQ(levels.CurrentLevel, 12);
  EXPECT_FALSE(levels.LoadedLevel) << "nothing is loaded for a placed level";
  levels.SetUpLevel();
  EXPECT_EQ(levels.GetSceneObject().ChildCount(), 1u);
  EXPECT_EQ(levels.Level.Get(), placed.GetComponent<SingleLevelController>());

  EXPECT_EQ(levels.LoadLevel(5, 50, true), 5);
  // A frame passes before the new copy is made, so the child count below is taken after the placed
  // level's removal.
  w.Tick();
  levels.SetUpLevel();
  ASSERT_TRUE(levels.Level);
  EXPECT_EQ(levels.Level->GetSceneObject().Name, "Level_5");
  EXPECT_EQ(levels.GetSceneObject().ChildCount(), 1u) << "the placed level was destroyed";
}

// With the type set to Special, the argument 1 is returned unchanged but does not choose the
// template; CurrentLevelSpecialIndex does, here entry 2 of a list of 4.
TEST(LevelLoading, ASpecialLevelIsTheListEntryAtTheSpecialIndex) {
  StageTestWorld w;
  w.WriteMainLevels(3);
  LaunchAtHome(w, {.SpecialCount = 4});
  GameState::Current().CurrentLevelType = LevelType::Special;
  GameState::Current().CurrentLevelSpecialIndex = 2;
  LevelController& levels = w.Levels();
  EXPECT_EQ(levels.LoadLevel(1, 50, false), 1);
  levels.SetUpLevel();
  ASSERT_TRUE(levels.Level);
  EXPECT_EQ(levels.Level->GetSceneObject().Name, "Special_2");
  // The special selector's length and wrap limit follow the list.
  EXPECT_EQ(w.Stage().SpecialLevelLimit(), 4);
  // Shortening the list shows that the limit is read from it at each call and not kept from
  // launch.
  levels.ListLevelSpecials.pop_back();
  EXPECT_EQ(w.Stage().SpecialLevelLimit(), 3);
}

TEST(LevelLoading, AMissingTemplateLoadsNothingAndIsLoggedOnce) {
  StageTestWorld w;
  w.WriteMainLevels(2);
  LaunchAtHome(w);
  LevelController& levels = w.Levels();
  engine::Log::Capture log;
  // Templates exist for levels 1 and 2 alone. The return value is still 9, so a caller has to look
  // at LoadedLevel to learn that loading failed.
  EXPECT_EQ(levels.LoadLevel(9, 50, false), 9);
  EXPECT_FALSE(levels.LoadedLevel);
  // SetUpLevel has to accept an empty LoadedLevel: it adds no child and writes no second line
  // about the template.
  levels.SetUpLevel();
  EXPECT_FALSE(levels.Level);
  EXPECT_EQ(levels.GetSceneObject().ChildCount(), 0u);
  int mentions = 0;
  for (const std::string& line : log.Lines()) mentions += line.find("StageLevel/Level_9") != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

TEST(LevelLoading, TheFlowDoesNotStartALevelWithoutItsTemplate) {
  StageTestWorld w;  // no templates at all
  engine::Log::Capture log;
  w.Launch();  // first entry: straight into level 1
  w.Tick(5);
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::InGame);
  EXPECT_EQ(w.LiveLevel(), "");
  int mentions = 0;
  // The space after the number keeps lines about Level_10 and its like out of the count.
  for (const std::string& line : log.Lines()) mentions += line.find("StageLevel/Level_1 ") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  // Each level after it was tried in turn; none loads, so no progress is recorded.
  EXPECT_TRUE(log.Contains("no level can be played"));
  // The saved progress must stay at its first-entry values, or a failed start would count as a
  // level reached.
  EXPECT_EQ(w.Data().LevelIndex, 1);
  EXPECT_EQ(w.Data().Levels, std::vector<int>{1});
}

// The search starts at the lowest finished level, not at 1: {2, 3} gives 4, although 1 is not in
// the list. Duplicates do not stop it, so {1, 1} gives 2, and an empty list gives 1.
TEST(NextLevelRule, LowestGapAboveTheLowestFinishedLevel) {
  StageTestWorld w;
  LaunchAtHome(w);
  const struct {
    std::vector<int> Levels;
    int Next;
  } cases[] = {{{1, 2, 3, 5}, 4}, {{1, 2, 3}, 4}, {{1, 1}, 2}, {{2, 3}, 4}, {{}, 1}, {{5, 1, 3, 2}, 4}, {{1}, 2}};
  for (const auto& c : cases) {
    w.Data().Levels = c.Levels;
    EXPECT_EQ(w.Levels().GetNextLevelInOrder(), c.Next) << testing::PrintToString(c.Levels);
  }
  w.Data().Levels = {5, 1, 3, 2};
  w.Levels().GetNextLevelInOrder();
  EXPECT_EQ(w.Data().Levels, (std::vector<int>{1, 2, 3, 5})) << "the list is sorted in place";
}

// After a special level the main level waiting (7, the one its offer came before) is still next.
TEST(NextLevelRule, TestBuildTakesTheCurrentLevelPlusOneOrTheSameAfterASpecialLevel) {
  StageTestWorld w;
  LaunchAtHome(w);
  GlobalController::Instance()->ForTesting = true;
  // The ordinary rule would answer 3 for this list, so the 8 and 7 below show that a test build
  // ignores it.
  w.Data().Levels = {1, 2};
  GameState::Current().CurrentLevelIndex = 7;
  EXPECT_EQ(w.Levels().GetNextLevelInOrder(), 8);
  GameState::Current().CurrentLevelType = LevelType::Special;
  EXPECT_EQ(w.Levels().GetNextLevelInOrder(), 7);
}

// The comparison answers 1 for equal numbers and not 0. The schedule maps multiples of three to a
// zero-based index, n / 3 - 1, so 9 gives 2; 0 and numbers not divisible by three give -1.
TEST(NextLevelRule, SortOrderAndSpecialSchedule) {
  EXPECT_EQ(LevelController::SortLevelsAccending(3, 4), -1);
  EXPECT_EQ(LevelController::SortLevelsAccending(4, 4), 1);
  EXPECT_EQ(LevelController::SortLevelsAccending(5, 4), 1);
  const struct { int Dividend, Index; } cases[] = {{6, 1}, {3, 0}, {0, -1}, {7, -1}, {9, 2}, {1, -1}};
  for (const auto& c : cases) EXPECT_EQ(StageController::FindDivisibleNumber(c.Dividend), c.Index) << c.Dividend;
}
