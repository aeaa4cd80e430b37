#pragma once
// One collectable item of the catalogue: a skin, a weapon or a decoration
// item, how it is unlocked and how far the player has come towards it; and
// the price and offer rules the shop and the collection room apply to it.
#include <string>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "game/items/ItemType.h"

namespace game {

struct ShopItemData {
  int ID = 0;  // the item's position in its list; progress lists are indexed by it
  ItemType Type = ItemType::Skin;
  engine::AssetRef<engine::Sprite> AvatarSpriteLock;
  engine::AssetRef<engine::Sprite> AvatarSprite;  // shown in cells and in the room
  UnlockConditions UnlockBy = UnlockConditions::Coin;
  int ValueInCoin = 0;  // coins per unit of progress; 0 or less: no per-unit value
  int LevelLimit = 0;   // level index the player must reach before it is offered
  float AttackRange = 0;
  int UCTotal = 1;  // units of progress needed; for Level items, the level index
  std::string UCDesc;

  void Fields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Type", Type);
    v.Field("AvatarSpriteLock", AvatarSpriteLock);
    v.Field("AvatarSprite", AvatarSprite);
    v.Field("UnlockBy", UnlockBy);
    v.Field("ValueInCoin", ValueInCoin);
    v.Field("LevelLimit", LevelLimit);
    v.Field("AttackRange", AttackRange);
    v.Field("UCTotal", UCTotal);
    v.Field("UCDesc", UCDesc);
  }

  // Units collected: the player's level index for a Level item (once the save
  // data exists), otherwise the collected count.
  int UCCurrent() const;
  void SetUCCurrent(int value) { ucCurrent = value; }
  // Always true in a test build; otherwise the collected units reach the total.
  bool IsUnlocked() const;

  // The price and offer rules. `unlocked` is the item's state: IsUnlocked()
  // for a skin or weapon, its slot's unlocked list for a decoration item.
  // Coins for the rest of the progress, or UCTotal without a per-unit value;
  // never below 0 and never wrapped.
  int CoinPrice() const;
  int VideosRemaining() const;
  bool IsOfferedForCoins(bool unlocked, int levelIndex) const;
  bool IsOfferedForVideo(bool unlocked, int levelIndex) const;
  bool IsAffordable(int coin) const { return coin >= CoinPrice(); }

 private:
  int ucCurrent = 0;  // restored from the progress lists at start, never authored
};

}  // namespace game
