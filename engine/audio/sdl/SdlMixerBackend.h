#pragma once
// Sound through SDL_mixer. Play state and positions are kept on the game clock
// exactly as the silent backend keeps them (it does the bookkeeping inside);
// the mixer follows that state: a voice is one mixer channel, a clip's file is
// decoded once into a chunk, and a sound that runs out on the game clock is
// cut on its channel even when the device is a little behind.
//
//   std::unique_ptr<AudioBackend> audio = SdlMixerBackend::OpenOrSilent();
//
// Every clip is decoded whole (Mix_LoadWAV, which reads WAV and Ogg alike):
// the game plays several music loops at once and SDL_mixer streams only one.
// Pitch plays a resampled copy of the clip, made once per clip and pitch (in
// hundredths) and kept; a pitch change reaches the ear at the next Play, while
// the position follows the new pitch at once. Clips with no file (generated
// ones) and files that fail to decode play silently with the same bookkeeping.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int DeviceFrequency = 44100;

  // Opens the sound device; null with `error` set when there is none (or a
  // mixer backend already holds it).
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  // The mixer when a device opens; otherwise the silent backend, after one
  // log line saying why.
  static std::unique_ptr<AudioBackend> OpenOrSilent();

  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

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
  void Suspend(bool suspended) override;

  // The backend has the voice's mixer channel sounding: started with a chunk
  // that decodes, and neither paused nor cut since. This is the backend's own
  // decision; the device's thread then plays the chunk out in real time.
  bool IsSounding(VoiceId voice) const;
  // Decoded chunks kept, one per clip file and pitch.
  int DecodedCount() const;

 private:
  SdlMixerBackend(unsigned short format, int channels);

  struct Channel {
    bool Used = false;
    Mix_Chunk* Chunk = nullptr;  // what the channel was last started with
    bool MixerLoops = false;     // started to repeat by itself
    bool Paused = false;
  };
  // A decoded clip at one pitch; a resampled copy owns its samples.
  struct Decoded {
    Mix_Chunk* Chunk = nullptr;
    std::vector<short> Samples;
  };

  Channel* Find(VoiceId voice);
  // The chunk for `clip` at `pitch`, decoded on first use; null when it cannot sound.
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  void Start(VoiceId voice, Mix_Chunk* chunk, bool loop);

  NullAudioBackend book;
  std::vector<Channel> channels;                           // by voice id, which is also the mixer channel
  std::map<std::pair<std::string, int>, Decoded> decoded;  // by file and pitch in hundredths
  std::set<std::string> reported;                          // files whose decoding failed, logged once
  unsigned short format;
  int outputChannels;
};

}  // namespace engine
