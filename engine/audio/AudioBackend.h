#pragma once
// Where sound is played. An AudioSource owns one voice of the backend and
// tells it what to play; the backend keeps the play state and position of
// every voice and is advanced once a frame by the AudioSystem.
//
// NullAudioBackend (null/) plays silently with exact bookkeeping; a backend
// over SDL_mixer implements the same calls.
#include <memory>

namespace engine {

class AudioClip;

struct VoiceSettings {
  float Volume = 1;
  float Pitch = 1;  // playback speed: 2 plays a clip in half its length
  bool Loop = false;
};

class AudioBackend {
 public:
  using VoiceId = int;

  virtual ~AudioBackend() = default;

  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  // Starts `clip` from its beginning, cutting whatever the voice played.
  virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
  // Ends playback; the position goes back to 0.
  virtual void Stop(VoiceId voice) = 0;
  // Holds playback where it is; Resume goes on from there.
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // Volume, pitch and looping of what the voice plays, taking effect at once.
  virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;

  // Sounding now: started, not stopped, not paused and not run out.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual bool IsPaused(VoiceId voice) const = 0;
  // Position in the clip, in seconds.
  virtual float Position(VoiceId voice) const = 0;

  // Moves every playing voice on by `seconds` of game time.
  virtual void Advance(float seconds) = 0;

  // The application went to the background (true) or came back (false): a
  // device that plays on by itself holds every voice meanwhile and then goes on
  // with those that were sounding. A backend that plays only as far as Advance
  // takes it has nothing to do: no frame, and so no Advance, runs meanwhile.
  virtual void Suspend(bool suspended) { (void)suspended; }
};

}  // namespace engine
