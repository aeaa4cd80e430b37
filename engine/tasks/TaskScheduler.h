#pragma once
// Runs timed sequences. A sequence belongs to the component that started it
// and ends (its coroutine frame destroyed, never resumed again) when that
// component is destroyed, when its object stops being active in the hierarchy
// or when its scene is unloaded, so a scene reload ends every sequence of the
// old scene. Disabling the component alone does not end it.
//
// Ends are noticed before each sequence is resumed in the Tasks phase and at
// the end of every frame, after pending destroys and scene loads.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/tasks/Task.h"

namespace engine {

class TaskScheduler;
class World;

// Bookkeeping of one started sequence.
struct TaskState {
  TaskScheduler* Scheduler = nullptr;
  Ref<Component> Owner;
  Task Root;
  std::coroutine_handle<> Resume;  // the innermost suspended frame
  WaitKind Kind = WaitKind::Frame;
  float Seconds = 0;
  double Since = 0;          // clock reading when the wait began
  long long SinceFrame = 0;  // frame in which the wait began
  std::function<bool()> Condition;
  bool Running = false;  // being resumed right now
  bool Ended = false;    // finished, stopped or orphaned
};

// A weak handle to a started sequence.
class TaskHandle {
 public:
  TaskHandle() = default;
  // Ends the sequence; one that stops itself ends at its next suspension.
  void Stop();
  bool IsRunning() const;

 private:
  friend class TaskScheduler;
  explicit TaskHandle(std::weak_ptr<TaskState> s) : state(std::move(s)) {}
  std::weak_ptr<TaskState> state;
};

class TaskScheduler : public FrameSystem {
 public:
  explicit TaskScheduler(World& world) : world(&world) {}
  ~TaskScheduler() override;

  // The world's scheduler, added on first use.
  static TaskScheduler& Of(World& world);

  // Runs the sequence at once up to its first suspension. A sequence for an
  // owner that is destroyed or inactive is refused with a warning.
  TaskHandle Start(Component& owner, Task task);
  void StopAll(const Component& owner);
  // Sequences started and not yet ended.
  size_t RunningCount() const;

  World& GetWorld() const { return *world; }
  void Step(FramePhase phase) override;

 private:
  friend class TaskHandle;
  void Stop(TaskState& state);
  void Run(TaskState& state);
  bool IsReady(TaskState& state) const;
  void Sweep();

  World* world;
  std::vector<std::shared_ptr<TaskState>> tasks;  // in start order
};

// Shorthands that reach the owner's world.
namespace Tasks {
TaskHandle Start(Component& owner, Task task);
// Calls `action` after `seconds` of game time, unless the owner ends first.
TaskHandle Invoke(Component& owner, float seconds, std::function<void()> action);
void StopAll(const Component& owner);
}  // namespace Tasks

}  // namespace engine
