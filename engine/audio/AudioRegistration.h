#pragma once
// Hooks the audio module into the asset loader and the component registry.
namespace engine {

class AssetLoader;
class ComponentRegistry;

// AudioClip loads from .wav and .ogg files.
void RegisterAudioAssets(AssetLoader& loader);
// AudioSource, by that name.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
