/*
 * Teaches the asset loader to load AudioClip files and makes AudioSource known to the component
 * registry.
 */
#include "engine/audio/AudioRegistration.h"

#include <filesystem>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioAssets(AssetLoader& loader) {
  loader.RegisterType<AudioClip>([&loader](const std::string& fullPath, std::string& error) {
    std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(fullPath, error);
    // A file at sounds/click.wav under the content root gets the path "sounds/click.wav", with
    // forward slashes on every platform. A failed load stays null and keeps LoadFile's error.
    if (clip) clip->SetPath(std::filesystem::path(fullPath).lexically_relative(loader.ContentRoot()).generic_string());
    return clip;
  });
}

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>(); }

}  // namespace engine
