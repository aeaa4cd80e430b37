/*
 * Checks skeletal animation from the JSON text to the draw items. Parsed SkeletonData is shared by
 * a Skeleton, which holds the current pose, and an AnimationState, which holds the tracks. Update
 * moves the tracks on in time and fires completions, Apply writes the resulting pose into the
 * skeleton, and AppendDrawItems turns the pose into sprites. Most tests use one small arm whose
 * numbers can be worked out by hand and step it at 60 frames a second. The later ones run the same
 * path through scene components, the asset loader and a table of broken files.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderAssets.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRegistration.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Timings in these tests are counted in steps of this length: 30 frames are half a second, 60 are
// one second.
constexpr float Frame = 1.0f / 60.0f;

// An arm: root at (1, 0), the upper arm 2 along it turned a quarter and
// stretched twice along its length, the hand 1 along the upper arm.
const char* const ArmFile = R"({
  "bones": [
    {"name": "root", "x": 1},
    {"name": "upper", "parent": "root", "x": 2, "rotation": 90, "scaleX": 2},
    {"name": "hand", "parent": "upper", "x": 1}
  ],
  "slots": [
    {"name": "arm", "bone": "upper", "attachment": "arm"},
    {"name": "hand", "bone": "hand", "color": {"r": 1, "g": 1, "b": 1, "a": 0.5}, "attachment": "open"}
  ],
  "skins": {
    "default": {
      "arm": {"arm": {"sprite": "arm.png"}},
      "hand": {"open": {"sprite": "open.png"}, "closed": {"sprite": "closed.png"}}
    },
    "red": {"hand": {"open": {"sprite": "red_open.png", "x": 0.5}}}
  },
  "animations": {
    "turn": {"bones": {"upper": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "hold": {"duration": 1, "bones": {"upper": {"rotate": [{"time": 0, "angle": 0}]}}},
    "move": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 2, "y": 4}]}}},
    "grow": {"bones": {"upper": {"scale": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 3, "y": 1}]}}},
    "ease": {"bones": {"upper": {"rotate": [{"time": 0, "angle": 0, "curve": "easeIn"}, {"time": 1, "angle": 100}]}}},
    "blink": {"duration": 1, "slots": {"hand": {"attachment": [
      {"time": 0, "name": "open"}, {"time": 0.5, "name": "closed"}, {"time": 0.75, "name": null}]}}},
    "tint": {"slots": {"hand": {"color": [{"time": 0, "color": {"r": 1, "g": 1, "b": 1, "a": 1}}, {"time": 1, "color": {"r": 0, "g": 0.5, "b": 1, "a": 0}}]}}},
    "short": {"duration": 0.5},
    "cycle": {"duration": 1}
  }
})";

// The name "arm.json" is not opened; it is the label that error messages begin with. Without a
// sprite loader the attachments are parsed but get no sprites.
std::shared_ptr<SkeletonData> Parse(const std::string& text, std::string& error,
                                    const SpriteLoader& loadSprite = nullptr) {
  return ParseSkeletonData(text, "arm.json", loadSprite, error);
}

std::shared_ptr<SkeletonData> Arm() {
  std::string error;
  auto data = Parse(ArmFile, error);
  // An ASSERT would not compile here, since it returns nothing from a function that must return a
  // value.
  EXPECT_TRUE(data) << error;
  return data;
}

// Every attachment gets a 10 by 20 sprite at 10 pixels per unit (1 by 2 units, centred).
std::shared_ptr<SkeletonData> ArmWithSprites() {
  std::string error;
  // The loader ignores the path it is given, so every attachment looks alike and tests tell them
  // apart by SpritePath.
  auto data = Parse(ArmFile, error, [](const std::string&, std::string&) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(10, 20), Vec2{0.5f, 0.5f}, 10.0f);
  });
  EXPECT_TRUE(data) << error;
  return data;
}

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

// Frames (from 1) on which an entry completed.
struct CompleteLog {
  std::vector<int> Frames;
  // This points at the stepper's frame counter, so the number is read at the moment of completion
  // and not when the log is set up.
  int* Clock;
  void Attach(TrackEntry& entry) {
    // The callback keeps this log's address, so the log must stay in place for as long as the
    // entry can complete.
    entry.OnComplete([this](TrackEntry&) { Frames.push_back(*Clock); });
  }
};

// Steps a state on the 1/60 clock and counts frames.
struct Stepper {
  AnimationState& State;
  Skeleton& Pose;
  int FrameNumber = 0;
  // The counter goes up before the update, so a completion in the first step is logged as frame 1.
  // Apply comes after Update so that the pose shows the new time.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++FrameNumber;
      State.Update(Frame);
      State.Apply(Pose);
    }
  }
};

}  // namespace

TEST(SkeletonPose, SetupPoseCarriesBonesThroughTheParentChain) {
  Skeleton skeleton(Arm());
  // No update call is needed first: a new skeleton already has the world positions of its setup
  // pose.
  ExpectNear(skeleton.FindBone("root")->WorldPosition(), {1, 0});
  ExpectNear(skeleton.FindBone("upper")->WorldPosition(), {3, 0});
  // The hand sits 1 along the upper arm, turned a quarter and stretched twice.
  ExpectNear(skeleton.FindBone("hand")->WorldPosition(), {3, 2});
  EXPECT_NEAR(skeleton.FindBone("hand")->WorldRotation(), 90, 1e-3f);
  EXPECT_FLOAT_EQ(skeleton.FindBone("upper")->Rotation, 90);
  EXPECT_EQ(skeleton.FindBone("elbow"), nullptr);
  EXPECT_EQ(skeleton.FindSlot("hand")->AttachmentName, "open");

  // Flipped, everything mirrors about the skeleton's origin.
  skeleton.ScaleX = -1;
  // This carries the flip down to the bones: the hand's x of 3 becomes -3 while its y stays 2.
  skeleton.UpdateWorldTransform();
  ExpectNear(skeleton.FindBone("hand")->WorldPosition(), {-3, 2});

  // In world space through the object's transform.
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Figure");
  object.GetTransform().LocalPosition = {10, 5, 0};
  object.GetTransform().LocalScale = {2, 2, 1};
  // The object's scale applies first and then its position: -3 * 2 + 10 = 4 and 2 * 2 + 5 = 9.
  Vec3 hand = skeleton.FindBone("hand")->WorldPosition(object.GetTransform());
  EXPECT_NEAR(hand.X, 4, 1e-4f);
  EXPECT_NEAR(hand.Y, 9, 1e-4f);
}

// Rotation and translation keys add to the bone's setup value, while scale keys multiply it: a
// scale key of 3 on a setup of 2 gives 6.
TEST(SkeletonPose, KeysInterpolateBetweenThemselves) {
  struct Case {
    const char* Animation;
    double Time;
    const char* Bone;
    // A pointer to a member lets each row of the table name the bone field that it checks.
    float Bone::*Property;
    float Expected;
  };
  const Case cases[] = {
      {"turn", 0.5, "upper", &Bone::Rotation, 135},  // setup 90 plus half of 90
      {"turn", 3, "upper", &Bone::Rotation, 180},    // held at the last key
      {"move", 0.25, "root", &Bone::X, 1.5f},        // setup 1 plus a quarter of 2
      {"move", 0.25, "root", &Bone::Y, 1},
      {"grow", 0.99, "upper", &Bone::ScaleX, 2},            // stepped: the first key holds
      {"grow", 1, "upper", &Bone::ScaleX, 6},               // then setup 2 times 3
      {"ease", 0.5, "upper", &Bone::Rotation, 90 + 31.5f},  // ease-in is a third of the way at half time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Animation) + " at " + std::to_string(c.Time));
    // Fresh data, skeleton and state for each row keep one case's pose out of the next.
    auto data = Arm();
    Skeleton skeleton(data);
    AnimationState state(data);
    // Setting TrackTime seeks straight to the moment wanted; Apply then samples the keys there
    // without any Update.
    state.SetAnimation(0, c.Animation, false)->TrackTime = c.Time;
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone(c.Bone)->*c.Property, c.Expected, 0.3f);
  }
}

TEST(SkeletonPose, AttachmentKeysStepAndColourKeysBlend) {
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  auto blink = state.SetAnimation(0, "blink", false);
  // A key takes effect exactly at its time, so 0.49 still shows the old name and 0.5 the new one.
  // A null name in the file becomes an empty string.
  const std::pair<double, const char*> steps[] = {
      {0, "open"}, {0.49, "open"}, {0.5, "closed"}, {0.74, "closed"}, {0.75, ""}};
  for (const auto& [time, name] : steps) {
    blink->TrackTime = time;
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hand")->AttachmentName, name) << "at " << time;
  }
  // Slots are numbered in file order, so 1 is the hand; with an empty attachment name there is
  // nothing to show.
  EXPECT_EQ(skeleton.Attachment(1), nullptr);

  state.SetAnimation(0, "tint", false)->TrackTime = 0.5;
  state.Apply(skeleton);
  const Color c = skeleton.FindSlot("hand")->SlotColor;
  EXPECT_NEAR(c.R, 0.5f, 1e-4f);
  EXPECT_NEAR(c.G, 0.75f, 1e-4f);
  EXPECT_NEAR(c.B, 1.0f, 1e-4f);
  // Colour keys replace the setup colour and do not multiply it: halfway from 1 to 0 is 0.5,
  // whereas multiplying by the slot's setup alpha of 0.5 would give 0.25.
  EXPECT_NEAR(c.A, 0.5f, 1e-4f);

  // The last attachment key had emptied the slot, so this must bring back the name as well as the
  // colour.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.FindSlot("hand")->AttachmentName, "open");
  EXPECT_FLOAT_EQ(skeleton.FindSlot("hand")->SlotColor.A, 0.5f);
}

TEST(SkeletonState, CompletesOncePerCycleOnTheFrameTheCycleEnds) {
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  Stepper run{state, skeleton};
  // The braces fill the fields in order: no frames yet, then the address of the counter.
  CompleteLog looped{{}, &run.FrameNumber};
  looped.Attach(*state.SetAnimation(0, "cycle", true));
  CompleteLog once{{}, &run.FrameNumber};
  // The second track plays beside the first, so one run compares a looping entry with one that
  // plays once.
  once.Attach(*state.SetAnimation(1, "cycle", false));
  run.Run(180);
  // 1/60 has no exact binary form, so sixty steps need not add up to exactly one second. The
  // completion must still fall on frame 60 and not on 61.
  EXPECT_EQ(looped.Frames, (std::vector<int>{60, 120, 180}));
  EXPECT_EQ(once.Frames, (std::vector<int>{60}));
}

TEST(SkeletonState, AReplacedEntryCompletesNoMore) {
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  Stepper run{state, skeleton};
  CompleteLog first{{}, &run.FrameNumber};
  first.Attach(*state.SetAnimation(0, "cycle", true));
  run.Run(90);
  // The entry is kept here so that it can still be asked whether it ended after the track has
  // moved on.
  auto replaced = state.GetCurrent(0);
  state.SetAnimation(0, "short", true);
  run.Run(120);
  // The first cycle ended on frame 60. The second would have ended on 120, but the entry was
  // replaced after frame 90.
  EXPECT_EQ(first.Frames, (std::vector<int>{60}));
  EXPECT_TRUE(replaced->Ended());

  // A chain that plays its next animation on completion, as endings do; the
  // step that ends "short" also ends "cycle"'s wait, but only the chain's entry completes.
  std::vector<std::string> played;
  auto entry = state.SetAnimation(0, "short", false);
  entry->OnComplete([&](TrackEntry&) {
    played.push_back("short@" + std::to_string(run.FrameNumber));
    // This replaces the track's entry from inside its own completion callback, that is, while
    // Update is still at work on that track.
    state.SetAnimation(0, "cycle", true)->OnComplete([&](TrackEntry&) {
      played.push_back("cycle@" + std::to_string(run.FrameNumber));
      state.SetAnimation(0, "hold", true);
    });
  });
  run.FrameNumber = 0;
  run.Run(200);
  // "short" lasts 0.5 s, so it ends on frame 30; "cycle" starts in that same step and ends 60
  // frames later, on 90.
  EXPECT_EQ(played, (std::vector<std::string>{"short@30", "cycle@90"}));
  EXPECT_EQ(state.CurrentAnimationName(), "hold");
}

TEST(SkeletonState, QueuedEntriesStartAfterTheOneBeforeEndsPlusTheirDelay) {
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  Stepper run{state, skeleton};
  CompleteLog shortDone{{}, &run.FrameNumber};
  shortDone.Attach(*state.SetAnimation(0, "short", false));
  // The start is due at 0.5 + 0.25 = 0.75 s, which is frame 45, so after 44 frames "short" must
  // still be current.
  auto queued = state.AddAnimation(0, "cycle", true, 0.25f);
  run.Run(44);
  EXPECT_EQ(state.CurrentAnimationName(), "short");
  run.Run(1);  // 0.5 s of "short", then a quarter second
  EXPECT_EQ(state.CurrentAnimationName(), "cycle");
  EXPECT_EQ(state.GetCurrent(0), queued);
  EXPECT_NEAR(queued->TrackTime, 0, 1e-4);
  // The entry completes at its own end on frame 30, not when the queued one takes over on frame
  // 45.
  EXPECT_EQ(shortDone.Frames, (std::vector<int>{30}));

  // Queued behind a loop: it waits for the end of the current cycle.
  run.Run(18);  // 0.3 s into "cycle"
  state.AddAnimation(0, "turn", false, 0);
  // The cycle has 60 - 18 = 42 frames left: 41 must not be enough, and one more must be.
  run.Run(41);
  EXPECT_EQ(state.CurrentAnimationName(), "cycle");
  run.Run(1);
  EXPECT_EQ(state.CurrentAnimationName(), "turn");

  // Queued with no delay: the step that ends one starts the next, and the
  // one that ended still completes.
  run.FrameNumber = 0;
  CompleteLog ended{{}, &run.FrameNumber};
  ended.Attach(*state.SetAnimation(0, "short", false));
  state.AddAnimation(0, "cycle", true, 0);
  run.Run(30);
  EXPECT_EQ(ended.Frames, (std::vector<int>{30}));
  EXPECT_EQ(state.CurrentAnimationName(), "cycle");

  // On an empty track, the delay holds the animation at its start.
  state.ClearTracks();
  EXPECT_EQ(state.CurrentAnimationName(), "");
  // ClearTracks is not given the skeleton, so the pose has to be put back separately before the
  // angle is checked.
  skeleton.SetToSetupPose();
  state.AddAnimation(0, "turn", false, 0.5f);
  run.Run(30);
  // These 30 frames are the delay of 0.5 s, during which the arm stays at its setup angle of 90.
  EXPECT_NEAR(skeleton.FindBone("upper")->Rotation, 90, 1e-3f);
  run.Run(30);
  // Half a second into "turn" adds half of its 90 degrees: 90 + 45 = 135.
  EXPECT_NEAR(skeleton.FindBone("upper")->Rotation, 135, 0.1f);
}

TEST(SkeletonState, MixDurationBlendsFromThePreviousPose) {
  for (float mix : {0.0f, 0.2f}) {
    SCOPED_TRACE("mix " + std::to_string(mix));
    auto data = Arm();
    Skeleton skeleton(data);
    AnimationState state(data);
    Stepper run{state, skeleton};
    state.SetAnimation(0, "turn", false)->TrackTime = 1;  // upper at 180
    state.Apply(skeleton);
    // The mix is set on the entry after it has been started but before the first Update, so it
    // applies to the whole change.
    state.SetAnimation(0, "hold", true)->MixDuration = mix;  // upper back to 90
    run.Run(6);                                              // 0.1 s
    // After 0.1 s of a 0.2 s mix the angle is halfway between 180 and 90, which is 135. With no
    // mix it is 90 at once.
    EXPECT_NEAR(skeleton.FindBone("upper")->Rotation, mix > 0 ? 135 : 90, 0.1f);
    // This makes 18 frames, or 0.3 s, in all, so the mix of 0.2 s is over and nothing of the old
    // angle may be left.
    run.Run(12);
    EXPECT_NEAR(skeleton.FindBone("upper")->Rotation, 90, 1e-3f);
  }

  // A hard cut hands back what only the old animation moved.
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation(0, "move", false)->TrackTime = 1;
  state.Apply(skeleton);
  // The key at one second adds 2 to the setup x of 1.
  EXPECT_NEAR(skeleton.FindBone("root")->X, 3, 1e-4f);
  state.SetAnimation(0, "turn", false)->MixDuration = 0;
  state.Update(Frame);
  state.Apply(skeleton);
  // "turn" has no keys for the root, so unless its setup values were restored the root would stay
  // at (3, 4).
  EXPECT_NEAR(skeleton.FindBone("root")->X, 1, 1e-4f);
  EXPECT_NEAR(skeleton.FindBone("root")->Y, 0, 1e-4f);
}

TEST(SkeletonState, TimeScalesSlowTheTracks) {
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  Stepper run{state, skeleton};
  CompleteLog slow{{}, &run.FrameNumber};
  CompleteLog fast{{}, &run.FrameNumber};
  state.TimeScale = 0.5f;
  // At half speed a cycle of one second takes two, so this entry completes only on frame 120.
  slow.Attach(*state.SetAnimation(0, "cycle", true));
  auto quick = state.SetAnimation(1, "cycle", true);
  // The two scales multiply: 0.5 * 4 = 2, so the cycle ends every half second, which is every 30
  // frames.
  quick->TimeScale = 4;  // twice as fast as real time
  fast.Attach(*quick);
  run.Run(120);
  EXPECT_EQ(slow.Frames, (std::vector<int>{120}));
  EXPECT_EQ(fast.Frames, (std::vector<int>{30, 60, 90, 120}));
}

TEST(SkeletonState, UnknownNamesAreLoggedOnceAndIgnored) {
  auto data = Arm();
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation(0, "turn", false);
  // The capture starts after the valid call, so the lines counted below come from the failing
  // calls alone.
  Log::Capture log;
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_EQ(state.SetAnimation(99, "turn", true), nullptr);
  EXPECT_EQ(state.CurrentAnimationName(), "turn");
  // The unknown name is asked for twice but logged once; the second line is about the track
  // number.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("arm.json: no animation named \"dance\""));
  EXPECT_TRUE(log.Contains("track 99"));
  // This call comes after the lines are counted, so it has no part in that number.
  EXPECT_FALSE(skeleton.SetSkin("blue"));
}

TEST(SkeletonDraw, SkinsFlipAndColourShowInTheDrawItems) {
  auto data = ArmWithSprites();
  Skeleton skeleton(data);
  std::vector<DrawItem> items;
  skeleton.AppendDrawItems(Mat4{}, items);
  ASSERT_EQ(items.size(), 2u);
  // The hand's 1 by 2 sprite is centred on the hand bone and turned a quarter
  // with the upper arm, whose stretch doubles the sprite's width: its lower
  // left corner (-0.5, -1) lands 1 right and 1 down of the bone.
  Vec3 centre = items[1].World.MultiplyPoint({0.5f, 0.5f, 0});
  // An item's World matrix maps the unit square onto the sprite's rectangle, so (0.5, 0.5) is its
  // centre and (0, 0) its lower left corner.
  ExpectNear(centre.XY(), {3, 2});
  Vec3 corner = items[1].World.MultiplyPoint({0, 0, 0});
  // The corner (-0.5, -1) is stretched to (-1, -1), turned a quarter to (1, -1), and added to the
  // bone's (3, 2).
  ExpectNear(corner.XY(), {4, 1});
  EXPECT_FLOAT_EQ(items[1].Tint.A, 0.5f);

  skeleton.SetColor({1, 0.5f, 1, 0.5f});
  skeleton.ScaleX = -1;
  skeleton.UpdateWorldTransform();
  // In this skin the open hand lies 0.5 along the arm, which the stretch makes 1: (3, 2) moves to
  // (3, 3), and the flip mirrors that to (-3, 3).
  EXPECT_TRUE(skeleton.SetSkin("red"));
  // AppendDrawItems adds to the list, so the earlier items must be cleared or the count would be
  // 4.
  items.clear();
  skeleton.AppendDrawItems(Mat4{}, items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[1].Tint.G, 0.5f);
  // The skeleton's colour multiplies the slot's own: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(items[1].Tint.A, 0.25f);
  // The red skin's hand sits 0.5 further along the (flipped, stretched) upper arm.
  ExpectNear(items[1].World.MultiplyPoint({0.5f, 0.5f, 0}).XY(), {-3, 3});
  EXPECT_EQ(skeleton.Attachment(1)->SpritePath, "red_open.png");
  skeleton.FindSlot("hand")->AttachmentName = "closed";  // not in "red": the default skin's
  EXPECT_EQ(skeleton.Attachment(1)->SpritePath, "closed.png");

  skeleton.SetColor({1, 1, 1, 0});  // invisible: nothing drawn
  items.clear();
  skeleton.AppendDrawItems(Mat4{}, items);
  EXPECT_TRUE(items.empty());
}

TEST(SkeletonComponents, WorldSkeletonAdvancesWithScaledTimeAndDrawsAmongSprites) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Figure");
  object.GetTransform().LocalPosition = {0, 10, 0};
  auto& animation = object.AddComponent<SkeletonAnimation>();
  animation.AnimationName = "cycle";
  animation.TimeScale = 2;
  // The name and speed are set beforehand because this call starts the animation: the next lines
  // already find an entry on track 0.
  animation.SetSkeletonData(ArmWithSprites());
  int completes = 0;
  animation.GetState().GetCurrent(0)->OnComplete([&](TrackEntry&) { ++completes; });
  for (int i = 0; i < 60; ++i) world.Tick(Frame);
  // Sixty ticks are one second of game time, doubled by the component's TimeScale to two, so the
  // one-second cycle ends twice.
  EXPECT_EQ(completes, 2);

  world.GetClock().TimeScale = 0;  // a paused game holds the skeleton...
  for (int i = 0; i < 60; ++i) world.Tick(Frame);
  EXPECT_EQ(completes, 2);
  animation.Advance(0.5f);  // ...unless it is advanced by hand
  // The component's TimeScale counts here as well: 0.5 s by hand becomes one full second, which
  // ends a third cycle.
  EXPECT_EQ(completes, 3);

  // "cycle" has no keys, so the hand stays at its setup (3, 2); the object's position adds 10 to
  // y.
  Vec3 hand = animation.BoneWorldPosition("hand");
  EXPECT_NEAR(hand.X, 3, 1e-4f);
  EXPECT_NEAR(hand.Y, 12, 1e-4f);
  animation.SetColor({1, 1, 1, 0.5f});
  DrawList list;
  list.CollectSprites(world);
  ASSERT_EQ(list.Size(), 2u);
  // The first item is the arm, whose slot is fully opaque, so its alpha is the component's 0.5
  // alone; the hand's would be 0.25.
  EXPECT_FLOAT_EQ(list.Items()[0].Tint.A, 0.5f);

  // Without data, calls are logged and harmless.
  auto& empty = object.AddComponent<SkeletonAnimation>();
  Log::Capture log;
  EXPECT_EQ(empty.GetState().SetAnimation(0, "cycle", true), nullptr);
  empty.SetSkin("red");
  // One line comes from the animation call and one from the skin call.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SkeletonComponents, InterfaceSkeletonMapsCanvasUnitsToTheScreen) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Badge");
  auto& graphic = object.AddComponent<SkeletonGraphic>();
  graphic.SetSkeletonData(ArmWithSprites());
  Mat4 toScreen;  // the pivot at (500, 800), two pixels per canvas unit
  // The first index is the row and the second the column, so the diagonal holds the scale and
  // column 3 the shift.
  toScreen.At(0, 0) = 2, toScreen.At(1, 1) = 2, toScreen.At(0, 3) = 500, toScreen.At(1, 3) = 800;
  std::vector<DrawItem> items;
  graphic.AppendScreenDrawItems(toScreen, items);
  ASSERT_EQ(items.size(), 2u);
  // One skeleton unit is 100 canvas units, so the hand at (3, 2) lands at 500 + 600 = 1100 and 800
  // + 400 = 1200.
  ExpectNear(items[1].World.MultiplyPoint({0.5f, 0.5f, 0}).XY(), {500 + 3 * 100 * 2, 800 + 2 * 100 * 2}, 1e-2f);
}

TEST(SkeletonFiles, SampleLoadsThroughTheAssetLoaderAndPlaysFromATemplate) {
  World world;
  // The loader's root is the content folder of the source tree, so this test reads the real sample
  // and fails if that is renamed or changed.
  auto& loader = world.AddSystem<AssetLoader>(std::string(RUBOUT_SOURCE_DIR) + "/content");
  auto& registry = world.AddSystem<ComponentRegistry>();
  RegisterRenderAssets(loader);
  RegisterSkeletonAssets(loader);
  // Registration has to come before Instantiate, which looks up the type name written in the
  // template.
  RegisterSkeletonComponents(registry);

  std::string error;
  // The path is given without its extension here and with ".json" in the template below; both must
  // find the same file.
  auto data = loader.Load<SkeletonData>("skeletons/sample/girl", &error);
  ASSERT_TRUE(data) << error;
  for (const char* name : {"idle", "wave", "win", "lose"}) EXPECT_TRUE(data->FindAnimation(name)) << name;
  EXPECT_TRUE(data->FindSkin("sunny"));

  auto figure = Template::Parse(R"({"name": "Girl", "components": [{"type": "SkeletonAnimation",
      "skeletonData": "skeletons/sample/girl.json", "initialSkin": "sunny", "animationName": "wave", "loop": false}]})",
                                "girl template", error);
  ASSERT_TRUE(figure) << error;
  std::vector<std::string> errors;
  SceneObject& girl = Instantiate(*figure, nullptr, errors);
  // The message is evaluated only when the check fails, and then the list has a first entry to
  // show.
  EXPECT_TRUE(errors.empty()) << errors.front();
  auto* animation = girl.GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->CurrentAnimationName(), "wave");
  EXPECT_EQ(animation->GetSkeleton().CurrentSkin().Name, "sunny");
  EXPECT_FALSE(animation->GetState().GetCurrent(0)->Loop);
  // Index 5 counts the sample's slots in file order, so a slot inserted before it would make this
  // check look at another one.
  EXPECT_EQ(animation->GetSkeleton().Attachment(5)->SpritePath, "sprites/levels/rain/sun.png");
}

TEST(SkeletonFiles, BrokenFilesNameTheFileAndTheField) {
  struct Case {
    const char* Text;
    const char* Expected;
  };
  // Each row should fail with a message that gives the file, then the path to the field, then the
  // reason. Order matters in the format: a parent bone must be listed before its child, and keys
  // must not go back in time. A stated duration may not end before the last key, such as a key at
  // 2 in an animation of length 1.
  const Case cases[] = {
      {R"({"bones": [)", "arm.json: not valid JSON"},
      {R"([1])", "arm.json: expected a JSON object"},
      {R"({"bone": []})", "arm.json: bone: unknown field"},
      {R"({"bones": [{"x": 1}]})", "arm.json: bones[0].name: missing"},
      {R"({"bones": [{"name": ""}]})", "arm.json: bones[0].name: cannot be empty"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})",
       "arm.json: bones[0].parent: no bone named \"b\" listed before it"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "arm.json: bones[1].name: a second bone named \"a\""},
      {R"({"bones": [{"name": "a", "x": "left"}]})", "arm.json: bones[0].x: expected a number"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s"}]})", "arm.json: slots[0].bone: missing"},
      {R"({"slots": [{"name": "s", "bone": "a"}]})", "arm.json: slots[0].bone: no bone named \"a\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
       "arm.json: slots[0].attachment: no skin has an attachment \"x\" for slot \"s\""},
      {R"({"bones": [{"name": "a"}], "skins": {"default": {"t": {}}}})",
       "arm.json: skins.default.t: no slot named \"t\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {}}}}})",
       "arm.json: skins.default.s.x.sprite: missing"},
      {R"({"animations": {"walk": {"bones": {"tail": {}}}}})",
       "arm.json: animations.walk.bones.tail: no bone named \"tail\""},
      {R"({"animations": {"walk": {"slots": {"eye": {}}}}})",
       "arm.json: animations.walk.slots.eye: no slot named \"eye\""},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
       "arm.json: animations.w.bones.a.rotate[1].time: keys must be in time order"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})",
       "arm.json: animations.w.bones.a.rotate[0].time: expected a number of 0 or more"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": []}}}}})",
       "arm.json: animations.w.bones.a.rotate: cannot be empty"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"duration": 1, "bones": {"a": {"rotate": [{"time": 2}]}}}}})",
       "arm.json: animations.w.duration: shorter than the animation's last key at 2.000000"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": "bouncy"}]}}}}})",
       "arm.json: animations.w.bones.a.rotate[0].curve: unknown curve \"bouncy\" (known: linear, stepped, easeIn, "
       "easeOut, easeInOut)"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": [0.5, 0, 2, 1]}]}}}}})",
       "arm.json: animations.w.bones.a.rotate[0].curve[2]: expected a number from 0 to 1"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": [0.5, 0]}]}}}}})",
       "arm.json: animations.w.bones.a.rotate[0].curve: expected a bezier [x1, y1, x2, y2]"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": 3}]}}}}})",
       "arm.json: animations.w.bones.a.rotate[0].curve: expected a curve name or a bezier [x1, y1, x2, y2]"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"spin": []}}}}})",
       "arm.json: animations.w.bones.a.spin: unknown field"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": {"r": 2, "g": 0, "b": 0}}]})",
       "arm.json: slots[0].color.r: expected a number from 0 to 1"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1, 1, 1]}]})",
       "arm.json: slots[0].color: expected a colour such as {\"r\": 1, \"g\": 0.5, \"b\": 0, \"a\": 1}"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": {"red": 1}}]})",
       "arm.json: slots[0].color.red: unknown field"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
          "animations": {"w": {"slots": {"s": {"color": [{"time": 0}]}}}}})",
       "arm.json: animations.w.slots.s.color[0].color: missing"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
          "animations": {"w": {"slots": {"s": {"attachment": [{"name": "ghost"}]}}}}})",
       "arm.json: animations.w.slots.s.attachment[0].name: no skin has an attachment \"ghost\" for slot \"s\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Parse(c.Text, error), nullptr) << c.Text;
    // Only the beginning is compared, so a message may go on with further detail. One shorter than
    // expected still fails, as substr then returns all of it.
    EXPECT_EQ(error.substr(0, std::string(c.Expected).size()), c.Expected) << "got: " << error;
  }

  // A sprite that is not there, through the asset loader.
  const fs::path root = fs::temp_directory_path() / ("rubout_skeleton_files_" + std::to_string(::getpid()));
  // The process id in the name keeps test runs going on at the same time apart; this clears
  // anything an earlier process with the same id left behind.
  fs::remove_all(root);
  fs::create_directories(root / "skeletons");
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the loader opens it.
  std::ofstream(root / "skeletons/bad.json") << R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
      "skins": {"default": {"s": {"x": {"sprite": "sprites/missing.png"}}}}})";
  World world;
  auto& loader = world.AddSystem<AssetLoader>(root.string());
  RegisterRenderAssets(loader);
  RegisterSkeletonAssets(loader);
  std::string error;
  EXPECT_EQ(loader.Load<SkeletonData>("skeletons/bad", &error), nullptr);
  // The path begins with "content/" although the root is a temporary folder, and the sprite's own
  // error follows the field that asked for it.
  EXPECT_EQ(error, "content/skeletons/bad.json: skins.default.s.x.sprite: sprites/missing.png: no such file");
  // The checks above do not return on failure, so the folder is removed even when one of them
  // fails.
  fs::remove_all(root);
}
