/*
 * Lets coroutines run as timed sequences that can await one another. A nested awaiter passes the
 * parent's TaskState to the child and transfers to it; when the child ends, the final awaiter
 * transfers back, and a stored exception is rethrown at the parent's co_await. A wait only records
 * in that shared state what it waits for, and the scheduler does the resuming.
 */
#include "engine/tasks/Task.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    // Leaves one owner for the coroutine frame, so it is destroyed once.
    other.handle = {};
  }
  return *this;
}

Task::~Task() {
  if (handle) handle.destroy();
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
  std::coroutine_handle<> next = finished.promise().Continuation;
  // An outermost sequence has no continuation; the no-op coroutine hands control back to whoever
  // resumed it.
  return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
  Child.promise().State = parent.promise().State;
  Child.promise().Continuation = parent;
  return Child;
}

void Task::NestedAwaiter::await_resume() const {
  if (Child && Child.promise().Failure) std::rethrow_exception(Child.promise().Failure);
}

void Task::promise_type::unhandled_exception() {
  if (Continuation) {  // nested: the awaiting sequence sees it at its co_await
    Failure = std::current_exception();
    return;
  }
  std::string where = "a timed sequence";
  if (State && State->Owner) {
    Component& owner = *State->Owner;
    where += std::string(" of ") + owner.TypeName() + " on '" + owner.GetSceneObject().Path() + "'";
  }
  try {
    // Rethrows the exception being handled so that the handlers below can sort it by type.
    throw;
  } catch (const std::exception& e) {
    Log::Error(where + " failed: " + e.what());
  } catch (...) {
    Log::Error(where + " failed with an unknown exception");
  }
}

void WaitAwaiter::await_suspend(Task::Handle waiting) noexcept {
  TaskState* state = waiting.promise().State;
  if (!state) return;  // only the scheduler resumes sequences
  const Clock& clock = state->Scheduler->GetWorld().GetClock();
  // Nested sequences share the state, so this points at the innermost waiting one, which can be
  // resumed without passing through its parents.
  state->Resume = waiting;
  state->Kind = Kind;
  state->Seconds = Seconds;
  state->Since = Kind == WaitKind::UnscaledTime ? clock.UnscaledTime : clock.Time;
  state->SinceFrame = clock.FrameCount;
  state->Condition = std::move(Condition);
}

WaitAwaiter Wait(float seconds) { return {WaitKind::GameTime, seconds, {}}; }
WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::UnscaledTime, seconds, {}}; }
WaitAwaiter NextFrame() { return {WaitKind::Frame, 0, {}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) { return {WaitKind::Condition, 0, std::move(condition)}; }

}  // namespace engine
