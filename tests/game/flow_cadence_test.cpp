// Which level numbers bring which screen between levels.
#include <gtest/gtest.h>

#include <string>

#include "game/core/FlowCadence.h"

using game::FlowCadence;

namespace {

// Each row checks five independent rules for one level, so several screens may fall on the same
// number, as the rating and the special offer do at 12.
TEST(FlowCadence, EachLevelBringsItsScreens) {
  struct Case {
    int Level;
    bool Milestone, RateUs, SpecialOffer;
    int SpecialInTurn;  // after winning this level
    bool BonusRound;
  };
  // In these rows the special level in turn is the level divided by three, less one: 6 gives 1 and
  // 30 gives 9. Where there is none the answer is -1. Level 3 has index 0 in turn although nothing
  // is offered yet.
  const Case cases[] = {
      {1, false, false, false, -1, false}, {3, false, false, false, 0, false},  // no offer before saved level 4
      {4, false, true, false, -1, false},  {5, false, false, false, -1, true}, {6, false, false, true, 1, false},
      {7, false, false, false, -1, false}, {8, false, true, false, -1, false}, {9, false, false, true, 2, false},
      {10, true, false, false, -1, true},  {12, false, true, true, 3, false},  {15, false, false, true, 4, true},
      {20, true, true, false, -1, true},   {30, true, false, true, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(c.Milestone, FlowCadence::IsMilestone(c.Level));
    EXPECT_EQ(c.RateUs, FlowCadence::AsksForRating(c.Level));
    EXPECT_EQ(c.SpecialOffer, FlowCadence::OffersSpecialLevel(c.Level));
    EXPECT_EQ(c.SpecialInTurn, FlowCadence::SpecialLevelInTurn(c.Level));
    EXPECT_EQ(c.BonusRound, FlowCadence::BringsBonusRound(c.Level));
  }
  // Zero divides evenly by five, so it needs a check of its own.
  EXPECT_FALSE(FlowCadence::BringsBonusRound(0)) << "no level won yet";
  EXPECT_EQ(-1, FlowCadence::SpecialLevelInTurn(0));
}

// Each special level has its turn until the saved level reaches three per special level.
TEST(FlowCadence, SpecialLevelsTakeTurnsUntilThreeLevelsPerSpecialLevel) {
  struct Case {
    int SavedLevel, SpecialCount;
    bool Over;
  };
  // The rows sit around the limit: four special levels give 12, so 11 is still running and 12 is
  // over. With no special levels the turns are over at once.
  const Case cases[] = {{11, 4, false}, {12, 4, true}, {5, 2, false}, {6, 2, true}, {7, 2, true}, {1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.SavedLevel) + " of " + std::to_string(c.SpecialCount));
    EXPECT_EQ(c.Over, FlowCadence::SpecialTurnsOver(c.SavedLevel, c.SpecialCount));
  }
}

}  // namespace
