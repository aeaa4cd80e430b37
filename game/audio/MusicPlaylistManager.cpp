/*
 * Plays lists of clips one after another on the audio source of its own object. Each play method
 * puts a clip on the source, starts a task that waits for that clip's length and calls the same
 * method again, and moves the index on, so a list advances by itself to its end. Update sets off
 * the start list once; the win and lose lists wait for a call to their play methods.
 */
#include "game/audio/MusicPlaylistManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/GameState.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace game {

void MusicPlaylistManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("tracksStart", tracksStart);
  v.Field("tracksWin", tracksWin);
  v.Field("tracksLose", tracksLose);
  v.Field("audioSource", audioSource);
  v.Field("currentTrackIndex", currentTrackIndex);
  v.Field("currentTrackFinsish", currentTrackFinsish);
  v.Field("isStart", isStart);
}

void MusicPlaylistManager::Start() {
  stage.Resolve();
  audioSource = GetSceneObject().GetComponent<engine::AudioSource>();
  if (audioSource) {
    audioSource->SetLoop(false);
    authoredVolume = audioSource->Volume();
  } else {
    engine::Log::Warning("MusicPlaylistManager: '" + GetSceneObject().Name + "' has no AudioSource to play on");
  }
}

void MusicPlaylistManager::Update() {
  // Written each frame, before the early return below, so a change of the music setting is heard
  // in the middle of a track.
  if (audioSource) audioSource->SetVolume(GameState::Current().IsMusicOn ? authoredVolume : 0);
  if (!GameState::Current().IsStart || isStart) return;
  isStart = true;
  engine::Tasks::Invoke(*this, StartDelay, [this] { PlayNextTrack(); });
}

void MusicPlaylistManager::PlayNextTrack() {
  const StageFlow* flow = stage.Get();
  const bool over = flow && flow->IsLevelOver();
  // A return here also ends the chain, as no new wait is started. With two tracks, indexes 0 and 1
  // play and the third call finds 2 >= 2. Without a stage flow the level counts as not over.
  if (currentTrackIndex >= static_cast<int>(tracksStart.size()) || !GameState::Current().IsSoundOn || over) return;
  Play(tracksStart[currentTrackIndex]);
  // Started after Play, because the wait takes its length from the clip now on the source.
  engine::Tasks::Start(*this, WaitForTrackToEnd());
  ++currentTrackIndex;
}

void MusicPlaylistManager::PlayWinTrack() {
  if (currentTrackFinsish >= static_cast<int>(tracksWin.size()) || !GameState::Current().IsSoundOn) return;
  Play(tracksWin[currentTrackFinsish]);
  engine::Tasks::Start(*this, WaitForTrackToWin());
  ++currentTrackFinsish;
}

void MusicPlaylistManager::PlayLoseTrack() {
  if (currentTrackFinsish >= static_cast<int>(tracksLose.size())) {
    engine::Log::Info("Music playlist finished");
    return;
  }
  if (!GameState::Current().IsSoundOn) return;
  Play(tracksLose[currentTrackFinsish]);
  engine::Tasks::Start(*this, WaitForTrackToLose());
  ++currentTrackFinsish;
}

engine::Task MusicPlaylistManager::WaitForTrackToEnd() {
  co_await engine::Wait(CurrentClipLength());
  PlayNextTrack();
}

engine::Task MusicPlaylistManager::WaitForTrackToWin() {
  co_await engine::Wait(CurrentClipLength());
  PlayWinTrack();
}

engine::Task MusicPlaylistManager::WaitForTrackToLose() {
  co_await engine::Wait(CurrentClipLength());
  PlayLoseTrack();
}

void MusicPlaylistManager::Play(const engine::AssetRef<engine::AudioClip>& track) {
  if (!audioSource) return;
  audioSource->SetClip(track.Asset);
  audioSource->Play();
}

float MusicPlaylistManager::CurrentClipLength() const {
  return audioSource && audioSource->Clip() ? audioSource->Clip()->Length() : 0.0f;
}

}  // namespace game
