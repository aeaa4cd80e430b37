#include "app/dump/ItemDumps.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/items/CharacterLiveAssetController.h"
#include "game/stage/RubbingTool.h"

namespace app {

// The figure on screen (the shop's mannequin over the home screen's hero, as
// the shop lies over it) wears the skin and holds the weapon; in a level the
// weapon is the tool under the finger. Null for what is not shown.
void AddCharacterSection(nlohmann::ordered_json& d) {
  using Json = nlohmann::ordered_json;
  const game::CharacterLiveAssetController* shown = nullptr;
  for (game::CharacterLiveAssetController* figure :
       engine::World::Current().FindObjectsOfType<game::CharacterLiveAssetController>())
    if (engine::EffectiveAlpha(figure->GetSceneObject()) > 0) shown = figure;
  int weapon = shown ? shown->ShownWeapon() : -1;
  if (!shown)
    if (const game::RubbingTool* tool = engine::World::Current().FindFirstObjectOfType<game::RubbingTool>())
      weapon = tool->ShownWeapon();
  const int skin = shown ? shown->ShownSkin() : -1;
  d["character"] = {{"skin", skin >= 0 ? Json(skin) : Json(nullptr)},
                    {"weapon", weapon >= 0 ? Json(weapon) : Json(nullptr)}};
}

}  // namespace app
