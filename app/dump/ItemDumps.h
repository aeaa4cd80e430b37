#pragma once
// The dump sections of the shop, the collection room and the dressed
// character (docs/SCRIPTING.md), each written by a file of its own.
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/items/ShopItemData.h"
#include "game/ui/ItemCell.h"

namespace app {

// "shop": null before the shop was first built, else {"open", "tab", "coinText", "items"}.
void AddShopSection(nlohmann::ordered_json& dump);
// "collection": null without a room, else {"open", "slot", "spots", "coinText", "items"}.
void AddCollectionSection(nlohmann::ordered_json& dump);
// "character": {"skin", "weapon"} as shown now.
void AddCharacterSection(nlohmann::ordered_json& dump);

// Shared by the two screens: one cell's item and what the cell shows; with a
// level-lock label the entry has "levelLock".
nlohmann::ordered_json CellJson(const game::ItemCell& cell, const char* type, const game::ShopItemData& item,
                                const engine::Text* levelLock);
// A label's text, or null when it is hidden (within its screen, open or not).
nlohmann::ordered_json ShownText(const engine::Text* label, const engine::SceneObject& screen);

}  // namespace app
