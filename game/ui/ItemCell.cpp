/*
 * Turns an item's record, the player's coins and level into a plain CellState, then puts that
 * state on whichever widgets the cell has. Refresh asks the derived cell for the record through
 * Data and for the state through State, so a change to a rule belongs in CellStateOf or the
 * derived class, not in the drawing code. HandDragsToEnclosingScroll is separate set-up that needs
 * the cell to have its parent already.
 */
#include "game/ui/ItemCell.h"

#include "engine/ui/ScrollView.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/UIBaseInteractive.h"

namespace game {

CellState CellStateOf(const ShopItemData& item, bool unlocked, bool isItemInUse, int coin, int levelIndex) {
  CellState state;
  state.Buy = item.IsOfferedForCoins(unlocked, levelIndex);
  state.Watch = item.IsOfferedForVideo(unlocked, levelIndex);
  // A locked item gets neither InUse nor Use, and an unlocked one gets exactly one of them.
  state.InUse = unlocked && isItemInUse;
  state.Use = unlocked && !isItemInUse;
  state.VideosLeft = item.UnlockBy == UnlockConditions::VideoReward && !unlocked;
  state.Videos = item.VideosRemaining();
  state.Price = item.CoinPrice();
  state.BuyEnabled = item.IsAffordable(coin);
  return state;
}

void ItemCell::Fields(engine::FieldVisitor& v) {
  v.Field("avatar", avatar);
  v.Field("btnWatchAds", btnWatchAds);
  v.Field("btnUse", btnUse);
  v.Field("select", select);
  v.Field("txtUC", txtUC);
  v.Field("btnPurchase", btnPurchase);
  v.Field("btnPurchaseCanvasGroup", btnPurchaseCanvasGroup);
  v.Field("txtCost", txtCost);
}

void ItemCell::Refresh() {
  const ShopItemData* item = Data();
  // With no record the widgets keep what they last showed.
  if (!item) return;
  const CellState state = State();
  if (avatar) avatar->Sprite = item->AvatarSprite;
  if (btnPurchase) btnPurchase->SetActive(state.Buy);
  if (btnWatchAds) btnWatchAds->SetActive(state.Watch);
  if (btnUse) btnUse->SetActive(state.Use);
  if (select) select->SetActive(state.InUse);
  if (txtUC) {
    txtUC->GetSceneObject().SetActive(state.VideosLeft);
    txtUC->SetText(std::to_string(state.Videos));
  }
  if (txtCost) txtCost->SetText(std::to_string(state.Price));
  if (btnPurchaseCanvasGroup)
    SetGroup(*btnPurchaseCanvasGroup, state.BuyEnabled ? 1.0f : UnaffordableAlpha, state.BuyEnabled);
}

void ItemCell::OnDeselect() {
  // The mark goes off first because Refresh returns early without a record. With one, Refresh
  // decides again, so the mark returns if State still reports the item as in use.
  if (select) select->SetActive(false);
  Refresh();
}

void HandDragsToEnclosingScroll(engine::SceneObject& cell) {
  // The search starts at the parent, so a scroll view on the cell itself is not considered.
  const engine::SceneObject* parent = cell.Parent();
  engine::ScrollView* scroll = parent ? parent->GetComponentInParent<engine::ScrollView>() : nullptr;
  if (!scroll) return;
  for (UIBaseInteractive* widget : cell.GetComponentsInChildren<UIBaseInteractive>(true))
    widget->draggableRoot = scroll->GetSceneObject();
}

}  // namespace game
