#pragma once
// Plays animations on a skeleton, on numbered tracks (a later track is applied
// over an earlier one). Each track shows one entry at a time, may blend from
// the entry it replaced, and may hold a queue of entries to play next.
//
//   auto entry = state.SetAnimation(0, "win", false);
//   entry->MixDuration = 0.2f;                     // blend from what played
//   entry->OnComplete([](TrackEntry&) { ... });    // at the end of each cycle
//   state.AddAnimation(0, "idle", true, 0.5f);     // half a second after "win" ends
//   state.Update(deltaTime);
//   state.Apply(skeleton);
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;

class TrackEntry {
 public:
  using CompleteHandler = std::function<void(TrackEntry&)>;

  const Animation& GetAnimation() const { return *animation; }
  const std::string& AnimationName() const { return animation->Name; }
  int TrackIndex() const { return track; }

  bool Loop = false;
  // Seconds to wait, once the entry is current, before its animation runs; for
  // a queued entry, seconds after the entry before it ends.
  float Delay = 0;
  // Seconds played; setting it jumps the animation (no completions raised for
  // what is skipped).
  double TrackTime = 0;
  float TimeScale = 1;
  // Seconds of blending from the entry this one replaces; 0 cuts at once.
  float MixDuration = 0;
  double MixTime = 0;

  // Raised each time the entry reaches the end of its animation (each cycle
  // when looping), and no longer once another entry has replaced it.
  void OnComplete(CompleteHandler handler) { completeHandlers.push_back(std::move(handler)); }
  // True once the entry has been replaced or cleared.
  bool Ended() const { return ended; }
  // The time within the animation that is shown (looped or held at its end).
  float AnimationTime() const;

 private:
  friend class AnimationState;
  TrackEntry(const Animation& animation, int track) : animation(&animation), track(track) {}

  const Animation* animation;
  int track;
  bool ended = false;
  double startAt = 0;  // queued: the previous entry's track time at which this one starts
  std::shared_ptr<TrackEntry> mixingFrom;
  std::shared_ptr<TrackEntry> next;
  std::vector<CompleteHandler> completeHandlers;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Scales every track's time.
  float TimeScale = 1;
  // The mix duration new entries start with: none, a hard cut.
  float DefaultMix = 0;

  // Replaces what plays on `track` (and its queue) with the named animation
  // from its start. An unknown name is logged once and ignored: null.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Queues the named animation to start `delay` seconds after the last entry
  // of the track ends its current cycle; at once (after `delay`) on an empty
  // track. Null for an unknown name.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();

  // The entry showing on a track; null for an empty track.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // The name of what shows on a track; empty for an empty track.
  std::string CurrentAnimationName(int track = 0) const;

  // Advances every track by `delta` seconds (before scaling), switches to queued
  // entries that are due and raises completions.
  void Update(float delta);
  // Poses the skeleton from the tracks and updates its world transform.
  void Apply(Skeleton& skeleton);

 private:
  static constexpr int MaxTracks = 32;

  const Animation* Find(const std::string& name);
  // The track's slot, grown as needed; null (logged) for a number out of range.
  std::shared_ptr<TrackEntry>* Track(int track);
  // Advances one entry's own time, noting it when it reaches a completion.
  static void Advance(const std::shared_ptr<TrackEntry>& entry, double delta,
                      std::vector<std::shared_ptr<TrackEntry>>& completes);
  static void UpdateTrack(std::shared_ptr<TrackEntry>& current, double delta,
                          std::vector<std::shared_ptr<TrackEntry>>& completes);
  static void EndQueue(TrackEntry& entry);

  std::shared_ptr<const SkeletonData> data;
  std::vector<std::shared_ptr<TrackEntry>> tracks;
  std::set<std::string> reportedNames;
};

}  // namespace engine
