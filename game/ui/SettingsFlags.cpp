/*
 * Writes settings flags to the stored settings and applies the music setting to the sound that is
 * playing.
 */
#include "game/ui/SettingsFlags.h"

#include "engine/storage/StoredSettings.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameState.h"

namespace game {

void StoreFlag(const char* key, bool value) {
  // Without a settings store nothing is written, yet SetMusicOn still changes the current game
  // state and the sound.
  if (engine::StoredSettings* settings = engine::StoredSettings::Find()) {
    settings->SetInt(key, value ? 1 : 0);
    settings->Flush();
  }
}

void MuteMusic(SoundController* sound, bool on) {
  if (!sound) return;
  if (on) {
    sound->Unmute();
  } else {
    sound->Mute();
  }
}

void SetMusicOn(SoundController* sound, SoundManager* loops, bool on) {
  GameState::Current().IsMusicOn = on;
  StoreFlag("IsMusicOn", on);
  StoreFlag("IsBgmOn", on);
  MuteMusic(sound, on);
  if (!on && loops) loops->SilenceMusic();
}

}  // namespace game
