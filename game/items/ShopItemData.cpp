/*
 * Works out an item's progress, price and offers from its unlock condition. Everything builds on
 * UCCurrent, which takes Level items from the save data and others from the stored count.
 */
#include "game/items/ShopItemData.h"

#include "game/core/DataController.h"
#include "game/core/GlobalController.h"

namespace game {

int ShopItemData::UCCurrent() const {
  if (UnlockBy == UnlockConditions::Level)
    if (const DataController* data = DataController::Instance()) return data->Data.LevelIndex;
  return ucCurrent;
}

bool ShopItemData::IsUnlocked() const {
  const GlobalController* global = GlobalController::Instance();
  if (global && global->ForTesting) return true;
  return UCCurrent() >= UCTotal;
}

// With UCTotal 5, 2 units collected and 100 coins per unit, the price is (5 - 2) * 100 = 300.
int ShopItemData::CoinPrice() const { return ValueInCoin > 0 ? (UCTotal - UCCurrent()) * ValueInCoin : UCTotal; }

bool ShopItemData::IsOfferedForCoins(bool unlocked, int levelIndex) const {
  // A VideoReward item with a coin value can be offered both ways at once.
  const bool forCoins =
      UnlockBy == UnlockConditions::Coin || (UnlockBy == UnlockConditions::VideoReward && ValueInCoin > 0);
  return forCoins && !unlocked && levelIndex >= LevelLimit;
}

bool ShopItemData::IsOfferedForVideo(bool unlocked, int levelIndex) const {
  return UnlockBy == UnlockConditions::VideoReward && !unlocked && levelIndex >= LevelLimit;
}

}  // namespace game
