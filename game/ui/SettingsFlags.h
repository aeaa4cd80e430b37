#pragma once
// Writing a settings flag as the stored settings keep it (1 or 0, flushed at
// once), and switching the music on or off at once.
namespace game {

void StoreFlag(const char* key, bool value);
// Music volume 1 when `on`, 0 otherwise.
void MuteMusic(bool on);
// The one music setting, shown by the HUD's music button and the settings
// popup's music switch alike: the flag, both keys they store it under
// ("IsMusicOn" and "IsBgmOn"), and the music now playing, silenced at once
// when it goes off.
void SetMusicOn(bool on);

}  // namespace game
