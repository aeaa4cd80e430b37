/*
 * Runs coroutine tasks in a World and checks in which frame they resume and how they end: by
 * finishing, by an exception, by Stop, or together with the component, object, scene or world that
 * owns them. Tasks::Start carries a body to its first wait, and the world's ticks move it on from
 * there. A tick is a fixed 1/60 s, so a wait in seconds becomes an exact frame number. Bodies
 * report through references to locals of the test, which have to outlive the task. GuardedWait is
 * the usual probe for endings, as it tells a destroyed frame from a resumed one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A component that runs a hook during Update, so tests can start sequences
// from inside a frame the way game code does.
class Host : public Component {
 public:
  std::function<void()> OnUpdate;

 protected:
  void Update() override {
    // Calling an empty std::function throws, and the hook is empty in tests that start their tasks
    // directly.
    if (OnUpdate) OnUpdate();
  }
};

// Counts how often it is destroyed; placed in a coroutine frame, it shows the
// frame itself was destroyed.
struct FrameGuard {
  int* Destroyed;
  // A copy of the guard would count a second time, so it is built in place inside the coroutine.
  ~FrameGuard() { ++*Destroyed; }
};

long long FrameNow() { return Time::FrameCount(); }

// The awaiter is taken by value and so lives in the coroutine frame until it is awaited. The
// vector is a reference and has to outlive the task.
Task RecordAfter(WaitAwaiter wait, std::vector<long long>& frames) {
  co_await std::move(wait);
  frames.push_back(FrameNow());
}

// Separates the two ways a frame can go: destroyed 1 with resumed false means it was dropped while
// waiting, destroyed 1 with resumed true means it ran to its end.
Task GuardedWait(float seconds, int& destroyed, bool& resumed) {
  FrameGuard guard{&destroyed};
  co_await Wait(seconds);
  resumed = true;
}

Task Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await Wait(0.5f);
  log.push_back("child end");
}

// Awaits a child in both forms, first as a temporary and then as a named Task. With two waits of
// 30 frames in a row, a parent started at frame 0 ends in frame 60.
Task Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  co_await Child(log);
  log.push_back("parent after child");
  Task second = Child(log);
  co_await second;
  log.push_back("parent end");
}

Task Throws() {
  // Suspending first makes the exception leave a body resumed by a tick, not the call to
  // Tasks::Start.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task CatchesNested(std::string& caught) {
  try {
    co_await Throws();
  } catch (const std::runtime_error& e) {
    caught = e.what();
  }
}

// Has no end of its own, so the count goes up by one per frame until something else ends the task.
Task CountFrames(int& count) {
  for (;;) {
    co_await NextFrame();
    ++count;
  }
}

// A scene source whose scenes are built by functions.
class FunctionSceneSource : public SceneSource {
 public:
  std::map<std::string, std::function<void(Scene&)>> Builders;
  std::shared_ptr<void> Prepare(const std::string& name) override {
    // A null result marks an unknown name. Build looks the name up with operator[], which would
    // add an empty function for a name that is not there.
    if (!Builders.count(name)) return nullptr;
    return std::make_shared<std::string>(name);
  }
  void Build(const std::shared_ptr<void>& prepared, Scene& into) override {
    // The prepared data is the name itself with its type erased, so this cast has to match what
    // Prepare allocates.
    Builders[*static_cast<std::string*>(prepared.get())](into);
  }
};

// The members initialise in the order they are declared, and each needs the one before it: the
// world makes the object, and the object makes the host.
struct Fixture : ::testing::Test {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Owner");
  Host& host = object.AddComponent<Host>();
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(Frame);
  }
};

struct TaskTiming : Fixture {};

}  // namespace

TEST_F(TaskTiming, WaitsResumeOnTheExactFrame) {
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> wait;
    long long framesLater;
  };
  const std::vector<Case> cases = {
      {"Wait(2)", [] { return Wait(2.0f); }, 120},
      {"Wait(0.5)", [] { return Wait(0.5f); }, 30},
      {"Wait(0)", [] { return Wait(0.0f); }, 1},
      {"NextFrame", [] { return NextFrame(); }, 1},
      {"WaitRealtime(1)", [] { return WaitRealtime(1.0f); }, 60},
  };
  // Moves the frame count off zero, so the expectation has to hold relative to the starting frame.
  Tick(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Started from inside an Update, like a sequence started by game code.
    std::vector<long long> frames;
    long long startedIn = -1;
    host.OnUpdate = [&] {
      // Update runs in each tick but the sequence must start once, so the recorded frame doubles
      // as the "already started" flag.
      if (startedIn >= 0) return;
      startedIn = FrameNow();
      Tasks::Start(host, RecordAfter(c.wait(), frames));
    };
    // The first of these ticks starts the task, so a wait of 120 frames resumes in tick 121 of
    // 125. The spare ticks let a late resume be recorded and show up as a wrong frame number.
    Tick(static_cast<int>(c.framesLater) + 5);
    // The hook refers to locals of this loop pass, so it has to go before they do.
    host.OnUpdate = nullptr;
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], startedIn + c.framesLater);
  }
}

TEST_F(TaskTiming, StartRunsToTheFirstSuspensionAtOnce) {
  std::vector<std::string> log;
  TaskHandle handle = Tasks::Start(host, Parent(log));
  // No tick has run yet. Awaiting the child runs it straight away to its own wait, which is why
  // its first line is already there.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  EXPECT_TRUE(handle.IsRunning());
}

TEST_F(TaskTiming, UnscaledWaitRunsAtTimeScaleZeroWhileScaledWaitStands) {
  std::vector<long long> scaled, unscaled;
  Tasks::Start(host, RecordAfter(Wait(1.0f), scaled));
  Tasks::Start(host, RecordAfter(WaitRealtime(1.0f), unscaled));
  world.GetClock().TimeScale = 0;
  Tick(200);
  EXPECT_EQ(unscaled, std::vector<long long>{60});
  EXPECT_TRUE(scaled.empty());
  world.GetClock().TimeScale = 1;
  Tick(60);
  // 200 ticks at time scale 0 add nothing to the scaled wait, so its 60 frames all come
  // afterwards: 200 + 60 = 260.
  EXPECT_EQ(scaled, std::vector<long long>{260});
}

TEST_F(TaskTiming, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
  bool open = true;
  std::vector<long long> frames;
  Tasks::Start(host, RecordAfter(WaitUntil([&] { return open; }), frames));
  // The condition already holds here, yet Start does not go past the wait.
  EXPECT_TRUE(frames.empty());  // checked from the next frame on
  open = false;
  Tick(5);
  EXPECT_TRUE(frames.empty());
  open = true;
  Tick(1);
  EXPECT_EQ(frames, std::vector<long long>{6});
}

TEST_F(TaskTiming, NestedTasksRunToTheirEndBeforeTheParentContinues) {
  std::vector<std::string> log;
  TaskHandle handle = Tasks::Start(host, Parent(log));
  Tick(29);
  EXPECT_EQ(log.size(), 2u);
  Tick(1);  // frame 30: the first child ends and the parent goes straight on into the second
  EXPECT_EQ(
      log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child", "child start"}));
  // The second child began its wait in frame 30, so it ends in frame 60 and the parent finishes in
  // the same frame.
  Tick(30);
  EXPECT_EQ(log.back(), "parent end");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(TaskScheduler::Of(world).RunningCount(), 0u);
}

TEST_F(TaskTiming, ExceptionsAreLoggedAndEndOnlyTheirTask) {
  Log::Capture capture;
  int frames = 0;
  TaskHandle failing = Tasks::Start(host, Throws());
  TaskHandle counting = Tasks::Start(host, CountFrames(frames));
  Tick(3);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_TRUE(capture.Contains("'Owner'"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(counting.IsRunning());
  // The throwing task ended in frame 1, and the other one kept counting through all three ticks.
  EXPECT_EQ(frames, 3);
}

TEST_F(TaskTiming, ANestedExceptionReachesTheAwaitingTask) {
  Log::Capture capture;
  std::string caught;
  Tasks::Start(host, CatchesNested(caught));
  Tick(1);
  EXPECT_EQ(caught, "boom");
  // An exception caught by the awaiting task is handled, so nothing reaches the log.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(TaskTiming, InvokeCallsOnceAfterTheDelay) {
  std::vector<long long> calls;
  Tasks::Invoke(host, 0.25f, [&] { calls.push_back(FrameNow()); });
  Tick(40);
  // 0.25 s is 15 frames. The 25 ticks after that would show a second call.
  EXPECT_EQ(calls, std::vector<long long>{15});
}

struct TaskEnding : Fixture {};

TEST_F(TaskEnding, StopEndsTheTaskWithoutResumingIt) {
  int destroyed = 0;
  bool resumed = false;
  TaskHandle handle = Tasks::Start(host, GuardedWait(1, destroyed, resumed));
  Tick(10);
  handle.Stop();
  // Checked without a tick in between: Stop destroys the suspended frame before it returns.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsRunning());
  Tick(100);
  EXPECT_FALSE(resumed);
  handle.Stop();  // stopping twice is harmless
}

TEST_F(TaskEnding, StoppingAParentDestroysTheNestedTaskItAwaits) {
  int destroyed = 0;
  bool resumed = false;
  struct Body {
    // Parameters of a static function are kept in the coroutine frame. Captures of a temporary
    // lambda would be gone by the time the body resumes.
    static Task Run(int& destroyed, bool& resumed) { co_await GuardedWait(1, destroyed, resumed); }
  };
  TaskHandle handle = Tasks::Start(host, Body::Run(destroyed, resumed));
  Tick(10);
  EXPECT_EQ(destroyed, 0);
  handle.Stop();
  EXPECT_EQ(destroyed, 1);
  Tick(100);
  EXPECT_FALSE(resumed);
}

TEST_F(TaskEnding, StopAllEndsOnlyThatOwnersTasks) {
  Host& other = world.Scenes().ActiveScene().CreateObject("Other").AddComponent<Host>();
  int mine = 0, theirs = 0;
  Tasks::Start(host, CountFrames(mine));
  Tasks::Start(host, CountFrames(mine));
  Tasks::Start(other, CountFrames(theirs));
  Tick(2);
  Tasks::StopAll(host);
  Tick(2);
  // Two tasks counted two frames each before StopAll, which makes 4. The single task of the other
  // owner reaches 4 by running through all four ticks.
  EXPECT_EQ(mine, 4);
  EXPECT_EQ(theirs, 4);
}

TEST_F(TaskEnding, ATaskMayStopItself) {
  int destroyed = 0;
  bool after = false;
  TaskHandle self;
  struct Body {
    static Task Run(TaskHandle& self, int& destroyed, bool& after) {
      FrameGuard guard{&destroyed};
      co_await NextFrame();
      // The body is executing here, and a coroutine may only be destroyed while suspended, so the
      // frame has to outlast this call. Execution goes on to the next wait and never passes it.
      self.Stop();
      co_await NextFrame();
      after = true;
    }
  };
  // Start returns once the body has reached its first wait, so the handle is assigned before the
  // body uses it in the next frame.
  self = Tasks::Start(host, Body::Run(self, destroyed, after));
  Tick(3);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(after);
}

TEST_F(TaskEnding, DestroyedOwnerDestroysTheFrameWithoutResuming) {
  int destroyed = 0;
  bool resumed = false;
  TaskHandle handle = Tasks::Start(host, GuardedWait(1, destroyed, resumed));
  Tick(10);
  world.Destroy(object);
  Tick(1);  // the object goes at the end of this frame, and its sequence with it
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsRunning());
  Tick(100);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(TaskScheduler::Of(world).RunningCount(), 0u);
}

TEST_F(TaskEnding, DestroyedOwnerComponentEndsItsTasks) {
  int destroyed = 0;
  bool resumed = false;
  Tasks::Start(host, GuardedWait(1, destroyed, resumed));
  // Destroys the component alone; the object that carried it stays, and the task still ends.
  world.Destroy(host);
  Tick(1);
  EXPECT_EQ(destroyed, 1);
  Tick(100);
  EXPECT_FALSE(resumed);
}

TEST_F(TaskEnding, DeactivatingTheOwnerEndsItsTasksForGood) {
  SceneObject& child = world.Scenes().ActiveScene().CreateObject("Child", &object);
  Host& childHost = child.AddComponent<Host>();
  int destroyed = 0;
  bool resumed = false;
  TaskHandle handle = Tasks::Start(childHost, GuardedWait(1, destroyed, resumed));
  Tick(5);
  object.SetActive(false);  // the parent: the child is no longer active in the hierarchy
  Tick(1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsRunning());
  // Activating the parent again does not bring the task back, though the 100 ticks go well past
  // its 60-frame wait.
  object.SetActive(true);
  Tick(100);
  EXPECT_FALSE(resumed);
}

TEST_F(TaskEnding, DisablingTheComponentAloneKeepsItsTasks) {
  std::vector<long long> frames;
  Tasks::Start(host, RecordAfter(Wait(0.5f), frames));
  // Disabling is weaker than deactivating: the wait goes on counting and ends on frame 30 as
  // usual.
  host.SetEnabled(false);
  Tick(30);
  EXPECT_EQ(frames, std::vector<long long>{30});
}

TEST_F(TaskEnding, AnInactiveOwnerCannotStartATask) {
  Log::Capture capture;
  object.SetActive(false);
  std::vector<long long> frames;
  TaskHandle handle = Tasks::Start(host, RecordAfter(NextFrame(), frames));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(capture.Contains("'Owner'"));
  // The refused task was dropped, not queued, so activating the owner later does not start it.
  object.SetActive(true);
  Tick(3);
  EXPECT_TRUE(frames.empty());
}

TEST(TaskSceneReload, EndsTheOldScenesTasksAndKeepsTheKeptObjects) {
  // Declared before the world, as are the flags and the source, so they still exist when the
  // world's destructor destroys the remaining frames.
  int oldDestroyed = 0, keptDestroyed = 0;
  bool oldResumed = false, keptResumed = false;
  FunctionSceneSource source;
  World world;
  world.Scenes().SetSource(&source);
  int builds = 0;
  source.Builders["Game"] = [&](Scene& scene) {
    ++builds;
    scene.CreateObject("Level").AddComponent<Host>();
  };
  SceneObject& keeper = world.Scenes().ActiveScene().CreateObject("Keeper");
  Host& keptHost = keeper.AddComponent<Host>();
  world.Scenes().KeepAcrossLoads(keeper);
  world.Scenes().LoadScene("Game");
  world.Tick(Frame);
  ASSERT_EQ(builds, 1);

  // This host belongs to the first build of the scene, so the pointer is not used after the second
  // load.
  Host* levelHost = world.Scenes().ActiveScene().Find("Level")->GetComponent<Host>();
  Tasks::Start(*levelHost, GuardedWait(1, oldDestroyed, oldResumed));
  Tasks::Start(keptHost, GuardedWait(1, keptDestroyed, keptResumed));
  world.Scenes().LoadScene("Game");
  world.Tick(Frame);
  ASSERT_EQ(builds, 2);
  EXPECT_EQ(oldDestroyed, 1);
  EXPECT_EQ(keptDestroyed, 0);
  // With the tick that loaded the scene this makes 61 frames, enough for the kept task's 60-frame
  // wait to end.
  for (int i = 0; i < 60; ++i) world.Tick(Frame);
  EXPECT_FALSE(oldResumed);
  EXPECT_TRUE(keptResumed);
}

TEST(TaskShutdown, ASuspendedTaskIsDestroyedWithTheWorld) {
  // Both outputs sit outside the block because the guard writes to its counter while the world is
  // being destroyed.
  int destroyed = 0;
  bool resumed = false;
  {
    World world;
    Host& host = world.Scenes().ActiveScene().CreateObject("Owner").AddComponent<Host>();
    Tasks::Start(host, GuardedWait(5, destroyed, resumed));
    world.Tick(Frame);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(resumed);
}
