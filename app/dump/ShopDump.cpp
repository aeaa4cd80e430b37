/*
 * Writes the shop's section and holds the cell and label helpers that the collection room's
 * section uses too. Skin and weapon cells are turned into entries of one array, each joining the
 * item's own data with what its cell shows. Buttons and labels are judged by the active flags
 * between them and their cell, not by the whole scene.
 */
#include "app/dump/ItemDumps.h"
#include "engine/core/World.h"
#include "game/ui/Shop.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

const char* ConditionName(game::UnlockConditions by) {
  switch (by) {
    case game::UnlockConditions::Coin: return "Coin";
    case game::UnlockConditions::VideoReward: return "VideoReward";
    case game::UnlockConditions::Level: return "Level";
    case game::UnlockConditions::DailyLogin: return "DailyLogin";
    case game::UnlockConditions::Key: return "Key";
    case game::UnlockConditions::ComingSoon: return "ComingSoon";
  }
  return "Coin";
}

// Shown within `screen`: active itself and every parent up to the screen.
bool ShownIn(const engine::SceneObject* object, const engine::SceneObject& screen) {
  // The walk goes upwards and stops at the first inactive object. An unset object counts as not
  // shown, so callers may pass optional buttons and labels directly.
  if (!object) return false;
  for (const engine::SceneObject* o = object; o; o = o->Parent()) {
    if (!o->ActiveSelf()) return false;
    if (o == &screen) return true;
  }
  return true;
}

void AddCells(Json& items, const std::vector<engine::Ref<game::ShopItem>>& cells) {
  for (const auto& cell : cells) {
    // A cell that is unset or has no item yet gives no entry, so the array can be shorter than the
    // list of cells.
    const game::ShopItemData* item = cell ? cell->Data() : nullptr;
    if (!item) continue;
    items.push_back(CellJson(*cell, item->Type == game::ItemType::Weapon ? "Weapon" : "Skin", *item,
                             cell->txtUnlockAtLevel ? cell->txtUnlockAtLevel.Get() : nullptr));
  }
}

}  // namespace

// Null covers both a missing and a hidden label, while a label that is shown but empty gives "".
Json ShownText(const engine::Text* label, const engine::SceneObject& screen) {
  return label && ShownIn(&label->GetSceneObject(), screen) ? Json(label->GetText()) : Json(nullptr);
}

Json CellJson(const game::ItemCell& w, const char* type, const game::ShopItemData& item,
              const engine::Text* levelLock) {
  const engine::SceneObject& cell = w.GetSceneObject();
  Json entry = {{"path", cell.Path()},
                {"type", type},
                {"id", item.ID},
                {"unlockBy", ConditionName(item.UnlockBy)},
                {"ucCurrent", item.UCCurrent()},
                {"ucTotal", item.UCTotal},
                {"valueInCoin", item.ValueInCoin},
                {"levelLimit", item.LevelLimit},
                {"buy", ShownIn(w.btnPurchase.Get(), cell)},
                {"watch", ShownIn(w.btnWatchAds.Get(), cell)},
                {"use", ShownIn(w.btnUse.Get(), cell)},
                {"inUse", ShownIn(w.select.Get(), cell)},
                {"videosLeft", ShownText(w.txtUC.Get(), cell)},
                {"price", ShownText(w.txtCost.Get(), cell)}};
  // The key exists only when the caller passes a label, so its absence means that the cell has no
  // such label, and null means that the label is hidden.
  if (levelLock) entry["levelLock"] = ShownText(levelLock, cell);
  // Kept apart from "buy": a button that is shown but not interactable gives "buy" true and
  // "buyEnabled" false. Without a canvas group it is false.
  entry["buyEnabled"] = w.btnPurchaseCanvasGroup && w.btnPurchaseCanvasGroup->Interactable;
  return entry;
}

void AddShopSection(Json& d) {
  game::Shop* shop = engine::World::Current().FindFirstObjectOfType<game::Shop>(true);
  if (!shop || shop->CurrentTab() < 0) {
    d["shop"] = nullptr;
    return;
  }
  Json items = Json::array();
  // Skins come before weapons in the same array, and "type" tells them apart.
  AddCells(items, shop->listSkinItems);
  AddCells(items, shop->listWeaponItems);
  d["shop"] = {{"open", shop->GetSceneObject().ActiveInHierarchy()},
               {"tab", shop->CurrentTab()},
               {"coinText", ShownText(shop->txtCoin.Get(), shop->GetSceneObject())},
               {"items", items}};
}

}  // namespace app
