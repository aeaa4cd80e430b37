#include "engine/audio/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// One mixer at a time: SDL_mixer's channels are process-wide.
bool deviceHeld = false;

constexpr int FirstChannelCount = 32;

// `source` (interleaved 16-bit frames of `channels` samples) played `pitch`
// times faster, by linear interpolation between neighbouring frames.
std::vector<short> Resample(const short* source, size_t frames, int channels, double pitch) {
  const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
  std::vector<short> out(outFrames * static_cast<size_t>(channels));
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * pitch;
    const size_t first = static_cast<size_t>(at);
    const size_t second = first + 1 < frames ? first + 1 : first;
    const double weight = at - static_cast<double>(first);
    for (int c = 0; c < channels; ++c) {
      const double a = source[first * channels + c];
      const double b = source[second * channels + c];
      out[i * channels + c] = static_cast<short>(std::lround(a + (b - a) * weight));
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (deviceHeld) {
    error = "the sound device is already open in another mixer";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL_mixer marks a paused channel with the time it was paused, and a pause
  // in SDL's first millisecond (time 0) is lost; wait until the clock has left it.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Init(MIX_INIT_OGG);  // without Ogg support WAV files still play
  if (Mix_OpenAudio(DeviceFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL_mixer stamps a pause with SDL's tick count and reads a stamp of 0 as "not
  // paused", so a pause in the first millisecond after SDL starts would not hold.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(FirstChannelCount);
  deviceHeld = true;
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(format, channels));
}

std::unique_ptr<AudioBackend> SdlMixerBackend::OpenOrSilent() {
  std::string error;
  if (std::unique_ptr<SdlMixerBackend> mixer = Open(error)) return mixer;
  Log::Warning("audio: no sound device (" + error + "); the game plays silently");
  return std::make_unique<NullAudioBackend>();
}

SdlMixerBackend::SdlMixerBackend(unsigned short format, int channels) : format(format), outputChannels(channels) {}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& [key, entry] : decoded)
    if (entry.Chunk) Mix_FreeChunk(entry.Chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceHeld = false;
}

AudioBackend::VoiceId SdlMixerBackend::CreateVoice() {
  const VoiceId voice = book.CreateVoice();
  if (static_cast<size_t>(voice) >= channels.size()) channels.resize(static_cast<size_t>(voice) + 1);
  channels[voice] = Channel{};
  channels[voice].Used = true;
  const int allocated = Mix_AllocateChannels(-1);
  if (voice >= allocated) Mix_AllocateChannels(std::max(allocated * 2, voice + 1));
  return voice;
}

void SdlMixerBackend::DestroyVoice(VoiceId voice) {
  if (Channel* channel = Find(voice)) {
    Mix_HaltChannel(voice);
    *channel = Channel{};
  }
  book.DestroyVoice(voice);
}

void SdlMixerBackend::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  Channel* channel = Find(voice);
  if (!channel) return;
  Mix_Chunk* chunk = clip ? ChunkFor(*clip, settings.Pitch) : nullptr;
  book.Play(voice, std::move(clip), settings);
  Mix_Volume(voice, static_cast<int>(std::lround(settings.Volume * MIX_MAX_VOLUME)));
  Start(voice, chunk, settings.Loop);
}

void SdlMixerBackend::Stop(VoiceId voice) {
  if (Channel* channel = Find(voice)) {
    Mix_HaltChannel(voice);
    channel->Chunk = nullptr;
  }
  book.Stop(voice);
}

void SdlMixerBackend::Pause(VoiceId voice) {
  if (!book.IsPlaying(voice)) return;
  book.Pause(voice);
  channels[voice].Paused = true;
  Mix_Pause(voice);
}

void SdlMixerBackend::Resume(VoiceId voice) {
  if (!book.IsPaused(voice)) return;
  book.Resume(voice);
  channels[voice].Paused = false;
  Mix_Resume(voice);
}

void SdlMixerBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
  if (!Find(voice)) return;
  book.Configure(voice, settings);
  Mix_Volume(voice, static_cast<int>(std::lround(settings.Volume * MIX_MAX_VOLUME)));
  // Looping switched off: the mixer repeats until the game clock ends the pass
  // (Advance cuts it). Switched on: Advance starts it again when it wraps.
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const { return book.IsPlaying(voice); }

bool SdlMixerBackend::IsPaused(VoiceId voice) const { return book.IsPaused(voice); }

float SdlMixerBackend::Position(VoiceId voice) const { return book.Position(voice); }

void SdlMixerBackend::Advance(float seconds) {
  std::vector<float> before(channels.size(), -1);
  for (size_t i = 0; i < channels.size(); ++i) {
    const auto voice = static_cast<VoiceId>(i);
    if (channels[i].Chunk && book.IsPlaying(voice)) before[i] = book.Position(voice);
  }
  book.Advance(seconds);
  for (size_t i = 0; i < channels.size(); ++i) {
    if (before[i] < 0) continue;
    const auto voice = static_cast<VoiceId>(i);
    Channel& channel = channels[i];
    if (!book.IsPlaying(voice)) {
      // Ran out on the game clock: the device may still have a few samples to go.
      Mix_HaltChannel(voice);
      channel.Chunk = nullptr;
    } else if (book.Position(voice) < before[i] && !channel.MixerLoops) {
      // Wrapped round after looping was switched on while it played once.
      Start(voice, channel.Chunk, true);
    }
  }
}

void SdlMixerBackend::Suspend(bool suspended) {
  if (suspended) {
    Mix_Pause(-1);
    return;
  }
  // The voices the game paused itself stay paused.
  for (size_t i = 0; i < channels.size(); ++i)
    if (channels[i].Used && channels[i].Chunk && !channels[i].Paused) Mix_Resume(static_cast<int>(i));
}

bool SdlMixerBackend::IsSounding(VoiceId voice) const {
  if (voice < 0 || static_cast<size_t>(voice) >= channels.size()) return false;
  const Channel& channel = channels[voice];
  return channel.Used && channel.Chunk && !channel.Paused;
}

int SdlMixerBackend::DecodedCount() const {
  int count = 0;
  for (const auto& [key, entry] : decoded) count += entry.Chunk ? 1 : 0;
  return count;
}

SdlMixerBackend::Channel* SdlMixerBackend::Find(VoiceId voice) {
  if (voice < 0 || static_cast<size_t>(voice) >= channels.size() || !channels[voice].Used) return nullptr;
  return &channels[voice];
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip, float pitch) {
  const std::string& path = clip.FullPath();
  const int hundredths = static_cast<int>(std::lround(pitch * 100));
  if (path.empty() || hundredths <= 0) return nullptr;
  auto found = decoded.find({path, hundredths});
  if (found != decoded.end()) return found->second.Chunk;

  if (hundredths == 100) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk && reported.insert(path).second)
      Log::Error("audio: " + clip.Name() + " (" + path + ") cannot be decoded: " + Mix_GetError() +
                 "; it plays silently");
    decoded[{path, hundredths}].Chunk = chunk;
    return chunk;
  }
  Mix_Chunk* original = ChunkFor(clip, 1.0f);
  // Resampling works on the 16-bit samples SDL_mixer decodes to by default;
  // another device format plays every pitch at the clip's own speed.
  if (!original || format != AUDIO_S16SYS) return original;
  Decoded& entry = decoded[{path, hundredths}];
  const size_t frames = original->alen / (sizeof(short) * static_cast<size_t>(outputChannels));
  entry.Samples = Resample(reinterpret_cast<const short*>(original->abuf), frames, outputChannels, hundredths / 100.0);
  entry.Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.Samples.data()),
                                  static_cast<Uint32>(entry.Samples.size() * sizeof(short)));
  return entry.Chunk;
}

void SdlMixerBackend::Start(VoiceId voice, Mix_Chunk* chunk, bool loop) {
  Channel& channel = channels[voice];
  channel.Chunk = chunk;
  channel.MixerLoops = loop;
  channel.Paused = false;
  if (!chunk) {
    Mix_HaltChannel(voice);
    return;
  }
  if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) channel.Chunk = nullptr;
}

}  // namespace engine
