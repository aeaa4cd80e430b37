/*
 * Holds callbacks with a due time on the unscaled clock and runs the due ones at EndOfFrame. Post
 * is PostAfter with no delay, and Deliver moves what is due out of the queue before running it, so
 * callbacks can post new ones freely.
 */
#include "sdk/CallbackQueue.h"

#include <algorithm>

#include "engine/core/World.h"

namespace sdk {

double CallbackQueue::Now() const { return world->GetClock().UnscaledTime; }

void CallbackQueue::Post(std::function<void()> callback, const Lifetime& lifetime) {
  PostAfter(0, std::move(callback), lifetime);
}

void CallbackQueue::PostAfter(double seconds, std::function<void()> callback, const Lifetime& lifetime) {
  if (!callback) return;
  // The token is stored weakly, so the queue does not keep its owner alive. Guarded records
  // whether there was one, since an empty weak_ptr also counts as expired.
  queued.push_back({Now() + std::max(0.0, seconds), nextOrder++, std::move(callback), lifetime, lifetime != nullptr});
}

void CallbackQueue::Deliver() {
  if (delivering) return;  // a callback that asked for a delivery: it waits for the next one
  const double now = Now();
  std::vector<Queued> due;
  auto notDue = std::stable_partition(queued.begin(), queued.end(), [now](const Queued& q) { return q.Due > now; });
  std::move(notDue, queued.end(), std::back_inserter(due));
  queued.erase(notDue, queued.end());
  std::sort(due.begin(), due.end(),
            [](const Queued& a, const Queued& b) { return a.Due != b.Due ? a.Due < b.Due : a.Order < b.Order; });
  delivering = true;
  // The token is tested right before each call, so a callback that destroys an owner also cancels
  // that owner's later callbacks in this batch.
  for (Queued& q : due)
    if (!q.Guarded || !q.Lifetime.expired()) q.Callback();
  delivering = false;
}

void CallbackQueue::Step(engine::FramePhase phase) {
  if (phase == engine::FramePhase::EndOfFrame) Deliver();
}

CallbackQueue* CallbackQueue::Find() {
  return engine::World::HasCurrent() ? engine::World::Current().FindSystem<CallbackQueue>() : nullptr;
}

}  // namespace sdk
