#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/items/CharacterLiveAssetController.h"
#include "tests/game/ShopTestScene.h"

using namespace game;
using gametest::Catalogue;
using shoptest::ShopTestScene;

namespace {

ShopItemData Rule(UnlockConditions by, int valueInCoin, int total, int levelLimit = 0, int progress = 0) {
  ShopItemData item;
  item.UnlockBy = by;
  item.ValueInCoin = valueInCoin;
  item.UCTotal = total;
  item.LevelLimit = levelLimit;
  item.SetUCCurrent(progress);
  return item;
}

struct CellCase {
  const char* what;
  ShopItemData item;
  bool unlocked;
  bool inUse;
  int coin;
  int levelIndex;
  CellState expected;
};

}  // namespace

TEST(ItemCell, TheStateFollowsTheOfferAndPriceRules) {
  using U = UnlockConditions;
  // {Buy, Watch, Use, InUse, VideosLeft, Videos, Price, BuyEnabled}
  const CellCase cases[] = {
      {"coin item without the coins",
       Rule(U::Coin, 0, 300),
       false,
       false,
       250,
       1,
       {true, false, false, false, false, 300, 300, false}},
      {"coin item with exactly the coins",
       Rule(U::Coin, 0, 300),
       false,
       false,
       300,
       1,
       {true, false, false, false, false, 300, 300, true}},
      {"video item with a coin value: both ways",
       Rule(U::VideoReward, 50, 3),
       false,
       false,
       0,
       1,
       {true, true, false, false, true, 3, 150, false}},
      {"video item without a coin value: video only",
       Rule(U::VideoReward, 0, 3, 0, 1),
       false,
       false,
       999,
       1,
       {false, true, false, false, true, 2, 3, true}},
      {"a video watched makes the rest cheaper",
       Rule(U::VideoReward, 100, 2, 0, 1),
       false,
       false,
       100,
       1,
       {true, true, false, false, true, 1, 100, true}},
      {"below its level limit: nothing offered",
       Rule(U::VideoReward, 150, 2, 10),
       false,
       false,
       999,
       7,
       {false, false, false, false, true, 2, 300, true}},
      {"at its level limit: offered",
       Rule(U::VideoReward, 150, 2, 10),
       false,
       false,
       999,
       10,
       {true, true, false, false, true, 2, 300, true}},
      {"daily login: never offered",
       Rule(U::DailyLogin, 0, 7),
       false,
       false,
       999,
       50,
       {false, false, false, false, false, 7, 7, true}},
      {"key: never offered",
       Rule(U::Key, 0, 3),
       false,
       false,
       999,
       50,
       {false, false, false, false, false, 3, 3, true}},
      {"coming soon: never offered",
       Rule(U::ComingSoon, 0, 1),
       false,
       false,
       999,
       50,
       {false, false, false, false, false, 1, 1, true}},
      {"unlocked, not in use: the use button",
       Rule(U::Coin, 0, 300, 0, 300),
       true,
       false,
       0,
       1,
       {false, false, true, false, false, 0, 300, false}},
      {"unlocked and in use: the mark",
       Rule(U::Coin, 0, 300, 0, 300),
       true,
       true,
       0,
       1,
       {false, false, false, true, false, 0, 300, false}},
      {"a locked item named in use is not marked",
       Rule(U::Coin, 0, 300),
       false,
       true,
       0,
       1,
       {true, false, false, false, false, 300, 300, false}},
  };
  for (const CellCase& c : cases)
    EXPECT_EQ(CellStateOf(c.item, c.unlocked, c.inUse, c.coin, c.levelIndex), c.expected) << c.what;
}

namespace {

// Skins: 0 owned from the start, 1 for 300 coins, 2 by three videos, 3 from
// level 10 by a video; weapons: 0 owned, 1 by two videos or 100 coins each.
Catalogue ShopCatalogue() {
  Catalogue c;
  c.Skins = 4;
  c.Weapons = 2;
  c.DecoSlots = 2;
  c.ItemsPerSlot = 4;
  c.Author = [](AssetController& a) {
    using U = UnlockConditions;
    a.ListSkinItemData[0].UnlockBy = U::Level;
    a.ListSkinItemData[1].UCTotal = 300;
    a.ListSkinItemData[2].UnlockBy = U::VideoReward;
    a.ListSkinItemData[2].UCTotal = 3;
    a.ListSkinItemData[3].UnlockBy = U::VideoReward;
    a.ListSkinItemData[3].LevelLimit = 10;
    a.ListWeaponItemData[0].UnlockBy = U::Level;
    a.ListWeaponItemData[1].UnlockBy = U::VideoReward;
    a.ListWeaponItemData[1].ValueInCoin = 100;
    a.ListWeaponItemData[1].UCTotal = 2;
    for (CollectionDecoData& slot : a.ListDecoData) {
      slot.ListDecoItems[0].UCTotal = 0;
      slot.ListDecoItems[1].UCTotal = 400;
      slot.ListDecoItems[2].UCTotal = 500;
      slot.ListDecoItems[3].UnlockBy = U::VideoReward;
      slot.ListDecoItems[3].UCTotal = 3;
    }
  };
  return c;
}

}  // namespace

TEST(Shop, OpensOnTheSkinTabWithEveryCellAndAsksForAnInterstitial) {
  ShopTestScene s(ShopCatalogue());
  s.Data().LevelIndex = 7;
  s.shop->Show();
  s.Tick(2);
  EXPECT_EQ(s.shop->CurrentTab(), Shop::SkinTab);
  EXPECT_FALSE(s.shop->tabContents[Shop::WeaponTab]->ActiveSelf());
  EXPECT_TRUE(s.shop->tabContents[Shop::SkinTab]->ActiveSelf());
  EXPECT_FLOAT_EQ(s.shop->tabCanvasGroups[Shop::WeaponTab]->Alpha, 0.5f);
  ASSERT_EQ(s.shop->listSkinItems.size(), 4u);
  ASSERT_EQ(s.shop->listWeaponItems.size(), 2u);
  EXPECT_EQ(s.shop->grids[Shop::SkinTab]->ChildCount(), 4u);
  EXPECT_TRUE(s.SkinCell(0).State().InUse);
  EXPECT_TRUE(ShopTestScene::Shown(s.SkinCell(0), "Select"));
  EXPECT_FALSE(ShopTestScene::Shown(s.SkinCell(1), "Select"));
  EXPECT_TRUE(s.WeaponCell(0).State().InUse);
  EXPECT_EQ(s.shop->txtCoin->GetText(), "0");
  EXPECT_FLOAT_EQ(s.shop->canvasGroup->Alpha, 1);

  // The level-locked skin: its label with the level, and no buy or watch button.
  EXPECT_TRUE(ShopTestScene::Shown(s.SkinCell(3), "Lock"));
  EXPECT_EQ(ShopTestScene::Label(s.SkinCell(3), "Lock"), "UNLOCK AT\n<size=60>Lv.10</size>");
  EXPECT_FALSE(ShopTestScene::Shown(s.SkinCell(3), "Watch"));

  const auto ads = s.game.Lines("ads.jsonl");
  ASSERT_FALSE(ads.empty());
  EXPECT_NE(ads.back().find("\"ShowShop\""), std::string::npos) << ads.back();

  // Opening again rebuilds the cells: a level reached meanwhile shows, the
  // tab is back on 1 and both strips glide back to their start.
  s.shop->OnTabSelect(Shop::WeaponTab);
  s.shop->Hide();
  s.Data().LevelIndex = 10;
  for (const auto& scroll : s.shop->scrolls) scroll->SetHorizontalNormalizedPosition(1);
  s.shop->Show();
  s.Tick(12);
  const float gliding = s.shop->scrolls[Shop::SkinTab]->HorizontalNormalizedPosition();
  EXPECT_GT(gliding, 0.05f);
  EXPECT_LT(gliding, 0.95f);
  s.Tick(30);
  EXPECT_FLOAT_EQ(s.shop->scrolls[Shop::SkinTab]->HorizontalNormalizedPosition(), 0);
  s.shop->OnTabSelect(Shop::WeaponTab);
  s.Tick(30);
  EXPECT_FLOAT_EQ(s.shop->scrolls[Shop::WeaponTab]->HorizontalNormalizedPosition(), 0);
  s.shop->OnTabSelect(Shop::SkinTab);
  EXPECT_EQ(s.shop->CurrentTab(), Shop::SkinTab);
  EXPECT_EQ(s.shop->grids[Shop::SkinTab]->ChildCount(), 4u) << "the old cells are gone";
  EXPECT_FALSE(ShopTestScene::Shown(s.SkinCell(3), "Lock"));
  EXPECT_TRUE(ShopTestScene::Shown(s.SkinCell(3), "Watch"));
  EXPECT_EQ(s.game.Lines("ads.jsonl").size(), ads.size() + 1) << "an interstitial is asked for each opening";
}

TEST(Shop, BuyingTakesTheFullPriceOnceAndPutsTheItemInUse) {
  ShopTestScene s(ShopCatalogue());
  s.Data().Coin = 250;
  s.shop->Show();
  s.Tick();
  ShopItem& skin = s.SkinCell(1);
  EXPECT_FLOAT_EQ(skin.btnPurchaseCanvasGroup->Alpha, UnaffordableAlpha);
  EXPECT_FALSE(skin.btnPurchaseCanvasGroup->Interactable);
  {
    engine::Log::Capture log;
    skin.OnPurchase();
    EXPECT_TRUE(log.Contains("Not enough coin"));
  }
  EXPECT_EQ(s.Data().Coin, 250);
  EXPECT_EQ(s.Data().SkinIDs, std::vector<int>{0});

  s.shop->CollectCoin(550);
  EXPECT_FLOAT_EQ(skin.btnPurchaseCanvasGroup->Alpha, 1) << "the cells are refreshed after a coin change";
  s.shopConfetti->Stop();
  s.shopConfetti->Clear();
  skin.OnPurchase();
  EXPECT_EQ(s.Data().Coin, 500);
  EXPECT_EQ(s.Data().SkinIDs, (std::vector<int>{0, 1}));
  EXPECT_EQ(s.Data().SkinID, 1);
  EXPECT_TRUE(skin.State().InUse);
  EXPECT_FALSE(skin.State().Buy);
  EXPECT_FALSE(s.SkinCell(0).State().InUse) << "the mark moved";
  EXPECT_FALSE(ShopTestScene::Shown(s.SkinCell(0), "Select"));
  EXPECT_TRUE(s.shopConfetti->IsPlaying());
  const std::string saved = s.game.Settings().GetString("com.rubout.game.gamedata");
  EXPECT_NE(saved.find(R"("Coin":500)"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("SkinIDs":[0,1])"), std::string::npos) << saved;

  skin.OnPurchase();  // a second press of a button that is gone
  EXPECT_EQ(s.Data().Coin, 500);
  EXPECT_EQ(s.Data().SkinIDs, (std::vector<int>{0, 1}));

  // Tapping the old skin puts it back in use; tapping a locked one changes nothing lasting.
  s.SkinCell(0).OnSelect();
  EXPECT_EQ(s.Data().SkinID, 0);
  s.SkinCell(2).OnSelect();
  EXPECT_EQ(s.Data().SkinID, 0);
  EXPECT_TRUE(ShopTestScene::Shown(s.SkinCell(0), "Select"));
  EXPECT_FALSE(ShopTestScene::Shown(s.SkinCell(2), "Select"));
}

TEST(Shop, VideosCountDownAndTheLastOneUnlocksAndClaims) {
  ShopTestScene s(ShopCatalogue());
  s.shop->Show();
  s.Tick();
  ShopItem& skin = s.SkinCell(2);
  EXPECT_EQ(ShopTestScene::Label(skin, "Watch/Count"), "3");
  skin.OnWatchAds();
  EXPECT_EQ(ShopTestScene::Label(skin, "Watch/Count"), "2");
  skin.OnWatchAds();
  EXPECT_EQ(ShopTestScene::Label(skin, "Watch/Count"), "1");
  EXPECT_EQ(s.Data().SkinUnlockProgress, (std::vector<int>{0, 0, 2, 0})) << "each video is saved";
  EXPECT_EQ(s.Data().SkinID, 0);
  s.shopConfetti->Stop();
  s.shopConfetti->Clear();
  skin.OnWatchAds();
  EXPECT_FALSE(ShopTestScene::Shown(skin, "Watch"));
  EXPECT_EQ(s.Data().SkinID, 2);
  EXPECT_EQ(s.Data().SkinIDs, (std::vector<int>{0, 2}));
  EXPECT_TRUE(s.shopConfetti->IsPlaying());
  skin.OnWatchAds();  // a late reward
  EXPECT_EQ(s.Data().SkinIDs, (std::vector<int>{0, 2})) << "claimed once";
  EXPECT_EQ(s.Data().SkinUnlockProgress[2], 3);

  // A weapon with a coin value per video: after one video the rest costs one unit.
  ShopItem& weapon = s.WeaponCell(1);
  EXPECT_EQ(ShopTestScene::Label(weapon, "Buy/Price"), "200");
  weapon.OnWatchAds();
  EXPECT_EQ(ShopTestScene::Label(weapon, "Buy/Price"), "100");
  s.shop->CollectCoin(100);
  weapon.OnPurchase();
  EXPECT_EQ(s.Data().Coin, 0);
  EXPECT_EQ(s.Data().WeaponIDs, std::vector<int>{1});
  EXPECT_EQ(s.Data().WeaponID, 1);
}

TEST(Shop, CoinsCountUpOnTheHudAndTheShopAndRaiseTheMarker) {
  ShopTestScene s(ShopCatalogue());
  s.Data().Coin = 100;
  s.shop->Show();
  s.Tick();
  s.ui->UpdateShopNoti();
  s.shop->OnCoinPackPurchaseSuccessful(CoinPackID::bigpouch);
  EXPECT_EQ(s.Data().Coin, 1500);
  s.Tick(30);
  const int halfway = std::stoi(s.ui->txtCoin->GetText());
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 1500);
  s.Tick(40);
  EXPECT_EQ(s.ui->txtCoin->GetText(), "1500");
  EXPECT_EQ(s.shop->txtCoin->GetText(), "1500");
  s.shop->OnCoinPackPurchaseSuccessful(static_cast<CoinPackID>(7));
  EXPECT_EQ(s.Data().Coin, 1500) << "no such pack";

  // Weapon 0 is unlocked from the start but not yet claimed: the marker shows.
  EXPECT_TRUE(s.ui->shopNoti->ActiveSelf());
}

TEST(CollectionRoom, ANewPlayerSeesTheFirstItemsAndSlotZero) {
  ShopTestScene s(ShopCatalogue());
  s.room->Show();
  s.Tick();
  for (const auto& spot : s.room->collectionDecos) EXPECT_EQ(spot->ShownItem(), 0);
  EXPECT_TRUE(s.room->collectionDecos[0]->selectMark->ActiveSelf());
  EXPECT_FALSE(s.room->collectionDecos[1]->selectMark->ActiveSelf());
  ASSERT_EQ(s.room->listDecoItems.size(), 4u);
  EXPECT_EQ(s.room->CurrentDecoItem.Get(), &s.DecoCell(0));
  EXPECT_TRUE(s.DecoCell(0).State().InUse);
  EXPECT_FALSE(s.DecoCell(0).State().Buy);
  EXPECT_FALSE(s.DecoCell(0).State().Watch);
  EXPECT_EQ(s.room->txtCoin->GetText(), "0");
}

TEST(CollectionRoom, BuyingCountsTheRoomCounterDownAndFurnishesTheSpot) {
  ShopTestScene s(ShopCatalogue());
  s.Data().Coin = 800;
  s.room->Show();
  s.room->collectionDecos[1]->OnSelect();  // the spot tapped
  s.Tick();
  ASSERT_EQ(s.room->listDecoItems.size(), 4u);
  EXPECT_EQ(s.room->selectedCollectionDeco, 1);
  EXPECT_FALSE(s.room->collectionDecos[0]->selectMark->ActiveSelf());
  EXPECT_TRUE(s.room->collectionDecos[1]->selectMark->ActiveSelf());
  game::CollectionDeco& spot = *s.room->collectionDecos[1];
  spot.eNewAsset->Stop();
  spot.eNewAsset->Clear();
  s.DecoCell(2).OnPurchase();
  EXPECT_EQ(s.Data().Coin, 300);
  EXPECT_EQ(s.Data().DecoItemIDs, (std::vector<std::string>{"0", "0,2"}));
  EXPECT_EQ(s.Data().DecoItemInUseIDs, (std::vector<int>{0, 2}));
  EXPECT_EQ(spot.ShownItem(), 2);
  EXPECT_TRUE(spot.eNewAsset->IsPlaying());
  EXPECT_TRUE(s.DecoCell(2).State().InUse);
  EXPECT_FALSE(ShopTestScene::Shown(s.DecoCell(0), "Select"));
  s.Tick(30);
  const int halfway = std::stoi(s.room->txtCoin->GetText());
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 800);
  s.Tick(40);
  EXPECT_EQ(s.room->txtCoin->GetText(), "300");

  // The 400-coin cell still looks affordable until the strip is rebuilt, and its button does nothing.
  EXPECT_TRUE(ShopTestScene::Shown(s.DecoCell(1), "Buy"));
  s.DecoCell(1).OnPurchase();
  EXPECT_EQ(s.Data().Coin, 300);
  EXPECT_EQ(s.Data().DecoItemIDs[1], "0,2");
  s.DecoCell(2).OnPurchase();
  EXPECT_EQ(s.Data().DecoItemIDs[1], "0,2") << "an unlocked item is not bought again";

  // Tapping a locked item changes neither the spot nor the mark; the old item goes back in use.
  s.DecoCell(3).OnSelect();
  EXPECT_EQ(spot.ShownItem(), 2);
  EXPECT_EQ(s.Data().DecoItemInUseIDs[1], 2);
  s.DecoCell(0).OnUse();
  EXPECT_EQ(spot.ShownItem(), 0);
  EXPECT_EQ(s.Data().DecoItemInUseIDs[1], 0);
}

TEST(CollectionRoom, OneVideoUnlocksAnItemWhateverItsTotal) {
  ShopTestScene s(ShopCatalogue());
  s.room->Show();
  s.Tick();
  EXPECT_EQ(ShopTestScene::Label(s.DecoCell(3), "Watch/Count"), "3");
  s.DecoCell(3).OnWatchAds();
  EXPECT_EQ(s.Data().DecoItemIDs[0], "0,3");
  EXPECT_EQ(s.Data().DecoItemInUseIDs[0], 3);
  EXPECT_EQ(s.room->collectionDecos[0]->ShownItem(), 3);
  s.DecoCell(3).OnWatchAds();
  EXPECT_EQ(s.Data().DecoItemIDs[0], "0,3") << "a late reward claims nothing again";
}

TEST(CollectionRoom, StoredChoicesThatAreNotUnlockedAreNotShown) {
  ShopTestScene s(ShopCatalogue());
  // Slot 0 names item 2 in use without having unlocked it; slot 1 names an item the slot lacks.
  s.Data().DecoItemInUseIDs = {2, 9};
  s.room->Show();
  s.Tick();
  EXPECT_EQ(s.room->collectionDecos[0]->ShownItem(), -1);
  EXPECT_EQ(s.room->collectionDecos[1]->ShownItem(), -1);
  EXPECT_FALSE(s.DecoCell(2).State().InUse);
  EXPECT_TRUE(s.DecoCell(2).State().Buy) << "still for sale";
  EXPECT_EQ(s.room->CurrentDecoItem.Get(), &s.DecoCell(2));
}
