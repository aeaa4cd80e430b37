/*
 * Checks the blinking hint and the tutorial hand by running a simulated level frame by frame and
 * reading back what a player would see: sprite alpha and hand position. Each test builds its own
 * FigureLevel, puts the component under test on a fresh object through MakeHint or MakeHand, and
 * then moves time on with Tick or Seconds. The helpers that sample a stretch of frames also
 * advance the level, so the order of the checks is part of each test's timeline. Expected values
 * follow from the blink's half-second fades and the hand's speed of 4 units a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/fx/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Hint.h"
#include "game/gameplay/Tutorial.h"
#include "game/stage/SingleLevelController.h"
#include "tests/game/FigureTestWorld.h"

using figuretest::FigureLevel;

namespace {

struct HintObject {
  engine::SceneObject* Object;
  engine::SpriteRenderer* Sprite;
  game::Hint* Blink;
};

// The Hint shares its object with the sprite renderer, and nothing else links the two here. The
// pointers are borrowed from the level's objects, so the result must not be used after the level
// is gone.
HintObject MakeHint(FigureLevel& level) {
  engine::SceneObject& o = level.Object("Hint");
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  auto& hint = o.AddComponent<game::Hint>();
  return {&o, &sprite, &hint};
}

float Alpha(const HintObject& h) { return h.Sprite->GetColor().A; }

// The lowest alpha over the next `frames` frames.
float LowestAlpha(FigureLevel& level, const HintObject& h, int frames) {
  // Starting from the current alpha makes the frame before the first tick count as well.
  float lowest = Alpha(h);
  for (int i = 0; i < frames; ++i) {
    level.Tick();
    lowest = std::min(lowest, Alpha(h));
  }
  return lowest;
}

// The highest alpha over the next `frames` frames.
float HighestAlpha(FigureLevel& level, const HintObject& h, int frames) {
  float highest = Alpha(h);
  for (int i = 0; i < frames; ++i) {
    level.Tick();
    highest = std::max(highest, Alpha(h));
  }
  return highest;
}

// The tick between down and up lets one frame see the finger held. It costs that frame of the
// timeline, and the release is not seen until the caller's next tick.
void Touch(FigureLevel& level) {
  level.input->PointerDown({10, 10});
  level.Tick();
  level.input->PointerUp();
}

}  // namespace

TEST(Hint, BlinksOutAndInEverySecond) {
  FigureLevel level;
  HintObject hint = MakeHint(level);
  level.Seconds(0.25f);
  EXPECT_GT(Alpha(hint), 0.05f);
  EXPECT_LT(Alpha(hint), 0.95f);
  // 17 frames take the clock from 0.25 s to about 0.53 s, just past the end of the fade at 0.5 s,
  // so the alpha left behind already belongs to the fade in.
  EXPECT_FLOAT_EQ(LowestAlpha(level, hint, 17), 0) << "faded out after half a second";
  EXPECT_GT(Alpha(hint), 0) << "and fading in again";
  EXPECT_FLOAT_EQ(HighestAlpha(level, hint, 30), 1) << "back in after another half";
  EXPECT_FLOAT_EQ(LowestAlpha(level, hint, 32), 0) << "and again";
}

TEST(Hint, TheFirstTouchStopsItAtTheNextCycle) {
  for (float touchAt : {0.25f, 0.75f}) {
    SCOPED_TRACE(touchAt < 0.5f ? "touched while fading out" : "touched while fading in");
    FigureLevel level;
    HintObject hint = MakeHint(level);
    level.Seconds(touchAt);
    Touch(level);
    EXPECT_TRUE(hint.Blink->isStop);
    if (touchAt < 0.5f) {
      EXPECT_LT(LowestAlpha(level, hint, 20), 0.01f) << "the fade out in progress finishes";
    }
    // Brings both cases to just past the end of the first full cycle at 1 s. A touch at 0.25 s has
    // already spent 20 frames in the check above, so those are taken off.
    level.Seconds(1.05f - touchAt - (touchAt < 0.5f ? 20.0f / 60 : 0));
    EXPECT_FLOAT_EQ(Alpha(hint), 1) << "and the fade back in";
    // 180 frames are three seconds, long enough for three more blinks if the stop had not taken
    // hold.
    EXPECT_FLOAT_EQ(LowestAlpha(level, hint, 180), 1) << "then it stays fully visible";
  }
}

TEST(Hint, TheLevelsHintButtonShowsAndStartsIt) {
  FigureLevel level;
  auto& root = level.Object("LevelRoot").AddComponent<game::SingleLevelController>();
  HintObject hint = MakeHint(level);
  // Switched off before the first tick, so the second that passes below runs without any blinking.
  hint.Blink->SetEnabled(false);
  hint.Object->SetActive(false);
  root.hint = *hint.Object;
  level.Seconds(1);
  root.Hint(true);
  EXPECT_TRUE(hint.Object->ActiveSelf());
  EXPECT_TRUE(hint.Blink->Enabled());
  // 40 frames are about 0.67 s, more than the half second a fade out takes.
  EXPECT_LT(LowestAlpha(level, hint, 40), 0.05f) << "its first frame started the blinking";
  root.Hint(false);
  EXPECT_FALSE(hint.Object->ActiveSelf());
  EXPECT_FALSE(hint.Blink->Enabled());
}

namespace {

// A hand at `start` and a line through `points`, both in world space.
struct Hand {
  engine::SceneObject* Object;
  game::Tutorial* Walk;
  engine::LineRenderer* Line;

  float X() const { return Object->GetTransform().Position().X; }
};

// The line sits on an object of its own, and the hand gets its start position before the first
// frame runs. `points` is taken by value so that it can be moved into the line.
Hand MakeHand(FigureLevel& level, engine::Vec3 start, std::vector<engine::Vec3> points) {
  auto& line = level.Object("Line").AddComponent<engine::LineRenderer>();
  line.SetPositions(std::move(points));
  engine::SceneObject& hand = level.Object("Hand");
  hand.GetTransform().LocalPosition = start;
  auto& tutorial = hand.AddComponent<game::Tutorial>();
  tutorial.lineRenderer = line;
  return {&hand, &tutorial, &line};
}

// About 0.067 units at 60 frames a second.
constexpr float HandStep = 4 * figuretest::Frame;  // how far the hand walks in a frame

// Positions of the hand in the frames it jumped back. It walks at most two
// steps in a frame: the one that reaches a point, and the first of the next walk.
std::vector<float> WrapPositions(FigureLevel& level, const Hand& hand, int frames, float& lowest, float& highest) {
  std::vector<float> wraps;
  lowest = highest = hand.X();
  for (int i = 0; i < frames; ++i) {
    const engine::Vec3 before = hand.Object->GetTransform().Position();
    level.Tick();
    // Two steps are about 0.13 units, while the shortest jump in these tests, from 1 to about 1.33
    // on the one-point line, is 0.33. The full distance is used because a walk can also run along
    // y.
    if (engine::Distance(before, hand.Object->GetTransform().Position()) > 2 * HandStep + 1e-4f)
      wraps.push_back(hand.X());
    lowest = std::min(lowest, hand.X());
    highest = std::max(highest, hand.X());
  }
  return wraps;
}

}  // namespace

TEST(Tutorial, WalksThePointsInOrderAndWrapsBesideTheFirst) {
  FigureLevel level;
  Hand hand = MakeHand(level, {-2, 0, 0}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  level.Seconds(0.45f);
  EXPECT_EQ(hand.Walk->currentWaypoint, 0);
  // The hand should be at -0.2, still short of the first point it reaches at 0.5 s. The tolerance
  // is just over one frame's step.
  EXPECT_NEAR(hand.X(), -2 + 4 * 0.45f, 0.07f) << "4 units a second";
  level.Seconds(0.1f);
  EXPECT_EQ(hand.Walk->currentWaypoint, 1);
  level.Seconds(0.5f);
  EXPECT_EQ(hand.Walk->currentWaypoint, 2);
  // At 1.05 s the hand has passed the second point and is on the vertical leg, where x stays at 2.
  EXPECT_NEAR(hand.X(), 2, 1e-4f);
  float lowest = 0, highest = 0;
  std::vector<float> wraps = WrapPositions(level, hand, 600, lowest, highest);
  ASSERT_GE(wraps.size(), 3u) << "over and over";
  // Placed 0.4 to the right of the first point, then one frame's walk toward it
  // (the new walk takes its first step at once).
  for (float x : wraps) EXPECT_NEAR(x, 0.4f - HandStep, 1e-4f);
  EXPECT_GE(lowest, -1e-4f) << "it never walks back to where it started";
  EXPECT_LE(highest, 2 + 1e-4f);
}

TEST(Tutorial, AHandAlreadyAtTheFirstPointNeverMoves) {
  FigureLevel level;
  Hand hand = MakeHand(level, {0.05f, 0, 0}, {{0, 0, 0}, {2, 0, 0}});
  level.Seconds(2);
  EXPECT_EQ(hand.Walk->currentWaypoint, 0);
  // The comparison is exact: the hand is not even pulled onto the point 0.05 away.
  EXPECT_EQ(hand.Object->GetTransform().Position(), (engine::Vec3{0.05f, 0, 0}));
}

TEST(Tutorial, StoppedTheHandStandsStillAndThenGoesOn) {
  FigureLevel level;
  Hand hand = MakeHand(level, {-2, 0, 0}, {{0, 0, 0}, {2, 0, 0}});
  level.Seconds(0.25f);
  hand.Walk->isStop = true;
  level.Tick();
  // Read after a frame with the flag set, so the test does not depend on whether that frame still
  // moved the hand.
  const float frozen = hand.X();
  level.Seconds(2);
  EXPECT_EQ(hand.X(), frozen);
  EXPECT_EQ(hand.Walk->currentWaypoint, 0);
  hand.Walk->isStop = false;
  level.Seconds(0.5f);
  // From about -1, half a second covers 2 units, past the point at 0 but short of the one at 2.
  EXPECT_EQ(hand.Walk->currentWaypoint, 1);
}

TEST(Tutorial, ALineOfOnePointWalksBackToItAgainAndAgain) {
  FigureLevel level;
  Hand hand = MakeHand(level, {-1, 0, 0}, {{1, 0, 0}});
  // The first walk, from -1 to 1, takes 0.5 s. It has to be over before sampling, or the lowest x
  // would include it.
  level.Seconds(0.6f);
  float lowest = 0, highest = 0;
  std::vector<float> wraps = WrapPositions(level, hand, 120, lowest, highest);
  EXPECT_GE(wraps.size(), 5u);
  for (float x : wraps) EXPECT_NEAR(x, 1.4f - HandStep, 1e-4f);
  EXPECT_GE(lowest, 1 - 1e-4f);
  EXPECT_LE(highest, 1.4f + 1e-4f);
}
