/*
 * Plays effects and music over a fixed set of sources that are reused. Effects and Exclusives turn
 * the separate source fields into pools that can be indexed; the two play methods look for a free
 * source there and leave the set-up to PlayOn, while the stop and pause methods walk the effect
 * pool. Music has one source, and StoppedMusic carries its clip from StopMusic to ReplayMusic. The
 * sound setting is read when a sound is requested.
 */
#include "game/audio/SoundController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"

namespace game {

void SoundController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("efxSource1", efxSource1);
  v.Field("efxSource2", efxSource2);
  v.Field("efxSource3", efxSource3);
  v.Field("efxSource4", efxSource4);
  v.Field("efxSource5", efxSource5);
  v.Field("efxSource6", efxSource6);
  v.Field("efxSource7", efxSource7);
  v.Field("efxSource8", efxSource8);
  v.Field("efxSource9", efxSource9);
  v.Field("ExclusiveSource", ExclusiveSource);
  v.Field("ExclusiveSource1", ExclusiveSource1);
  v.Field("ExclusiveSource2", ExclusiveSource2);
  v.Field("ExclusiveSource3", ExclusiveSource3);
  v.Field("ExclusiveSource4", ExclusiveSource4);
  v.Field("musicSource", musicSource);
  v.Field("SfxButton", SfxButton);
}

void SoundController::Start() {
  if (!IsRegistered()) return;  // a later scene's copy, on its way out
  GetSceneObject().GetWorld().Scenes().KeepAcrossLoads(GetSceneObject());
}

// Gives the address of the field itself, not a copy. The index is not checked and must be 0 to 8.
SoundController::Source* SoundController::Effects(int index) {
  Source* pool[EffectCount] = {&efxSource1, &efxSource2, &efxSource3, &efxSource4, &efxSource5,
                               &efxSource6, &efxSource7, &efxSource8, &efxSource9};
  return pool[index];
}

SoundController::Source* SoundController::Exclusives(int index) {
  Source* pool[ExclusiveCount] = {&ExclusiveSource, &ExclusiveSource1, &ExclusiveSource2, &ExclusiveSource3,
                                  &ExclusiveSource4};
  return pool[index];
}

namespace {

// Writes every setting before Play, since a reused source may still hold the pitch, volume and
// loop flag of its last sound.
engine::AudioSource* PlayOn(engine::AudioSource& source, const SoundController::Clip& clip, float pitch, bool loop,
                            float volume) {
  source.SetClip(clip);
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(loop);
  source.Play();
  return &source;
}

}  // namespace

engine::AudioSource* SoundController::PlaySingle(const Clip& clip, float pitch, bool loop, float volume) {
  if (!GameState::Current().IsSoundOn || !clip) return nullptr;
  // The last source takes the sound when all the others are busy.
  engine::AudioSource* chosen = Effects(EffectCount - 1)->Get();
  // Index 8 is left out because it is already the fallback. With the first two sources playing and
  // the third free, i = 2 picks efxSource3.
  for (int i = 0; i < EffectCount - 1; ++i) {
    engine::AudioSource* source = Effects(i)->Get();
    if (source && !source->IsPlaying()) {
      chosen = source;
      break;
    }
  }
  return chosen ? PlayOn(*chosen, clip, pitch, loop, volume) : nullptr;
}

engine::AudioSource* SoundController::PlaySingleExclusive(const Clip& clip, float pitch, bool loop, float volume) {
  for (int i = 0; i < ExclusiveCount; ++i) {
    engine::AudioSource* source = Exclusives(i)->Get();
    if (!GameState::Current().IsSoundOn || !clip || (source && source->Clip() == clip && loop)) return nullptr;
    const bool last = i == ExclusiveCount - 1;
    // A busy source is passed over except the last, index 4, whose sound is replaced. An empty
    // reference is skipped even there, which ends the loop with null.
    if (!source || (!last && source->IsPlaying())) continue;
    return PlayOn(*source, clip, pitch, loop, volume);
  }
  return nullptr;
}

void SoundController::StopLoopSound(const Clip& clip) {
  if (!efxSource1) return;
  for (int i = 0; i < EffectCount; ++i) {
    engine::AudioSource* source = Effects(i)->Get();
    if (source && source->Clip() == clip) {
      source->SetLoop(false);
      return;
    }
  }
}

void SoundController::PlayMusic(const Clip& clip, bool loop) {
  if (!musicSource) return;
  if (!GameState::Current().IsSoundOn) musicSource->SetVolume(0);
  musicSource->SetClip(clip);
  musicSource->SetLoop(loop);
  musicSource->Play();
}

void SoundController::StopMusic() {
  if (!musicSource) return;
  StoppedMusic = musicSource->Clip();
  musicSource->Stop();
}

void SoundController::ReplayMusic() {
  // There is nothing to replay until StopMusic has stored a clip. The source's volume and loop
  // flag are left as they are.
  if (!musicSource || !StoppedMusic) return;
  musicSource->SetClip(StoppedMusic);
  musicSource->Play();
}

void SoundController::FadeMusic(float to, float duration, bool revertOrigin, float from) {
  if (!musicSource) return;
  if (from >= 0) musicSource->SetVolume(from);
  // Read after `from` is applied, so a revert goes back to `from` when one was given: a fade from
  // 0.5 to 0 ends with the music stopped and the volume at 0.5.
  const float startVolume = musicSource->Volume();
  // The callbacks run later, when either object may be gone, so they hold Refs and test them
  // first.
  Source music = musicSource;
  engine::Ref<SoundController> self(this);
  engine::Tween::Value(musicSource->GetSceneObject(), startVolume, to, duration,
                       [music](float volume) {
                         if (music) music->SetVolume(volume);
                       })
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, music, to, revertOrigin, startVolume] {
        // The music stops before the volume goes back up, so the restored volume is not heard on
        // the faded clip.
        if (to == 0 && self) self->StopMusic();
        if (revertOrigin && music) music->SetVolume(startVolume);
      });
}

void SoundController::Mute() {
  if (musicSource) musicSource->SetVolume(0);
}

void SoundController::Unmute() {
  // Goes to full volume, not to the volume before Mute.
  if (musicSource) musicSource->SetVolume(1);
}

void SoundController::StopAllSounds() {
  for (int i = 0; i < EffectCount; ++i)
    if (engine::AudioSource* source = Effects(i)->Get()) source->Stop();
}

void SoundController::PauseSounds() {
  for (int i = 0; i < EffectCount; ++i)
    if (engine::AudioSource* source = Effects(i)->Get()) source->Pause();
}

void SoundController::UnpauseSounds() {
  for (int i = 0; i < EffectCount; ++i)
    if (engine::AudioSource* source = Effects(i)->Get()) source->UnPause();
}

}  // namespace game
