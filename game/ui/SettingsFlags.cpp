/*
 * Stores flags and switches the music; each function quietly does nothing when the settings or the
 * sound controller is absent.
 */
#include "game/ui/SettingsFlags.h"

#include "engine/storage/StoredSettings.h"
#include "game/audio/SoundController.h"

namespace game {

void StoreFlag(const char* key, bool value) {
  if (engine::StoredSettings* settings = engine::StoredSettings::Find()) {
    settings->SetInt(key, value ? 1 : 0);
    settings->Flush();
  }
}

// Takes the wanted music state: true unmutes, false mutes.
void MuteMusic(bool on) {
  SoundController* sound = SoundController::Instance();
  if (!sound) return;
  if (on) {
    sound->Unmute();
  } else {
    sound->Mute();
  }
}

}  // namespace game
