#pragma once
// Timed sequences as C++20 coroutines. A sequence is a function (usually a
// member of a component) that returns Task and suspends with co_await:
//
//   Task CoEnd() {
//     co_await Wait(2.0f);           // two seconds of game time
//     co_await NextFrame();
//     co_await CoResult(win);        // runs a nested sequence to its end
//   }
//   ...
//   Tasks::Start(*this, CoEnd());
//
// A Task does nothing until it is started (TaskScheduler.h) or awaited by a
// running sequence. The scheduler resumes sequences after Update each frame.
#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

struct TaskState;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Hands control back to the awaiting sequence when a nested one ends.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskState* State = nullptr;            // the started sequence this frame runs in
    std::coroutine_handle<> Continuation;  // the sequence awaiting this one, when nested
    std::exception_ptr Failure;            // an escaped exception, for the awaiting sequence
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
  };

  // `co_await otherTask` runs the nested sequence at once up to its first
  // suspension and continues, in the same frame, once it has ended. An
  // exception that escapes it is thrown again at the co_await.
  struct NestedAwaiter {
    Handle Child;
    bool await_ready() const noexcept { return !Child || Child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };

  Task() = default;
  Task(Task&& other) noexcept : handle(other.handle) { other.handle = {}; }
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  // Destroying a Task destroys its coroutine frame (and any nested one) without resuming it.
  ~Task();

  bool Valid() const { return static_cast<bool>(handle); }
  bool Done() const { return !handle || handle.done(); }

  NestedAwaiter operator co_await() const& noexcept { return {handle}; }
  NestedAwaiter operator co_await() const&& noexcept { return {handle}; }

 private:
  friend class TaskScheduler;
  explicit Task(Handle h) : handle(h) {}
  Handle handle;
};

// What a suspended sequence waits for.
enum class WaitKind {
  Frame,         // the next frame
  GameTime,      // seconds of scaled game time
  UnscaledTime,  // seconds that pass even at time scale 0
  Condition,     // a predicate turning true
};

// The awaitable behind Wait, WaitRealtime, NextFrame and WaitUntil. Every wait
// lasts at least until the next frame.
struct WaitAwaiter {
  WaitKind Kind = WaitKind::Frame;
  float Seconds = 0;
  std::function<bool()> Condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle waiting) noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time is `seconds` past the frame the
// wait began in: Wait(2) begun in frame F resumes in frame F + 120 at 60 frames
// a second, Wait(0) in the next frame.
WaitAwaiter Wait(float seconds);
// Like Wait, on unscaled time: runs even while the time scale is 0.
WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame.
WaitAwaiter NextFrame();
// Checks the condition once a frame from the next frame on; resumes in the
// first frame it holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
