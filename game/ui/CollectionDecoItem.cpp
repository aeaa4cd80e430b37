/*
 * Works out the state of one item cell and carries out its use, its purchase and its video reward.
 * The item is looked up by slot and id at each call, and its state comes from the catalogue and
 * the save data. A purchase and a reward both claim the item, save, and then go through OnSelect,
 * which puts it in use.
 */
#include "game/ui/CollectionDecoItem.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DataController.h"
#include "game/core/RewardedVideo.h"
#include "game/items/AssetController.h"
#include "game/ui/CollectionRoom.h"

namespace game {

void CollectionDecoItem::Fields(engine::FieldVisitor& v) {
  ItemCell::Fields(v);
  v.Field("collectionRoom", collectionRoom);
  v.Field("DecoID", DecoID);
}

// The id taken from the item's data serves as its index in ListDecoItems, so the two must agree.
// An id outside the list gives null.
ShopItemData* CollectionDecoItem::Data() const {
  AssetController* catalogue = itemCatalogue.Get();
  CollectionDecoData* slot = catalogue ? catalogue->DecoSlot(DecoID) : nullptr;
  if (!slot || id < 0 || static_cast<size_t>(id) >= slot->ListDecoItems.size()) return nullptr;
  return &slot->ListDecoItems[static_cast<size_t>(id)];
}

bool CollectionDecoItem::IsUnlocked() const {
  const AssetController* catalogue = itemCatalogue.Get();
  return catalogue && catalogue->IsDecoItemUnlocked(DecoID, id);
}

bool CollectionDecoItem::IsInUse() const {
  const DataController* data = saveData.Get();
  if (!data || DecoID < 0 || static_cast<size_t>(DecoID) >= data->Data.DecoItemInUseIDs.size()) return false;
  return data->Data.DecoItemInUseIDs[static_cast<size_t>(DecoID)] == id;
}

CellState CollectionDecoItem::State() const {
  const ShopItemData* item = Data();
  const DataController* data = saveData.Get();
  if (!item || !data) return {};
  return CellStateOf(*item, IsUnlocked(), IsInUse(), data->Data.Coin, data->Data.LevelIndex);
}

void CollectionDecoItem::SetUp(const ShopItemData& data, CollectionRoom& room) {
  collectionRoom = room;
  id = data.ID;
  Refresh();
}

void CollectionDecoItem::OnSelect() {
  if (IsUnlocked()) {
    // The spot is told before the save data changes: once the id is written below, IsInUse is true
    // and this call would be skipped.
    if (!IsInUse() && collectionRoom) collectionRoom->OnNewAsset(DecoID, id);
    DataController* data = saveData.Get();
    // Selecting the item already in use writes and saves nothing.
    if (data && DecoID >= 0 && static_cast<size_t>(DecoID) < data->Data.DecoItemInUseIDs.size() && !IsInUse()) {
      data->Data.DecoItemInUseIDs[static_cast<size_t>(DecoID)] = id;
      data->SaveData();
    }
  }
  if (CollectionRoom* room = collectionRoom.Get()) {
    // The test against this keeps a cell that is tapped twice from deselecting itself.
    if (room->CurrentDecoItem && room->CurrentDecoItem.Get() != this) room->CurrentDecoItem->OnDeselect();
    room->CurrentDecoItem = this;
  }
  if (select) select->SetActive(true);
  Refresh();
}

void CollectionDecoItem::OnPurchase() {
  const ShopItemData* item = Data();
  DataController* data = saveData.Get();
  AssetController* catalogue = itemCatalogue.Get();
  if (!item || !data || !catalogue) return;
  // Only an item on offer can be bought, so nothing is bought twice; a buy
  // button whose price the player no longer has (a stale cell) does nothing.
  if (!item->IsOfferedForCoins(IsUnlocked(), data->Data.LevelIndex)) {
    engine::Log::Warning("CollectionDecoItem: item " + std::to_string(id) + " of slot " + std::to_string(DecoID) +
                         " is not for sale");
    return;
  }
  const int price = item->CoinPrice();
  const int old = data->Data.Coin;
  if (old < price) return;
  // With 500 coins and a price of 200 the label counts from 500 to 300, while the balance itself
  // changes only below.
  if (collectionRoom) collectionRoom->CollectCoin(old, old - price, CollectionRoom::CoinCountDuration, nullptr);
  // The coins, the item and its place in the room reach the disk together.
  DataController::Transaction purchase(*data);
  data->Data.Coin -= price;
  // The claim has to come before OnSelect, which puts only an unlocked item in use.
  catalogue->ClaimDecoItemID(DecoID, id);
  data->SaveData();
  // OnSelect saves the item in use while the transaction is still open, as it lasts until this
  // function returns.
  OnSelect();
}

void CollectionDecoItem::WatchAds() {
  ShowRewardedVideoFor(collectionRoom ? collectionRoom->AdFacade() : nullptr, *this, "GetDecor",
                       [this] { OnWatchAds(); });
}

void CollectionDecoItem::OnWatchAds() {
  // The video ends some time after the tap, so the catalogue, the item and its lock are all
  // checked again here.
  AssetController* catalogue = itemCatalogue.Get();
  if (!catalogue || !Data()) return;
  // A reward for an item unlocked meanwhile claims nothing again.
  if (IsUnlocked()) return;
  DataController* data = saveData.Get();
  if (!data) return;
  DataController::Transaction reward(*data);  // the item and its place in the room together
  catalogue->ClaimDecoItemID(DecoID, id);
  data->SaveData();
  OnSelect();
}

}  // namespace game
