/*
 * Looks up catalogue items and records their progress, ownership and use. Awake builds the ID
 * indexes that the skin and weapon lookups go through, so it must run before them; decoration
 * slots are reached by position. Skin and weapon progress passes through UpdateItemUC, and an item
 * must be unlocked before its claim is accepted.
 */
#include "game/items/AssetController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/DataController.h"

namespace game {
namespace {

// The size test covers a list that has shrunk since it was indexed. The pointer leads into the
// vector, so it holds only until that vector reallocates.
ShopItemData* Find(const std::map<int, size_t>& index, std::vector<ShopItemData>& list, int id) {
  const auto found = index.find(id);
  return found != index.end() && found->second < list.size() ? &list[found->second] : nullptr;
}

std::map<int, size_t> IndexById(const std::vector<ShopItemData>& list) {
  std::map<int, size_t> index;
  // A repeated ID keeps its last position: IDs 0, 1, 1 give 0 to 0 and 1 to 2.
  for (size_t i = 0; i < list.size(); ++i) index[list[i].ID] = i;
  return index;
}

}  // namespace

void AssetController::Awake() {
  Singleton::Awake();
  if (!IsRegistered()) return;  // a second core object, on its way out
  skinItems = IndexById(ListSkinItemData);
  weaponItems = IndexById(ListWeaponItemData);
  ListUnlockedDecoItems.clear();
  // Gives each authored slot an empty entry, so UnlockedDecoItems returns a list to fill for it
  // and null for an unknown slot.
  for (const CollectionDecoData& slot : ListDecoData) ListUnlockedDecoItems[slot.DecoID] = {};
}

std::vector<int>* AssetController::UnlockedDecoItems(int slot) {
  auto unlocked = ListUnlockedDecoItems.find(slot);
  return unlocked == ListUnlockedDecoItems.end() ? nullptr : &unlocked->second;
}

// An empty result means an unknown ID, which keeps it distinct from a total of 0.
std::optional<int> AssetController::SkinUnlockTotal(int id) const {
  const auto found = skinItems.find(id);
  if (found == skinItems.end() || found->second >= ListSkinItemData.size()) return std::nullopt;
  return ListSkinItemData[found->second].UCTotal;
}

std::optional<int> AssetController::WeaponUnlockTotal(int id) const {
  const auto found = weaponItems.find(id);
  if (found == weaponItems.end() || found->second >= ListWeaponItemData.size()) return std::nullopt;
  return ListWeaponItemData[found->second].UCTotal;
}

ShopItemData* AssetController::SkinItem(int id) { return Find(skinItems, ListSkinItemData, id); }
ShopItemData* AssetController::WeaponItem(int id) { return Find(weaponItems, ListWeaponItemData, id); }

// Takes decoID as a position in ListDecoData, while ListUnlockedDecoItems is keyed by DecoID, so
// the two numbers must agree.
CollectionDecoData* AssetController::DecoSlot(int decoID) {
  return decoID >= 0 && static_cast<size_t>(decoID) < ListDecoData.size() ? &ListDecoData[static_cast<size_t>(decoID)]
                                                                          : nullptr;
}

const CollectionDecoData* AssetController::DecoSlot(int decoID) const {
  // The cast only shares the bounds check; the other overload changes nothing.
  return const_cast<AssetController*>(this)->DecoSlot(decoID);
}

void AssetController::ClaimSkinID(int id) {
  const ShopItemData* item = SkinItem(id);
  DataController* saved = data.Get();
  if (item && item->IsUnlocked() && saved) saved->Data.SkinIDs.push_back(id);
}

void AssetController::ClaimWeaponID(int id) {
  const ShopItemData* item = WeaponItem(id);
  DataController* saved = data.Get();
  if (item && item->IsUnlocked() && saved) saved->Data.WeaponIDs.push_back(id);
}

// The member pointer selects which GameData list holds the progress, so one body serves skins and
// weapons. Without save data the item in memory is still updated.
void AssetController::UpdateItemUC(std::map<int, size_t>& index, std::vector<ShopItemData>& list,
                                   std::vector<int> GameData::*progress, int id, int current, bool saveData) {
  ShopItemData* item = Find(index, list, id);
  if (!item) return;
  DataController* saved = data.Get();
  std::vector<int>* stored = saved ? &(saved->Data.*progress) : nullptr;
  const size_t position = static_cast<size_t>(id);  // IDs equal positions, so id >= 0 here
  // With 3 stored, a current of 2 changes nothing, while 3 passes, so a stored value can be set on
  // the item again.
  if (stored && position < stored->size() && current < (*stored)[position]) return;  // never down
  item->SetUCCurrent(current);
  if (!saveData || !stored) return;
  // With 2 entries stored and ID 4, the list grows to 5 and the skipped positions 2 and 3 get 0.
  if (stored->size() <= position) stored->resize(position + 1, 0);
  (*stored)[position] = current;
  saved->SaveData();
}

void AssetController::UpdateSkinItemUC(int id, int current, bool saveData) {
  UpdateItemUC(skinItems, ListSkinItemData, &GameData::SkinUnlockProgress, id, current, saveData);
}

void AssetController::UpdateWeaponItemUC(int id, int current, bool saveData) {
  UpdateItemUC(weaponItems, ListWeaponItemData, &GameData::WeaponUnlockProgress, id, current, saveData);
}

void AssetController::UnlockSkin(int id) {
  const ShopItemData* item = SkinItem(id);
  if (!item) {
    engine::Log::Warning("UnlockSkin: the catalogue has no skin " + std::to_string(id));
    return;
  }
  // Passing the full total completes the item. This call does the saving, so the SkinID set after
  // it waits for a later save.
  UpdateSkinItemUC(id, item->UCTotal, true);
  if (DataController* saved = data.Get()) saved->Data.SkinID = id;
}

void AssetController::UnlockWeapon(int id) {
  const ShopItemData* item = WeaponItem(id);
  if (!item) {
    engine::Log::Warning("UnlockWeapon: the catalogue has no weapon " + std::to_string(id));
    return;
  }
  UpdateWeaponItemUC(id, item->UCTotal, true);
  if (DataController* saved = data.Get()) saved->Data.WeaponID = id;
}

void AssetController::UnlockItem(const ShopItemData& item) {
  switch (item.Type) {
    case ItemType::Weapon: UnlockWeapon(item.ID); break;
    case ItemType::Skin: UnlockSkin(item.ID); break;
    case ItemType::Deco: break;
  }
}

void AssetController::ClaimDecoItemID(int decoID, int itemID) {
  // Built before the checks because both warnings use it.
  const std::string what = "ClaimDecoItemID(" + std::to_string(decoID) + ", " + std::to_string(itemID) + ")";
  if (decoID < 0 || static_cast<size_t>(decoID) >= ListDecoData.size()) {
    engine::Log::Warning(what + ": the catalogue has no such decoration slot");
    return;
  }
  CollectionDecoData& slot = ListDecoData[static_cast<size_t>(decoID)];
  if (itemID < 0 || static_cast<size_t>(itemID) >= slot.ListDecoItems.size()) {
    engine::Log::Warning(what + ": the slot has no such item");
    return;
  }
  ShopItemData& item = slot.ListDecoItems[static_cast<size_t>(itemID)];
  item.SetUCCurrent(item.UCTotal);
  if (DataController* saved = data.Get()) {
    std::vector<std::string>& ids = saved->Data.DecoItemIDs;
    // Each slot's text starts as "0" and claims are appended: claiming item 5 of slot 2 in an
    // empty list leaves "0", "0" and "0,5".
    if (ids.size() <= static_cast<size_t>(decoID)) ids.resize(static_cast<size_t>(decoID) + 1, "0");
    ids[static_cast<size_t>(decoID)] += "," + std::to_string(itemID);
  }
  ListUnlockedDecoItems[decoID].push_back(itemID);
}

bool AssetController::IsDecoItemUnlocked(int decoID, int itemID) const {
  // Uses find because operator[] would add an entry and cannot be called on a const map; an
  // unknown slot counts as locked.
  const auto slot = ListUnlockedDecoItems.find(decoID);
  return slot != ListUnlockedDecoItems.end() &&
         std::find(slot->second.begin(), slot->second.end(), itemID) != slot->second.end();
}

}  // namespace game
