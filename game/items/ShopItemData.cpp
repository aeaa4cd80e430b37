#include "game/items/ShopItemData.h"

#include <algorithm>
#include <limits>

#include "game/core/DataController.h"
#include "game/core/GlobalController.h"

namespace game {
namespace {

// A price or count worked out in 64 bits and held to 0 ... the int range: no
// authored or restored number can wrap it, and nothing costs less than nothing.
int NonNegative(long long value) {
  return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// A catalogue record, not a component: it has no Start to find the save data
// and the test flag once, nor a name to say a missing one in, so it reads them
// as they are now.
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

int ShopItemData::CoinPrice() const {
  const long long remaining = static_cast<long long>(UCTotal) - UCCurrent();
  return NonNegative(ValueInCoin > 0 ? remaining * ValueInCoin : UCTotal);
}

int ShopItemData::VideosRemaining() const { return NonNegative(static_cast<long long>(UCTotal) - UCCurrent()); }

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
