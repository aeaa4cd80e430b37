#include "game/ui/ItemCell.h"

#include "engine/ui/ScrollView.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/UIBaseInteractive.h"

namespace game {

CellState CellStateOf(const ShopItemData& item, bool unlocked, bool isItemInUse, int coin, int levelIndex) {
  CellState state;
  state.Buy = item.IsOfferedForCoins(unlocked, levelIndex);
  state.Watch = item.IsOfferedForVideo(unlocked, levelIndex);
  state.InUse = unlocked && isItemInUse;
  state.Use = unlocked && !isItemInUse;
  state.VideosLeft = item.UnlockBy == UnlockConditions::VideoReward && !unlocked;
  state.Videos = item.VideosRemaining();
  state.Price = item.CoinPrice();
  state.BuyEnabled = item.IsAffordable(coin);
  return state;
}

void ShowCellState(const CellWidgets& cell, const ShopItemData& item, const CellState& state) {
  if (cell.avatar) cell.avatar->Sprite = item.AvatarSprite;
  if (cell.btnPurchase) cell.btnPurchase->SetActive(state.Buy);
  if (cell.btnWatchAds) cell.btnWatchAds->SetActive(state.Watch);
  if (cell.btnUse) cell.btnUse->SetActive(state.Use);
  if (cell.select) cell.select->SetActive(state.InUse);
  if (cell.txtUC) {
    cell.txtUC->GetSceneObject().SetActive(state.VideosLeft);
    cell.txtUC->SetText(std::to_string(state.Videos));
  }
  if (cell.txtCost) cell.txtCost->SetText(std::to_string(state.Price));
  if (cell.btnPurchaseCanvasGroup)
    SetGroup(*cell.btnPurchaseCanvasGroup, state.BuyEnabled ? 1.0f : UnaffordableAlpha, state.BuyEnabled);
}

void HandDragsToEnclosingScroll(engine::SceneObject& cell) {
  const engine::SceneObject* parent = cell.Parent();
  engine::ScrollView* scroll = parent ? parent->GetComponentInParent<engine::ScrollView>() : nullptr;
  if (!scroll) return;
  for (UIBaseInteractive* widget : cell.GetComponentsInChildren<UIBaseInteractive>(true))
    widget->draggableRoot = scroll->GetSceneObject();
}

}  // namespace game
