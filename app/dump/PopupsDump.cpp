/*
 * Lists the type name of each open screen in the order OpenScreens gives; without a UI controller
 * the list is empty, not null.
 */
#include "app/dump/MenuDump.h"
#include "game/ui/GameUIController.h"

namespace app {

void AddPopupsSection(nlohmann::ordered_json& d) {
  nlohmann::ordered_json open = nlohmann::ordered_json::array();
  if (const game::GameUIController* ui = game::GameUIController::Instance())
    for (const engine::Component* screen : ui->OpenScreens()) open.push_back(screen->TypeName());
  d["popups"] = open;
}

}  // namespace app
