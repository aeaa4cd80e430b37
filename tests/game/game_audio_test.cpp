/*
 * Tests how sounds are chosen, started, faded and stopped, on a silent backend that counts the
 * plays. The tests set the shared game state flags for sound, music and a started stage, step
 * frames of a sixtieth of a second, and then read clips, volumes and playing states from the audio
 * sources. Clips are no more than a name and a length, so the moment a track ends can be worked
 * out in frames. The controller and the manager each keep one instance that survives scene loads,
 * and both drop a second copy. The playlist and the ending sound depend on the stage and on
 * objects being shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/audio/EndingSound.h"
#include "game/audio/MusicPlaylistManager.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameState.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/StageController.h"

using game::GameState;
using game::StageController;

namespace {

// The default of one second is 60 frames, which the tests below count on when they expect a source
// to be still busy or just finished.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1) {
  return std::make_shared<engine::AudioClip>(name, seconds);
}

// The Asset is set directly, so the components get a clip through the type their fields require
// without anything being loaded.
engine::AssetRef<engine::AudioClip> Track(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AssetRef<engine::AudioClip> ref;
  ref.Asset = clip;
  return ref;
}

// A launched game with a disabled stage (its own flow does not run).
class Sounds {
 public:
  Sounds() {
    test.Launch();
    engine::World::ConstructionScope scope(World());
    stage = &Object("Stage").AddComponent<StageController>();
    stage->SetEnabled(false);
  }

  engine::SceneObject& Object(const std::string& name) { return World().Scenes().ActiveScene().CreateObject(name); }
  engine::AudioSource& Source(engine::SceneObject& o) { return o.AddComponent<engine::AudioSource>(); }
  void Tick(int frames = 1) { test.Tick(frames); }
  engine::World& World() { return test.World(); }
  // The cast is unchecked, so it holds only as long as the test world runs on the null backend.
  engine::NullAudioBackend& Backend() {
    return static_cast<engine::NullAudioBackend&>(engine::AudioSystem::Of(World()).Backend());
  }

  // A sound controller with its fifteen sources.
  game::SoundController& Controller() {
    engine::SceneObject& o = Object("Sound Controller");
    auto& c = o.AddComponent<game::SoundController>();
    // The loop goes over the addresses of the fields, since a list of the fields themselves would
    // hold copies and leave the controller empty. All the sources sit on the controller's own
    // object.
    for (auto* s : {&c.efxSource1, &c.efxSource2, &c.efxSource3, &c.efxSource4, &c.efxSource5, &c.efxSource6,
                    &c.efxSource7, &c.efxSource8, &c.efxSource9, &c.ExclusiveSource, &c.ExclusiveSource1,
                    &c.ExclusiveSource2, &c.ExclusiveSource3, &c.ExclusiveSource4, &c.musicSource})
      *s = &Source(o);
    return c;
  }

  gametest::GameTestWorld test;
  // A plain pointer into the active scene, so it must not be used after a scene load. Tests end
  // the stage through it by hand, as it runs no frames of its own.
  StageController* stage = nullptr;
};

}  // namespace

// Sources are tried in order from the first, and the call returns the one it used, or null if
// nothing was played. With all nine busy the ninth is cut off and started again with the new clip,
// and the others are left alone.
TEST(SoundController, EffectsUseTheFirstFreeSourceAndTheNinthWhenAllAreBusy) {
  Sounds s;
  game::SoundController& c = s.Controller();
  s.Tick();
  EXPECT_EQ(game::SoundController::Instance(), &c);

  GameState::Current().IsSoundOn = false;
  EXPECT_EQ(c.PlaySingle(Clip("off")), nullptr);
  EXPECT_EQ(c.PlaySingle(nullptr), nullptr);
  EXPECT_EQ(s.Backend().PlayCount(), 0);
  // A refused sound must not even leave its clip on the source.
  EXPECT_EQ(c.efxSource1->Clip(), nullptr);
  GameState::Current().IsSoundOn = true;

  std::vector<engine::AudioSource*> used;
  for (int i = 0; i < 9; ++i) used.push_back(c.PlaySingle(Clip("fx" + std::to_string(i)), 1, false, 0.5f));
  engine::Ref<engine::AudioSource> expected[] = {c.efxSource1, c.efxSource2, c.efxSource3, c.efxSource4, c.efxSource5,
                                                 c.efxSource6, c.efxSource7, c.efxSource8, c.efxSource9};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(used[i], expected[i].Get());
    EXPECT_TRUE(used[i]->IsPlaying());
    EXPECT_EQ(used[i]->Volume(), 0.5f);
  }
  // Ten frames move the playing effects on, so that the time of 0 below proves a restart. They are
  // one second long and therefore all still busy.
  s.Tick(10);
  auto tenth = Clip("tenth");
  EXPECT_EQ(c.PlaySingle(tenth), c.efxSource9.Get());
  EXPECT_EQ(c.efxSource9->Clip(), tenth);
  EXPECT_EQ(c.efxSource9->Time(), 0);
  EXPECT_EQ(c.efxSource1->Clip()->Name(), "fx0");

  // Once one is free again it is taken before the ninth.
  c.efxSource3->Stop();
  EXPECT_EQ(c.PlaySingle(Clip("again")), c.efxSource3.Get());

  c.PauseSounds();
  EXPECT_FALSE(c.efxSource1->IsPlaying());
  c.UnpauseSounds();
  EXPECT_TRUE(c.efxSource1->IsPlaying());
  c.StopAllSounds();
  for (auto& source : expected) EXPECT_FALSE(source->IsPlaying());
}

// The rule for loops looks at the clip a source holds, not at whether it is playing, which is why
// the third call is refused even after the source was stopped.
TEST(SoundController, ALoopingExclusiveClipNeverStartsTwiceOnASourceHoldingIt) {
  Sounds s;
  game::SoundController& c = s.Controller();
  s.Tick();
  auto loop = Clip("loop");
  EXPECT_EQ(c.PlaySingleExclusive(loop, 1, true, 1), c.ExclusiveSource.Get());
  EXPECT_EQ(c.PlaySingleExclusive(loop, 1, true, 1), nullptr);
  c.ExclusiveSource->Stop();
  EXPECT_EQ(c.PlaySingleExclusive(loop, 1, true, 1), nullptr);

  // Without looping it goes to the next free source; the last is overwritten when all are busy.
  auto once = Clip("once");
  EXPECT_EQ(c.PlaySingleExclusive(once), c.ExclusiveSource.Get());
  EXPECT_EQ(c.PlaySingleExclusive(once), c.ExclusiveSource1.Get());
  // These two fill the third and fourth exclusive sources. The next call takes the last free one,
  // and the one after it has to overwrite that same source.
  c.PlaySingleExclusive(once);
  c.PlaySingleExclusive(once);
  EXPECT_EQ(c.PlaySingleExclusive(once), c.ExclusiveSource4.Get());
  EXPECT_EQ(c.PlaySingleExclusive(once), c.ExclusiveSource4.Get());

  // StopLoopSound looks at the effect sources only.
  auto exclusiveLoop = Clip("exclusive loop");
  c.ExclusiveSource2->SetClip(exclusiveLoop);
  c.ExclusiveSource2->SetLoop(true);
  c.StopLoopSound(exclusiveLoop);
  EXPECT_TRUE(c.ExclusiveSource2->Loop());
  engine::AudioSource* effect = c.PlaySingle(loop, 1, true, 1);
  c.StopLoopSound(loop);
  EXPECT_FALSE(effect->Loop());
  // Clearing the loop flag lets the one second clip run out: 59 frames leave it playing, and the
  // sixtieth ends it.
  s.Tick(59);
  EXPECT_TRUE(effect->IsPlaying());  // the pass it is in finishes
  s.Tick();
  EXPECT_FALSE(effect->IsPlaying());
}

// The song lasts ten seconds, so when the source stops during the test it is because of a fade and
// not because the song ran out.
TEST(SoundController, MusicFadesStopsReplaysAndObeysTheSoundSetting) {
  Sounds s;
  game::SoundController& c = s.Controller();
  s.Tick();
  auto song = Clip("song", 10);
  c.musicSource->SetVolume(0.8f);
  c.PlayMusic(song, true);
  EXPECT_TRUE(c.musicSource->IsPlaying());
  EXPECT_EQ(c.musicSource->Volume(), 0.8f);

  // Fades from 0.8 to 0 over one second, which gives 0.4 after 30 frames. As the third argument is
  // true, the source is then stopped, the song is remembered for ReplayMusic, and the volume goes
  // back to 0.8 so that a replay can be heard.
  c.FadeMusic(0, 1, true, -1);
  s.Tick(30);
  EXPECT_NEAR(c.musicSource->Volume(), 0.4f, 1e-3);  // linear
  s.Tick(30);
  EXPECT_FALSE(c.musicSource->IsPlaying());
  EXPECT_EQ(c.StoppedMusic, song);
  EXPECT_EQ(c.musicSource->Volume(), 0.8f);
  c.ReplayMusic();
  EXPECT_TRUE(c.musicSource->IsPlaying());

  c.FadeMusic(0.5f, 0.5f, false, 1);
  s.Tick(30);
  EXPECT_FLOAT_EQ(c.musicSource->Volume(), 0.5f);
  EXPECT_TRUE(c.musicSource->IsPlaying());

  c.Mute();
  EXPECT_EQ(c.musicSource->Volume(), 0);
  // Unmuting goes to full volume, not back to the 0.5 that was set before the mute.
  c.Unmute();
  EXPECT_EQ(c.musicSource->Volume(), 1);

  GameState::Current().IsSoundOn = false;
  // Music behaves differently from effects here: with sound off it still starts, but at volume 0.
  c.PlayMusic(Clip("quiet"), false);
  EXPECT_TRUE(c.musicSource->IsPlaying());
  EXPECT_EQ(c.musicSource->Volume(), 0);
}

TEST(SoundController, ASecondControllerRemovesItself) {
  Sounds s;
  game::SoundController& first = s.Controller();
  s.Tick();
  // Held through a Ref because the component is about to be destroyed; the Ref then reads as
  // empty, where a plain pointer would be left dangling.
  engine::Ref<game::SoundController> second(&s.Controller());
  s.Tick(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(game::SoundController::Instance(), &first);
  EXPECT_EQ(first.GetSceneObject().GetScene(), &s.World().Scenes().KeptScene());
}

namespace {

// A sound manager with its three sources and two loops, and a level.
struct ManagerSetup {
  // The two clips are declared last but already exist when this body runs, as member initializers
  // come before it. The erase clip lasts 0.1 seconds, or six frames.
  explicit ManagerSetup(Sounds& s) {
    engine::SceneObject& o = s.Object("Sound Manager");
    menu = &s.Source(o);
    level = &s.Source(o);
    erase = &s.Source(o);
    erase->SetClip(Clip("erase", 0.1f));
    manager = &o.AddComponent<game::SoundManager>();
    manager->audioSource = menu;
    manager->audioSourceLevel = level;
    manager->audioDelete = erase;
    manager->audioClips = {Track(first), Track(second)};
  }
  engine::AudioSource* menu = nullptr;
  engine::AudioSource* level = nullptr;
  engine::AudioSource* erase = nullptr;
  game::SoundManager* manager = nullptr;
  std::shared_ptr<engine::AudioClip> first = Clip("loop 0", 20);
  std::shared_ptr<engine::AudioClip> second = Clip("loop 1", 20);
};

}  // namespace

// The sound needs both flags, and a request during playback is ignored. After three frames the
// time is still 3/60, and three more finish the clip, so that the next request may play it again.
TEST(SoundManager, TheEraseSoundPlaysOnlyInAStartedStageWithSoundOn) {
  Sounds s;
  ManagerSetup m(s);
  s.Tick();
  m.manager->DeleteSound();
  EXPECT_FALSE(m.erase->IsPlaying());  // the stage has not started

  GameState::Current().IsStart = true;
  GameState::Current().IsSoundOn = false;
  m.manager->DeleteSound();
  EXPECT_FALSE(m.erase->IsPlaying());

  GameState::Current().IsSoundOn = true;
  m.manager->DeleteSound();
  EXPECT_TRUE(m.erase->IsPlaying());
  s.Tick(3);
  m.manager->DeleteSound();  // already playing: not restarted
  EXPECT_NEAR(m.erase->Time(), 3.0f / 60, 1e-4);
  s.Tick(3);
  EXPECT_FALSE(m.erase->IsPlaying());
  m.manager->DeleteSound();
  EXPECT_TRUE(m.erase->IsPlaying());
}

// The click is heard through the sound controller's first effect source, so the manager needs a
// controller to be present, whereas the erase sound has a source of its own.
TEST(SoundManager, ASecondManagerRemovesItselfAndTheFirstKeepsWorking) {
  Sounds s;
  ManagerSetup m(s);
  game::SoundController& c = s.Controller();
  m.manager->buttonClick = Track(Clip("click"));
  s.Tick();
  engine::SceneObject& again = s.Object("Sound Manager 2");
  engine::Ref<game::SoundManager> second(&again.AddComponent<game::SoundManager>());
  s.Tick();
  EXPECT_FALSE(second);
  EXPECT_EQ(game::SoundManager::Instance(), m.manager);
  EXPECT_EQ(m.manager->GetSceneObject().GetScene(), &s.World().Scenes().KeptScene());

  game::SoundManager::Instance()->ButtonClick();
  EXPECT_EQ(c.efxSource1->Clip()->Name(), "click");
  GameState::Current().IsStart = true;
  game::SoundManager::Instance()->DeleteSound();
  EXPECT_TRUE(m.erase->IsPlaying());
}

// The menu source has two uses: it plays the menu music and later the second level loop. With both
// flags set it changes to "loop 1" while the level source takes "loop 0". With the first flag
// alone it keeps its clip and is faded to 0. With neither flag the menu music simply goes on.
TEST(SoundManager, MenuMusicThenTheLevelLoopsItsFlagsChoose) {
  struct Case {
    const char* Name;
    bool Sfx1, Sfx2;
    const char* MenuSourceClip;
    float MenuVolume;
    const char* LevelSourceClip;
    float LevelVolume;
  } cases[] = {
      {"both loops", true, true, "loop 1", 1, "loop 0", 1},
      {"first loop only", true, false, "loop 0", 0, "loop 0", 1},
      {"second loop only", false, true, "loop 1", 1, nullptr, 0},
      {"neither keeps the menu music", false, false, "loop 0", 1, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Sounds s;
    ManagerSetup m(s);
    // Starts silent so that a rise to 1 can only come from a fade, and so that the rows without a
    // level loop can expect 0.
    m.level->SetVolume(0);
    s.Tick(31);
    // Menus: the menu music fades in from 0 over half a second.
    EXPECT_TRUE(m.manager->isRunMainMusic);
    EXPECT_EQ(m.menu->Clip(), m.first);
    EXPECT_TRUE(m.menu->IsPlaying());
    EXPECT_FLOAT_EQ(m.menu->Volume(), 1);

    // The level and its flags must be in place before the next frame, in which the manager sees
    // the started stage and makes its choice.
    auto& level = s.Object("Level").AddComponent<game::GamePlayController>();
    level.bg_sfx_1 = c.Sfx1;
    level.bg_sfx_2 = c.Sfx2;
    GameState::Current().IsStart = true;
    s.Tick(31);
    EXPECT_TRUE(m.manager->isRunLevelMusic);
    EXPECT_FALSE(m.manager->isRunMainMusic);
    EXPECT_EQ(m.menu->Clip()->Name(), c.MenuSourceClip);
    EXPECT_TRUE(m.menu->IsPlaying());  // faded out, never stopped
    EXPECT_FLOAT_EQ(m.menu->Volume(), c.MenuVolume);
    if (c.LevelSourceClip) {
      EXPECT_EQ(m.level->Clip()->Name(), c.LevelSourceClip);
      EXPECT_TRUE(m.level->IsPlaying());
    } else {
      EXPECT_EQ(m.level->Clip(), nullptr);
    }
    EXPECT_FLOAT_EQ(m.level->Volume(), c.LevelVolume);
  }
}

// Switching music off also clears the flag that says the menu music is running. That is what makes
// the manager choose and fade in again once music is back on.
TEST(SoundManager, MusicOffSilencesBothLoopsAndOnChoosesAgain) {
  Sounds s;
  ManagerSetup m(s);
  s.Tick(31);
  GameState::Current().IsMusicOn = false;
  s.Tick();
  EXPECT_EQ(m.menu->Volume(), 0);
  EXPECT_EQ(m.level->Volume(), 0);
  EXPECT_FALSE(m.manager->isRunMainMusic);
  m.manager->On_Volume_Music(m.menu);  // fades do nothing with music off
  s.Tick(31);
  EXPECT_EQ(m.menu->Volume(), 0);

  GameState::Current().IsMusicOn = true;
  s.Tick(31);
  EXPECT_TRUE(m.manager->isRunMainMusic);
  EXPECT_FLOAT_EQ(m.menu->Volume(), 1);
}

namespace {

// Scenes that hold nothing, so a load only replaces the open scene.
class EmptyScenes : public engine::SceneSource {
 public:
  // Hands over a pointer that is not null, though Build has no use for it.
  std::shared_ptr<void> Prepare(const std::string&) override { return std::make_shared<int>(0); }
  void Build(const std::shared_ptr<void>&, engine::Scene&) override {}
};

}  // namespace

// The manager outlives the load, so its record of having chosen has to be cleared when the level
// goes away. Otherwise the next level, with a different flag, would keep the loops of the last
// one.
TEST(SoundManager, ASceneLoadMakesTheLevelLoopsBeChosenAgain) {
  Sounds s;
  ManagerSetup m(s);
  EmptyScenes scenes;
  s.World().Scenes().SetSource(&scenes);
  GameState::Current().IsStart = true;
  s.Object("Level").AddComponent<game::GamePlayController>().bg_sfx_1 = true;
  s.Tick(2);
  ASSERT_TRUE(m.manager->isRunLevelMusic);

  s.World().Scenes().LoadScene("Game");
  s.Tick();  // the level went with the old scene
  s.Tick();
  EXPECT_FALSE(m.manager->isRunLevelMusic);
  auto& next = s.Object("Level").AddComponent<game::GamePlayController>();
  next.bg_sfx_2 = true;
  s.Tick(2);
  EXPECT_TRUE(m.manager->isRunLevelMusic);
  EXPECT_EQ(m.menu->Clip(), m.second);
  // The source is declared after the world's owner and so is destroyed before it. Taking it out
  // here keeps the world from holding a pointer to a dead object.
  s.World().Scenes().SetSource(nullptr);
}

namespace {

struct PlaylistSetup {
  // The source is set to loop on purpose, so that a test can see the playlist turn looping off on
  // its first frame; a looping track would never give way to the next.
  explicit PlaylistSetup(Sounds& s) {
    engine::SceneObject& o = s.Object("Music");
    source = &s.Source(o);
    source->SetLoop(true);
    playlist = &o.AddComponent<game::MusicPlaylistManager>();
    playlist->tracksStart = {Track(Clip("start a", 0.5f)), Track(Clip("start b", 1))};
    playlist->tracksWin = {Track(Clip("win a", 0.5f)), Track(Clip("win b", 0.5f))};
    playlist->tracksLose = {Track(Clip("lose a", 0.5f))};
  }
  // A stopped source keeps its clip, so the name counts only while it is playing.
  std::string Playing() const { return source->IsPlaying() ? source->Clip()->Name() : ""; }
  engine::AudioSource* source = nullptr;
  game::MusicPlaylistManager* playlist = nullptr;
};

}  // namespace

// The start is seen on frame 1 and the first track plays 12 frames later, on frame 13. "start a"
// takes 30 frames and "start b" 60, after which the index has passed the end of the list at 2 and
// does not wrap round.
TEST(MusicPlaylist, StartTracksFollowEachOtherByTheirLengths) {
  Sounds s;
  PlaylistSetup p(s);
  s.Tick();
  EXPECT_FALSE(p.source->Loop());
  s.Tick(30);
  EXPECT_EQ(p.Playing(), "");  // the stage has not started

  GameState::Current().IsStart = true;
  s.Tick(12);  // seen in the first of these frames, played 0.2 s later
  EXPECT_EQ(p.Playing(), "");
  s.Tick();
  EXPECT_EQ(p.Playing(), "start a");
  s.Tick(29);
  EXPECT_EQ(p.Playing(), "start a");
  s.Tick();
  EXPECT_EQ(p.Playing(), "start b");
  s.Tick(60);
  EXPECT_EQ(p.Playing(), "");
  EXPECT_EQ(p.playlist->currentTrackIndex, 2);
  s.Tick(120);
  EXPECT_EQ(p.Playing(), "");
}

// After 20 frames "start a" is seven frames in, and its next step would fall due while "win a" is
// playing. That step must find the stage over and do nothing, which is why the start index stays
// at 1 while the win counter reaches 2.
TEST(MusicPlaylist, AWinCutsTheStartTrackAndPlaysTheWinTracks) {
  Sounds s;
  PlaylistSetup p(s);
  GameState::Current().IsStart = true;
  s.Tick(20);
  ASSERT_EQ(p.Playing(), "start a");
  s.stage->End(true);
  p.playlist->PlayWinTrack();
  EXPECT_EQ(p.Playing(), "win a");
  s.Tick(30);
  EXPECT_EQ(p.Playing(), "win b");  // the start list stops: the stage is over
  s.Tick(30);
  EXPECT_EQ(p.Playing(), "");
  EXPECT_EQ(p.playlist->currentTrackFinsish, 2);
  EXPECT_EQ(p.playlist->currentTrackIndex, 1);
}

TEST(MusicPlaylist, LoseTracksThenTheFinishedLine) {
  Sounds s;
  PlaylistSetup p(s);
  s.Tick();
  engine::Log::Capture capture;
  p.playlist->PlayLoseTrack();
  EXPECT_EQ(p.Playing(), "lose a");
  // The line belongs to the step after the last track, so it must not appear while that track is
  // still playing.
  EXPECT_FALSE(capture.Contains("Music playlist finished"));
  s.Tick(30);
  EXPECT_EQ(p.Playing(), "");
  EXPECT_TRUE(capture.Contains("Music playlist finished"));

  // Empty lists: a win plays and logs nothing, a loss logs the line.
  Sounds empty;
  PlaylistSetup q(empty);
  q.playlist->tracksWin.clear();
  q.playlist->tracksLose.clear();
  empty.Tick();
  engine::Log::Capture quiet;
  q.playlist->PlayWinTrack();
  EXPECT_EQ(q.Playing(), "");
  EXPECT_TRUE(quiet.Lines().empty());
  q.playlist->PlayLoseTrack();
  EXPECT_TRUE(quiet.Contains("Music playlist finished"));
}

// The stage is over five frames in, before the 12 frames of delay have passed, so the first track
// is dropped and the index stays at 0. The check is therefore made when the delay ends, not just
// when it begins.
TEST(MusicPlaylist, AStageOverBeforeTheDelayAndSoundOffStopTheLists) {
  Sounds s;
  PlaylistSetup p(s);
  GameState::Current().IsStart = true;
  s.Tick(5);
  s.stage->IsOver = true;
  s.Tick(30);
  EXPECT_EQ(p.Playing(), "");
  EXPECT_EQ(p.playlist->currentTrackIndex, 0);

  // Sound off skips the step for good, without moving the counter on.
  GameState::Current().IsSoundOn = false;
  p.playlist->PlayWinTrack();
  EXPECT_EQ(p.Playing(), "");
  EXPECT_EQ(p.playlist->currentTrackFinsish, 0);
  GameState::Current().IsSoundOn = true;
  s.Tick(60);
  EXPECT_EQ(p.Playing(), "");
}

// An ending's sound plays once each time the ending is shown, and not while it is hidden or sound is off.
TEST(EndingSound, PlaysItsClipEachTimeItsObjectIsSwitchedOnWithSoundOn) {
  Sounds s;
  game::SoundController& c = s.Controller();
  engine::SceneObject& bark = s.Object("bark");
  bark.SetActive(false);
  bark.AddComponent<game::EndingSound>().clip = Track(Clip("bark", 0.7f));
  s.Tick();
  EXPECT_EQ(s.Backend().PlayCount(), 0);  // hidden until the level ends

  bark.SetActive(true);
  s.Tick();
  ASSERT_TRUE(c.efxSource1->IsPlaying());
  EXPECT_EQ(c.efxSource1->Clip()->Name(), "bark");
  EXPECT_EQ(s.Backend().PlayCount(), 1);
  s.Tick(10);
  EXPECT_EQ(s.Backend().PlayCount(), 1);  // once, not every frame

  bark.SetActive(false);
  GameState::Current().IsSoundOn = false;
  bark.SetActive(true);
  s.Tick();
  EXPECT_EQ(s.Backend().PlayCount(), 1);
}
