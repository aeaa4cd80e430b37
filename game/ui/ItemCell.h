#pragma once
// What a shop cell and a collection-room cell show for one item: the buy and
// watch-video buttons, the use button and the in-use mark, the videos-left and
// price labels and whether the buy button takes touches. Both kinds of cell
// derive from ItemCell, which holds those widgets, works the state out with
// CellStateOf and shows it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ShopItemData.h"

namespace game {

// Opacity of a buy button the player cannot afford (it also ignores touches):
// dimmed, with its price still readable.
inline constexpr float UnaffordableAlpha = 0.6f;

struct CellState {
  bool Buy = false;         // offered for coins
  bool Watch = false;       // offered for rewarded videos
  bool Use = false;         // unlocked and not the one in use
  bool InUse = false;       // the in-use mark
  bool VideosLeft = false;  // the videos-remaining label is shown
  int Videos = 0;           // its number
  int Price = 0;            // the price label's number
  bool BuyEnabled = false;  // the player has the coins

  bool operator==(const CellState&) const = default;
};

// `unlocked` is the item's own state (the catalogue's rule for a skin or a
// weapon, its slot's unlocked list for a decoration item); `isItemInUse` says
// the save data names it as the one in use. Only an unlocked item counts as in
// use, so a stored choice the player does not own is never marked.
CellState CellStateOf(const ShopItemData& item, bool unlocked, bool isItemInUse, int coin, int levelIndex);

// The widgets both kinds of cell have, by the names their templates give them.
class ItemCell : public engine::Component {
 public:
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::SceneObject> btnWatchAds;
  engine::Ref<engine::SceneObject> btnUse;
  engine::Ref<engine::SceneObject> select;  // the in-use mark
  engine::Ref<engine::Text> txtUC;          // videos remaining
  engine::Ref<engine::SceneObject> btnPurchase;
  engine::Ref<engine::CanvasGroup> btnPurchaseCanvasGroup;
  engine::Ref<engine::Text> txtCost;

  void Fields(engine::FieldVisitor& v) override;

  // The item's record in the catalogue; null when the catalogue is gone or lacks it.
  virtual ShopItemData* Data() const = 0;
  // What the cell shows now.
  virtual CellState State() const = 0;
  // Puts the item's state on the widgets.
  virtual void Refresh();
  // Takes the in-use mark off this cell.
  void OnDeselect();
};

// A cell made inside a scroll view hands the drags that start on its buttons
// to the scroll view, so the strip scrolls under the finger.
void HandDragsToEnclosingScroll(engine::SceneObject& cell);

}  // namespace game
