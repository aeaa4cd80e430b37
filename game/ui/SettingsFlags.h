#pragma once
// Writing a settings flag as the stored settings keep it (1 or 0, flushed at
// once), and switching the music on or off at once.
// The sound players are the calling screen's own collaborators; either may be null.
namespace game {

class SoundController;
class SoundManager;

void StoreFlag(const char* key, bool value);
// Music volume 1 when `on`, 0 otherwise.
void MuteMusic(SoundController* sound, bool on);
// The one music setting, shown by the HUD's music button and the settings
// popup's music switch alike: the flag, both keys they store it under
// ("IsMusicOn" and "IsBgmOn"), and the music now playing, silenced at once
// when it goes off.
void SetMusicOn(SoundController* sound, SoundManager* loops, bool on);

}  // namespace game
