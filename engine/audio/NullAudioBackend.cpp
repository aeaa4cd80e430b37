/*
 * Keeps a table of voices, with the index as the voice id, and plays nothing. Calls change a
 * slot's flags, position and settings, and Advance moves the playing slots on. A slot is playing,
 * paused or neither, never both at once. Calls with an id that Find rejects change nothing, and
 * queries answer with defaults.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::CreateVoice() {
  // The lowest free slot is reused before the table grows, so a destroyed voice's id can come back
  // for a new one.
  for (size_t i = 0; i < voices.size(); ++i) {
    if (voices[i].Used) continue;
    voices[i] = Voice{};
    voices[i].Used = true;
    return static_cast<VoiceId>(i);
  }
  voices.push_back(Voice{});
  voices.back().Used = true;
  return static_cast<VoiceId>(voices.size() - 1);
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
  if (Voice* v = Find(voice)) *v = Voice{};
}

void NullAudioBackend::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  Voice* v = Find(voice);
  if (!v) return;
  ++plays;
  v->Clip = std::move(clip);
  v->Settings = settings;
  v->Position = 0;
  v->Paused = false;
  // Advance reads the clip's length without a null check, so a voice may be Playing only when it
  // has a clip.
  v->Playing = v->Clip != nullptr;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) {
    v->Playing = false;
    v->Paused = false;
    v->Position = 0;
  }
}

void NullAudioBackend::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->Playing) return;
  v->Playing = false;
  v->Paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->Paused) return;
  v->Paused = false;
  v->Playing = true;
}

void NullAudioBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = Find(voice)) v->Settings = settings;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->Playing;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->Paused;
}

float NullAudioBackend::Position(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? static_cast<float>(v->Position) : 0.0f;
}

void NullAudioBackend::Advance(float seconds) {
  for (Voice& v : voices) {
    if (!v.Playing) continue;
    const double length = v.Clip->Length();
    v.Position += static_cast<double>(seconds) * v.Settings.Pitch;
    // A small tolerance keeps a clip of n frames' length from lasting n + 1.
    if (v.Position < length - 1e-6) continue;
    // A looping 0.5 s clip at 0.45 s, moved on by 0.1 s at pitch 1, reaches 0.55 and wraps to
    // 0.05. A clip of length 0 must not get here, as fmod by 0 gives NaN; it stops instead.
    if (v.Settings.Loop && length > 0) {
      v.Position = std::fmod(v.Position, length);
      // A position just short of the end, within the tolerance, comes out of fmod unchanged, so it
      // is taken to the start here.
      if (v.Position > length - 1e-6) v.Position = 0;
    } else {
      v.Playing = false;
      v.Position = 0;
    }
  }
}

int NullAudioBackend::VoiceCount() const {
  int count = 0;
  for (const Voice& v : voices) count += v.Used ? 1 : 0;
  return count;
}

VoiceSettings NullAudioBackend::SettingsOf(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->Settings : VoiceSettings{};
}

// The pointer holds only until CreateVoice grows the vector.
NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
  if (voice < 0 || static_cast<size_t>(voice) >= voices.size() || !voices[voice].Used) return nullptr;
  return &voices[voice];
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  if (voice < 0 || static_cast<size_t>(voice) >= voices.size() || !voices[voice].Used) return nullptr;
  return &voices[voice];
}

}  // namespace engine
