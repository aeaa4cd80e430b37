// Callbacks of the platform services arrive between frames, in order, never
// inside another callback, and not for an owner that has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "sdk/CallbackQueue.h"

namespace {

struct QueueWorld {
  engine::World world;
  sdk::CallbackQueue& queue = world.AddSystem<sdk::CallbackQueue>(world);
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
  }
};

TEST(CallbackQueue, PostedCallbacksRunAtTheEndOfTheFrameNotInsideThePost) {
  QueueWorld w;
  std::vector<std::string> seen;
  w.queue.Post([&] { seen.push_back("first"); });
  w.queue.Post([&] { seen.push_back("second"); });
  EXPECT_TRUE(seen.empty());
  w.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(w.queue.Pending(), 0u);
}

TEST(CallbackQueue, DelaysCountUnscaledTimeAndEarlierDueTimesGoFirst) {
  QueueWorld w;
  std::vector<std::string> seen;
  w.world.GetClock().TimeScale = 0;  // a paused game still hears its services
  w.queue.PostAfter(1.0, [&] { seen.push_back("late"); });
  w.queue.PostAfter(0.5, [&] { seen.push_back("early"); });
  w.Frames(29);
  EXPECT_TRUE(seen.empty());
  w.Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"early"}));
  w.Frames(30);
  EXPECT_EQ(seen, (std::vector<std::string>{"early", "late"}));
}

TEST(CallbackQueue, ACallbackPostedFromACallbackWaitsForTheNextDelivery) {
  QueueWorld w;
  int outer = 0, inner = 0;
  w.queue.Post([&] {
    ++outer;
    w.queue.Post([&] { ++inner; });
    w.queue.Deliver();  // asked from inside a callback: delivers nothing now
    EXPECT_EQ(inner, 0);
  });
  w.Frames(1);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 0);
  w.Frames(1);
  EXPECT_EQ(inner, 1);
}

TEST(CallbackQueue, CallbacksOfAnOwnerThatHasGoneAreDropped) {
  QueueWorld w;
  int kept = 0, dropped = 0;
  sdk::Lifetime alive = sdk::MakeLifetime();
  sdk::Lifetime gone = sdk::MakeLifetime();
  w.queue.Post([&] { ++kept; }, alive);
  w.queue.Post([&] { ++dropped; }, gone);
  gone.reset();
  w.Frames(1);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
}

}  // namespace
