/*
 * Adds two sections to the state dump, one for the mini-game being scratched and one for the skins
 * being painted. Both look up their objects when the dump is built and only read their counters.
 * Each writes null when it has nothing to show.
 */
#include "app/dump/MiniGameDump.h"

#include "app/dump/StateDump.h"
#include "engine/core/World.h"
#include "game/gameplay/BonusRound.h"
#include "game/gameplay/Scratch.h"
#include "game/stage/SkinPainterController.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

const char* ModeName(game::SkinPaintMode mode) {
  switch (mode) {
    case game::SkinPaintMode::Color: return "Color";
    case game::SkinPaintMode::Stamp: return "Stamp";
    case game::SkinPaintMode::Erase: return "Erase";
  }
  return "Color";
}

// The mini-game on screen: pixels erased in this stroke, opaque pixels of the picture, cleared.
void AddMiniGame(Json& d) {
  // Set first so that the key exists even when the loop finds nothing. The first active Scratch
  // replaces it and ends the search; inactive ones are passed over.
  d["minigame"] = nullptr;
  for (game::Scratch* scratch : engine::World::Current().FindObjectsOfType<game::Scratch>()) {
    if (!scratch->GetSceneObject().ActiveInHierarchy()) continue;
    const game::BonusRound* round = game::BonusRound::Instance();
    d["minigame"] = {{"erased", static_cast<int>(scratch->colored)},
                     {"total", static_cast<int>(scratch->total)},
                     {"finish", scratch->finish},
                     {"timeLeft", round ? Json(round->TimeLeft) : Json(nullptr)}};
    return;
  }
}

// The skins the painter was handed for this level; null when it has none.
void AddPainter(Json& d) {
  game::SkinPainterController* painter = game::SkinPainterController::Instance();
  if (!painter || painter->paintingSkins.empty()) {
    d["painter"] = nullptr;
    return;
  }
  Json skins = Json::array();
  for (const auto& skin : painter->paintingSkins) {
    // Unset skins are dropped, so a position here may differ from the one in paintingSkins; "path"
    // tells which skin an entry is. A list of only unset skins gives an empty array, not null.
    if (!skin) continue;
    skins.push_back({{"path", skin->GetSceneObject().Path()},
                     {"mode", ModeName(skin->mode)},
                     {"painted", skin->numPaintedPixels},
                     {"total", skin->numTotalPixels},
                     {"complete", skin->IsComplete()}});
  }
  d["painter"] = skins;
}

}  // namespace

void AddMiniGameSections(StateDump& dump) {
  dump.AddSection(AddMiniGame);
  dump.AddSection(AddPainter);
}

}  // namespace app
