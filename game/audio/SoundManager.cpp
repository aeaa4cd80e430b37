/*
 * Chooses each frame between silence, level loops and menu music, and plays short effects on
 * request. Two flags record which music has been chosen, so a choice acts once instead of starting
 * its fade again each frame. A new scene load clears the level flag and switching music off clears
 * both, which makes a later Update choose again. The loops run on two sources whose volumes are
 * faded by tweens on their objects, while firework and click sounds go to the sound controller.
 */
#include "game/audio/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundController.h"
#include "game/core/GameState.h"
#include "game/core/StageLinks.h"

namespace game {

void SoundManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("audioSource", audioSource);
  v.Field("audioSourceLevel", audioSourceLevel);
  v.Field("audioDelete", audioDelete);
  v.Field("audioClips", audioClips);
  v.Field("firework", firework);
  v.Field("buttonClick", buttonClick);
  v.Field("isRunMainMusic", isRunMainMusic);
  v.Field("isRunLevelMusic", isRunLevelMusic);
}

void SoundManager::Awake() {
  Singleton::Awake();
  if (!IsRegistered()) return;  // the first manager stays for the whole game
  GetSceneObject().GetWorld().Scenes().KeepAcrossLoads(GetSceneObject());
}

// The present count is the baseline, so only loads after this point count as a new scene in
// Update.
void SoundManager::OnEnable() { seenSceneLoads = GetSceneObject().GetWorld().Scenes().LoadCount(); }

void SoundManager::Update() {
  // A new scene chooses its level loops again.
  const long long loads = GetSceneObject().GetWorld().Scenes().LoadCount();
  if (loads != seenSceneLoads) {
    seenSceneLoads = loads;
    isRunLevelMusic = false;
  }

  if (!GameState::Current().IsMusicOn) {
    SilenceMusic();
  } else if (GameState::Current().IsStart) {
    ChooseLevelLoops();
  } else {
    ChooseMenuMusic();
  }
}

void SoundManager::ChooseLevelLoops() {
  if (isRunLevelMusic) return;
  const LevelLoops* rules = level.Get();
  // Returns before the flags are set, so the search is repeated each frame until a level is there.
  if (!rules) return;
  isRunMainMusic = false;
  isRunLevelMusic = true;
  if (rules->PlaysSecondLoop()) {
    FadeOutIfFull(audioSourceLevel.Get());
    if (audioSource) StartLoop(*audioSource, ClipAt(1));
  }
  if (rules->PlaysFirstLoop()) {
    FadeOutIfFull(audioSource.Get());
    if (audioSourceLevel) StartLoop(*audioSourceLevel, ClipAt(0));
  }
}

void SoundManager::ChooseMenuMusic() {
  if (isRunMainMusic) return;
  isRunMainMusic = true;
  isRunLevelMusic = false;
  FadeOutIfFull(audioSourceLevel.Get());
  if (audioSource) StartLoop(*audioSource, ClipAt(0));
}

void SoundManager::StartLoop(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip) {
  source.SetClip(clip);
  if (!source.IsPlaying()) source.Play();
  On_Volume_Music(&source);
}

std::shared_ptr<engine::AudioClip> SoundManager::ClipAt(size_t index) const {
  return index < audioClips.size() ? audioClips[index].Asset : nullptr;
}

void SoundManager::FadeOutIfFull(engine::AudioSource* audio) {
  // The fade out starts from 1, so a source at 0.4 would jump up first; such a source is left
  // alone.
  if (audio && audio->Volume() >= 1) Off_Volume_Music(audio);
}

void SoundManager::DeleteSound() {
  // The playing test lets the sound run to its end when calls follow each other quickly, instead
  // of restarting it.
  if (audioDelete && !audioDelete->IsPlaying() && GameState::Current().IsSoundOn && GameState::Current().IsStart)
    audioDelete->Play();
}

void SoundManager::FireWork() {
  if (SoundController* player = sound.Get()) player->PlaySingle(firework.Asset, 1, false, 1);
}

void SoundManager::ButtonClick() {
  // The kept manager's clip, whichever manager is asked.
  const SoundManager* kept = Instance() ? Instance() : this;
  if (SoundController* player = sound.Get()) player->PlaySingle(kept->buttonClick.Asset, 1, false, 1);
}

void SoundManager::SilenceMusic() {
  for (engine::AudioSource* loop : {audioSource.Get(), audioSourceLevel.Get()}) {
    if (!loop) continue;
    // The fade is killed before the volume is written, as one left running could raise it again
    // once music is back on. The sources themselves are not stopped here.
    engine::Tween::Kill(loop->GetSceneObject());
    loop->SetVolume(0);
  }
  isRunMainMusic = false;
  isRunLevelMusic = false;
}

void SoundManager::On_Volume_Music(engine::AudioSource* audio) { Fade(audio, 0, 1, FadeInSeconds); }

void SoundManager::Off_Volume_Music(engine::AudioSource* audio) { Fade(audio, 1, 0, FadeOutSeconds); }

void SoundManager::Fade(engine::AudioSource* audio, float from, float to, float seconds) {
  if (!GameState::Current().IsMusicOn || !audio) return;
  // Held as a Ref because the source may be gone before the tween ends.
  engine::Ref<engine::AudioSource> target(audio);
  engine::Tween::Value(audio->GetSceneObject(), from, to, seconds, [target](float volume) {
    if (target) target->SetVolume(GameState::Current().IsMusicOn ? volume : 0);
  });
}

}  // namespace game
