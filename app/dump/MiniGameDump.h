#pragma once
// The state dump's sections of the bonus round's mini-game ("minigame") and
// of the skin painter ("painter"); documented in docs/SCRIPTING.md.
namespace app {
class StateDump;
void AddMiniGameSections(StateDump& dump);
}  // namespace app
