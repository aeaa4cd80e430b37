#pragma once
// The game's fields of the state dump: the stage, the level, the records in
// memory, the settings flags, the current level's cards and the widgets on
// screen. Field names are a contract documented in docs/SCRIPTING.md.
namespace app {

class StateDump;

void AddGameSections(StateDump& dump);

}  // namespace app
