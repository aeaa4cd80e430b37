#pragma once
// A level's own music: its start tracks one after another once the stage
// starts, then its win or lose tracks once the level is decided. The lists
// start only with the sound setting on and play at most once each; they are
// heard only with the music setting on (off, they go on playing silently, so
// switching the music back on brings them in where they are).
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/Collaborator.h"

namespace game {

class StageFlow;

class MusicPlaylistManager : public engine::Component {
  RUBOUT_COMPONENT(MusicPlaylistManager)

 public:
  using TrackList = std::vector<engine::AssetRef<engine::AudioClip>>;

  // Seconds between the stage starting and the first start track.
  static constexpr float StartDelay = 0.2f;

  TrackList tracksStart;
  TrackList tracksWin;
  TrackList tracksLose;
  engine::Ref<engine::AudioSource> audioSource;  // the one on this object
  int currentTrackIndex = 0;                     // next of tracksStart
  int currentTrackFinsish = 0;                   // next of tracksWin or tracksLose
  bool isStart = false;

  void Fields(engine::FieldVisitor& v) override;

  void PlayNextTrack();
  void PlayWinTrack();
  void PlayLoseTrack();
  // Each waits the length of the clip playing when it starts, then plays the next.
  engine::Task WaitForTrackToEnd();
  engine::Task WaitForTrackToWin();
  engine::Task WaitForTrackToLose();

 protected:
  void Start() override;
  void Update() override;

 private:
  Collaborator<StageFlow> stage{*this, "its tracks play on after the level ends"};
  float authoredVolume = 1;
  // Length of the clip on the source now; 0 without one.
  float CurrentClipLength() const;
  // Puts `track` on the source and plays it from its start.
  void Play(const engine::AssetRef<engine::AudioClip>& track);
};

}  // namespace game
