/*
 * Writes the collection room's section from the first room found, or null when there is none. The
 * spots and the item cells are gathered first, then joined with the coin text through the helpers
 * shared with the shop.
 */
#include "app/dump/ItemDumps.h"
#include "engine/core/World.h"
#include "game/ui/CollectionRoom.h"

namespace app {

void AddCollectionSection(nlohmann::ordered_json& d) {
  using Json = nlohmann::ordered_json;
  game::CollectionRoom* room = engine::World::Current().FindFirstObjectOfType<game::CollectionRoom>(true);
  if (!room) {
    d["collection"] = nullptr;
    return;
  }
  Json spots = Json::array();
  // An empty spot keeps its place as null, so an index here is the spot's index: 4, nothing, 7
  // gives [4, null, 7].
  for (const auto& spot : room->collectionDecos)
    spots.push_back(spot && spot->ShownItem() >= 0 ? Json(spot->ShownItem()) : Json(nullptr));
  Json items = Json::array();
  for (const auto& cell : room->listDecoItems) {
    const game::ShopItemData* item = cell ? cell->Data() : nullptr;
    if (!item) continue;
    items.push_back(CellJson(*cell, "Deco", *item, nullptr));
  }
  d["collection"] = {{"open", room->GetSceneObject().ActiveInHierarchy()},
                     {"slot", room->selectedCollectionDeco},
                     {"spots", spots},
                     {"coinText", ShownText(room->txtCoin.Get(), room->GetSceneObject())},
                     {"items", items}};
}

}  // namespace app
