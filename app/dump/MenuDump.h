#pragma once
// The menus' fields of the state dump (docs/SCRIPTING.md), one section a file:
//   selectors  the main and the special level selector and their cells
//   popups     the popups and screens open now, in the order they opened
//   texts      every visible text label with its raw text
#include <nlohmann/json.hpp>

#include "app/dump/StateDump.h"

namespace app {

void AddSelectorsSection(nlohmann::ordered_json& dump);
void AddPopupsSection(nlohmann::ordered_json& dump);
void AddTextsSection(nlohmann::ordered_json& dump);

inline void AddMenuSections(StateDump& dump) {
  dump.AddSection(AddSelectorsSection);
  dump.AddSection(AddPopupsSection);
  dump.AddSection(AddTextsSection);
}

}  // namespace app
