/*
 * Drives one shop cell: shows its state, selects its item, sells it for coins or unlocks it
 * through rewarded videos. The cell identifies its item by id and type, and Data looks it up in
 * the catalogue whenever it is needed. A purchase and the video that completes the count both go
 * through OnSelect, which puts an unlocked item in use and moves the shop's highlight to this
 * cell.
 */
#include "game/ui/ShopItem.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DataController.h"
#include "game/core/RewardedVideo.h"
#include "game/items/AssetController.h"
#include "game/ui/Shop.h"

namespace game {

void ShopItem::Fields(engine::FieldVisitor& v) {
  ItemCell::Fields(v);
  v.Field("txtUnlockAtLevel", txtUnlockAtLevel);
}

ShopItemData* ShopItem::Data() const {
  AssetController* catalogue = itemCatalogue.Get();
  if (!catalogue) return nullptr;
  return type == ItemType::Weapon ? catalogue->WeaponItem(id) : catalogue->SkinItem(id);
}

std::string ShopItem::UnlockAtLevelText(int levelLimit) {
  return "UNLOCK AT\n<size=60>Lv." + std::to_string(levelLimit) + "</size>";
}

bool ShopItem::IsInUse() const {
  const DataController* data = saveData.Get();
  if (!data) return false;
  return id == (type == ItemType::Weapon ? data->Data.WeaponID : data->Data.SkinID);
}

void ShopItem::SetInUse() const {
  DataController* data = saveData.Get();
  if (!data) return;
  int& inUse = type == ItemType::Weapon ? data->Data.WeaponID : data->Data.SkinID;
  if (inUse == id) return;  // nothing to store: opening the shop selects the item in use
  inUse = id;
  data->SaveData();
}

CellState ShopItem::State() const {
  const ShopItemData* item = Data();
  const DataController* data = saveData.Get();
  if (!item || !data) return {};
  return CellStateOf(*item, item->IsUnlocked(), IsInUse(), data->Data.Coin, data->Data.LevelIndex);
}

void ShopItem::SetUp(const ShopItemData& data, Shop& shop) {
  owner = shop;
  // Id and type must be in place before Refresh, since Data looks the item up by them.
  id = data.ID;
  type = data.Type;
  Refresh();
}

void ShopItem::Refresh() {
  ItemCell::Refresh();
  const ShopItemData* item = Data();
  if (!item) return;
  const DataController* data = saveData.Get();
  if (txtUnlockAtLevel && item->LevelLimit > 0 && !item->IsUnlocked()) {
    // With a limit of 10 the label shows at LevelIndex 9 and goes off at 10. Unlocked items and
    // those without a limit leave it as the base refresh did.
    txtUnlockAtLevel->GetSceneObject().SetActive(data && data->Data.LevelIndex < item->LevelLimit);
    txtUnlockAtLevel->SetText(UnlockAtLevelText(item->LevelLimit));
  }
}

void ShopItem::OnSelect() {
  const ShopItemData* item = Data();
  if (!item) return;
  if (item->IsUnlocked()) {
    // Tested before SetInUse, after which the item would count as in use and the confetti would
    // not play.
    if (!IsInUse() && shop()) shop()->OnNewAsset();
    SetInUse();
  }
  // A locked item still takes the highlight, but is not put in use. Weapons and skins each have
  // their own current cell, so choosing a weapon leaves the chosen skin alone.
  if (Shop* s = shop()) {
    engine::Ref<ShopItem>& current = type == ItemType::Weapon ? s->CurrentWeaponItem : s->CurrentSkinItem;
    if (current && current.Get() != this) current->OnDeselect();
    current = this;
  }
  if (select) select->SetActive(true);
  Refresh();
}

void ShopItem::CompleteAndClaim() const {
  AssetController* catalogue = itemCatalogue.Get();
  const ShopItemData* item = Data();
  if (!catalogue || !item) return;
  if (type == ItemType::Weapon) {
    catalogue->UpdateWeaponItemUC(id, item->UCTotal, true);
    catalogue->ClaimWeaponID(id);
  } else {
    catalogue->UpdateSkinItemUC(id, item->UCTotal, true);
    catalogue->ClaimSkinID(id);
  }
}

void ShopItem::OnPurchase() {
  const ShopItemData* item = Data();
  DataController* data = saveData.Get();
  Shop* s = shop();
  if (!item || !data || !s) return;
  // A stale or hidden button never sells an item twice.
  if (!State().Buy) {
    engine::Log::Warning("ShopItem: item " + std::to_string(id) + " is not for sale");
    return;
  }
  const int price = item->CoinPrice();
  if (data->Data.Coin < price) {
    s->OnNotEnoughCoin();
    return;
  }
  {
    // The coins, the item and its use reach the disk together or not at all.
    DataController::Transaction purchase(*data);
    s->CollectCoin(-price);
    // Must come before OnSelect, which puts the item in use only when it is unlocked.
    CompleteAndClaim();
    data->SaveData();
    OnSelect();
  }
  // The transaction's scope has ended here. CollectCoin refreshed the cells before the claim, so
  // they are refreshed again to show the item as bought.
  s->Refresh();
  s->OnNewAsset();
}

void ShopItem::WatchAds() {
  ShowRewardedVideoFor(shop() ? shop()->AdFacade() : nullptr, *this, "GetShopItem", [this] { OnWatchAds(); });
}

void ShopItem::OnWatchAds() {
  AssetController* catalogue = itemCatalogue.Get();
  const ShopItemData* item = Data();
  if (!catalogue || !item) return;
  // A reward that arrives once the item is already unlocked (bought while the
  // video played) adds nothing and claims nothing again.
  if (item->IsUnlocked()) return;
  DataController* data = saveData.Get();
  if (!data) return;
  // The last unit, the claim and the item's use reach the disk together.
  DataController::Transaction reward(*data);
  // With UCTotal 3 and a count of 1, this video gives 2 and the method only refreshes the cell;
  // the next gives 3 and goes on to select and claim.
  const int progress = item->UCCurrent() + 1;
  if (type == ItemType::Weapon) {
    catalogue->UpdateWeaponItemUC(id, progress, true);
  } else {
    catalogue->UpdateSkinItemUC(id, progress, true);
  }
  if (item->UCCurrent() < item->UCTotal) {
    Refresh();
    return;
  }
  OnSelect();
  if (Shop* s = shop()) {
    s->Refresh();
    s->OnNewAsset();
  }
  if (type == ItemType::Weapon) {
    catalogue->ClaimWeaponID(id);
  } else {
    catalogue->ClaimSkinID(id);
  }
  data->SaveData();
}

}  // namespace game
