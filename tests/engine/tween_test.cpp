/*
 * Runs a World at a fixed 60 frames per second and compares positions, colours, callback counts
 * and log lines with values worked out from the frames that have passed. A test makes tweens
 * through the static Tween functions, ticks the world, then reads the result from the target, a
 * TweenHandle or the world's TweenManager. The TweenTest fixture supplies a world with one target,
 * while the pool, handle and reload tests build their own because they vary its capacity, lifetime
 * or scenes. Apart from a completing Kill, tweens advance inside a tick, so the order of setup,
 * tick and check matters.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Durations turn into tick counts through this step: 1 s is 60 ticks, 0.5 s is 30 and 0.1 s is 6.
// Changing it would shift the expected values in the tests below.
constexpr float Frame = 1.0f / 60.0f;

// A tinted component, standing in for sprites, images and text.
class Swatch : public Component, public Tintable {
 public:
  engine::Color Tint = engine::Color::White();
  engine::Color GetColor() const override { return Tint; }
  void SetColor(engine::Color c) override { Tint = c; }
};

// Runs a hook during Update, to make tweens from inside a frame.
class Host : public Component {
 public:
  std::function<void()> OnUpdate;

 protected:
  void Update() override {
    // Calling an empty std::function throws std::bad_function_call, so a Host without a hook has
    // to skip the call.
    if (OnUpdate) OnUpdate();
  }
};

struct TweenTest : ::testing::Test {
  World world;
  // Members are initialised in declaration order, so world must stay above the two references
  // taken from it. Neither may be used after a test has destroyed the target.
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Target");
  Transform& transform = object.GetTransform();
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(Frame);
  }
  float X() const { return transform.LocalPosition.X; }
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

}  // namespace

TEST(Eases, EveryCurveMeetsBothEnds) {
  // The cast from a counter relies on the Ease values running from 0 to EaseCount - 1 without
  // gaps.
  for (int i = 0; i < EaseCount; ++i) {
    Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(EaseName(ease));
    // Exact equality is intended here: other tests compare a finished tween's end value with
    // EXPECT_EQ, which needs an ease of exactly 1 at the end.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // The curve itself runs into its ends, so there is no jump at either.
    EXPECT_NEAR(Evaluate(ease, 1e-5f), 0.0f, 0.01f);
    // The tolerance has to allow for steep curves. InCirc is 1 - sqrt(1 - t * t), so at t = 1 -
    // 1e-5 it is still about 0.0045 short of 1.
    EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1.0f, 0.01f);
    // Times outside 0 to 1 are clamped to the nearer end, also for curves that overshoot in
    // between.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

TEST(Eases, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // InOutQuad joins two halves, giving 2 * 0.25 * 0.25 = 0.125 at a quarter and 1 - 0.125 = 0.875
  // at three quarters. The Back curves leave the 0 to 1 range on purpose, and OutBack mirrors
  // InBack: 1 - (-0.0876975) = 1.0876975.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InCirc, 0.5f, 0.13397f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST_F(TweenTest, ValueHalfwayFollowsTheEaseAndDefaultsToOutQuad) {
  struct Case {
    std::optional<Ease> ease;
    float halfway;
  };
  // The values are 10 times the ease at t = 0.5: InQuad gives 0.25 and OutQuad 1 - 0.25 = 0.75. An
  // empty optional means that SetEase is not called, which must match the explicit OutQuad row.
  const Case cases[] = {{Ease::Linear, 5}, {std::nullopt, 7.5f}, {Ease::OutQuad, 7.5f}, {Ease::InQuad, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ease ? EaseName(*c.ease) : "no ease set");
    // The previous case left the target at 10, and a tween reads its start from the target, so
    // without this reset the next one would have no distance to cover.
    transform.LocalPosition = {};
    TweenHandle h = Tween::LocalMove(transform, {10, 0, 0}, 1);
    if (c.ease) h.SetEase(*c.ease);
    Tick(30);
    EXPECT_NEAR(X(), c.halfway, 1e-3f);
    Tick(30);
    // Sixty float additions of 1/60 need not sum to exactly 1, yet the tween must finish on this
    // tick and land on 10 without a rounding error.
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(TweenTest, ATweenMadeInAFrameStepsFromTheNextAndCompletesOnTime) {
  Host& host = object.AddComponent<Host>();
  Tick(2);
  long long madeIn = -1;
  std::vector<long long> completed, calls;
  int updates = 0;
  host.OnUpdate = [&] {
    // Update runs each frame, so madeIn doubles as a flag: -1 means that nothing has been made
    // yet, and any later frame returns here.
    if (madeIn >= 0) return;
    madeIn = Time::FrameCount();
    Tween::LocalMove(transform, {10, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] {
      completed.push_back(Time::FrameCount());
    });
    Tween::DelayedCall(0.2f, [&] { calls.push_back(Time::FrameCount()); });
  };
  Tick(1);
  EXPECT_EQ(X(), 0.0f);  // not stepped in the frame it was made
  Tick(80);
  // The frame of creation does not count, so 1 s ends 60 frames after it and the 0.2 s call comes
  // after 12. The run of 80 ticks leaves room to catch a second completion.
  EXPECT_EQ(completed, std::vector<long long>{madeIn + 60});
  EXPECT_EQ(calls, std::vector<long long>{madeIn + 12});
  // OnUpdate also runs on the step that completes the tween, otherwise this would be 59.
  EXPECT_EQ(updates, 60);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Tween::LocalMove(transform, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Tick(15);
  EXPECT_EQ(X(), 0.0f);
  transform.LocalPosition.X = 4;  // moved by game code while the tween waits
  // This makes 29 ticks of the 30 that the delay lasts, so the tween must not have touched the
  // target yet.
  Tick(14);
  EXPECT_EQ(X(), 4.0f);
  Tick(31);  // 0.5 s into the tween proper
  // The start is the 4 found when the delay ended, not the 0 from creation: 4 + (10 - 4) * 0.5 =
  // 7.
  EXPECT_NEAR(X(), 7, 1e-3f);
  Tick(30);
  EXPECT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheEndValue) {
  int completions = 0;
  float seen = -1;
  Tween::LocalMove(transform, {10, 0, 0}, 0.5f).OnComplete([&] {
    ++completions;
    // Reading the position inside the callback proves the order: the end value is written before
    // OnComplete runs.
    seen = X();
  });
  Tick(100);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(seen, 10.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "no completion");
    transform.LocalPosition = {};
    int completions = 0;
    TweenHandle h = Tween::LocalMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tick(30);
    h.Kill(complete);
    EXPECT_FALSE(h.IsActive());
    // No tick lies between Kill and these checks, so a completing kill has to write the end value
    // and run OnComplete before it returns.
    EXPECT_NEAR(X(), complete ? 10 : 5, 1e-3f);
    EXPECT_EQ(completions, complete ? 1 : 0);
    // These ticks pass the tween's original end time, to show that a killed tween neither moves on
    // nor completes again.
    Tick(60);
    EXPECT_NEAR(X(), complete ? 10 : 5, 1e-3f);
    EXPECT_EQ(completions, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, KillByTargetAndById) {
  SceneObject& other = world.Scenes().ActiveScene().CreateObject("Other");
  int completions = 0;
  auto count = [&] { ++completions; };
  Tween::LocalMove(transform, {1, 0, 0}, 1).OnComplete(count);
  Tween::Scale(transform, {2, 2, 2}, 1).OnComplete(count);
  TweenHandle others = Tween::LocalMove(other.GetTransform(), {1, 0, 0}, 1).SetId(7);
  TweenHandle named = Tween::Scale(other.GetTransform(), {3, 3, 3}, 1).SetId("pulse");
  Tick(10);
  EXPECT_TRUE(Tween::IsTweening(object));

  // The tweens were made on the object's Transform but are found through the object that owns it.
  // The return value is the number of tweens killed.
  EXPECT_EQ(Tween::Kill(object, true), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(transform.LocalPosition, Vec3(1, 0, 0));
  EXPECT_EQ(transform.LocalScale, Vec3(2, 2, 2));
  EXPECT_FALSE(Tween::IsTweening(object));
  EXPECT_TRUE(others.IsActive());
  EXPECT_TRUE(named.IsActive());

  // An id that no tween carries kills nothing and returns 0, which is not an error.
  EXPECT_EQ(Tween::Kill(8), 0);
  EXPECT_EQ(Tween::Kill(7), 1);
  EXPECT_FALSE(others.IsActive());
  EXPECT_TRUE(named.IsActive());
  EXPECT_EQ(Tween::Kill("pulse"), 1);
  EXPECT_FALSE(named.IsActive());
  EXPECT_FALSE(Tween::IsTweening(other));

  Tween::DelayedCall(5, count);
  Tween::DelayedCall(5, count);
  // Every earlier tween has ended by now, so the count covers just the two delayed calls.
  EXPECT_EQ(Tween::KillAll(), 2);
  // 400 ticks are about 6.7 s, past the 5 s delays, so a call that survived KillAll would raise
  // completions above 2.
  Tick(400);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneStands) {
  SceneObject& other = world.Scenes().ActiveScene().CreateObject("Other");
  world.GetClock().TimeScale = 0;
  TweenHandle unscaled = Tween::LocalMove(transform, {10, 0, 0}, 1).SetUnscaled();
  TweenHandle scaled = Tween::LocalMove(other.GetTransform(), {10, 0, 0}, 1);
  bool called = false;
  Tween::DelayedCall(0.5f, [&] { called = true; }).SetUnscaled();
  Tick(60);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_TRUE(called);
  EXPECT_EQ(other.GetTransform().LocalPosition.X, 0.0f);
  EXPECT_TRUE(scaled.IsActive());
  world.GetClock().TimeScale = 1;
  // The scaled tween gained no time while the scale was 0, so it still needs its full 60 ticks
  // from here.
  Tick(60);
  EXPECT_EQ(other.GetTransform().LocalPosition.X, 10.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    float at75, at90, end;
  };
  // Tick 75 is a quarter into the second cycle: Restart is at 2.5 going up, Yoyo at 10 - 2.5 = 7.5
  // going back. At tick 90 both pass 5, and a Yoyo of two cycles ends where it began.
  const Case cases[] = {{LoopType::Restart, 2.5f, 5, 10}, {LoopType::Yoyo, 7.5f, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
    transform.LocalPosition = {};
    int completions = 0;
    Tween::LocalMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
      ++completions;
    });
    Tick(75);
    EXPECT_NEAR(X(), c.at75, 1e-3f);
    Tick(15);
    EXPECT_NEAR(X(), c.at90, 1e-3f);
    // This brings the total to 119 ticks. SetLoops(2) means two cycles in all, so completion is
    // due on tick 120 and not at the end of the first cycle.
    Tick(29);
    EXPECT_EQ(completions, 0);
    Tick(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X(), c.end);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  TweenHandle h =
      Tween::LocalMove(transform, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
      });
  Tick(1000);  // 33 cycles and a third: on the way back
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(completed);
  // 33 full cycles of 30 ticks leave 10 ticks over. Cycle index 33 is odd and so runs backwards,
  // from 10 down to about 6.67.
  EXPECT_NEAR(X(), 10 - 10 * (10.0f / 30), 1e-2f);
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutCompleting) {
  SceneObject& tinted = world.Scenes().ActiveScene().CreateObject("Tinted");
  Swatch& swatch = tinted.AddComponent<Swatch>();
  int completions = 0;
  auto count = [&] { ++completions; };
  TweenHandle move = Tween::LocalMove(transform, {10, 0, 0}, 1).OnComplete(count);
  // A delayed call has no target by itself; passing the object ties the call to it, so that it
  // dies with the object as well.
  Tween::DelayedCall(1, count, &object);
  TweenHandle fade = Tween::Fade(swatch, 0, 1).OnComplete(count);
  Tick(30);
  // The fixture's object and transform are finished from here on, so the checks below go through
  // handles, the manager and the counter.
  world.Destroy(object);
  world.Destroy(swatch);  // the component only: its object stays
  Tick(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 0);
  Tick(60);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ColourAndFadeOfATintable) {
  Swatch& swatch = object.AddComponent<Swatch>();
  Tween::Color(swatch, engine::Color::Black(), 1).SetEase(Ease::Linear);
  Tick(30);
  EXPECT_NEAR(swatch.Tint.R, 0.5f, 1e-3f);
  EXPECT_NEAR(swatch.Tint.A, 1.0f, 1e-3f);
  Tick(30);
  EXPECT_EQ(swatch.Tint, engine::Color::Black());

  swatch.Tint = {1, 0, 0, 1};
  Tween::Fade(swatch, 0, 1).SetEase(Ease::Linear);
  Tick(30);
  swatch.Tint.G = 0.25f;  // a colour change during a fade is kept
  Tick(1);
  // 31 ticks have passed, so alpha is 1 - 31 / 60, the same as 0.5 - 1 / 60.
  EXPECT_NEAR(swatch.Tint.A, 0.5f - 1.0f / 60, 1e-3f);
  Tick(29);
  // Braces do not shield commas from the preprocessor, so the extra parentheses keep the colour as
  // one macro argument.
  EXPECT_EQ(swatch.Tint, (engine::Color{1, 0.25f, 0, 0}));
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
  transform.LocalEulerAngles = {0, 0, 350};
  Tween::LocalRotate(transform, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Tick(30);
  // From 350 to 10 the short way is +20 degrees, so halfway is 360, read back as 0. The long way
  // would pass 180 here.
  EXPECT_NEAR(transform.LocalEulerAngles.Z, 0, 1e-3f);
  Tick(30);
  EXPECT_EQ(transform.LocalEulerAngles.Z, 10.0f);

  SceneObject& child = world.Scenes().ActiveScene().CreateObject("Child", &object);
  // Set after the first rotation has finished, since a running tween would overwrite it.
  object.GetTransform().LocalEulerAngles = {0, 0, 90};
  Tween::Rotate(child.GetTransform(), {0, 0, 180}, 0.5f);
  Tick(30);
  EXPECT_NEAR(child.GetTransform().EulerAngles().Z, 180, 1e-2f);
  // Rotate aims at a world angle: under a parent turned by 90, a world angle of 180 leaves 90 as
  // the local one.
  EXPECT_NEAR(child.GetTransform().LocalEulerAngles.Z, 90, 1e-2f);
}

TEST_F(TweenTest, MovesOfOneAxisLeaveTheOthersToOtherTweens) {
  Tween::LocalMove(transform, {10, 10, 0}, 1).SetEase(Ease::Linear);
  Tween::LocalMoveY(transform, -5, 1);
  Tick(30);
  EXPECT_NEAR(X(), 5, 1e-3f);
  Tick(30);
  // Y has two writers here, and the expected -5 means that the tween made later has the last word,
  // while its X stays with the first.
  EXPECT_EQ(transform.LocalPosition, Vec3(10, -5, 0));
}

TEST_F(TweenTest, ValueTweensWriteThroughTheirSetter) {
  std::vector<float> floats;
  Vec3 vec;
  engine::Color colour;
  Tween::Value(object, 10.0f, 20.0f, 0.1f, [&](float v) { floats.push_back(v); }).SetEase(Ease::Linear);
  Tween::Value(object, Vec3(0, 0, 0), Vec3(2, 4, 6), 1, [&](Vec3 v) { vec = v; }).SetEase(Ease::Linear);
  Tween::Value(object, engine::Color::Clear(), engine::Color::White(), 1, [&](engine::Color c) {
    colour = c;
  }).SetEase(Ease::Linear);
  Tick(30);
  // 0.1 s gives six setter calls, one per step and none for the start value. ASSERT leaves the
  // test on a mismatch, which protects the indexing below; the third value is 10 + 10 * 3 / 6 =
  // 15.
  ASSERT_EQ(floats.size(), 6u);
  EXPECT_NEAR(floats[2], 15, 1e-3f);
  EXPECT_EQ(floats.back(), 20.0f);
  ExpectNear(vec, {1, 2, 3});
  EXPECT_NEAR(colour.A, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DelayedCallsRunOnceOrAtOnceWhenCompletedByKill) {
  int calls = 0;
  TweenHandle call = Tween::DelayedCall(1, [&] { ++calls; });
  Tick(10);
  call.Kill(true);
  EXPECT_EQ(calls, 1);
  Tween::DelayedCall(0, [&] { ++calls; });
  Tick(1);
  EXPECT_EQ(calls, 2);
  // Runs past the first call's original 1 s, to show that completing it by Kill used it up.
  Tick(100);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensSafely) {
  SceneObject& other = world.Scenes().ActiveScene().CreateObject("Other");
  int made = 0, bCompleted = 0, cCompleted = 0;
  TweenHandle b;
  Tween::LocalMove(transform, {1, 0, 0}, 0.5f).OnComplete([&] {
    // b is assigned further down but captured by reference, so the callback sees the real handle.
    // Both tweens are due on the same frame, and this one is stepped first, so b must die before
    // it completes.
    b.Kill();
    // Enough new tweens to grow the pool while the frame's tweens are being stepped.
    for (int i = 0; i < 300; ++i) Tween::DelayedCall(0.5f, [&] { ++cCompleted; });
    ++made;
  });
  b = Tween::LocalMove(other.GetTransform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++bCompleted; });
  TweenHandle self = Tween::Scale(other.GetTransform(), {2, 2, 2}, 1);
  // The tween kills itself from its own callback on its first step, and its completion shares
  // bCompleted with b, so one zero covers both.
  self.OnUpdate([&] { self.Kill(); }).OnComplete([&] { ++bCompleted; });
  Log::Capture capture;
  Tick(30);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(cCompleted, 0);  // made this frame: they start next frame
  Tick(30);
  EXPECT_EQ(cCompleted, 300);
  EXPECT_EQ(bCompleted, 0);
  EXPECT_TRUE(capture.Contains("tween capacity 200 exceeded, growing to 400"));
}

TEST(TweenPool, GrowsPastItsCapacityWithOneWarningPerGrowthAndLosesNoTween) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Target");
  Log::Capture capture;
  int completions = 0;
  // Growth happens at the 201st and the 401st tween, doubling each time, so 450 tweens give
  // exactly two warnings.
  for (int i = 0; i < 450; ++i)
    Tween::LocalMove(object.GetTransform(), {1, 0, 0}, 0.1f).OnComplete([&] { ++completions; });
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"tween capacity 200 exceeded, growing to 400",
                                                       "tween capacity 400 exceeded, growing to 800"}));
  EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 450);
  for (int i = 0; i < 6; ++i) world.Tick(Frame);
  EXPECT_EQ(completions, 450);
  // Freed slots are reused: another 450 need no growth.
  for (int i = 0; i < 450; ++i) Tween::DelayedCall(0.1f, [&] { ++completions; });
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(TweenManager::Of(world).Capacity(), 800);
}

TEST(TweenPool, SizedOnceItTakesThatManyWithoutWarning) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Target");
  Tween::SetCapacity(2000);
  Log::Capture capture;
  // Filling the pool to exactly its capacity must not count as exceeding it.
  for (int i = 0; i < 2000; ++i) Tween::LocalMove(object.GetTransform(), {1, 0, 0}, 1);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(TweenManager::Of(world).Capacity(), 2000);
  Tween::SetCapacity(100);  // never shrinks under live tweens
  EXPECT_EQ(TweenManager::Of(world).Capacity(), 2000);
}

TEST(TweenHandles, OutliveTheirWorldSafely) {
  TweenHandle handle;
  {
    World world;
    SceneObject& object = world.Scenes().ActiveScene().CreateObject("Target");
    handle = Tween::LocalMove(object.GetTransform(), {1, 0, 0}, 1);
    EXPECT_TRUE(handle.IsActive());
  }
  EXPECT_FALSE(handle.IsActive());
  // There is no assertion here: the test passes if calls on a handle whose world is gone return
  // normally, and the chain needs SetEase to return a handle even then.
  handle.SetEase(Ease::Linear).Kill(true);
}

namespace {
// Builds a one-object scene for reload tests.
class OneObjectScene : public SceneSource {
 public:
  // The shared_ptr<void> still deletes the string correctly, because the deleter is fixed at
  // creation. Build ignores it, so any scene name yields the same scene.
  std::shared_ptr<void> Prepare(const std::string& name) override { return std::make_shared<std::string>(name); }
  void Build(const std::shared_ptr<void>&, Scene& into) override { into.CreateObject("Level"); }
};
}  // namespace

TEST(TweenSceneReload, EndsTheOldScenesTweensAndKeepsTheKeptObjects) {
  // Declared before the world so that it is destroyed after it, as the world holds a plain pointer
  // to it.
  OneObjectScene source;
  World world;
  world.Scenes().SetSource(&source);
  world.Scenes().LoadScene("Game");
  world.Tick(Frame);
  SceneObject& kept = world.Scenes().ActiveScene().CreateObject("Core");
  world.Scenes().KeepAcrossLoads(kept);
  SceneObject& level = *world.Scenes().ActiveScene().Find("Level");
  int levelCompletions = 0, keptCompletions = 0;
  TweenHandle levelMove = Tween::LocalMove(level.GetTransform(), {5, 0, 0}, 1).OnComplete([&] { ++levelCompletions; });
  Tween::LocalMove(kept.GetTransform(), {5, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++keptCompletions; });
  for (int i = 0; i < 30; ++i) world.Tick(Frame);
  // Loading the same name again still replaces the scene, so after the next tick level must not be
  // used and only its handle is checked.
  world.Scenes().LoadScene("Game");
  world.Tick(Frame);
  EXPECT_FALSE(levelMove.IsActive());
  // The kept tween has run through the reload, and these ticks take it past its 60, so it
  // completes once.
  for (int i = 0; i < 60; ++i) world.Tick(Frame);
  EXPECT_EQ(levelCompletions, 0);
  EXPECT_EQ(keptCompletions, 1);
  EXPECT_FLOAT_EQ(kept.GetTransform().LocalPosition.X, 5);
}
