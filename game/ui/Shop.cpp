/*
 * Opens the shop, fills its two grids from the catalogue and carries out its coin changes.
 * Switching the shop's object on runs OnEnable, which holds level input, rebuilds both grids and
 * picks the skin tab; switching it off releases the hold. Cells call back into the shop:
 * CollectCoin moves the total, tells the HUD, saves and refreshes the cells, and OnNewAsset plays
 * the confetti. CurrentSkinItem and CurrentWeaponItem are shared with the cells, which set them
 * when selected.
 */
#include "game/ui/Shop.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/items/AssetController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/GameUIController.h"
#include "game/ui/LevelInputHold.h"

namespace game {

namespace {

constexpr float InactiveTabAlpha = 0.5f;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Removes every cell of a grid: hidden at once, destroyed at the end of the frame.
void ClearGrid(engine::SceneObject& grid) {
  for (size_t i = 0; i < grid.ChildCount(); ++i) {
    engine::SceneObject& cell = *grid.Child(i);
    cell.SetActive(false);
    engine::Destroy(cell);
  }
}

// A coin total moved by `value`, kept within the stored number's range.
int AddCoins(int coin, int value) {
  // Added in 64 bits because the int sum could overflow: 2147483000 + 1000 is clamped to
  // 2147483647 here.
  const long long sum = static_cast<long long>(coin) + value;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void Shop::Fields(engine::FieldVisitor& v) {
  v.Field("shopItemPrefab", shopItemPrefab);
  v.Field("canvasGroup", canvasGroup);
  v.Field("grids", grids);
  v.Field("scrolls", scrolls);
  v.Field("tabCanvasGroups", tabCanvasGroups);
  v.Field("tabContents", tabContents);
  v.Field("manequine", manequine);
  v.Field("eConfetti", eConfetti);
  v.Field("txtCoin", txtCoin);
}

void Shop::Show() {
  GetSceneObject().SetActive(true);  // builds the cells, on tab 1
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    engine::Tween::Fade(*group, 1, FadeIn);
    SetTouches(*group, true);
  }
  if (GlobalController* global = globalController.Get()) global->ShowInterstitial("ShowShop", false);
  Refresh();
}

GlobalController* Shop::AdFacade() const { return globalController.Get(); }

void Shop::Hide() {
  GetSceneObject().SetActive(false);
  if (canvasGroup) SetTouches(*canvasGroup, false);
}

void Shop::OnEnable() {
  // Paired with the release in OnDisable, so the hold lasts as long as the shop is enabled.
  levelHold.Hold();
  Build();
  OnTabSelect(SkinTab);
}

void Shop::OnDisable() { levelHold.Release(); }

void Shop::Build() {
  for (const auto& grid : grids)
    if (grid) ClearGrid(*grid);
  listSkinItems.clear();
  listWeaponItems.clear();
  // Cleared before the new cells are built: selecting the item in use fills them again, and
  // OnSelect would otherwise call OnDeselect on a cell about to be destroyed.
  CurrentSkinItem.Reset();
  CurrentWeaponItem.Reset();
  AssetController* catalogue = itemCatalogue.Get();
  const DataController* data = saveData.Get();
  if (catalogue && data) {
    BuildCells(catalogue->ListSkinItemData, SkinTab, data->Data.SkinID, listSkinItems);
    BuildCells(catalogue->ListWeaponItemData, WeaponTab, data->Data.WeaponID, listWeaponItems);
  }
  if (txtCoin) txtCoin->SetText(std::to_string(data ? data->Data.Coin : 0));
  engine::Tasks::Start(*this, CoReposition());
}

void Shop::BuildCells(const std::vector<ShopItemData>& items, size_t grid, int idInUse,
                      std::vector<engine::Ref<ShopItem>>& cells) {
  engine::SceneObject* parent = grid < grids.size() ? grids[grid].Get() : nullptr;
  if (!parent || !shopItemPrefab) {
    engine::Log::Error("Shop: grid " + std::to_string(grid) + " or the cell template is missing");
    return;
  }
  for (const ShopItemData& item : items) {
    engine::SceneObject& object = engine::Instantiate(*shopItemPrefab.Get(), parent);
    object.Name = (item.Type == ItemType::Weapon ? "Weapon" : "Skin") + std::to_string(item.ID);
    ShopItem* cell = object.GetComponent<ShopItem>();
    if (!cell) {
      engine::Log::Error("Shop: the cell template has no ShopItem");
      // The copy is already under the grid, so it has to be removed before the build stops.
      engine::Destroy(object);
      return;
    }
    HandDragsToEnclosingScroll(object);
    // SetUp must come first, as OnSelect finds the item by the id and type stored there. The item
    // in use is already the saved one, so selecting it here neither saves nor plays confetti.
    cell->SetUp(item, *this);
    if (item.ID == idInUse) cell->OnSelect();
    cells.push_back(cell);
  }
}

void Shop::OnTabSelect(int index) {
  // An index that matches no tab dims all tabs and hides all contents.
  currentTab = index;
  for (size_t i = 0; i < tabCanvasGroups.size(); ++i)
    if (tabCanvasGroups[i]) tabCanvasGroups[i]->Alpha = static_cast<int>(i) == index ? 1.0f : InactiveTabAlpha;
  for (size_t i = 0; i < tabContents.size(); ++i) SetActive(tabContents[i], static_cast<int>(i) == index);
  engine::Tasks::Start(*this, CoReposition());
}

// Once the grids are laid out, both scroll views glide back to their start.
engine::Task Shop::CoReposition() {
  // Cells removed by Build are destroyed only at the end of the frame, so the wait also lets them
  // leave the grid.
  co_await engine::NextFrame();
  for (const auto& scroll : scrolls) {
    if (!scroll) continue;
    engine::Ref<engine::ScrollView> view = scroll;
    engine::Tween::Value(scroll->GetSceneObject(), scroll->HorizontalNormalizedPosition(), 0, RepositionDuration,
                         [view](float position) {
                           if (view) view->SetHorizontalNormalizedPosition(position);
                         });
  }
}

void Shop::CollectCoin(int value) {
  DataController* data = saveData.Get();
  // Without save data the count starts from 0 and is shown but not stored. With 500 coins and a
  // value of -300, the labels count from 500 to 200 and 200 is saved.
  const int old = data ? data->Data.Coin : 0;
  const int total = AddCoins(old, value);
  if (GameUIController* ui = gameUI.Get()) ui->UpdateCoin(old, total, CoinCountDuration, nullptr);
  // The shop's own label follows too, so the total on screen is never stale.
  if (txtCoin && GetSceneObject().ActiveInHierarchy())
    AnimateCoinLabel(*txtCoin, old, total, CoinCountDuration, nullptr);
  if (data) {
    data->Data.Coin = total;
    data->SaveData();
  }
  // Runs after the new total is stored, because each cell works out its state from the saved
  // coins.
  Refresh();
  if (GameUIController* ui = gameUI.Get()) ui->UpdateShopNoti();
}

void Shop::OnCoinPackPurchaseSuccessful(CoinPackID pack) {
  const int coins = CoinPackCoins(pack);
  // A pack that gives no coins changes nothing and causes no save.
  if (coins > 0) CollectCoin(coins);
}

void Shop::Refresh() {
  for (const auto& cell : listSkinItems)
    if (cell) cell->Refresh();
  for (const auto& cell : listWeaponItems)
    if (cell) cell->Refresh();
}

void Shop::OnNewAsset() {
  if (eConfetti) eConfetti->Play();
}

void Shop::OnNotEnoughCoin() { engine::Log::Error("Not enough coin"); }

}  // namespace game
