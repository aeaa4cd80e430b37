#pragma once
// The item catalogue: the authored skins, weapons and decoration slots, their
// unlock progress and the operations that advance it and record ownership in
// the save data. It lives on the application core object and indexes itself
// when created, before DataController loads (put it before DataController on
// the object): loading sizes the progress lists from the sprite lists and
// restores each item's progress here.
//
// Runtime progress exists only in memory and is rebuilt from the save data at
// every start. A skin or weapon is owned when its ID is in GameData's SkinIDs
// or WeaponIDs; a decoration item is unlocked when its ID is in its slot's
// ListUnlockedDecoItems entry.
#include <map>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Collaborator.h"
#include "game/core/GameData.h"
#include "game/core/ItemCatalogue.h"
#include "game/core/Singleton.h"
#include "game/items/CollectionDecoData.h"
#include "game/items/ShopItemData.h"

namespace game {

class DataController;

class AssetController : public Singleton<AssetController>, public ItemCatalogue {
  RUBOUT_COMPONENT(AssetController)

 public:
  // Authored. The sprite lists size the progress lists: one sprite per skin,
  // per weapon and per decoration slot.
  std::vector<engine::AssetRef<engine::Sprite>> ListSkinSprites;
  std::vector<engine::AssetRef<engine::Sprite>> ListHeadsetSprites;
  std::vector<engine::AssetRef<engine::Sprite>> ListDecoSprites;
  std::vector<ShopItemData> ListSkinItemData;    // in display order
  std::vector<ShopItemData> ListWeaponItemData;  // in display order
  std::vector<CollectionDecoData> ListDecoData;  // in room order

  // Unlocked item IDs of each decoration slot, by DecoID, in unlock order
  // (an ID claimed twice is listed twice). Filled by DataController.
  std::map<int, std::vector<int>> ListUnlockedDecoItems;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("ListSkinSprites", ListSkinSprites);
    v.Field("ListHeadsetSprites", ListHeadsetSprites);
    v.Field("ListDecoSprites", ListDecoSprites);
    v.Field("ListSkinItemData", ListSkinItemData);
    v.Field("ListWeaponItemData", ListWeaponItemData);
    v.Field("ListDecoData", ListDecoData);
  }

  size_t SkinCount() const override { return ListSkinSprites.size(); }
  size_t WeaponCount() const override { return ListHeadsetSprites.size(); }
  size_t DecoSlotCount() const override { return ListDecoData.size(); }
  std::vector<int>* UnlockedDecoItems(int slot) override;
  std::optional<int> SkinUnlockTotal(int id) const override;
  std::optional<int> WeaponUnlockTotal(int id) const override;

  // The record with this ID; null when the catalogue has none.
  ShopItemData* SkinItem(int id);
  ShopItemData* WeaponItem(int id);
  // Decoration slot `decoID`; null when the catalogue has none.
  CollectionDecoData* DecoSlot(int decoID);
  const CollectionDecoData* DecoSlot(int decoID) const;

  // Records ownership of an unlocked item (a locked one is ignored). No
  // duplicate check and no save: the caller saves.
  void ClaimSkinID(int id);
  void ClaimWeaponID(int id);
  // Sets unlock progress; progress never goes down and an unknown ID is
  // ignored. With `saveData` the value is also stored and saved.
  void UpdateSkinItemUC(int id, int current, bool saveData) override;
  void UpdateWeaponItemUC(int id, int current, bool saveData) override;
  // Completes an item's progress (saved) and puts it in use (saved with the next save).
  void UnlockSkin(int id);
  void UnlockWeapon(int id);
  // By the item's type; a decoration item is left alone.
  void UnlockItem(const ShopItemData& item);
  // Unlocks item `itemID` of slot `decoID`. No save: the caller saves.
  void ClaimDecoItemID(int decoID, int itemID);
  bool IsDecoItemUnlocked(int decoID, int itemID) const;

 protected:
  void Awake() override;

 private:
  Collaborator<DataController> data{*this, "unlocks and choices are not saved", Need::Required};
  // The progress update shared by skins and weapons.
  void UpdateItemUC(std::map<int, size_t>& index, std::vector<ShopItemData>& list, std::vector<int> GameData::*progress,
                    int id, int current, bool saveData);

  std::map<int, size_t> skinItems;    // ID to position in ListSkinItemData
  std::map<int, size_t> weaponItems;  // ID to position in ListWeaponItemData
};

}  // namespace game
