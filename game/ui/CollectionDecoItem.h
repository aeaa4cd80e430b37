#pragma once
// One cell of the collection room's strip: a decoration item of the selected
// slot with its buy and watch-video buttons, the use button, the in-use mark
// and the videos-left and price labels. An item is unlocked when its slot's
// unlocked list names it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"
#include "game/items/ShopItemData.h"
#include "game/ui/ItemCell.h"

namespace game {

class AssetController;
class DataController;

class CollectionRoom;

class CollectionDecoItem : public ItemCell {
  RUBOUT_COMPONENT(CollectionDecoItem)
 public:
  engine::Ref<CollectionRoom> collectionRoom;
  int DecoID = 0;

  void Fields(engine::FieldVisitor& v) override;

  ShopItemData* Data() const override;
  bool IsUnlocked() const;
  CellState State() const override;

  void SetUp(const ShopItemData& data, CollectionRoom& room);
  void OnSelect();
  void OnUse() { OnSelect(); }
  void OnPurchase();
  void WatchAds();
  void OnWatchAds();

 private:
  bool IsInUse() const;
  int id = 0;

  Collaborator<AssetController> itemCatalogue{*this, "its item is not shown", Need::Required};
  Collaborator<DataController> saveData{*this, "its item is neither read nor saved", Need::Required};
};

}  // namespace game
