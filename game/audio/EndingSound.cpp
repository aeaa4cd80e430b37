/*
 * Plays one clip whenever the component is enabled, at normal pitch, unlooped and at its own
 * volume; without a sound controller nothing happens.
 */
#include "game/audio/EndingSound.h"

#include "game/audio/SoundController.h"

namespace game {

void EndingSound::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("clip", clip);
  v.Field("volume", volume);
}

void EndingSound::OnEnable() {
  if (SoundController* player = sound.Get()) player->PlaySingle(clip.Asset, 1, false, volume);
}

}  // namespace game
