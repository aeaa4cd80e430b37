/*
 * Writes the state of the main and the special level selector under one key. Both go through the
 * same template, which handles the grid and the scroll position and calls the cell function it is
 * given for each item, so the two differ only in their cell fields.
 */
#include "app/dump/MenuDump.h"
#include "engine/core/World.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/LevelSpecialSelectorUI.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json MainCell(const game::LevelItem& item) {
  return {{"path", item.GetSceneObject().Path()},
          {"level", item.level},
          {"current", item.IsCurrent()},
          {"check", item.IsChecked()},
          {"lock", item.IsLocked()},
          {"playable", item.IsPlayable()}};
}

// The alert's text is read only while AlertShown is true, so txtAlert must be set whenever it
// answers true. A hidden alert gives null, whatever text its label holds.
Json SpecialCell(const game::LevelSpecialItem& item) {
  const bool alert = item.AlertShown();
  return {{"path", item.GetSceneObject().Path()},
          {"level", item.level},
          {"unlockAt", item.levelUnlock},
          {"check", item.IsChecked()},
          {"lock", item.IsLocked()},
          {"playNow", item.PlayNowShown()},
          {"alert", alert ? Json(item.txtAlert->GetText()) : Json(nullptr)},
          {"playable", item.IsPlayable()}};
}

// A selector: null until its grid is built.
template <class Selector, class Cell>
Json SelectorState(const Selector* selector, Cell cell) {
  if (!selector || !selector->IsBuilt()) return nullptr;
  Json cells = Json::array();
  for (const auto& item : selector->listLevels)
    if (item) cells.push_back(cell(*item));
  const engine::ScrollView* view = selector->scroll.Get();
  // Without a scroll view "scroll" is null, which keeps it apart from a real position of 0.
  // "cells" leaves out unset items, so use a cell's "level" or "path" to find it, not its
  // position.
  return {{"open", selector->IsOpen()},
          {"scroll", view ? Json(view->VerticalNormalizedPosition()) : Json(nullptr)},
          {"cells", cells},
          {"nativeAfter", selector->NativeAfter()}};
}

}  // namespace

void AddSelectorsSection(Json& d) {
  engine::World& world = engine::World::Current();
  d["selectors"] = {
      {"main", SelectorState(world.FindFirstObjectOfType<game::LevelSelectorUI>(), MainCell)},
      {"special", SelectorState(world.FindFirstObjectOfType<game::LevelSpecialSelectorUI>(), SpecialCell)}};
}

}  // namespace app
