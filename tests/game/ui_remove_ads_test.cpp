// The remove-ads popup: when it opens, the price it shows, and what a
// completed purchase switches off at once, the live level's native-ad frame
// included.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "engine/storage/StoredSettings.h"
#include "game/services/IAPController.h"
#include "game/services/NativeAdsObject.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"
#include "game/ui/UIRemoveAds.h"
#include "tests/game/UiTestScene.h"

namespace {

class UIRemoveAdsTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  UIRemoveAdsTest() {
    engine::CanvasGroup& group = Group("RemoveAds");
    group.Alpha = 0;
    popup = &group.GetSceneObject().AddComponent<game::UIRemoveAds>();
    popup->canvas = group;
    popup->content = Make("Panel", {540, 960}, {900, 1100}, &group.GetSceneObject());
    price = &Make("Price", {540, 900}, {400, 100}, popup->content.Get()).AddComponent<engine::Text>();
    price->SetText("$1.99");  // as authored
    popup->txtPrice = *price;
    Tick();
  }
  float Alpha() const { return popup->canvas->Alpha; }

  game::UIRemoveAds* popup = nullptr;
  engine::Text* price = nullptr;
};

// The purchase controller is created only halfway through, so the first opening has no product to
// read and must leave the label alone, while the second must replace its text.
TEST_F(UIRemoveAdsTest, OpensWithTheStorePriceOrKeepsItsOwnWithoutOne) {
  popup->Show(false);
  Tick(30);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(price->GetText(), "$1.99") << "no product information yet";
  popup->Hide();
  Tick(30);
  EXPECT_EQ(Alpha(), 0);

  auto& iap = Make("Purchases").AddComponent<game::IAPController>();
  sdk::StoreProduct product;
  // The product is filed under the first item ID, and the popup has to find its localized price
  // there.
  product.Id = iap.ItemIDs[0];
  product.LocalizedPriceString = "4,99 €";
  iap.ProductInfo[product.Id] = product;
  popup->Show(true);
  Tick(30);
  EXPECT_EQ(price->GetText(), "4,99 €");
}

TEST_F(UIRemoveAdsTest, ACompletedPurchaseSwitchesEveryAdPlaceOffAndNeverOpensAgain) {
  // A live level with its native-ad frame.
  auto& levels = Make("Levels").AddComponent<game::LevelController>();
  engine::SceneObject& root = Make("Level_14", {540, 960}, {100, 100}, &levels.GetSceneObject());
  auto& level = root.AddComponent<game::SingleLevelController>();
  level.nao = Make("NativeFrame", {540, 500}, {600, 300}, &root).AddComponent<game::NativeAdsObject>();
  levels.Level = level;
  Tick();

  auto& iap = Make("Purchases").AddComponent<game::IAPController>();
  popup->Show(false);
  Tick(30);
  popup->Purchase();  // no store here: only the success action is registered
  sdk::StoreProduct product;
  product.Id = iap.ItemIDs[0];
  EXPECT_EQ(iap.ProcessPurchase(product), sdk::PurchaseProcessingResult::Complete) << "the flag is on disk";
  Tick(30);
  EXPECT_TRUE(game.Data().Stats.NoAds);
  const auto stored =
      nlohmann::json::parse(world->FindSystem<engine::StoredSettings>()->GetString("com.rubout.game.gamestats", "{}"));
  EXPECT_TRUE(stored.value("NoAds", false)) << "saved at once: " << stored.dump();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(ui->btnNoAds[0]->ActiveSelf());
  EXPECT_FALSE(ui->btnNoAds[1]->ActiveSelf());
  EXPECT_FALSE(level.nao->GetSceneObject().ActiveSelf());

  popup->Show(true);  // even forced: ads are gone for good
  Tick(30);
  EXPECT_EQ(Alpha(), 0);
}

}  // namespace

// The store may answer after the popup that asked is gone (a scene reload
// while the payment went through): the flag is set and saved all the same, and
// the screens live then lose their remove-ads buttons.
TEST_F(UIRemoveAdsTest, APurchaseAnsweredAfterThePopupIsGoneStillRemovesTheAds) {
  auto& iap = Make("Purchases").AddComponent<game::IAPController>();
  popup->Show(false);
  Tick(30);
  popup->Purchase();
  engine::Destroy(popup->GetSceneObject());
  Tick();
  sdk::StoreProduct product;
  product.Id = iap.ItemIDs[0];
  EXPECT_EQ(iap.ProcessPurchase(product), sdk::PurchaseProcessingResult::Complete);
  EXPECT_TRUE(game.Data().Stats.NoAds);
  const auto stored =
      nlohmann::json::parse(world->FindSystem<engine::StoredSettings>()->GetString("com.rubout.game.gamestats", "{}"));
  EXPECT_TRUE(stored.value("NoAds", false)) << stored.dump();
  EXPECT_FALSE(ui->btnNoAds[0]->ActiveSelf());
}

// While the flag cannot reach the disk (another program holds the file), the
// controller answers Pending: the store keeps the purchase and delivers it again.
TEST_F(UIRemoveAdsTest, AFlagThatCannotBeSavedLeavesThePurchaseWithTheStore) {
  auto& iap = Make("Purchases").AddComponent<game::IAPController>();
  Tick();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(world->FindSystem<engine::StoredSettings>()->FilePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  sdk::StoreProduct product;
  product.Id = iap.ItemIDs[0];
  EXPECT_EQ(iap.ProcessPurchase(product), sdk::PurchaseProcessingResult::Pending);
  EXPECT_TRUE(game.Data().Stats.NoAds) << "the game is ad-free at once all the same";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(iap.ProcessPurchase(product), sdk::PurchaseProcessingResult::Complete) << "delivered again, now saved";
}
