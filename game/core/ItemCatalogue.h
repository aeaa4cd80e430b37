#pragma once
// The item catalogue as the save data sees it: how many items of each kind it
// authors, and the unlock progress DataController hands it after loading.
// AssetController (game/items) implements it; DataController finds it with
// Registered<ItemCatalogue>() (Singleton.h).
#include <cstddef>
#include <optional>
#include <vector>

namespace game {

class ItemCatalogue {
 public:
  static constexpr const char* InterfaceName = "ItemCatalogue";
  virtual size_t SkinCount() const = 0;
  virtual size_t WeaponCount() const = 0;
  virtual size_t DecoSlotCount() const = 0;
  // The units of progress that unlock the skin or weapon with this ID (the
  // top of its stored progress); none when the catalogue has no such item.
  virtual std::optional<int> SkinUnlockTotal(int id) const = 0;
  virtual std::optional<int> WeaponUnlockTotal(int id) const = 0;
  // Sets an item's unlock progress; `saveData` saves at once.
  virtual void UpdateSkinItemUC(int id, int current, bool saveData) = 0;
  virtual void UpdateWeaponItemUC(int id, int current, bool saveData) = 0;
  // The unlocked items of a decoration slot; null when the catalogue has no such slot.
  virtual std::vector<int>* UnlockedDecoItems(int slot) = 0;

 protected:
  ~ItemCatalogue() = default;
};

}  // namespace game
