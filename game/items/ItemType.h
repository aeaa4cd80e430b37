#pragma once
// The kinds of collectable items and how each is unlocked. Both are authored
// as their integer values.

namespace game {

enum class ItemType {
  Skin = 0,
  Weapon = 1,
  Deco = 2,
};

enum class UnlockConditions {
  Coin = 0,         // bought with coins
  VideoReward = 1,  // one unit of progress per rewarded video; also for coins when it has a coin value
  Level = 2,        // unlocked when the player's level index reaches the item's total
  DailyLogin = 3,   // nothing in the game advances the last three
  Key = 4,
  ComingSoon = 5,
};

}  // namespace game
