/*
 * Opens the room and fills its strip with cells for one slot. Show sets up the spots from the
 * catalogue and the save data, then calls SelectDeco, which a tapped spot also calls with its own
 * slot number. The cells report back through OnNewAsset and CollectCoin; these two change what is
 * displayed and leave the save data to the cell.
 */
#include "game/ui/CollectionRoom.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/items/AssetController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/CoinCounter.h"

namespace game {

void CollectionRoom::Fields(engine::FieldVisitor& v) {
  v.Field("collectionDecos", collectionDecos);
  v.Field("collectionDecoItemGrid", collectionDecoItemGrid);
  v.Field("decoItemPrefab", decoItemPrefab);
  v.Field("txtCoin", txtCoin);
  v.Field("canvasGroup", canvasGroup);
  v.Field("selectedCollectionDeco", selectedCollectionDeco);
}

GlobalController* CollectionRoom::AdFacade() const { return globalController.Get(); }

void CollectionRoom::Show() {
  const AssetController* catalogue = itemCatalogue.Get();
  const DataController* data = saveData.Get();
  if (catalogue && data) {
    // Stops at the shorter of the two lists, so a spot without a slot is not set up.
    for (size_t i = 0; i < collectionDecos.size() && i < catalogue->ListDecoData.size(); ++i) {
      CollectionDeco* spot = collectionDecos[i].Get();
      if (!spot) continue;
      // A slot that the save data has no entry for shows item 0.
      const int inUse = i < data->Data.DecoItemInUseIDs.size() ? data->Data.DecoItemInUseIDs[i] : 0;
      spot->SetUp(catalogue->ListDecoData[i], inUse);
      spot->collectionRoom = this;
    }
  }
  // The label shows the player's coins from the start (its authored text would be stale).
  if (txtCoin) txtCoin->SetText(std::to_string(data ? data->Data.Coin : 0));
  // Has to follow the loop above, because spots are matched by DecoID, which is -1 until they are
  // set up.
  SelectDeco(selectedCollectionDeco);
  if (canvasGroup) SetGroup(*canvasGroup, 1, true);
  GetSceneObject().SetActive(true);
}

void CollectionRoom::SelectDeco(int id) {
  listDecoItems.clear();
  CurrentDecoItem.Reset();
  selectedCollectionDeco = id;
  for (const auto& spot : collectionDecos)
    if (spot) spot->ShowSelected(spot->DecoID() == id);
  if (engine::SceneObject* grid = collectionDecoItemGrid.Get()) {
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
      engine::SceneObject& cell = *grid->Child(i);
      // The loop relies on Destroy leaving the child list as it is for now, or index i would skip
      // cells. Switching the cell off hides it at once.
      cell.SetActive(false);
      engine::Destroy(cell);
    }
  }
  AssetController* catalogue = itemCatalogue.Get();
  CollectionDecoData* slot = catalogue ? catalogue->DecoSlot(id) : nullptr;
  // An id without a slot leaves the strip empty, with the old cells already gone.
  if (!slot) return;
  if (!collectionDecoItemGrid || !decoItemPrefab) {
    engine::Log::Error("CollectionRoom: the item grid or the cell template is missing");
    return;
  }
  for (const ShopItemData& item : slot->ListDecoItems) {
    engine::SceneObject& object = engine::Instantiate(*decoItemPrefab.Get(), collectionDecoItemGrid.Get());
    object.Name = "Item" + std::to_string(item.ID);
    CollectionDecoItem* cell = object.GetComponent<CollectionDecoItem>();
    if (!cell) {
      engine::Log::Error("CollectionRoom: the cell template has no CollectionDecoItem");
      engine::Destroy(object);
      // Further copies would come from the same template and lack the component too, so the build
      // stops here.
      return;
    }
    HandDragsToEnclosingScroll(object);
    // Goes in before SetUp, which ends with a refresh, as the item and its state are looked up by
    // this slot number.
    cell->DecoID = id;
    cell->SetUp(item, *this);
    listDecoItems.push_back(cell);
  }
  const DataController* data = saveData.Get();
  const size_t slotIndex = static_cast<size_t>(id);
  if (data && slotIndex < data->Data.DecoItemInUseIDs.size()) {
    // With item 2 in use the third cell becomes the current one, so selecting another cell
    // deselects it first.
    const int inUse = data->Data.DecoItemInUseIDs[slotIndex];
    if (inUse >= 0 && static_cast<size_t>(inUse) < listDecoItems.size())
      CurrentDecoItem = listDecoItems[static_cast<size_t>(inUse)];
  }
}

void CollectionRoom::OnNewAsset(int decoID, int decoItemID) {
  for (const auto& spot : collectionDecos)
    if (spot && spot->DecoID() == decoID) spot->OnNewAsset(decoItemID);
}

void CollectionRoom::CollectCoin(int previousValue, int currentValue, float duration, std::function<void()> callback) {
  if (txtCoin) {
    AnimateCoinLabel(*txtCoin, previousValue, currentValue, duration, std::move(callback));
  } else if (callback) {
    // Without a label there is nothing to animate, so the callback runs at once and the caller is
    // not left waiting.
    callback();
  }
}

}  // namespace game
