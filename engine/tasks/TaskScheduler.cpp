/*
 * Starts coroutine sequences for components and resumes them when their waits are over. Start runs
 * a sequence straight away to its first suspension; from then on Step asks IsReady in the Tasks
 * phase and hands the ready ones to Run. Stop marks a state as Ended and destroys its frame unless
 * it is running. The entry itself stays listed until Sweep at the end of a Step, so loops can go
 * by index while sequences start and stop others.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A float clock summed over many frames drifts by a few ulps; this keeps a
// 2-second wait on a 1/60 s clock from slipping a frame.
constexpr double WaitTolerance = 1e-5;

bool OwnerLive(const TaskState& s) {
  const Component* c = s.Owner.Get();
  return c && !c->IsDestroyed() && c->GetSceneObject().ActiveInHierarchy();
}

// The parameters are taken by value so that they live in the coroutine frame; the action runs long
// after the caller's arguments are gone.
Task InvokeAfter(float seconds, std::function<void()> action) {
  co_await Wait(seconds);
  if (action) action();
}

}  // namespace

void TaskHandle::Stop() {
  if (std::shared_ptr<TaskState> s = state.lock()) s->Scheduler->Stop(*s);
}

// Turns false as soon as the owner is destroyed or inactive, even before the scheduler has noticed
// and ended the sequence.
bool TaskHandle::IsRunning() const {
  std::shared_ptr<TaskState> s = state.lock();
  return s && !s->Ended && OwnerLive(*s);
}

TaskScheduler::~TaskScheduler() = default;

TaskScheduler& TaskScheduler::Of(World& world) {
  if (auto* scheduler = world.FindSystem<TaskScheduler>()) return *scheduler;
  return world.AddSystem<TaskScheduler>(world);
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
  // Done covers an empty Task as well as a finished one.
  if (task.Done()) return {};
  if (owner.IsDestroyed() || !owner.GetSceneObject().ActiveInHierarchy()) {
    Log::Warning("timed sequence not started: '" + owner.GetSceneObject().Path() + "' is inactive or destroyed");
    return {};
  }
  auto state = std::make_shared<TaskState>();
  state->Scheduler = this;
  state->Owner = Ref<Component>(owner);
  state->Root = std::move(task);
  state->Root.handle.promise().State = state.get();
  state->Resume = state->Root.handle;
  // Listed before the first run, so that a sequence calling StopAll for its own owner at once is
  // found and marked.
  tasks.push_back(state);
  Run(*state);
  return TaskHandle(state);
}

void TaskScheduler::StopAll(const Component& owner) {
  for (size_t i = 0; i < tasks.size(); ++i)
    if (tasks[i]->Owner.Get() == &owner) Stop(*tasks[i]);
}

size_t TaskScheduler::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(tasks.begin(), tasks.end(), [](auto& s) { return !s->Ended && OwnerLive(*s); }));
}

void TaskScheduler::Stop(TaskState& s) {
  if (s.Ended) return;
  s.Ended = true;
  s.Condition = nullptr;
  // A sequence that stops itself is destroyed once it has suspended.
  if (!s.Running) s.Root = Task();
}

void TaskScheduler::Run(TaskState& s) {
  std::coroutine_handle<> next = s.Resume;
  // Cleared first, so that a handle found here after the resume shows that a wait has stored where
  // to continue.
  s.Resume = {};
  s.Running = true;
  next.resume();
  s.Running = false;
  if (!s.Root.Done() && !s.Resume && !s.Ended) {
    Log::Error("a timed sequence suspended on something other than a wait and was ended");
    s.Ended = true;
  }
  if (s.Root.Done()) s.Ended = true;
  if (s.Ended) s.Root = Task();
}

bool TaskScheduler::IsReady(TaskState& s) const {
  const Clock& clock = world->GetClock();
  if (clock.FrameCount <= s.SinceFrame) return false;
  switch (s.Kind) {
    case WaitKind::Frame: return true;
    // A 2-second wait begun at clock 10.0 is over from 11.99999 on.
    case WaitKind::GameTime: return clock.Time - s.Since >= s.Seconds - WaitTolerance;
    case WaitKind::UnscaledTime: return clock.UnscaledTime - s.Since >= s.Seconds - WaitTolerance;
    case WaitKind::Condition: return !s.Condition || s.Condition();
  }
  return true;
}

void TaskScheduler::Step(FramePhase phase) {
  if (phase == FramePhase::Tasks) {
    // Sequences started while this runs wait for the next frame.
    size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
      // The copy keeps the state alive while Run may append to the list and move its elements.
      std::shared_ptr<TaskState> s = tasks[i];
      if (s->Ended) continue;
      if (!OwnerLive(*s)) {
        Stop(*s);
        continue;
      }
      bool ready = false;
      try {
        ready = IsReady(*s);
      } catch (const std::exception& e) {
        // Only this sequence ends; ready is still false, so it is not resumed below.
        Log::Error(std::string("a timed sequence's wait condition failed: ") + e.what());
        Stop(*s);
      }
      if (ready) Run(*s);
    }
  } else if (phase == FramePhase::EndOfFrame) {
    for (size_t i = 0; i < tasks.size(); ++i)
      if (!tasks[i]->Ended && !OwnerLive(*tasks[i])) Stop(*tasks[i]);
  } else {
    return;
  }
  Sweep();
}

void TaskScheduler::Sweep() {
  // A running sequence stays listed, since Run still uses its state after the resume returns.
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](auto& s) { return s->Ended && !s->Running; }), tasks.end());
}

namespace Tasks {

TaskHandle Start(Component& owner, Task task) {
  return TaskScheduler::Of(owner.GetSceneObject().GetWorld()).Start(owner, std::move(task));
}

TaskHandle Invoke(Component& owner, float seconds, std::function<void()> action) {
  return Start(owner, InvokeAfter(seconds, std::move(action)));
}

void StopAll(const Component& owner) {
  // Looks the scheduler up without adding one: a world without it has nothing to stop.
  if (auto* scheduler = owner.GetSceneObject().GetWorld().FindSystem<TaskScheduler>()) scheduler->StopAll(owner);
}

}  // namespace Tasks

}  // namespace engine
