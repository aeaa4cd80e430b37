#pragma once
// Writing a settings flag as the stored settings keep it (1 or 0, flushed at
// once), and switching the music on or off at once.
namespace game {

void StoreFlag(const char* key, bool value);
// Music volume 1 when `on`, 0 otherwise.
void MuteMusic(bool on);

}  // namespace game
