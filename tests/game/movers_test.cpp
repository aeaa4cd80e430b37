/*
 * Checks the components that move objects or start animations: the walkers that report reaching a
 * target, the listener that plays an end animation on such a report, the back-and-forth shuttle,
 * and two animation starters. Each test places objects in a FigureLevel, advances its frames and
 * compares positions, facing, event counts or animation state. Movers are made disabled, so a test
 * first attaches its listeners and then chooses the frame on which walking begins. Arrival events
 * belong to a mover's class instead of to one mover, which is why the tests count them through a
 * scoped listener.
 */
#include "game/gameplay/Movers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"
#include "game/gameplay/ObjectsMovement.h"
#include "game/gameplay/StartAnimations.h"
#include "tests/game/FigureTestWorld.h"

using figuretest::Figure;
using figuretest::FigureLevel;
using figuretest::TrackLog;

namespace {

// Sets the local position, which the tests treat as the world position.
engine::SceneObject& At(FigureLevel& level, const std::string& name, engine::Vec3 position) {
  engine::SceneObject& o = level.Object(name);
  o.GetTransform().LocalPosition = position;
  return o;
}

// A mover on a new object at `from`, heading for a new target at `to`, authored disabled.
template <class Mover>
Mover& MakeMover(FigureLevel& level, engine::Vec3 from, engine::Vec3 to, float speed = 5) {
  // Being disabled until the test enables it keeps the mover from arriving, and raising its event,
  // before anyone listens.
  auto& mover = At(level, "Mover", from).AddComponent<Mover>();
  mover.target = At(level, "Target", to);
  mover.speed = speed;
  mover.SetEnabled(false);
  return mover;
}

// Counts the raises of a class-wide event while it lives.
class Arrivals {
 public:
  // `this` is both what the callback captures and the key it is removed by. The destructor has to
  // remove it, because the event is not owned here and would otherwise call into a dead counter.
  explicit Arrivals(game::ReachedTargetEvent& event) : event(&event) {
    event.AddListener([this] { ++Count; }, this);
  }
  ~Arrivals() { event->RemoveListener(this); }
  int Count = 0;

 private:
  game::ReachedTargetEvent* event;
};

engine::Vec3 Position(const engine::Component& c) { return c.GetTransform().Position(); }
float FacingY(const engine::Component& c) { return c.GetTransform().EulerAngles().Y; }

}  // namespace

TEST(Movement, WalksToTheTargetAtItsSpeedAndReportsArrivalOnce) {
  FigureLevel level;
  auto& mover = MakeMover<game::Movement>(level, {0, 0, 0}, {3, 4, 0});  // 5 units: one second
  Arrivals wins(game::Movement::OnReachedTarget());
  Arrivals losses(game::MovementLose::OnReachedTarget());
  level.Seconds(1);
  EXPECT_EQ(Position(mover).X, 0) << "nothing moves before it is enabled";
  mover.SetEnabled(true);
  level.Seconds(0.5f);
  // Half of the 5 units, along the direction (3, 4): 1.5 across and 2 up.
  EXPECT_NEAR(Position(mover).X, 1.5f, 1e-4f);
  EXPECT_NEAR(Position(mover).Y, 2, 1e-4f);
  EXPECT_TRUE(mover.isMoving);
  level.Seconds(0.49f);  // 0.98 s: about 0.08 short, already within 0.1
  EXPECT_EQ(wins.Count, 1);
  EXPECT_TRUE(mover.isDone);
  EXPECT_FALSE(mover.isMoving) << "it stops where it reported arrival";
  // Taken after arrival, so the two seconds below show that the mover neither creeps on to the
  // exact target nor reports again.
  const engine::Vec3 stopped = Position(mover);
  level.Seconds(2);
  EXPECT_EQ(Position(mover), stopped);
  EXPECT_EQ(wins.Count, 1);
  EXPECT_EQ(losses.Count, 0) << "each class has its own event";
}

TEST(Movement, AnArrivalIsHeardOnlyInItsOwnWorld) {
  FigureLevel first;
  auto& mover = MakeMover<game::Movement>(first, {0, 0, 0}, {0.05f, 0, 0});
  Arrivals inFirst(game::Movement::OnReachedTarget());
  // Made after the first listener, so each listener is registered while a different world is
  // current.
  FigureLevel second;  // now the current world
  Arrivals inSecond(game::Movement::OnReachedTarget());
  mover.SetEnabled(true);
  // Only the first world runs. Its mover starts 0.05 from the target and arrives on this frame.
  first.Tick();
  EXPECT_EQ(inFirst.Count, 1);
  EXPECT_EQ(inSecond.Count, 0) << "another game's mover arrived";
}

TEST(Movement, ArrivalNeedsTheTargetWithinATenthIncludingDepth) {
  struct Case {
    const char* Name;
    engine::Vec3 Target;
    bool Reports;
  };
  // The walk changes x and y and keeps z, but the distance that decides arrival includes z. In the
  // last row a gap of 0.5 in depth therefore remains after the mover has reached (2, 0).
  const Case cases[] = {
      {"a target 0.1 away reports on the first frame", {0.1f, 0, 0}, true},
      {"a target 0.1 deep reports on the first frame", {0, 0, 0.1f}, true},
      {"a target deeper than 0.1 is reached but never reported", {2, 0, 0.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FigureLevel level;
    auto& mover = MakeMover<game::MovementLose>(level, {0, 0, 0}, c.Target);
    Arrivals losses(game::MovementLose::OnReachedTarget());
    mover.SetEnabled(true);
    level.Tick();
    if (c.Reports) {
      EXPECT_EQ(losses.Count, 1);
      EXPECT_FALSE(mover.isMoving);
      continue;
    }
    // The 2 units take 0.4 s at speed 5, so two seconds leave ample time for a report that must
    // not come.
    level.Seconds(2);
    EXPECT_EQ(losses.Count, 0);
    EXPECT_TRUE(mover.isMoving);
    EXPECT_FALSE(mover.isDone);
    EXPECT_EQ(Position(mover), (engine::Vec3{2, 0, 0})) << "on the target's x and y, at z 0";
  }
}

TEST(ObjectsMovement, EveryWinArrivalRestartsTheEndAnimation) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  auto& listener = f.Object->AddComponent<game::ObjectsMovement>();
  listener.spineAnim = f.Spine;
  listener.animEnd = "end";
  // This one arrives after 0.2 s and the far one after 2 s, so their reports fall into separate
  // stretches of frames. The loss mover covers its half unit within the first stretch.
  auto& near = MakeMover<game::Movement>(level, {0, 0, 0}, {1, 0, 0});
  auto& far = MakeMover<game::Movement>(level, {0, 5, 0}, {4, 5, 0}, 2);  // two seconds
  auto& loser = MakeMover<game::MovementLose>(level, {0, 9, 0}, {0.5f, 9, 0});
  TrackLog log(*f.Skeleton);
  // One frame before anything moves, so that the log begins with the idle animation.
  level.Tick(1, {&log});
  near.SetEnabled(true);
  far.SetEnabled(true);
  loser.SetEnabled(true);
  level.Tick(60, {&log});
  EXPECT_EQ(log.Names, (std::vector<std::string>{"idle", "end"})) << "a loss mover is not heard";
  level.Tick(90, {&log});
  // The same name appears twice because the second arrival starts the animation afresh, although
  // it was already looping.
  EXPECT_EQ(log.Names, (std::vector<std::string>{"idle", "end", "end"}));
  EXPECT_TRUE(f.Skeleton->GetState().GetCurrent(0)->Loop);

  listener.SetEnabled(false);  // stops listening, and enabling again does not bring it back
  listener.SetEnabled(true);
  // Placed on its target, so it arrives as soon as it runs. The log staying at three names shows
  // that the listener no longer hears it.
  auto& late = MakeMover<game::Movement>(level, {0, 0, 0}, {0, 0, 0});
  late.SetEnabled(true);
  level.Tick(2, {&log});
  EXPECT_EQ(log.Names.size(), 3u);
}

TEST(MovePingPong, ShuttlesBetweenThePointsTheTargetsHaveWhenEachLegStarts) {
  for (float legSeconds : {0.5f, 1.0f}) {
    SCOPED_TRACE(legSeconds);
    FigureLevel level;
    auto& shuttle = At(level, "Boat", {0, 0, 0}).AddComponent<game::MovePingPong>();
    engine::SceneObject& a = At(level, "A", {4, 0, 0});
    engine::SceneObject& b = At(level, "B", {-4, 0, 0});
    shuttle.target_1 = a;
    shuttle.target_2 = b;
    // The shuttle's `speed` is the length of a leg in seconds, not units a second: both values
    // here cover the same distances, each in its own time.
    shuttle.speed = legSeconds;
    shuttle.SetEnabled(false);
    level.Tick();
    shuttle.SetEnabled(true);
    level.Tick();
    // The leg's end point was fixed when the leg began on the frame above. This leg still ends at
    // 4, and the move shows only in the third leg, which goes to 8.
    a.GetTransform().LocalPosition = {8, 0, 0};  // too late for this leg
    level.Seconds(legSeconds);
    EXPECT_NEAR(Position(shuttle).X, 4, 1e-4f);
    level.Seconds(legSeconds);
    EXPECT_NEAR(Position(shuttle).X, -4, 1e-4f);
    level.Seconds(legSeconds);
    EXPECT_NEAR(Position(shuttle).X, 8, 1e-4f) << "the next leg goes where the target is now";
  }
}

TEST(MovePingPong, FacesTheWayItMoves) {
  struct Case {
    const char* Name;
    engine::Vec3 To;
    bool IsRote;
    float Facing;
  };
  // Moving right faces 180 and moving left 0, and isRote swaps the two. A vertical leg leaves the
  // facing alone.
  const Case cases[] = {
      {"right", {4, 0, 0}, false, 180},
      {"left", {-4, 0, 0}, false, 0},
      {"right, turned round", {4, 0, 0}, true, 0},
      {"left, turned round", {-4, 0, 0}, true, 180},
      {"up keeps the facing it had", {0, 4, 0}, false, 90},
      {"down keeps the facing it had", {0, -4, 0}, true, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FigureLevel level;
    engine::SceneObject& boat = At(level, "Boat", {0, 0, 0});
    // A start at 90 is neither of the two facings the shuttle sets, so a kept facing can be told
    // from a newly set one.
    boat.GetTransform().LocalEulerAngles = {0, 90, 0};
    auto& shuttle = boat.AddComponent<game::MovePingPong>();
    shuttle.target_1 = At(level, "A", c.To);
    shuttle.target_2 = At(level, "B", {0, 0, 0});
    shuttle.speed = 1;
    shuttle.isRote = c.IsRote;
    // Half of the one-second leg, so the boat is still on its way to the first target.
    level.Seconds(0.5f);
    EXPECT_NEAR(FacingY(shuttle), c.Facing, 1e-3f);
  }
}

TEST(MovePingPong, TurnsAtEachEnd) {
  FigureLevel level;
  auto& shuttle = At(level, "Boat", {0, 0, 0}).AddComponent<game::MovePingPong>();
  shuttle.target_1 = At(level, "A", {4, 0, 0});
  shuttle.target_2 = At(level, "B", {-4, 0, 0});
  shuttle.speed = 1;
  // The samples at 0.5, 1.5 and 2.5 s fall in the middle of the first three legs, away from the
  // turns.
  level.Seconds(0.5f);
  EXPECT_NEAR(FacingY(shuttle), 180, 1e-3f);
  level.Seconds(1);
  EXPECT_NEAR(FacingY(shuttle), 0, 1e-3f);
  level.Seconds(1);
  EXPECT_NEAR(FacingY(shuttle), 180, 1e-3f);
}

TEST(RandomAnimationStart, LoopsItsAnimationFromARandomPoint) {
  FigureLevel level;
  std::vector<double> starts;
  // The zero duration comes first because its start is known exactly. The three equal durations
  // after it are compared with each other.
  for (float duration : {0.0f, 1.0f, 1.0f, 1.0f}) {
    Figure f = level.MakeFigure("Bird");
    auto& random = f.Object->AddComponent<game::RandomAnimationStart>();
    EXPECT_EQ(random.skeletonAnimation.Get(), f.Skeleton) << "taken from its own object when created";
    random.AnimationName = "wave";
    random.animationDuration = duration;
    level.Tick();
    auto entry = f.Skeleton->GetState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "wave");
    EXPECT_TRUE(entry->Loop);
    // The first frame after the start has already advanced it by one frame.
    starts.push_back(entry->TrackTime - figuretest::Frame);
  }
  EXPECT_NEAR(starts[0], 0, 1e-6) << "a duration of 0 always starts at the beginning";
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i], -1e-6);
    EXPECT_LE(starts[i], 1 + 1e-6);
  }
  // Fails only if all three starts agree. Two equal ones are tolerated, since the starts are
  // random.
  EXPECT_FALSE(starts[1] == starts[2] && starts[2] == starts[3]) << "copies start out of step";
}

TEST(QuickAnimPlayer, PlaysItsStateSetsItsTriggerAndKeepsTheStateWhenOff) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->DefaultState = "rest";
  engine::AnimatorState rest;
  rest.Name = "rest";
  engine::AnimatorState shake;
  shake.Name = "shake";
  // The only transition to "done" leads from "shake" and needs the trigger "go". Ending in "done"
  // therefore proves that the state was played and the trigger set.
  shake.Transitions.push_back({"done", "go", std::nullopt});
  engine::AnimatorState done;
  done.Name = "done";
  // The list copies the states, so the transition has to be added before this.
  controller->States = {rest, shake, done};

  for (bool authored : {false, true}) {
    SCOPED_TRACE(authored ? "authored animator" : "its own animator");
    FigureLevel level;
    engine::SceneObject& camera = level.Object("Camera");
    auto& animator = camera.AddComponent<engine::Animator>();
    animator.SetController(controller);
    // Without an authored animator the player has to sit on the animator's own object, the camera.
    // With one it can sit elsewhere.
    auto& player = (authored ? level.Object("Player") : camera).AddComponent<game::QuickAnimPlayer>();
    if (authored) player.anim = animator;
    player.animName = "shake";
    player.triggerName = "go";
    level.Tick();
    EXPECT_EQ(animator.CurrentStateName(), "done") << "played shake, and the trigger moved it on";
    EXPECT_TRUE(animator.KeepStateOnDisable);
    // Switched off and on without a frame between. An animator that started over would be back in
    // "rest", its default state.
    camera.SetActive(false);
    camera.SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "done");
  }
}
