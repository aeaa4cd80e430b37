#pragma once
// A level's sound: the erase sound while the player scratches, the background
// loops (menu music, or the level's loops as its GamePlayController's
// bg_sfx_1 / bg_sfx_2 choose) with their fades, and the firework and button
// click effects played through the SoundController. One survives scene loads;
// a later one removes itself when created.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"

namespace game {

class LevelLoops;
class SoundController;

class SoundManager : public Singleton<SoundManager> {
  RUBOUT_COMPONENT(SoundManager)

 public:
  // Seconds of the fades of the background loops.
  static constexpr float FadeOutSeconds = 0.2f;
  static constexpr float FadeInSeconds = 0.5f;

  // The surviving sound manager (Instance()); every caller goes through it.

  engine::Ref<engine::AudioSource> audioSource;                 // menu music, second level loop
  engine::Ref<engine::AudioSource> audioSourceLevel;            // first level loop
  engine::Ref<engine::AudioSource> audioDelete;                 // the erase sound
  std::vector<engine::AssetRef<engine::AudioClip>> audioClips;  // 0: menu and first loop, 1: second loop
  engine::AssetRef<engine::AudioClip> firework;
  engine::AssetRef<engine::AudioClip> buttonClick;
  bool isRunMainMusic = false;
  bool isRunLevelMusic = false;

  void Fields(engine::FieldVisitor& v) override;

  // Plays the erase sound unless it is playing, sound is off or the stage has not started.
  void DeleteSound();
  void FireWork();
  void ButtonClick();
  // Music switched off: both loops fall silent now, and no fade that was
  // running brings them back.
  void SilenceMusic();
  // Fade a source in (0 to 1 over 0.5 s) or out (1 to 0 over 0.2 s); nothing
  // when music is off or the source is missing. A fade writes silence once
  // music is off.
  void On_Volume_Music(engine::AudioSource* audio);
  void Off_Volume_Music(engine::AudioSource* audio);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ChooseLevelLoops();
  void ChooseMenuMusic();
  // Puts `clip` on `source`, plays it unless it is playing and fades it in.
  void StartLoop(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip);
  std::shared_ptr<engine::AudioClip> ClipAt(size_t index) const;
  // Fades `audio` out when it is at full volume.
  void FadeOutIfFull(engine::AudioSource* audio);
  void Fade(engine::AudioSource* audio, float from, float to, float seconds);

  // The manager is kept across loads; each level brings its own rules.
  Collaborator<LevelLoops> level{*this, "the level's background loops wait for a level"};
  Collaborator<SoundController> sound{*this, "its firework and button sounds are skipped"};
  long long seenSceneLoads = 0;
};

}  // namespace game
