#pragma once
// Which level numbers bring which screen between levels: the rating request,
// the special-level offer, the bonus round and the tenth-level milestone. Each
// cadence is one number here, so the flow and everything that checks it read
// the same rule.

namespace game {

struct FlowCadence {
  // A milestone event per tenth level first completed: attribution sees a
  // player's progress in steps it can compare, not one event per level.
  static constexpr int MilestoneEvery = 10;
  // The rating request after every fourth saved level: the first comes after
  // three wins, once the player has seen the game, and it returns until answered.
  static constexpr int RateUsEvery = 4;
  // No special-level offer before this saved level: the first levels keep the
  // player on the main levels, so the first offer comes at saved level 6, not 3.
  static constexpr int SpecialOfferFrom = 4;
  // An offer every third saved level, and special level n in turn after main
  // level 3 × (n + 1): often enough to be found, rare enough to stay special.
  static constexpr int SpecialOfferEvery = 3;
  // The bonus round after every fifth main level won: a change of pace from
  // erasing, out of step with the rating request and the offers.
  static constexpr int BonusRoundEvery = 5;

  // First completing `level` is a milestone of its own.
  static constexpr bool IsMilestone(int level) { return level % MilestoneEvery == 0; }
  // "next" asks for a rating (while it is unanswered) when the win left this saved level.
  static constexpr bool AsksForRating(int savedLevel) { return savedLevel % RateUsEvery == 0; }
  // A main level started at this saved level prepares a special-level offer.
  static constexpr bool OffersSpecialLevel(int savedLevel) {
    return savedLevel >= SpecialOfferFrom && savedLevel % SpecialOfferEvery == 0;
  }
  // The special level whose turn it is after winning main level `won`: -1 when
  // `won` is not a multiple of the offer cadence.
  static constexpr int SpecialLevelInTurn(int won) {
    return won % SpecialOfferEvery != 0 ? -1 : won / SpecialOfferEvery - 1;
  }
  // From this saved level on every special level has had its turn, and the
  // offer draws an unplayed one at random.
  static constexpr bool SpecialTurnsOver(int savedLevel, int specialCount) {
    return savedLevel >= SpecialOfferEvery * specialCount;
  }
  // Winning main level `level` earns a bonus round.
  static constexpr bool BringsBonusRound(int level) { return level > 0 && level % BonusRoundEvery == 0; }
};

}  // namespace game
