/*
 * Forwards a component's playback calls to one voice of the world's backend, created by the first
 * call that goes through Voice(). The volume, pitch and loop setters store their value and then
 * push the whole set of settings to that voice. IsPlaying and Time create nothing; without a voice
 * they answer false and 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == clip.Asset) return;
  Voice().Stop(voice);
  clip.Path = value ? value->Path() : std::string();
  clip.Asset = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  // Relies on C++17 evaluating Voice() before the arguments: on first use it assigns the id that
  // is then passed, which would otherwise still be -1.
  Voice().Configure(voice, Settings());
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  Voice().Configure(voice, Settings());
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  Voice().Configure(voice, Settings());
}

void AudioSource::Play() {
  if (!clip.Asset) return;
  Voice().Play(voice, clip.Asset, Settings());
}

void AudioSource::Stop() { Voice().Stop(voice); }

void AudioSource::Pause() { Voice().Pause(voice); }

void AudioSource::UnPause() { Voice().Resume(voice); }

bool AudioSource::IsPlaying() const { return backend && backend->IsPlaying(voice); }

float AudioSource::Time() const { return backend ? backend->Position(voice) : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

AudioBackend& AudioSource::Voice() {
  if (backend) return *backend;
  backend = &AudioSystem::Of(GetSceneObject().GetWorld()).Backend();
  voice = backend->CreateVoice();
  return *backend;
}

// Runs from both OnDestroy and the destructor; clearing backend makes the second call do nothing.
void AudioSource::Release() {
  if (!backend) return;
  backend->DestroyVoice(voice);
  backend = nullptr;
  voice = -1;
}

}  // namespace engine
