#include "game/ui/SettingsFlags.h"

#include "engine/storage/StoredSettings.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameState.h"

namespace game {

void StoreFlag(const char* key, bool value) {
  if (engine::StoredSettings* settings = engine::StoredSettings::Find()) {
    settings->SetInt(key, value ? 1 : 0);
    settings->Flush();
  }
}

void MuteMusic(bool on) {
  SoundController* sound = SoundController::Instance();
  if (!sound) return;
  if (on) {
    sound->Unmute();
  } else {
    sound->Mute();
  }
}

void SetMusicOn(bool on) {
  GameState::Current().IsMusicOn = on;
  StoreFlag("IsMusicOn", on);
  StoreFlag("IsBgmOn", on);
  MuteMusic(on);
  if (!on)
    if (SoundManager* loops = SoundManager::Instance()) loops->SilenceMusic();
}

}  // namespace game
