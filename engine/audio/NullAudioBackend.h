#pragma once
// The silent backend: plays nothing and keeps exact play state. A voice's
// position moves on by the game time it is given times its pitch; a
// non-looping voice stops playing once its position reaches the clip's
// length, a looping one wraps round.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  bool IsPaused(VoiceId voice) const override;
  float Position(VoiceId voice) const override;
  void Advance(float seconds) override;

  // Voices created and not destroyed.
  int VoiceCount() const;
  // Play calls so far, over all voices (a test can see a restart).
  int PlayCount() const { return plays; }
  // What a voice was last told; defaults for an unknown voice.
  VoiceSettings SettingsOf(VoiceId voice) const;

 private:
  struct Voice {
    bool Used = false;
    bool Playing = false;
    bool Paused = false;
    double Position = 0;
    VoiceSettings Settings;
    std::shared_ptr<const AudioClip> Clip;
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::vector<Voice> voices;
  int plays = 0;
};

}  // namespace engine
