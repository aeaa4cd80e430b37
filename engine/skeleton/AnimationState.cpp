/*
 * Keeps one current entry per track, which may own the entry it is blending from and the head of a
 * linked queue. Update moves the clocks, hands over to queued entries that are due and collects
 * completions, and calls the handlers only once every track has been advanced. Apply then poses
 * the skeleton from the times Update left behind, and drops the older entry of a blend that has
 * finished. Entries are shared with callers, so an entry that leaves its track is flagged as ended
 * and may live on.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// Track times are sums of frame steps; a sum that lands within this much of a
// cycle's end counts as having reached it, so a 1 s loop on a 1/60 s clock
// completes on frame 60 whichever way the rounding went.
constexpr double Tolerance = 1e-6;

// Whole cycles played by `time`.
double Cycles(double time, double duration) { return std::floor((time + Tolerance) / duration); }

}  // namespace

float TrackEntry::AnimationTime() const {
  const double duration = animation->Duration;
  if (duration <= 0 || TrackTime <= 0) return 0;
  // Past its end a single play holds the last pose, while a loop wraps: with a duration of 2, a
  // track time of 5 shows 2 or 1 respectively.
  if (!Loop) return static_cast<float>(std::min(TrackTime, duration));
  return static_cast<float>(std::fmod(TrackTime, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> source) : data(std::move(source)) {}

const Animation* AnimationState::Find(const std::string& name) {
  if (const Animation* animation = data->FindAnimation(name)) return animation;
  if (reportedNames.insert(name).second) Log::Warning(data->Name + ": no animation named \"" + name + "\"; ignored");
  return nullptr;
}

std::shared_ptr<TrackEntry>* AnimationState::Track(int track) {
  if (track < 0 || track >= MaxTracks) {
    Log::Warning(data->Name + ": track " + std::to_string(track) + " is out of range (0 to " +
                 std::to_string(MaxTracks - 1) + "); ignored");
    return nullptr;
  }
  // Growing the vector may move its slots, so a pointer returned earlier must not be kept across
  // another call.
  if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1);
  return &tracks[static_cast<size_t>(track)];
}

void AnimationState::EndQueue(TrackEntry& entry) {
  // Unlinks entries one at a time, so each is flagged and a long queue is not released through
  // nested destructors.
  for (std::shared_ptr<TrackEntry> queued = std::move(entry.next); queued; queued = std::move(queued->next))
    queued->ended = true;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const Animation* animation = Find(name);
  std::shared_ptr<TrackEntry>* slot = animation ? Track(track) : nullptr;
  if (!slot) return nullptr;
  std::shared_ptr<TrackEntry> entry(new TrackEntry(*animation, track));
  entry->Loop = loop;
  entry->MixDuration = DefaultMix;
  if (std::shared_ptr<TrackEntry>& previous = *slot) {
    EndQueue(*previous);
    previous->ended = true;
    // Drops any older blend source, so a track holds at most two entries' poses and replaced
    // entries do not pile up in a chain.
    previous->mixingFrom.reset();
    entry->mixingFrom = previous;
  }
  *slot = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const Animation* animation = Find(name);
  std::shared_ptr<TrackEntry>* slot = animation ? Track(track) : nullptr;
  if (!slot) return nullptr;
  if (!*slot) {
    std::shared_ptr<TrackEntry> entry = SetAnimation(track, name, loop);
    // Nothing precedes this entry, so its wait is counted down by UpdateTrack rather than through
    // startAt.
    entry->Delay = delay;
    return entry;
  }
  TrackEntry* last = slot->get();
  while (last->next) last = last->next.get();
  std::shared_ptr<TrackEntry> entry(new TrackEntry(*animation, track));
  entry->Loop = loop;
  entry->Delay = delay;
  entry->MixDuration = DefaultMix;
  // The end of the last entry's cycle, in its own track time.
  const double duration = last->animation->Duration;
  // An entry still in the queue will count its track time from 0, so its end is simply its
  // duration. A current entry without a duration has already ended, so the new one is timed from
  // now.
  if (last != slot->get() || duration <= 0) entry->startAt = last == slot->get() ? last->TrackTime : duration;
  else if (last->Loop) entry->startAt = duration * (Cycles(last->TrackTime, duration) + 1);
  else entry->startAt = std::max(duration, last->TrackTime);
  last->next = entry;
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks.size() || !tracks[static_cast<size_t>(track)]) return;
  std::shared_ptr<TrackEntry> entry = std::move(tracks[static_cast<size_t>(track)]);
  EndQueue(*entry);
  entry->ended = true;
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks.size(); ++i) ClearTrack(static_cast<int>(i));
  tracks.clear();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
  return tracks[static_cast<size_t>(track)];
}

std::string AnimationState::CurrentAnimationName(int track) const {
  const std::shared_ptr<TrackEntry> entry = GetCurrent(track);
  return entry ? entry->AnimationName() : std::string();
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double delta,
                             std::vector<std::shared_ptr<TrackEntry>>& completes) {
  const double before = entry->TrackTime;
  entry->TrackTime += delta;
  if (delta <= 0) return;
  const double duration = entry->animation->Duration;
  bool complete;
  // Without a duration there is no end to cross: a looping entry completes on each forward step, a
  // single play only on the step that leaves time 0.
  if (duration <= 0) complete = entry->Loop || before <= 0;
  else if (entry->Loop) complete = Cycles(entry->TrackTime, duration) > Cycles(before, duration);
  else complete = before + Tolerance < duration && entry->TrackTime + Tolerance >= duration;
  // A step that spans several cycles completes once.
  if (complete) completes.push_back(entry);
}

void AnimationState::UpdateTrack(std::shared_ptr<TrackEntry>& current, double delta,
                                 std::vector<std::shared_ptr<TrackEntry>>& completes) {
  double step = delta * current->TimeScale;
  if (current->Delay > 0) {
    current->Delay -= static_cast<float>(step);
    // While the delay lasts, the rest of the track waits too: the older entry, the mix and the
    // queue.
    if (current->Delay > 0) return;
    // Delay is now zero or negative, and its size is the unused part of the step: a delay of 0.1
    // and a step of 0.25 leave 0.15 to play.
    step = -current->Delay;
    current->Delay = 0;
  }
  if (current->mixingFrom) {
    // The outgoing entry keeps moving at its own speed but does not go through Advance, so it
    // raises no completions.
    current->mixingFrom->TrackTime += delta * current->mixingFrom->TimeScale;
    current->MixTime += step;
  }
  Advance(current, step, completes);

  // Queued entries that are due take over, with what is left of the step.
  while (current->next) {
    std::shared_ptr<TrackEntry> next = current->next;
    const double due = next->startAt + next->Delay;
    if (current->TrackTime + Tolerance < due) break;
    // Converts the overshoot back to time before the entry's own scale, since the next entry may
    // run at another speed: 0.3 past due at a TimeScale of 2 is 0.15.
    const double over = current->TimeScale > 0 ? std::max(0.0, current->TrackTime - due) / current->TimeScale : 0;
    // The next entry is about to own this one through mixingFrom; keeping this link as well would
    // form a cycle of shared pointers that is never freed.
    current->next.reset();
    current->ended = true;
    current->mixingFrom.reset();
    next->mixingFrom = current;
    // The delay is already part of the due time, so leaving it set would make the entry wait
    // twice.
    next->Delay = 0;
    current = next;
    Advance(current, over * current->TimeScale, completes);
    current->MixTime += over * current->TimeScale;
  }
}

void AnimationState::Update(float delta) {
  const double scaled = static_cast<double>(delta) * TimeScale;
  std::vector<std::shared_ptr<TrackEntry>> completes;
  for (std::shared_ptr<TrackEntry>& current : tracks)
    if (current) UpdateTrack(current, scaled, completes);
  // Handlers may replace entries (a chain plays its next animation on
  // completion); an entry replaced by an earlier handler raises nothing more.
  // One that a queued entry took over during this step still raises its last.
  std::vector<bool> endedBefore;
  // Records which entries had ended before any handler ran, to tell a handover within this step
  // from a replacement made by a handler.
  endedBefore.reserve(completes.size());
  for (const std::shared_ptr<TrackEntry>& entry : completes) endedBefore.push_back(entry->ended);
  for (size_t i = 0; i < completes.size(); ++i) {
    const std::shared_ptr<TrackEntry>& entry = completes[i];
    if (entry->ended && !endedBefore[i]) continue;
    // A copy, because a handler may call OnComplete on this same entry and reallocate the list
    // being walked.
    const std::vector<TrackEntry::CompleteHandler> handlers = entry->completeHandlers;
    for (const TrackEntry::CompleteHandler& handler : handlers) handler(*entry);
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  for (const std::shared_ptr<TrackEntry>& entry : tracks) {
    if (!entry) continue;
    const Animation& animation = *entry->animation;
    // Holds its own reference, so the older entry outlives the reset of mixingFrom below.
    if (const std::shared_ptr<TrackEntry> from = entry->mixingFrom) {
      const float alpha =
          entry->MixDuration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, entry->MixTime / entry->MixDuration));
      // Blend from the old pose to the new, each taken over the setup pose.
      animation.MixToSetup(skeleton, 1, from->GetAnimation());
      // Writing the old pose in full each time gives the partial steps below a fresh start, so
      // alpha does not compound between frames. At alpha 0.25, a rotation keyed to 40 by the old
      // animation and 80 by the new shows 50.
      from->GetAnimation().Apply(skeleton, from->AnimationTime(), 1);
      from->GetAnimation().MixToSetup(skeleton, alpha, animation);
      animation.Apply(skeleton, entry->AnimationTime(), alpha);
      // Released only after a pass at full alpha, which has returned what only the old animation
      // keys to the setup pose.
      if (alpha >= 1) entry->mixingFrom.reset();
    } else {
      animation.Apply(skeleton, entry->AnimationTime(), 1);
    }
  }
  // Runs once after the last track, because later tracks may still change bones that earlier ones
  // posed.
  skeleton.UpdateWorldTransform();
}

}  // namespace engine
