#pragma once
// A component that plays one clip at a time through the world's audio
// backend:
//
//   source.SetClip(clip);
//   source.SetVolume(0.5f);
//   source.Play();
//   if (!source.IsPlaying()) ...
//
// Giving it another clip stops what it plays (giving it the same clip does
// nothing). Disabling it, or deactivating its object, stops it; PlayOnAwake
// starts the clip each time it becomes enabled.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class AudioSource : public Component {
  RUBOUT_COMPONENT(AudioSource)

 public:
  ~AudioSource() override;

  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip.Asset; }
  void SetClip(std::shared_ptr<AudioClip> value);
  float Volume() const { return volume; }
  void SetVolume(float value);  // clamped to [0, 1]
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }

  // Starts the clip from its beginning (nothing without a clip).
  void Play();
  void Stop();
  void Pause();
  // Goes on after a Pause; nothing when not paused.
  void UnPause();
  bool IsPlaying() const;
  // Seconds into the clip.
  float Time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The backend, with this source's voice made on first use.
  AudioBackend& Voice();
  VoiceSettings Settings() const { return {volume, pitch, loop}; }
  void Release();

  AssetRef<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;

  AudioBackend* backend = nullptr;  // the world's, which outlives its components
  AudioBackend::VoiceId voice = -1;
};

}  // namespace engine
