#pragma once
// One cell of the collection room's strip: a decoration item of the selected
// slot with its buy and watch-video buttons, the use button, the in-use mark
// and the videos-left and price labels. An item is unlocked when its slot's
// unlocked list names it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ShopItemData.h"
#include "game/ui/ItemCell.h"

namespace game {

class CollectionRoom;

class CollectionDecoItem : public engine::Component {
  RUBOUT_COMPONENT(CollectionDecoItem)
 public:
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> txtCost;
  engine::Ref<engine::SceneObject> btnWatchAds;
  engine::Ref<engine::SceneObject> btnUse;
  engine::Ref<engine::SceneObject> select;  // the in-use mark
  engine::Ref<engine::Text> txtUC;
  engine::Ref<engine::SceneObject> btnPurchase;
  engine::Ref<engine::CanvasGroup> btnPurchaseCanvasGroup;
  engine::Ref<CollectionRoom> collectionRoom;
  int DecoID = 0;

  void Fields(engine::FieldVisitor& v) override;

  // The item's record in the catalogue; null when the catalogue lacks it.
  ShopItemData* Data() const;
  bool IsUnlocked() const;
  CellState State() const;

  void SetUp(const ShopItemData& data, CollectionRoom& room);
  void Refresh();
  void OnSelect();
  void OnDeselect();
  void OnUse() { OnSelect(); }
  void OnPurchase();
  void WatchAds();
  void OnWatchAds();

 private:
  bool IsInUse() const;
  int id = 0;
};

}  // namespace game
