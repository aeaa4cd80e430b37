#pragma once
// The application's player of one-shot effects and of background music, over
// a fixed pool of audio sources authored on its object: nine effect sources
// used in turn (up to nine effects overlap), five exclusive ones for sounds
// that must not start twice, and the music source. One instance lives for the
// whole run; every effect obeys the sound setting (GameState::IsSoundOn).
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace game {

class SoundController : public Singleton<SoundController> {
  RUBOUT_COMPONENT(SoundController)

 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Source = engine::Ref<engine::AudioSource>;

  Source efxSource1, efxSource2, efxSource3, efxSource4, efxSource5, efxSource6, efxSource7, efxSource8, efxSource9;
  Source ExclusiveSource, ExclusiveSource1, ExclusiveSource2, ExclusiveSource3, ExclusiveSource4;
  Source musicSource;
  Clip StoppedMusic;                              // what StopMusic stopped, for ReplayMusic
  engine::AssetRef<engine::AudioClip> SfxButton;  // press sound of buttons without their own

  void Fields(engine::FieldVisitor& v) override;

  // Plays on the first effect source not playing (the ninth when all are);
  // null when sound is off or there is no clip.
  engine::AudioSource* PlaySingle(const Clip& clip, float pitch = 1, bool loop = false, float volume = 1);
  // Plays on the first exclusive source not playing (the last when all are);
  // null when sound is off, there is no clip, or a looping clip would start
  // again on a source that holds it.
  engine::AudioSource* PlaySingleExclusive(const Clip& clip, float pitch = 1, bool loop = false, float volume = 1);
  // Lets the first effect source holding `clip` finish its pass and stop.
  void StopLoopSound(const Clip& clip);

  // With sound off the music starts silent (volume 0), so Unmute makes it heard.
  void PlayMusic(const Clip& clip, bool loop);
  void StopMusic();
  void ReplayMusic();
  // Fades the music volume linearly to `to`; a `from` of 0 or more is set
  // first. At the end, a fade to 0 stops the music, and `revertOrigin` puts the
  // volume back to what it was when the fade began.
  void FadeMusic(float to, float duration, bool revertOrigin, float from = -1);
  void Mute();
  void Unmute();

  // Stop, pause or resume the nine effect sources.
  void StopAllSounds();
  void PauseSounds();
  void UnpauseSounds();

 protected:
  void Start() override;

 private:
  static constexpr int EffectCount = 9;
  static constexpr int ExclusiveCount = 5;
  Source* Effects(int index);
  Source* Exclusives(int index);
};

}  // namespace game
