/*
 * Checks the effects components and their JSON files: particle systems, animators, line renderers
 * and particles drawn on the interface. Most tests build a small effect or controller, step it
 * through World ticks or directly with Simulate and Advance, and then compare counts, transforms
 * or draw items with values worked out by hand. The parser tests feed in one broken document at a
 * time and compare the whole error text, so wording is part of what they fix. Tests built on
 * ContentFixture read real files below the source directory, and render assets are registered
 * along with the effects because effects refer to sprites.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/fx/FxRegistration.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticles.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

void RunFor(World& world, float seconds) {
  // The half-frame margin absorbs rounding in the running sum. For 0.5 s the loop stops at about
  // 0.492, giving exactly 30 ticks, where a plain t < seconds could add one more.
  for (float t = 0; t < seconds - Frame / 2; t += Frame) world.Tick(Frame);
}

// A plain effect that emits nothing unless a test asks for it.
ParticleEffect Quiet() {
  ParticleEffect e;
  e.PlayOnAwake = false;
  e.RateOverTime = 0;
  // Ten seconds outlasts the runs that keep this default, so their particle counts show emission
  // alone, with no deaths mixed in.
  e.StartLifetime = {10, 10};
  e.Shape = EmitterShape::Point;
  return e;
}

// The world must stay the first member: the two references below are initialised from it in
// declaration order, and they stay valid only while it lives.
struct ParticleFixture : ::testing::Test {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Effect");
  ParticleSystem& system = object.AddComponent<ParticleSystem>();

  // Takes a copy, so a test can go on changing its own effect and start it again, as the
  // simulation space test does in its loop.
  void Start(ParticleEffect effect) {
    system.SetEffect(std::move(effect));
    system.Play();
  }
};

TEST_F(ParticleFixture, RateOverTimeEmitsRateTimesElapsedTime) {
  ParticleEffect e = Quiet();
  e.RateOverTime = 10;
  Start(e);
  RunFor(world, 0.5f);
  // At 10 per second, 0.5 s gives 5, one second 10 and three seconds 30. Fractions of a particle
  // have to carry over between frames, since one frame is worth only a sixth of one.
  EXPECT_EQ(system.ParticleCount(), 5u);
  RunFor(world, 0.5f);
  EXPECT_EQ(system.ParticleCount(), 10u);
  RunFor(world, 2.0f);
  EXPECT_EQ(system.ParticleCount(), 30u);
}

TEST_F(ParticleFixture, BurstsFireOncePerCycleAtTheirTime) {
  ParticleEffect e = Quiet();
  e.Duration = 1;
  // A burst is a time, a smallest count and a largest count; equal ends make the count exact.
  e.Bursts = {{0, 20, 20}, {0.5f, 3, 3}};
  Start(e);
  // A burst at time 0 fires within the first tick, so the 20 are there after one frame.
  world.Tick(Frame);
  EXPECT_EQ(system.ParticleCount(), 20u);
  RunFor(world, 0.4f);
  EXPECT_EQ(system.ParticleCount(), 20u);
  RunFor(world, 0.2f);
  EXPECT_EQ(system.ParticleCount(), 23u);
  // The four runs make 1 + 24 + 12 + 27 = 64 frames, about 1.07 s. That is past the second cycle's
  // burst at 0 but well short of its burst at 0.5, so 20 are added to 23.
  RunFor(world, 0.45f);  // past 1 s: the second cycle opens with its burst
  EXPECT_EQ(system.ParticleCount(), 43u);
}

TEST_F(ParticleFixture, BurstCountRangeStaysWithinItsEnds) {
  ParticleEffect e = Quiet();
  e.Duration = 0.1f;
  e.Bursts = {{0, 2, 4}};
  // Shorter than the 0.1 s step, so the count after a step holds a single burst and can be held
  // against the range of 2 to 4.
  e.StartLifetime = {0.05f, 0.05f};
  Start(e);
  for (int cycle = 0; cycle < 50; ++cycle) {
    system.Simulate(0.1f);  // one cycle: the old burst dies, a new one comes
    EXPECT_GE(system.ParticleCount(), 2u);
    EXPECT_LE(system.ParticleCount(), 4u);
  }
}

TEST_F(ParticleFixture, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleEffect e = Quiet();
  e.Loop = false;
  // Emission is over after 0.1 s while the particles live for 1 s, which leaves a stretch where
  // the system plays but does not emit.
  e.Duration = 0.1f;
  e.StartLifetime = {1, 1};
  e.Bursts = {{0, 5, 5}};
  Start(e);
  RunFor(world, 0.9f);
  EXPECT_EQ(system.ParticleCount(), 5u);
  EXPECT_TRUE(system.IsPlaying()) << "a finished run plays on while its particles fly";
  EXPECT_FALSE(system.IsEmitting());
  // Total time is now 1.1 s, past the particles' full second, and the last death is what ends the
  // playing state.
  RunFor(world, 0.2f);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleFixture, StopLetsParticlesFinishWhileClearRemovesThem) {
  ParticleEffect e = Quiet();
  e.RateOverTime = 20;
  e.StartLifetime = {1, 1};
  Start(e);
  RunFor(world, 0.5f);
  ASSERT_EQ(system.ParticleCount(), 10u);

  // Unlike a run that ends by itself, an explicit Stop clears IsPlaying at once, even with ten
  // particles still in flight.
  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  // At 0.8 s even the oldest particle is younger than its 1 s lifetime, so the count holds at 10.
  // By 1.6 s the youngest, emitted around 0.5 s, is gone too.
  RunFor(world, 0.3f);
  EXPECT_EQ(system.ParticleCount(), 10u) << "stopped: no new particles, the old ones fly on";
  RunFor(world, 0.8f);
  EXPECT_EQ(system.ParticleCount(), 0u);

  system.Play();
  RunFor(world, 0.5f);
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_TRUE(system.IsPlaying()) << "clearing does not stop the run";
  // Emission carried on through Clear, so another half second at 20 per second brings 10 new
  // particles.
  RunFor(world, 0.5f);
  EXPECT_EQ(system.ParticleCount(), 10u);
}

TEST_F(ParticleFixture, DurationEndsEmissionUnlessItLoops) {
  ParticleEffect e = Quiet();
  e.Duration = 1;
  e.RateOverTime = 10;
  e.Loop = false;
  Start(e);
  RunFor(world, 3);
  // Three seconds pass but only the first emits: 10 per second for a duration of 1 s. None has
  // died, as lifetimes are 10 s.
  EXPECT_EQ(system.ParticleCount(), 10u);
  EXPECT_FLOAT_EQ(system.Duration(), 1);

  system.Stop();
  system.Clear();
  // Edits the system's own effect in place. Stop and Clear come first so that Play begins a fresh
  // run with no particles left from the earlier one.
  system.Effect.Loop = true;
  system.Play();
  RunFor(world, 3);
  // Looping turns the same three seconds into three cycles of 10 particles.
  EXPECT_EQ(system.ParticleCount(), 30u);
  EXPECT_TRUE(system.IsEmitting());
  // Cycle time wraps at the duration, so after 3 s it has just returned to 0 instead of reading 3.
  // The tolerance is a little over one frame.
  EXPECT_NEAR(system.CycleTime(), 0, 0.02f);
}

TEST_F(ParticleFixture, PlayWhilePlayingDoesNotRestartTheCycle) {
  ParticleEffect e = Quiet();
  e.Duration = 1;
  e.Bursts = {{0, 4, 4}};
  Start(e);
  RunFor(world, 0.5f);
  // If this restarted the cycle, the burst at time 0 would fire again and the count would be 8.
  // The total of 0.7 s also stays inside the first cycle.
  system.Play();
  RunFor(world, 0.2f);
  EXPECT_EQ(system.ParticleCount(), 4u);
}

TEST_F(ParticleFixture, MaxParticlesCapsEmission) {
  ParticleEffect e = Quiet();
  e.MaxParticles = 7;
  e.Bursts = {{0, 50, 50}};
  Start(e);
  world.Tick(Frame);
  // Only 7 of the 50 in the burst fit; the surplus must not appear.
  EXPECT_EQ(system.ParticleCount(), 7u);
}

TEST_F(ParticleFixture, ColourAndSizeBlendOverLifetime) {
  ParticleEffect e = Quiet();
  e.StartLifetime = {2, 2};
  e.StartSize = {2, 2};
  // Both ends are equal, so no random choice enters the result. Green starts at half to show that
  // the start colour multiplies the colour over lifetime.
  e.StartColorA = e.StartColorB = {1, 0.5f, 1, 1};
  e.ColorOverLifetimeA = {1, 1, 0, 1};
  e.ColorOverLifetimeB = {0, 1, 1, 0};
  e.SizeOverLifetimeA = 1;
  e.SizeOverLifetimeB = 0;
  e.Bursts = {{0, 1, 1}};
  Start(e);
  system.Simulate(0.001f);  // emitted at the end of this step, at age 0
  system.Simulate(1);       // half of its two seconds
  ASSERT_EQ(system.ParticleCount(), 1u);
  const Particle& p = system.Particles()[0];
  EXPECT_NEAR(p.Age, 1, 1e-4f);
  // Halfway through, the lifetime colour is (0.5, 1, 0.5, 0.5). Multiplied by the start colour (1,
  // 0.5, 1, 1), every channel comes to 0.5.
  const Color c = system.ParticleColor(p);
  EXPECT_NEAR(c.R, 0.5f, 1e-3f);
  EXPECT_NEAR(c.G, 0.5f, 1e-3f);
  EXPECT_NEAR(c.B, 0.5f, 1e-3f);
  EXPECT_NEAR(c.A, 0.5f, 1e-3f);
  // The size factor has fallen from 1 to 0.5, so the start size of 2 gives 1.
  EXPECT_NEAR(system.ParticleSize(p), 1, 1e-3f);
}

TEST_F(ParticleFixture, StartValuesStayWithinTheirRanges) {
  ParticleEffect e = Quiet();
  e.StartLifetime = {1, 2};
  e.StartSpeed = {3, 4};
  e.StartSize = {0.5f, 0.75f};
  e.StartRotation = {10, 20};
  e.Shape = EmitterShape::Cone;
  e.ConeAngle = 30;
  e.Radius = 2;
  // Two hundred samples give a value outside its range a fair chance to show up.
  e.Bursts = {{0, 200, 200}};
  Start(e);
  // The step is just long enough to emit the burst; with almost no time passed, the particles
  // still carry their starting values.
  system.Simulate(1e-6f);
  for (const Particle& p : system.Particles()) {
    EXPECT_GE(p.Lifetime, 1);
    EXPECT_LE(p.Lifetime, 2);
    EXPECT_GE(p.Velocity.Length(), 3 - 1e-3f);
    EXPECT_LE(p.Velocity.Length(), 4 + 1e-3f);
    EXPECT_GE(p.Size, 0.5f);
    EXPECT_LE(p.Size, 0.75f);
    EXPECT_GE(p.Rotation, 10 - 1e-3f);
    EXPECT_LE(p.Rotation, 20 + 1e-3f);
    // Up within 30 degrees of the vertical, from a base 4 units wide.
    EXPECT_GE(p.Velocity.Y, p.Velocity.Length() * std::cos(30 * DegToRad) - 1e-3f);
    EXPECT_LE(std::abs(p.Position.X), 2 + 1e-3f);
  }
}

TEST(ParticleShapes, EachShapeStartsParticlesWhereItSays) {
  struct Case {
    EmitterShape Shape;
    const char* Name;
  };
  for (const Case& c :
       {Case{EmitterShape::Point, "point"}, Case{EmitterShape::Circle, "circle"}, Case{EmitterShape::Box, "box"}}) {
    SCOPED_TRACE(c.Name);
    World world;
    auto& system = world.Scenes().ActiveScene().CreateObject("Effect").AddComponent<ParticleSystem>();
    ParticleEffect e = Quiet();
    e.Shape = c.Shape;
    e.Radius = 1;
    e.BoxSize = {4, 2};
    e.StartSpeed = {1, 1};
    e.Bursts = {{0, 100, 100}};
    system.SetEffect(e);
    system.Play();
    system.Simulate(1e-6f);
    for (const Particle& p : system.Particles()) {
      // Takes back at most one step of travel. At speed 1 that is a millionth of a unit, far below
      // the tolerances used here, so the checks hold whether or not the particle has moved yet.
      const Vec3 start = p.Position - p.Velocity * 1e-6f;
      if (c.Shape == EmitterShape::Point) {
        EXPECT_NEAR(start.Length(), 0, 1e-4f);
      }
      if (c.Shape == EmitterShape::Circle) {
        // The bound is an upper one, so particles may start anywhere within the radius and not
        // just on its rim.
        EXPECT_LE(start.Length(), 1 + 1e-4f);
        // Outward from the centre.
        EXPECT_GE(Dot(start, p.Velocity), -1e-4f);
      }
      // The box size is a full width and height centred on the object, so 4 by 2 allows 2 to
      // either side and 1 up or down. Particles leave it straight up at the start speed of 1.
      if (c.Shape == EmitterShape::Box) {
        EXPECT_LE(std::abs(start.X), 2 + 1e-4f);
        EXPECT_LE(std::abs(start.Y), 1 + 1e-4f);
        EXPECT_NEAR(p.Velocity.Y, 1, 1e-4f);
      }
    }
  }
}

// Positions of the particles after a second of a seeded run.
std::vector<Vec3> SeededRun(uint64_t seed) {
  World world;
  // Seed before anything is emitted: the start positions in the circle and the speeds from 1 to 5
  // are drawn at random, and earlier draws would shift the sequence.
  world.GetRandom().Seed(seed);
  auto& system = world.Scenes().ActiveScene().CreateObject("Effect").AddComponent<ParticleSystem>();
  ParticleEffect e = Quiet();
  e.Shape = EmitterShape::Circle;
  e.RateOverTime = 30;
  e.StartSpeed = {1, 5};
  e.GravityModifier = 1;
  system.SetEffect(e);
  system.Play();
  RunFor(world, 1);
  std::vector<Vec3> positions;
  for (const Particle& p : system.Particles()) positions.push_back(p.Position);
  return positions;
}

TEST(ParticleDeterminism, TheSameSeedPlaysTheSameParticles) {
  const std::vector<Vec3> first = SeededRun(7), again = SeededRun(7), other = SeededRun(8);
  // The size check comes first because two empty runs would also compare equal and prove nothing.
  ASSERT_EQ(first.size(), 30u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(ParticleFixture, WorldSpaceParticlesStayBehindWhenTheObjectMoves) {
  ParticleEffect e = Quiet();
  e.StartSpeed = {0, 0};
  e.Bursts = {{0, 1, 1}};
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    object.GetTransform().LocalPosition = {1, 0, 0};
    e.Space = space;
    // Stop and Clear empty the system between the two passes, so the second run fires its burst
    // anew and exactly one particle is drawn.
    system.Stop();
    system.Clear();
    Start(e);
    system.Simulate(Frame);
    // The particle was emitted while the object stood at 1. World space leaves it there, while
    // local space carries it along to 5.
    object.GetTransform().LocalPosition = {5, 0, 0};
    std::vector<DrawItem> items;
    system.AppendDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    // The plain square is centred on its particle.
    const float x = items[0].World.MultiplyPoint({0.5f, 0.5f, 0}).X;
    // The point (0.5, 0.5) is the middle of the unit quad, so its transformed X is the particle's
    // own X.
    EXPECT_NEAR(x, space == SimulationSpace::World ? 1 : 5, 1e-4f);
  }
}

TEST_F(ParticleFixture, GravityPullsParticlesDown) {
  ParticleEffect e = Quiet();
  e.StartSpeed = {0, 0};
  e.GravityModifier = 2;
  e.Bursts = {{0, 1, 1}};
  Start(e);
  // Emits the particle at nearly zero age, so that the ten steps below amount to one full second
  // of falling.
  system.Simulate(1e-6f);
  for (int i = 0; i < 10; ++i) system.Simulate(0.1f);
  EXPECT_NEAR(system.Particles()[0].Velocity.Y, -2 * ParticleSystem::Gravity, 1e-3f);
  // Falling from rest for 1 s at twice the gravity covers about one Gravity constant in distance.
  // The bound is loose because steps of a tenth only approximate the exact curve.
  EXPECT_LT(system.Particles()[0].Position.Y, -9);
}

TEST_F(ParticleFixture, ParticlesJoinTheDrawListSortedAmongSprites) {
  auto texture = std::make_shared<Texture>(4, 4, Color32{255, 255, 255, 255});
  // Four pixels at 4 pixels per unit make the sprite one unit wide, which the size checks below
  // build on.
  auto sprite = std::make_shared<Sprite>(texture, Vec2{0.5f, 0.5f}, 4.0f);
  auto& front = world.Scenes().ActiveScene().CreateObject("Front").AddComponent<SpriteRenderer>();
  front.SetSprite(sprite);
  front.SortingOrder = 5;
  ParticleEffect e = Quiet();
  e.Sprites = {sprite};
  e.StartSize = {2, 2};
  e.Bursts = {{0, 3, 3}};
  // Lower than the sprite renderer's 5, so the three particles take items 0 to 2 and the renderer
  // takes item 3. Its scale of 1 tells it apart from particles of size 2.
  system.SortingOrder = 1;
  Start(e);
  world.Tick(Frame);

  DrawList list;
  list.CollectSprites(world);
  ASSERT_EQ(list.Size(), 4u);
  EXPECT_EQ(list.Items()[0].SourceTexture, texture);
  EXPECT_EQ(list.Items()[3].World.At(0, 0), 1.0f) << "the sprite renderer draws last";
  // A 1-unit sprite at size 2 spans 2 units.
  const Mat4& quad = list.Items()[0].World;
  EXPECT_NEAR((quad.MultiplyPoint({1, 0, 0}) - quad.MultiplyPoint({0, 0, 0})).Length(), 2, 1e-4f);

  object.SetActive(false);
  // Collecting into the same list starts over instead of appending: the size is 1 now, not 5.
  list.CollectSprites(world);
  EXPECT_EQ(list.Size(), 1u) << "an inactive system draws nothing";
  EXPECT_EQ(system.ParticleCount(), 0u) << "deactivating clears its particles";
}

TEST(ParticlePlayOnAwake, PlaysWhenItsObjectComesIn) {
  World world;
  SceneObject* object = nullptr;
  ParticleSystem* system = nullptr;
  {
    // The scope holds back awakening until the effect is set. Outside it the system would awaken
    // inside AddComponent, before PlayOnAwake had been given its value.
    World::ConstructionScope scope(world);
    object = &world.Scenes().ActiveScene().CreateObject("Effect");
    system = &object->AddComponent<ParticleSystem>();
    ParticleEffect e = Quiet();
    e.PlayOnAwake = true;
    system->SetEffect(e);
  }
  EXPECT_TRUE(system->IsPlaying());
  // Deactivating ends the run, and coming back starts it through PlayOnAwake again without a call
  // to Play.
  object->SetActive(false);
  EXPECT_FALSE(system->IsPlaying());
  object->SetActive(true);
  EXPECT_TRUE(system->IsPlaying());
}

// Particle files.

TEST(ParticleFile, ReadsEveryField) {
  const std::string text = R"({
    "duration": 2, "loop": false, "playOnAwake": false, "maxParticles": 50, "simulationSpace": "world",
    "startLifetime": [1, 2], "startSpeed": 3, "startSize": [0.5, 1], "startRotation": [0, 90],
    "angularSpeed": [-10, 10], "startColor": {"r": 1, "g": 0, "b": 0}, "gravityModifier": 0.5,
    "emission": {"rateOverTime": 4, "bursts": [{"time": 0.5, "count": [2, 3]}]},
    "shape": {"type": "box", "size": [2, 1]},
    "colorOverLifetime": [{"a": 1}, {"a": 0}], "sizeOverLifetime": [1, 0.5],
    "sprites": ["sprites/a.png"]})";
  ParticleEffect e;
  std::string error;
  ASSERT_TRUE(ParseParticleEffect(text, "sparks.json", e, error)) << error;
  EXPECT_FLOAT_EQ(e.Duration, 2);
  EXPECT_FALSE(e.Loop);
  EXPECT_FALSE(e.PlayOnAwake);
  EXPECT_EQ(e.MaxParticles, 50);
  EXPECT_EQ(e.Space, SimulationSpace::World);
  EXPECT_FLOAT_EQ(e.StartLifetime.Max, 2);
  // A single number in place of a pair fills both ends of the range.
  EXPECT_FLOAT_EQ(e.StartSpeed.Min, 3);
  EXPECT_FLOAT_EQ(e.StartSpeed.Max, 3);
  // One colour instead of two sets both start colours, and the alpha left out of the file becomes
  // 1.
  EXPECT_EQ(e.StartColorB, (Color{1, 0, 0, 1}));
  ASSERT_EQ(e.Bursts.size(), 1u);
  EXPECT_EQ(e.Bursts[0].Count.Max, 3);
  EXPECT_EQ(e.Shape, EmitterShape::Box);
  EXPECT_EQ(e.BoxSize, (Vec2{2, 1}));
  EXPECT_FLOAT_EQ(e.ColorOverLifetimeB.A, 0);
  EXPECT_FLOAT_EQ(e.SizeOverLifetimeB, 0.5f);
  // Parsing receives no loader, so sprite paths are just kept as text and the named file does not
  // have to exist here.
  EXPECT_EQ(e.SpritePaths, std::vector<std::string>{"sprites/a.png"});
}

TEST(ParticleFile, BadFieldsAreNamedAndLeaveTheEffectUntouched) {
  struct Case {
    const char* Text;
    const char* Expected;
  };
  // Messages read file, then field path, then problem. Nested fields are joined with dots and list
  // entries carry an index from 0, as in emission.bursts[0].count.
  const Case cases[] = {
      {"[1, 2]", "sparks.json: expected a JSON object"},
      {"{\"duration\": ",
       "sparks.json: not valid JSON (malformed JSON: parse error at line 1, column 14: syntax error while parsing "
       "value "
       "- unexpected end of input; expected '[', '{', or a literal)"},
      {R"({"duration": 0})", "sparks.json: duration: expected a number from 0.001 to 1000000"},
      {R"({"lop": true})", "sparks.json: lop: unknown field"},
      {R"({"startLifetime": [3, 1]})", "sparks.json: startLifetime: expected [min, max] with min <= max"},
      {R"({"startLifetime": [1, 2, 3]})",
       "sparks.json: startLifetime: expected a number or [min, max] with min <= max"},
      {R"({"startSize": -1})", "sparks.json: startSize: expected a number from 0 to 1000000"},
      {R"({"maxParticles": 2.5})", "sparks.json: maxParticles: expected a whole number from 0 to 100000"},
      {R"({"simulationSpace": "galaxy"})",
       "sparks.json: simulationSpace: unknown simulation space \"galaxy\" (known: local, world)"},
      {R"({"shape": {"type": "star"}})",
       "sparks.json: shape.type: unknown shape \"star\" (known: point, circle, cone, box)"},
      {R"({"shape": {"radius": 2}})", "sparks.json: shape.type: missing"},
      {R"({"shape": {"type": "box", "size": [-1, 1]}})",
       "sparks.json: shape.size[0]: expected a number from 0 to 1000000"},
      {R"({"emission": {"bursts": [{"time": 0}]}})", "sparks.json: emission.bursts[0].count: missing"},
      {R"({"emission": {"bursts": [{"time": 0, "count": [3, 2]}]}})",
       "sparks.json: emission.bursts[0].count: expected [min, max] with min <= max"},
      {R"({"emission": {"rate": 3}})", "sparks.json: emission.rate: unknown field"},
      {R"({"startColor": {"r": 2}})", "sparks.json: startColor.r: expected a number from 0 to 1"},
      {R"({"startColor": [{"r": 1}, {"g": -1}]})", "sparks.json: startColor[1].g: expected a number from 0 to 1"},
      {R"({"colorOverLifetime": [{"a": 1}]})", "sparks.json: colorOverLifetime: expected [from, to], two colours"},
      {R"({"sprites": ["a.png", 3]})", "sparks.json: sprites[1]: expected a string"},
      {R"({"sprites": [""]})", "sparks.json: sprites[0]: cannot be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    ParticleEffect e;
    // A marker to detect partial writes: whichever field fails, the caller's effect must still
    // hold 42 afterwards, so results may be stored only once the whole text has passed.
    e.Duration = 42;
    std::string error;
    EXPECT_FALSE(ParseParticleEffect(c.Text, "sparks.json", e, error));
    EXPECT_EQ(error, c.Expected);
    EXPECT_FLOAT_EQ(e.Duration, 42);
  }
}

// Content.

struct ContentFixture : ::testing::Test {
  World world;
  // The world owns the loader and this is only a reference to it. The source directory macro has
  // to be a string defined by the build.
  AssetLoader& loader = world.AddSystem<AssetLoader>(std::string(RUBOUT_SOURCE_DIR) + "/content");
  void SetUp() override {
    // Both registrations must come before the first Load, since loading an effect also loads the
    // sprites it names.
    RegisterRenderAssets(loader);
    RegisterFxAssets(loader);
  }
};

TEST_F(ContentFixture, TheGamesEffectsLoadWithTheirSprites) {
  // One path has its extension and the other does not; the loader accepts both.
  for (const char* path : {"effects/win_confetti", "effects/spot_burst.json"}) {
    SCOPED_TRACE(path);
    std::string error;
    std::shared_ptr<ParticleEffect> effect = loader.Load<ParticleEffect>(path, &error);
    ASSERT_TRUE(effect) << error;
    EXPECT_FALSE(effect->Sprites.empty());
    // Equal sizes mean that every path in the file ended up as a sprite entry.
    EXPECT_EQ(effect->Sprites.size(), effect->SpritePaths.size());
  }
  auto confetti = loader.Load<ParticleEffect>("effects/win_confetti");
  EXPECT_FALSE(confetti->PlayOnAwake) << "the result screen starts the confetti itself";
  EXPECT_FALSE(confetti->Loop);
}

TEST_F(ContentFixture, AMissingSpriteNamesTheEffectFileAndTheField) {
  const std::string dir = std::string(RUBOUT_SOURCE_DIR) + "/build/fx_test_content";
  std::filesystem::create_directories(dir + "/effects");
  std::filesystem::create_directories(dir + "/sprites/ui/confetti");
  // A real image is copied so that the first sprite loads. The failure then has to be reported for
  // index 1, not for index 0.
  std::filesystem::copy_file(std::string(RUBOUT_SOURCE_DIR) + "/content/sprites/ui/confetti/disc_red.png",
                             dir + "/sprites/ui/confetti/disc_red.png",
                             std::filesystem::copy_options::overwrite_existing);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the loader reads the file.
  std::ofstream(dir + "/effects/broken.json")
      << R"({"sprites": ["sprites/ui/confetti/disc_red.png", "sprites/nope.png"]})";
  // A second loader with its own root. The fixture's registrations belong to the first one, so
  // they are repeated for this one.
  AssetLoader& other = world.AddSystem<AssetLoader>(dir);
  RegisterRenderAssets(other);
  RegisterFxAssets(other);
  std::string error;
  EXPECT_FALSE(other.Load<ParticleEffect>("effects/broken", &error));
  // The message starts with "content/" although the real root is another directory, so it does not
  // reveal where the files lie on disk.
  EXPECT_EQ(error, "content/effects/broken.json: sprites[1]: sprites/nope.png: no such file");
  // The checks above use EXPECT, which carries on after a failure, so the directory is removed
  // even when one of them does not hold.
  std::filesystem::remove_all(dir);
}

TEST_F(ContentFixture, ASceneFileAuthorsTheComponentsByName) {
  ComponentRegistry registry;
  RegisterFxComponents(registry);
  for (const char* name : {"ParticleSystem", "Animator", "LineRenderer"}) {
    // Create returns a component that belongs to no object yet, owned by the pointer. Its TypeName
    // must equal the name it was registered under.
    std::unique_ptr<Component> component = registry.Create(name);
    ASSERT_TRUE(component) << name;
    EXPECT_STREQ(component->TypeName(), name);
  }
}

// Animator.

constexpr const char* WalkerAnimator = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [{"to": "Jump", "trigger": "jump"}]},
    {"name": "Jump", "clip": {"length": 1, "curves": [
        {"path": "", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 4, 0]]},
        {"path": "Shadow", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Shadow", "property": "active", "keys": [[0, 1], [0.75, 0]]}]},
     "transitions": [{"to": "Land", "exitTime": 1}]},
    {"name": "Land", "clip": {"length": 0.5, "loop": true, "curves": [
        {"property": "scale", "keys": [[0, 1, 1, 1], [0.5, 2, 0.5, 1]]},
        {"property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 0, 0, 90]]}]},
     "transitions": [{"to": "Idle", "trigger": "reset", "exitTime": 2}]}
  ]})";

// Curve paths are relative to the animator's object: an empty or absent path means the walker, and
// "Shadow" its child. Renaming the child would break the clip. The members depend on their order,
// objects before the components added to them.
struct AnimatorFixture : ::testing::Test {
  World world;
  SceneObject& walker = world.Scenes().ActiveScene().CreateObject("Walker");
  SceneObject& shadow = world.Scenes().ActiveScene().CreateObject("Shadow", &walker);
  SpriteRenderer& shadowSprite = shadow.AddComponent<SpriteRenderer>();
  Animator& animator = walker.AddComponent<Animator>();

  void SetUp() override {
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // half-read controller.
    ASSERT_TRUE(ParseAnimatorController(WalkerAnimator, "walker.json", *controller, error)) << error;
    animator.SetController(controller);
  }
  // In Jump the height goes from 0 to 4 over one second, so it reads as four times the time spent
  // in the state.
  float Height() const { return walker.GetTransform().LocalPosition.Y; }
};

TEST_F(AnimatorFixture, StartsInTheDefaultStateAndPlaysAStateFromItsStart) {
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  animator.Play("Jump", 0, 0);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  // Play applies the first pose at once, with no tick or Advance in between.
  EXPECT_FLOAT_EQ(Height(), 0);
  animator.Advance(0.5f);
  // Halfway through the one-second clip the height is 2 of 4 and the shadow's alpha has dropped
  // from 1 to 0.5.
  EXPECT_NEAR(Height(), 2, 1e-4f);
  EXPECT_NEAR(shadowSprite.GetColor().A, 0.5f, 1e-4f);
  animator.Play("Jump", 0, 0);  // again from its start
  EXPECT_FLOAT_EQ(Height(), 0);
  // The last argument is a fraction of the clip, not seconds; a quarter of the way gives a height
  // of 1.
  animator.Play("Jump", 0, 0.25f);
  EXPECT_NEAR(Height(), 1, 1e-4f);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5f);
}

TEST_F(AnimatorFixture, ActiveKeysStepRatherThanBlend) {
  animator.Play("Jump");
  // The key that switches the shadow off is at 0.75. At 0.7 the earlier key still holds in full,
  // and at 0.8 the new one has taken over.
  animator.Advance(0.7f);
  EXPECT_TRUE(shadow.ActiveSelf());
  animator.Advance(0.1f);
  EXPECT_FALSE(shadow.ActiveSelf());
}

TEST_F(AnimatorFixture, TriggersFireTheirTransitionOnceAndAreUsedUp) {
  animator.Advance(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  animator.SetTrigger("jump");
  EXPECT_TRUE(animator.IsTriggerSet("jump"));
  // Setting the trigger only records it; the transition is taken when the animator is next
  // updated, which also uses the trigger up.
  world.Tick(Frame);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  EXPECT_FALSE(animator.IsTriggerSet("jump"));

  // A trigger waits in a state that cannot use it.
  animator.SetTrigger("jump");
  // Half a second stays short of Jump's exit time of 1, so the state cannot change for that other
  // reason.
  animator.Advance(0.5f);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  EXPECT_TRUE(animator.IsTriggerSet("jump"));
  animator.ResetTrigger("jump");
  EXPECT_FALSE(animator.IsTriggerSet("jump"));
}

TEST_F(AnimatorFixture, ExitTimeTransitionsWaitForTheirTimeAndTheirTrigger) {
  animator.Play("Jump");
  animator.Advance(0.9f);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  // The total of 1.1 passes the exit time of 1, and as this transition names no trigger, time
  // alone is enough.
  animator.Advance(0.2f);
  EXPECT_EQ(animator.CurrentStateName(), "Land");

  // Land loops; it leaves on "reset" only after two loops.
  animator.SetTrigger("reset");
  animator.Advance(0.6f);
  EXPECT_EQ(animator.CurrentStateName(), "Land");
  // 0.6 s over a 0.5 s clip is 1.2 loops. The tenth of a second by which Jump overran is not
  // carried into Land, or this would read 1.4.
  EXPECT_NEAR(animator.NormalizedTime(), 1.2f, 1e-4f);
  EXPECT_NEAR(walker.GetTransform().LocalScale.X, 1.2f, 1e-4f) << "a looping clip starts over";
  // A fifth of the way into the second loop, scale X is 1.2 and the rotation is 90 times 0.2, or
  // 18 degrees.
  EXPECT_NEAR(walker.GetTransform().LocalEulerAngles.Z, 18, 1e-3f);
  // Time in Land reaches 1.05 s, or 2.1 loops. That passes the exit time of 2, and the trigger set
  // earlier has waited until now.
  animator.Advance(0.45f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, KeepStateOnDisableDecidesWhatAReEnableFinds) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "forgotten");
    animator.KeepStateOnDisable = keep;
    animator.Play("Jump");
    animator.Advance(0.5f);
    walker.SetActive(false);
    walker.SetActive(true);
    // Without keeping, a re-enabled animator is back in the default state at time 0. With it, Jump
    // goes on from 0.5 as though nothing had happened.
    EXPECT_EQ(animator.CurrentStateName(), keep ? "Jump" : "Idle");
    EXPECT_NEAR(animator.NormalizedTime(), keep ? 0.5f : 0, 1e-5f);
  }
}

TEST_F(AnimatorFixture, UnknownNamesAreLoggedOnceAndChangeNothing) {
  // Must exist before the faulty calls, as it gathers the log lines the assertions read.
  Log::Capture capture;
  animator.Play("Jump");
  for (int i = 0; i < 3; ++i) {
    animator.Play("Fly");
    animator.SetTrigger("fly");
  }
  // Jump is a known state, so what is refused here is the layer number 1.
  animator.Play("Jump", 1, 0);
  EXPECT_EQ(animator.CurrentStateName(), "Jump");
  EXPECT_FALSE(animator.IsTriggerSet("fly"));
  // Seven faulty calls leave three lines: one for the state, one for the trigger and one for the
  // layer. Repeats of the same unknown name stay silent.
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_TRUE(capture.Contains("no state \"Fly\""));
  EXPECT_TRUE(capture.Contains("no trigger \"fly\""));
  EXPECT_TRUE(capture.Contains("only layer 0"));
  EXPECT_TRUE(capture.Contains("Walker"));
}

TEST(AnimatorWithoutFile, PlayingIsLoggedNotACrash) {
  World world;
  auto& animator = world.Scenes().ActiveScene().CreateObject("Empty").AddComponent<Animator>();
  Log::Capture capture;
  animator.Play("Shake", 0, 0);
  animator.SetTrigger("go");
  world.Tick(Frame);
  EXPECT_EQ(animator.CurrentStateName(), "");
  // One line comes from Play and one from SetTrigger; the tick without a controller adds none.
  EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST(AnimatorFile, BadFieldsAreNamed) {
  struct Case {
    const char* Text;
    const char* Expected;
  };
  // The length of a key depends on its property: alpha takes a time and one value, scale a time
  // and three. State names are checked across the whole file, so a second "A" or a transition to a
  // missing "B" is reported at the place that uses it.
  const Case cases[] = {
      {"{}", "walker.json: states: missing"},
      {R"({"states": []})", "walker.json: states: cannot be empty"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "walker.json: states[1].name: a second state named \"A\""},
      {R"({"states": [{"speed": 2}]})", "walker.json: states[0].name: missing"},
      {R"({"defaultState": "B", "states": [{"name": "A"}]})", "walker.json: defaultState: no state named \"B\""},
      {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
       "walker.json: states[0].transitions[0].to: no state named \"B\""},
      {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
       "walker.json: states[0].transitions[0]: needs a \"trigger\" or an \"exitTime\""},
      {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": -1}]}]})",
       "walker.json: states[0].transitions[0].exitTime: expected a number from 0 to 1000000"},
      {R"({"states": [{"name": "A", "clip": {"length": 0}}]})",
       "walker.json: states[0].clip.length: expected a number from 0.001 to 1000000"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}]})",
       "walker.json: states[0].clip.curves[0].property: unknown property \"colour\" (known: position, rotation, "
       "scale, alpha, active)"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "alpha", "keys": [[0, 1, 2]]}]}}]})",
       "walker.json: states[0].clip.curves[0].keys[0]: expected [time, value]"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "scale", "keys": [[0, 1]]}]}}]})",
       "walker.json: states[0].clip.curves[0].keys[0]: expected [time, x, y, z]"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "alpha", "keys": [[1, 1], [0.5, 0]]}]}}]})",
       "walker.json: states[0].clip.curves[0].keys[1]: times must increase from key to key"},
      {R"({"states": [{"name": "A", "colour": 1}]})", "walker.json: states[0].colour: unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    // A new controller per case keeps anything read from one broken text out of the next.
    AnimatorController controller;
    std::string error;
    EXPECT_FALSE(ParseAnimatorController(c.Text, "walker.json", controller, error));
    EXPECT_EQ(error, c.Expected);
  }
}

TEST_F(ContentFixture, TheCameraShakeJoltsTheCameraAndSettlesBack) {
  std::string error;
  auto controller = loader.Load<AnimatorController>("animators/camera_shake", &error);
  ASSERT_TRUE(controller) << error;
  SceneObject& rig = world.Scenes().ActiveScene().CreateObject("CameraRig");
  // The animator is put on the rig, yet it is this child that has to move, so the camera must hang
  // below the rig for the shake to reach it.
  SceneObject& camera = world.Scenes().ActiveScene().CreateObject("Main Camera", &rig);
  // A rest position away from zero shows that the animation comes back to this place and not to
  // the origin.
  camera.GetTransform().LocalPosition = {0, 0, -10};
  auto& animator = rig.AddComponent<Animator>();
  animator.SetController(controller);
  world.Tick(Frame);
  EXPECT_EQ(camera.GetTransform().LocalPosition, (Vec3{0, 0, -10})) << "idle leaves the camera alone";

  animator.Play("Shake", 0, 0);
  float farthest = 0;
  // Thirty frames are half a second, within which the shake has to reach its peak, end and hand
  // over to Idle.
  for (int i = 0; i < 30; ++i) {
    world.Tick(Frame);
    // Keeps the largest distance seen, because the camera may pass close to its rest position on
    // any single frame of the shake.
    farthest = std::max(farthest, (camera.GetTransform().LocalPosition - Vec3{0, 0, -10}).Length());
  }
  EXPECT_GT(farthest, 0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_NEAR((camera.GetTransform().LocalPosition - Vec3{0, 0, -10}).Length(), 0, 1e-4f);
}

// Line renderer.

TEST(LineRendererPoints, CountAndReadByIndexInEitherSpace) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Path");
  object.GetTransform().LocalPosition = {10, 0, 0};
  auto& line = object.AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
  EXPECT_EQ(line.PositionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), (Vec3{1, 2, 0}));
  EXPECT_EQ(line.WorldPosition(2), (Vec3{1, 2, 0}));
  // The flag changes how stored points are read as world positions, not the points themselves: X
  // of 1 becomes 11 with the object at 10, while GetPosition still returns 1.
  line.UseWorldSpace = false;
  EXPECT_EQ(line.GetPosition(2), (Vec3{1, 2, 0}));
  EXPECT_EQ(line.WorldPosition(2), (Vec3{11, 2, 0}));
  line.SetPosition(0, {0, -1, 0});
  EXPECT_EQ(line.GetPosition(0), (Vec3{0, -1, 0}));

  // Valid indexes are 0 to 2. Two bad reads return a zero vector, the bad write does not lengthen
  // the line, and the three calls log one line apiece.
  Log::Capture capture;
  EXPECT_EQ(line.GetPosition(3), Vec3{});
  EXPECT_EQ(line.GetPosition(-1), Vec3{});
  line.SetPosition(5, {1, 1, 1});
  EXPECT_EQ(line.PositionCount(), 3);
  EXPECT_EQ(capture.Lines().size(), 3u);
}

TEST(LineRendererDrawing, OneQuadPerSegmentAlongTheLine) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Path");
  auto& line = object.AddComponent<LineRenderer>();
  line.Width = 0.2f;
  line.SetColor({1, 0, 0, 1});
  // Four points make three segments. The middle two points coincide, so that segment has no
  // direction to lay a quad along and is left out.
  line.SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 3, 0}});
  std::vector<DrawItem> items;
  line.AppendDrawItems(items);
  ASSERT_EQ(items.size(), 2u) << "a segment of no length draws nothing";
  const Mat4& first = items[0].World;
  // The quad's X runs from 0 to 1 along the segment, and Y of 0.5 lies on the line itself, so
  // these two points map to the segment's ends.
  EXPECT_EQ(first.MultiplyPoint({0, 0.5f, 0}), (Vec3{0, 0, 0}));
  EXPECT_EQ(first.MultiplyPoint({1, 0.5f, 0}), (Vec3{2, 0, 0}));
  // Going from Y 0 to Y 1 crosses the full Width, half of it on either side of the line.
  EXPECT_NEAR(first.MultiplyPoint({0, 1, 0}).Y - first.MultiplyPoint({0, 0, 0}).Y, 0.2f, 1e-6f);
  const Mat4& second = items[1].World;
  EXPECT_NEAR(second.MultiplyPoint({1, 0.5f, 0}).Y, 3, 1e-5f);
  EXPECT_EQ(items[1].Tint, (Color{1, 0, 0, 1}));

  DrawList list;
  list.CollectSprites(world);
  EXPECT_EQ(list.Size(), 2u);
}

}  // namespace

TEST_F(ParticleFixture, OnTheInterfaceTheParticlesLeaveTheWorldAndFollowTheCanvas) {
  ParticleEffect e = Quiet();
  e.Bursts = {{0, 1, 1}};
  e.StartSpeed = {0, 0};
  system.SetEffect(e);
  {
    World::ConstructionScope scope(world);
    // Added inside the scope, so it awakens at the closing brace, before Play starts the run.
    object.AddComponent<UIParticles>();
  }
  system.Play();
  world.Tick(Frame);
  // The particle has to exist first; otherwise the empty draw list below would prove nothing.
  ASSERT_EQ(system.ParticleCount(), 1u);
  DrawList list;
  list.CollectSprites(world);
  EXPECT_EQ(list.Size(), 0u) << "the world's draw list leaves them to the interface";

  Mat4 toScreen;  // the pivot at (500, 800), two pixels per canvas unit
  // The first index is the row and the second the column, so column 3 holds the translation and
  // the diagonal the scale.
  toScreen.At(0, 0) = 2, toScreen.At(1, 1) = 2, toScreen.At(0, 3) = 500, toScreen.At(1, 3) = 800;
  std::vector<DrawItem> items;
  object.GetComponent<UIParticles>()->AppendScreenDrawItems(toScreen, items);
  ASSERT_EQ(items.size(), 1u);
  // The plain square of one unit spans 100 canvas units, 200 pixels, around the pivot.
  const Vec3 low = items[0].World.MultiplyPoint({0, 0, 0});
  const Vec3 high = items[0].World.MultiplyPoint({1, 1, 0});
  // 100 canvas units centred on the pivot reach 50 to each side, which is 100 pixels at two per
  // unit: 500 - 100 = 400 and 500 + 100 = 600.
  EXPECT_NEAR(low.X, 400, 1e-3f);
  EXPECT_NEAR(high.X, 600, 1e-3f);
  EXPECT_NEAR(high.Y - low.Y, 200, 1e-3f);
}
