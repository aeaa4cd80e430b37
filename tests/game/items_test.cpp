/*
 * Checks the item catalogue and the rules for unlocking, pricing and offering its items. The
 * Catalogue tests launch a whole game in a GameTestWorld, act through its AssetController and then
 * compare three places that can differ: the item's own record, the player's GameData and the
 * stored settings. A second Launch on the same world reads the settings back, which shows what was
 * really saved. Most ItemRules tests need no game and work on a single ShopItemData. Changes to
 * the catalogue go into the Author callback and stored data goes in through Store, both before
 * Launch.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/GlobalController.h"
#include "tests/game/GameTestWorld.h"

using namespace game;
using gametest::Catalogue;
using gametest::GameTestWorld;

namespace {

// The settings key holding the player's data as JSON. Tests write, read and delete it directly to
// see whether a call saved.
const std::string DataKey = "com.rubout.game.gamedata";

// Builds an item outside any catalogue. Fields not set here keep their defaults, and a levelLimit
// of 0 sets no limit.
ShopItemData Rule(UnlockConditions by, int valueInCoin, int total, int levelLimit = 0) {
  ShopItemData item;
  item.UnlockBy = by;
  item.ValueInCoin = valueInCoin;
  item.UCTotal = total;
  item.LevelLimit = levelLimit;
  return item;
}

}  // namespace

TEST(Catalogue, ANewPlayerOwnsSkinZeroAndEverySlotsFirstItem) {
  GameTestWorld game;
  Catalogue catalogue;
  catalogue.DecoSlots = 3;
  game.Launch({2026, 12, 22}, catalogue);
  const GameData& data = game.Data().Data;
  EXPECT_EQ(data.SkinIDs, std::vector<int>{0});
  EXPECT_TRUE(data.WeaponIDs.empty());
  // One entry per slot: each of the three slots has its item 0 in use.
  EXPECT_EQ(data.DecoItemInUseIDs, (std::vector<int>{0, 0, 0}));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(game.Assets().IsDecoItemUnlocked(slot, 0)) << slot;
    EXPECT_FALSE(game.Assets().IsDecoItemUnlocked(slot, 1)) << slot;
  }
}

TEST(Catalogue, ALevelItemUnlocksAtItsLevelWhateverItsStoredProgress) {
  GameTestWorld game;
  // The stored progress of 50 is well over the total of 10 set below, so the item would be
  // unlocked at once if that number counted.
  game.Store([](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);
    s.SetString(DataKey, R"({"LevelIndex":9,"SkinIDs":[0],"SkinUnlockProgress":[0,50]})");
  });
  Catalogue catalogue;
  catalogue.Author = [](AssetController& a) {
    a.ListSkinItemData[1].UnlockBy = UnlockConditions::Level;
    a.ListSkinItemData[1].UCTotal = 10;
  };
  game.Launch({2026, 12, 22}, catalogue);
  ShopItemData& item = *game.Assets().SkinItem(1);
  EXPECT_EQ(item.UCCurrent(), 9);
  EXPECT_FALSE(item.IsUnlocked());
  // Raising the level is enough. UCCurrent follows the player's LevelIndex for such an item, so no
  // progress update is needed.
  game.Data().Data.LevelIndex = 10;
  EXPECT_TRUE(item.IsUnlocked());

  // A claim adds the ID only when the item counts as unlocked, which it does since the level
  // reached 10.
  game.Assets().ClaimSkinID(1);
  EXPECT_EQ(game.Data().Data.SkinIDs, (std::vector<int>{0, 1}));
}

TEST(Catalogue, ATestBuildCountsEveryItemUnlockedSoClaimsSucceed) {
  GameTestWorld game;
  game.Launch();
  game.Assets().ClaimWeaponID(1);
  EXPECT_TRUE(game.Data().Data.WeaponIDs.empty()) << "a locked weapon is not claimed";
  // The flag sits on the global controller and changes the answer of IsUnlocked itself. The claim
  // that was refused above therefore goes through without any progress having been made.
  GlobalController::Instance()->ForTesting = true;
  EXPECT_TRUE(game.Assets().WeaponItem(1)->IsUnlocked());
  game.Assets().ClaimWeaponID(1);
  game.Assets().ClaimWeaponID(1);
  EXPECT_EQ(game.Data().Data.WeaponIDs, (std::vector<int>{1, 1})) << "claims are not checked for duplicates";
  game.Assets().ClaimWeaponID(7);
  EXPECT_EQ(game.Data().Data.WeaponIDs.size(), 2u) << "an ID the catalogue lacks is ignored";
}

TEST(Catalogue, ProgressNeverGoesDownAndUnknownItemsAreIgnored) {
  GameTestWorld game;
  Catalogue catalogue;
  catalogue.Skins = 3;
  game.Launch({2026, 12, 22}, catalogue);
  AssetController& assets = game.Assets();
  // The player's list is filled with zeros up to the item's index, so progress on item 2 alone is
  // stored as [0,0,2].
  assets.UpdateSkinItemUC(2, 2, true);
  const std::string saved = game.Settings().GetString(DataKey);
  EXPECT_NE(saved.find(R"("SkinUnlockProgress":[0,0,2])"), std::string::npos) << saved;

  // With the key removed, its absence after the next calls proves that none of them saved.
  game.Settings().DeleteKey(DataKey);
  assets.UpdateSkinItemUC(2, 1, true);
  EXPECT_EQ(assets.SkinItem(2)->UCCurrent(), 2);
  EXPECT_FALSE(game.Settings().HasKey(DataKey)) << "a lower value is not saved";

  // One ID beyond the three skins and one below zero: neither may save or lengthen the progress
  // list.
  assets.UpdateSkinItemUC(9, 5, true);
  assets.UpdateSkinItemUC(-1, 5, true);
  EXPECT_FALSE(game.Settings().HasKey(DataKey));
  EXPECT_EQ(game.Data().Data.SkinUnlockProgress, (std::vector<int>{0, 0, 2}));

  assets.UpdateSkinItemUC(1, 1, false);
  EXPECT_EQ(assets.SkinItem(1)->UCCurrent(), 1);
  EXPECT_EQ(game.Data().Data.SkinUnlockProgress[1], 0) << "without saving only the record changes";
}

TEST(Catalogue, UnlockingCompletesProgressAndPutsTheItemInUse) {
  GameTestWorld game;
  Catalogue catalogue;
  catalogue.Author = [](AssetController& a) {
    a.ListSkinItemData[1].UCTotal = 3;
    a.ListWeaponItemData[1].UCTotal = 4;
  };
  game.Launch({2026, 12, 22}, catalogue);
  AssetController& assets = game.Assets();
  // Unlocking raises the progress to the item's own total, 3 for the skin and 4 for the weapon,
  // and also selects the item.
  assets.UnlockItem(*assets.SkinItem(1));
  assets.UnlockItem(*assets.WeaponItem(1));
  assets.UnlockItem(assets.ListDecoData[0].ListDecoItems[2]);

  const GameData& data = game.Data().Data;
  EXPECT_EQ(data.SkinID, 1);
  EXPECT_EQ(data.WeaponID, 1);
  EXPECT_EQ(data.SkinUnlockProgress, (std::vector<int>{0, 3}));
  EXPECT_EQ(data.WeaponUnlockProgress, (std::vector<int>{0, 4}));
  EXPECT_TRUE(assets.SkinItem(1)->IsUnlocked());
  EXPECT_EQ(data.DecoItemIDs, std::vector<std::string>{"0"}) << "a decoration item is not unlocked this way";

  // Launches again on the same settings. The checks after it fetch the assets anew instead of
  // using the references taken from the first launch.
  game.Launch({2026, 12, 22}, catalogue);
  EXPECT_TRUE(game.Assets().SkinItem(1)->IsUnlocked()) << "progress was saved";
  EXPECT_TRUE(game.Assets().WeaponItem(1)->IsUnlocked());
}

TEST(Catalogue, ClaimingADecorationItemTwiceIsRestoredTwice) {
  GameTestWorld game;
  game.Launch();
  game.Tick();
  AssetController& assets = game.Assets();
  assets.ClaimDecoItemID(0, 3);
  assets.ClaimDecoItemID(0, 3);
  // Each slot is one string of comma-separated IDs. The leading 0 is the item owned from the
  // start, and each claim appends its ID even if it is already there.
  EXPECT_EQ(game.Data().Data.DecoItemIDs, std::vector<std::string>{"0,3,3"});
  EXPECT_EQ(assets.ListUnlockedDecoItems.at(0), (std::vector<int>{0, 3, 3}));
  EXPECT_TRUE(assets.ListDecoData[0].ListDecoItems[3].IsUnlocked());
  // Written out explicitly, so that the launch below has both claims to restore.
  game.Data().SaveData();

  game.Launch();
  EXPECT_EQ(game.Assets().ListUnlockedDecoItems.at(0), (std::vector<int>{0, 3, 3}));
  EXPECT_TRUE(game.Assets().IsDecoItemUnlocked(0, 3));
  EXPECT_FALSE(game.Assets().ListDecoData[0].ListDecoItems[3].IsUnlocked())
      << "a decoration item's own progress is not kept: the ID list tells";

  // Captures from here on, so only the two bad claims below are looked for: a slot the catalogue
  // lacks, then an item its slot lacks. Both are logged and leave the ID list as it was.
  engine::Log::Capture log;
  game.Assets().ClaimDecoItemID(4, 0);
  game.Assets().ClaimDecoItemID(0, 40);
  EXPECT_TRUE(log.Contains("ClaimDecoItemID(4, 0): the catalogue has no such decoration slot"));
  EXPECT_TRUE(log.Contains("ClaimDecoItemID(0, 40): the slot has no such item"));
  EXPECT_EQ(game.Data().Data.DecoItemIDs, std::vector<std::string>{"0,3,3"});
}

TEST(ItemRules, CoinPriceAndVideosRemaining) {
  // Inputs on the first line, expected results on the second.
  struct Case {
    int total, valueInCoin, progress;
    int price, videos;
  };
  // With a per-unit value the price is the remaining progress times that value: (3 - 1) * 100 =
  // 200, with 2 videos left. Results are held between 0 and the largest int. In the row with
  // progress -21474837, 21474840 units remain, and times 100 that is 2147484000, just over the
  // limit, so the price stops at 2147483647.
  const Case cases[] = {
      {3, 100, 1, 200, 2},    // per-unit value: the rest of the progress
      {500, 0, 0, 500, 500},  // no per-unit value: the total is the price
      {500, -5, 0, 500, 500},
      {3, 100, 3, 0, 0},
      {1, 250, 0, 250, 1},
      // Worked out without wrapping, and never below nothing: a progress far
      // below 0 once gave -2147483296 coins, progress beyond the total costs 0.
      {3, 100, -21474837, 2147483647, 21474840},
      {2147483647, 2147483647, -2147483647 - 1, 2147483647, 2147483647},
      {3, 100, 5, 0, 0},
      {-2147483647 - 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ShopItemData item = Rule(UnlockConditions::VideoReward, c.valueInCoin, c.total);
    item.SetUCCurrent(c.progress);
    EXPECT_EQ(item.CoinPrice(), c.price) << c.total << " " << c.valueInCoin << " " << c.progress;
    EXPECT_EQ(item.VideosRemaining(), c.videos) << c.total << " " << c.valueInCoin << " " << c.progress;
  }
  // Without a per-unit value the price is the total, 300. Having exactly the price is enough.
  const ShopItemData item = Rule(UnlockConditions::Coin, 0, 300);
  EXPECT_TRUE(item.IsAffordable(300));
  EXPECT_FALSE(item.IsAffordable(299));
}

TEST(ItemRules, WhatIsOfferedForCoinsAndForVideos) {
  using U = UnlockConditions;
  // Whether the item is unlocked and which level the player is on are passed to the calls as
  // arguments and are not read from a running game, so each row can combine them freely.
  struct Case {
    U by;
    int valueInCoin;
    bool unlocked;
    int levelLimit, levelIndex;
    bool forCoins, forVideo;
  };
  // Coins buy a Coin item, or a VideoReward item that has a per-unit value. Videos are offered for
  // VideoReward items alone. Being unlocked or below the level limit withdraws both offers, and a
  // level equal to the limit is enough.
  const Case cases[] = {
      {U::Coin, 0, false, 0, 1, true, false},
      {U::VideoReward, 50, false, 0, 1, true, true},
      {U::VideoReward, 0, false, 0, 1, false, true},
      {U::Level, 100, false, 0, 1, false, false},
      {U::DailyLogin, 100, false, 0, 1, false, false},
      {U::Key, 100, false, 0, 1, false, false},
      {U::ComingSoon, 100, false, 0, 1, false, false},
      {U::Coin, 0, true, 0, 1, false, false},  // already unlocked
      {U::VideoReward, 50, true, 0, 1, false, false},
      {U::Coin, 0, false, 5, 4, false, false},  // below the level limit
      {U::VideoReward, 50, false, 5, 4, false, false},
      {U::VideoReward, 50, false, 5, 5, true, true},  // at it
  };
  for (const Case& c : cases) {
    const ShopItemData item = Rule(c.by, c.valueInCoin, 3, c.levelLimit);
    // Names the whole row, because a failure inside the loop would otherwise not tell which one it
    // was.
    const std::string what = "condition " + std::to_string(static_cast<int>(c.by)) + " value " +
                             std::to_string(c.valueInCoin) + (c.unlocked ? " unlocked" : "") + " limit " +
                             std::to_string(c.levelLimit) + " at level " + std::to_string(c.levelIndex);
    EXPECT_EQ(item.IsOfferedForCoins(c.unlocked, c.levelIndex), c.forCoins) << what;
    EXPECT_EQ(item.IsOfferedForVideo(c.unlocked, c.levelIndex), c.forVideo) << what;
  }
}

TEST(ItemRules, ConditionsNothingAdvancesStayLocked) {
  GameTestWorld game;
  Catalogue catalogue;
  catalogue.Skins = 4;
  catalogue.Author = [](AssetController& a) {
    a.ListSkinItemData[1].UnlockBy = UnlockConditions::DailyLogin;
    a.ListSkinItemData[2].UnlockBy = UnlockConditions::Key;
    a.ListSkinItemData[3].UnlockBy = UnlockConditions::ComingSoon;
  };
  game.Launch({2026, 12, 22}, catalogue);
  game.Tick();
  for (int id = 1; id <= 3; ++id) {
    const ShopItemData& item = *game.Assets().SkinItem(id);
    EXPECT_FALSE(item.IsUnlocked()) << id;
    // Level 100 is passed so that a level limit cannot be what holds the offer back.
    EXPECT_FALSE(item.IsOfferedForCoins(item.IsUnlocked(), 100)) << id;
    EXPECT_FALSE(item.IsOfferedForVideo(item.IsUnlocked(), 100)) << id;
  }
}

TEST(ItemRules, AnAuthoredItemReadsFromItsFields) {
  CollectionDecoData slot;
  // Enums are given by number: UnlockBy 1 reads as VideoReward and Type 2 as Deco. The first item
  // leaves out most members to show their defaults.
  const engine::JsonReadResult read = engine::JsonRecord::Read(
      R"({"DecoID":2,"Avatar":"sprites/deco/lamp.png","ListDecoItems":[)"
      R"({"ID":0,"Type":2},{"ID":1,"Type":2,"UnlockBy":1,"ValueInCoin":50,"UCTotal":3,"LevelLimit":4}]})",
      slot);
  ASSERT_TRUE(read.Ok) << read.Error;
  EXPECT_EQ(slot.DecoID, 2);
  EXPECT_EQ(slot.Avatar.Path, "sprites/deco/lamp.png");
  ASSERT_EQ(slot.ListDecoItems.size(), 2u);
  const ShopItemData& item = slot.ListDecoItems[1];
  EXPECT_EQ(item.Type, ItemType::Deco);
  EXPECT_EQ(item.UnlockBy, UnlockConditions::VideoReward);
  // Three units still to go at 50 coins each.
  EXPECT_EQ(item.CoinPrice(), 150);
  EXPECT_EQ(slot.ListDecoItems[0].UCTotal, 1) << "an absent member keeps its default";

  CollectionDecoData untouched;
  // An enum given by name makes the whole read fail, even though it is nested inside a list.
  EXPECT_FALSE(engine::JsonRecord::Read(R"({"ListDecoItems":[{"UnlockBy":"Coin"}]})", untouched).Ok);
}
