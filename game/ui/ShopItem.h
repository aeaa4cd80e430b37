#pragma once
// One cell of the shop: a skin or a weapon of the catalogue with its picture,
// its buy and watch-video buttons, the use button and in-use mark, the
// videos-left, price and level-lock labels. Made from the shop's cell template
// each time the shop is built.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemType.h"
#include "game/items/ShopItemData.h"
#include "game/ui/ItemCell.h"

namespace game {

class Shop;

class ShopItem : public engine::Component {
  RUBOUT_COMPONENT(ShopItem)
 public:
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::SceneObject> btnWatchAds;
  engine::Ref<engine::SceneObject> btnUse;
  engine::Ref<engine::SceneObject> select;  // the in-use mark
  engine::Ref<engine::Text> txtUC;          // videos remaining
  engine::Ref<engine::SceneObject> btnPurchase;
  engine::Ref<engine::CanvasGroup> btnPurchaseCanvasGroup;
  engine::Ref<engine::Text> txtCost;
  engine::Ref<engine::Text> txtUnlockAtLevel;
  ItemType type = ItemType::Skin;  // set by SetUp (a component's "type" key names its type in a file)

  void Fields(engine::FieldVisitor& v) override;

  Shop* shop() const { return owner.Get(); }
  // The item's record in the catalogue; null once the catalogue is gone.
  ShopItemData* Data() const;
  // What the cell shows now.
  CellState State() const;
  // The level-lock label's text for a level limit.
  static std::string UnlockAtLevelText(int levelLimit);

  void SetUp(const ShopItemData& data, Shop& shop);
  void Refresh();
  // Bound to tapping the cell: an unlocked item goes in use; the in-use mark
  // ends on the item in use either way.
  void OnSelect();
  void OnDeselect();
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
};

}  // namespace game
