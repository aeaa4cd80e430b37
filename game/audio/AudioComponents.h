#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the game's sound components: SoundController, SoundManager,
// MusicPlaylistManager.
void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace game
