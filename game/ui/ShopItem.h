#pragma once
// One cell of the shop: a skin or a weapon of the catalogue with its picture,
// its buy and watch-video buttons, the use button and in-use mark, the
// videos-left, price and level-lock labels. Made from the shop's cell template
// each time the shop is built.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Collaborator.h"
#include "game/items/ItemType.h"
#include "game/items/ShopItemData.h"
#include "game/ui/ItemCell.h"

namespace game {

class AssetController;
class DataController;

class Shop;

class ShopItem : public ItemCell {
  RUBOUT_COMPONENT(ShopItem)
 public:
  engine::Ref<engine::Text> txtUnlockAtLevel;
  ItemType type = ItemType::Skin;  // set by SetUp (a component's "type" key names its type in a file)

  void Fields(engine::FieldVisitor& v) override;

  Shop* shop() const { return owner.Get(); }
  ShopItemData* Data() const override;
  CellState State() const override;
  // The level-lock label's text for a level limit.
  static std::string UnlockAtLevelText(int levelLimit);

  void SetUp(const ShopItemData& data, Shop& shop);
  // The cell's state, and the level-lock label of an item locked by level.
  void Refresh() override;
  // Bound to tapping the cell: an unlocked item goes in use; the in-use mark
  // ends on the item in use either way.
  void OnSelect();
  void OnUse() { OnSelect(); }
  void OnPurchase();
  void WatchAds();
  // The reward of one video: one unit of progress.
  void OnWatchAds();

 private:
  bool IsInUse() const;
  void SetInUse() const;
  void CompleteAndClaim() const;
  engine::Ref<Shop> owner;
  int id = 0;

  Collaborator<AssetController> itemCatalogue{*this, "its item is not shown", Need::Required};
  Collaborator<DataController> saveData{*this, "its item is neither read nor saved", Need::Required};
};

}  // namespace game
