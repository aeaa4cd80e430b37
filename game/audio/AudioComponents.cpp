/*
 * Adds the four audio component types to the caller's registry, EndingSound among them; a new
 * audio component needs its own Register line here.
 */
#include "game/audio/AudioComponents.h"

#include "game/audio/EndingSound.h"
#include "game/audio/MusicPlaylistManager.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"

namespace game {

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
  registry.Register<SoundController>();
  registry.Register<SoundManager>();
  registry.Register<MusicPlaylistManager>();
  registry.Register<EndingSound>();
}

}  // namespace game
