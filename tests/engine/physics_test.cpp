/*
 * Runs the 2D physics in small worlds built by hand and checks bodies, colliders, outlines,
 * contacts, queries and lifetimes. A test adds components to scene objects, ticks the world at 60
 * frames a second, then reads transforms or asks Physics2D for overlaps, ray hits and its body
 * count. Poses travel both ways: a step writes them to the transforms, and edits to a transform
 * reach the physics by the next step or query. A listener component counts contact calls and can
 * run a callback that changes the scene from inside a handler. The last tests compare two
 * identical runs and build bodies from a template.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonTriangulation.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

void Tick(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Tick(Frame);
}

// The position is local, so under a parent it is an offset: a wheel at {2, 0} under a cart at {0,
// 10} starts at {2, 10} in the world.
SceneObject& MakeObject(World& world, const std::string& name, Vec2 position, SceneObject* parent = nullptr) {
  SceneObject& object = world.Scenes().ActiveScene().CreateObject(name, parent);
  object.GetTransform().LocalPosition = Vec3(position);
  return object;
}

// A box of `size` at `position`; with a body of `type` unless `withBody` is false.
SceneObject& MakeBox(World& world, const std::string& name, Vec2 position, Vec2 size,
                     RigidbodyType2D type = RigidbodyType2D::Dynamic, bool withBody = true) {
  SceneObject& object = MakeObject(world, name, position);
  // The body comes first, so the collider below joins it straight away instead of getting a static
  // body of its own. Without a body the type is ignored, and callers pass {} for it.
  if (withBody) object.AddComponent<Rigidbody2D>().SetBodyType(type);
  object.AddComponent<BoxCollider2D>().SetSize(size);
  return object;
}

// Its centre is at -0.5 and its height is 1, so the top is at y = 0 and a unit box rests on it
// with its centre at 0.5.
SceneObject& MakeGround(World& world) { return MakeBox(world, "Ground", {0, -0.5f}, {40, 1}, {}, false); }

float Y(const SceneObject& object) { return object.GetTransform().Position().Y; }

// Hears every contact and trigger call on its object.
class Listener : public Component, public CollisionHandler2D, public TriggerHandler2D {
 public:
  int Enters = 0, Exits = 0, TriggerEnters = 0, TriggerExits = 0;
  int NestedCalls = 0;  // calls that came while a handler of this listener ran
  // Copies, so a test can read the hits after the handler has returned.
  std::vector<Collision2D> Hits;
  std::vector<std::string> TriggerOthers;
  // Optional. Runs for collision and trigger enters alike, but not for exits.
  std::function<void(Collider2D& other)> OnEnter;

  void OnCollisionEnter2D(const Collision2D& hit) override {
    ++Enters;
    Hits.push_back(hit);
    Call(*hit.Collider);
  }
  void OnCollisionExit2D(const Collision2D&) override {
    ++Exits;
    // The flag adds 1 when this exit arrives while OnEnter is still running, and 0 otherwise.
    NestedCalls += inside;
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    ++TriggerEnters;
    // The name is taken before the callback runs, because the callback may destroy the other
    // object.
    TriggerOthers.push_back(other.GetSceneObject().Name);
    Call(other);
  }
  void OnTriggerExit2D(Collider2D&) override {
    ++TriggerExits;
    NestedCalls += inside;
  }

 private:
  // Marks the time the callback runs, so that a call arriving from within it is counted as nested.
  // Physics must hold back contact changes made by a handler until that handler has returned.
  void Call(Collider2D& other) {
    NestedCalls += inside;
    inside = true;
    if (OnEnter) OnEnter(other);
    inside = false;
  }
  bool inside = false;
};

// Builds scenes from a function instead of stored content. Prepare merely wraps the name, and
// Build ignores it. Builder must be set before the first load, since calling an empty
// std::function throws.
class FunctionSceneSource : public SceneSource {
 public:
  std::function<void(Scene&)> Builder;
  std::shared_ptr<void> Prepare(const std::string& name) override { return std::make_shared<std::string>(name); }
  void Build(const std::shared_ptr<void>&, Scene& into) override { Builder(into); }
};

}  // namespace

TEST(Bodies, DynamicBoxFallsHalfGTSquaredInOneSecond) {
  World world;
  SceneObject& box = MakeBox(world, "Box", {3, 10}, {1, 1});
  Tick(world, 60);
  // With the default gravity, one second of fall is 0.5 * 9.81 = 4.905, so the box ends near
  // 5.095. The tolerance leaves room for moving in 60 steps rather than along the exact curve.
  EXPECT_NEAR(Y(box), 10 - 0.5f * 9.81f, 0.1f);
  EXPECT_FLOAT_EQ(box.GetTransform().Position().X, 3);
  auto* body = box.GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->Velocity().Y, -9.81f, 0.01f);
  EXPECT_FLOAT_EQ(body->Position().Y, Y(box));  // the transform carries the body's pose
}

TEST(Bodies, GravityScaleAndWorldGravityDecideTheFall) {
  World world;
  Physics2D::Of(world).SetGravity({0, -5});
  SceneObject& half = MakeBox(world, "Half", {0, 10}, {1, 1});
  half.GetComponent<Rigidbody2D>()->SetGravityScale(0.5f);
  SceneObject& none = MakeBox(world, "None", {5, 10}, {1, 1});
  none.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Tick(world, 60);
  // Half of the world's 5 is an acceleration of 2.5, so the box falls about 1.25 in a second and
  // ends near 8.75.
  EXPECT_NEAR(Y(half), 10 - 0.5f * 2.5f, 0.05f);
  EXPECT_FLOAT_EQ(Y(none), 10);
}

TEST(Bodies, KinematicIgnoresGravityAndMovesByItsVelocity) {
  World world;
  SceneObject& still = MakeBox(world, "Still", {0, 5}, {1, 1}, RigidbodyType2D::Kinematic);
  SceneObject& moving = MakeBox(world, "Moving", {0, 8}, {1, 1}, RigidbodyType2D::Kinematic);
  // Two units a second over 60 frames of 1/60 s moves it by 2.
  moving.GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  Tick(world, 60);
  EXPECT_FLOAT_EQ(Y(still), 5);
  EXPECT_FLOAT_EQ(Y(moving), 8);
  EXPECT_NEAR(moving.GetTransform().Position().X, 2, 1e-3f);
}

TEST(Bodies, KinematicFollowsItsTransformAndPushesDynamicBodies) {
  World world;
  SceneObject& paddle = MakeBox(world, "Paddle", {0, 0}, {4, 0.5f}, RigidbodyType2D::Kinematic);
  SceneObject& ball = MakeBox(world, "Ball", {0, 0.75f}, {0.5f, 0.5f});
  // Without gravity, the paddle is the only thing that can move the ball. Its top starts at 0.25
  // and the ball's underside at 0.5, so they meet after a few frames.
  ball.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  // Something else (a tween, game code) lifts the paddle a little each frame.
  for (int i = 0; i < 30; ++i) {
    paddle.GetTransform().LocalPosition.Y += 0.05f;
    world.Tick(Frame);
  }
  EXPECT_NEAR(paddle.GetComponent<Rigidbody2D>()->Position().Y, 1.5f, 1e-4f);
  // Thirty lifts of 0.05 bring the paddle's centre to 1.5 and its top to 1.75. The ball's centre
  // must be above that.
  EXPECT_GT(Y(ball), 1.5f + 0.25f);  // pushed up, not left inside the paddle
}

TEST(Bodies, SwitchingToDynamicAtRunTimeMakesABodyFall) {
  for (RigidbodyType2D from : {RigidbodyType2D::Static, RigidbodyType2D::Kinematic}) {
    SCOPED_TRACE(static_cast<int>(from));
    World world;
    SceneObject& box = MakeBox(world, "Box", {0, 10}, {1, 1}, from);
    // These frames prove that the box really stands still first. The fall measured below counts
    // from the switch alone.
    Tick(world, 30);
    EXPECT_FLOAT_EQ(Y(box), 10);
    box.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    Tick(world, 60);
    EXPECT_NEAR(Y(box), 10 - 0.5f * 9.81f, 0.1f);
  }
}

TEST(Bodies, MassIsAuthoredUnlessAutomatic) {
  World world;
  SceneObject& big = MakeBox(world, "Big", {0, 0}, {2, 2});
  auto& authored = *big.GetComponent<Rigidbody2D>();
  authored.SetGravityScale(0);
  authored.SetMass(2);
  // An impulse of 4 on a mass of 2 gives a speed of 2, and it can be read at once, without a tick.
  authored.AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(authored.Velocity().X, 2, 1e-5f);  // size does not matter, the mass does

  SceneObject& dense = MakeBox(world, "Dense", {5, 0}, {2, 2});
  auto& automatic = *dense.GetComponent<Rigidbody2D>();
  automatic.SetUseAutoMass(true);
  // The density is set after automatic mass was turned on, and the mass must follow: an area of 2
  // by 2 times 3 gives 12.
  dense.GetComponent<BoxCollider2D>()->SetDensity(3);
  EXPECT_NEAR(automatic.Mass(), 12, 1e-3f);
}

TEST(Bodies, FreezeRotationKeepsASpunBoxUpright) {
  // The run without freezing is the control: it shows that this spin does turn the box when
  // nothing holds it.
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    World world;
    MakeGround(world);
    SceneObject& box = MakeBox(world, "Box", {0, 1}, {1, 1});
    auto& body = *box.GetComponent<Rigidbody2D>();
    body.SetFreezeRotation(frozen);
    body.SetAngularVelocity(90);
    Tick(world, 30);
    if (frozen) EXPECT_FLOAT_EQ(box.GetTransform().EulerAngles().Z, 0);
    else EXPECT_NE(box.GetTransform().EulerAngles().Z, 0);
  }
}

TEST(Bodies, ASimulationOffBodyNeitherFallsNorTouches) {
  World world;
  SceneObject& box = MakeBox(world, "Box", {0, 10}, {1, 1});
  auto& body = *box.GetComponent<Rigidbody2D>();
  body.SetSimulated(false);
  Tick(world, 30);
  EXPECT_FLOAT_EQ(Y(box), 10);
  // A body that is not simulated is hidden from queries too, although its object is still at that
  // place.
  EXPECT_EQ(Physics2D::Of(world).OverlapPoint({0, 10}), nullptr);
  body.SetSimulated(true);
  Tick(world, 30);
  EXPECT_LT(Y(box), 10);
}

TEST(Bodies, FallStraightDownInTheWorldUnderTurnedParentsAndFlips) {
  struct Case {
    const char* name;
    bool underParent;
    Vec3 angles;  // of the parent, or of the body itself without one
  };
  for (Case c : {Case{"turned parent", true, {0, 0, 90}}, Case{"flipped parent", true, {0, 180, 0}},
                 Case{"flipped body", false, {0, 180, 0}}}) {
    SCOPED_TRACE(c.name);
    World world;
    SceneObject& parent = MakeObject(world, "Parent", {4, 0});
    SceneObject& box = MakeObject(world, "Box", {0, 0}, c.underParent ? &parent : nullptr);
    (c.underParent ? parent : box).GetTransform().LocalEulerAngles = c.angles;
    // Sets a world position and comes after the angles, so the three cases start at the same point
    // whatever the parent's turn or flip.
    box.GetTransform().SetPosition({4, 10, 0});
    box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
    Tick(world, 60);
    Vec3 p = box.GetTransform().Position();
    EXPECT_NEAR(p.X, 4, 1e-3f);
    EXPECT_NEAR(p.Y, 10 - 0.5f * 9.81f, 0.1f);
    // Probing 0.4 above the centre checks that the shape moved along with the transform.
    EXPECT_EQ(Physics2D::Of(world).OverlapPoint({4, p.Y + 0.4f}), box.GetComponent<BoxCollider2D>());
  }
}

TEST(Bodies, ColliderJoinsABodyAddedAfterItAndGoesStaticWhenTheBodyGoes) {
  World world;
  Physics2D& physics = Physics2D::Of(world);
  SceneObject& box = MakeObject(world, "Box", {0, 10});
  auto& collider = box.AddComponent<BoxCollider2D>();
  EXPECT_EQ(physics.BodyCount(), 1);  // its own static body
  Tick(world, 10);
  EXPECT_FLOAT_EQ(Y(box), 10);

  auto& body = box.AddComponent<Rigidbody2D>();
  // Still one: the collider moves over to the new body, and its own static one goes.
  EXPECT_EQ(physics.BodyCount(), 1);
  EXPECT_EQ(collider.AttachedRigidbody(), &body);
  Tick(world, 10);
  float fallen = Y(box);
  EXPECT_LT(fallen, 10);

  // Destruction waits for the end of the frame, so a tick has to pass before the checks.
  world.Destroy(body);
  Tick(world, 1);
  EXPECT_EQ(physics.BodyCount(), 1);
  EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
  float stopped = Y(box);
  Tick(world, 10);
  EXPECT_FLOAT_EQ(Y(box), stopped);
  // The collider is back on a static body of its own, at the place where the fall stopped.
  EXPECT_EQ(physics.OverlapPoint({0, stopped}), &collider);
}

TEST(Bodies, ChildCollidersBelongToTheBodyAbove) {
  World world;
  SceneObject& cart = MakeObject(world, "Cart", {0, 10});
  cart.AddComponent<Rigidbody2D>();
  SceneObject& wheel = MakeObject(world, "Wheel", {2, 0}, &cart);
  auto& circle = wheel.AddComponent<CircleCollider2D>();
  Physics2D& physics = Physics2D::Of(world);
  // The wheel has no body itself, so its collider joins the nearest one above it and the two
  // objects share a single body.
  EXPECT_EQ(physics.BodyCount(), 1);
  EXPECT_EQ(circle.AttachedRigidbody(), cart.GetComponent<Rigidbody2D>());
  Tick(world, 30);
  float y = Y(cart);
  EXPECT_LT(y, 10);
  EXPECT_FLOAT_EQ(Y(wheel), y);
  EXPECT_EQ(physics.OverlapPoint({2.3f, y}), &circle);
}

TEST(Colliders, FollowTheirObjectsScale) {
  World world;
  Physics2D& physics = Physics2D::Of(world);
  SceneObject& box = MakeBox(world, "Box", {0, 0}, {1, 1}, {}, false);
  auto* collider = box.GetComponent<BoxCollider2D>();
  // A width of 1 reaches x = 0.5, so 0.9 misses. Doubling the x scale makes it reach 1.0, while y
  // still ends at 0.5. No ticks are needed, as queries pick up the new scale.
  EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), nullptr);
  box.GetTransform().LocalScale = {2, 1, 1};
  EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), collider);
  EXPECT_EQ(physics.OverlapPoint({0, 0.9f}), nullptr);
  box.GetTransform().LocalScale = {0, 0, 0};  // scaled away: nothing left to touch
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  EXPECT_FALSE(collider->HasShapes());
}

TEST(Colliders, AGroundScaledToNothingLetsWhatRestsOnItFall) {
  World world;
  SceneObject& ground = MakeGround(world);
  SceneObject& box = MakeBox(world, "Box", {0, 1}, {1, 1});
  Tick(world, 60);
  EXPECT_NEAR(Y(box), 0.5f, 0.05f);
  // The box has come to rest by now, so losing its support must set it moving again without any
  // call on the box itself.
  ground.GetTransform().LocalScale = {0, 0, 0};
  Tick(world, 30);
  EXPECT_LT(Y(box), -0.5f);
}

TEST(Colliders, ConcavePolygonsKeepTheirNotch) {
  World world;
  SceneObject& l = MakeObject(world, "L", {0, 0});
  auto& polygon = l.AddComponent<PolygonCollider2D>();
  // An L: two by two with the top right quarter cut out, given clockwise.
  polygon.SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
  Physics2D& physics = Physics2D::Of(world);
  struct Probe {
    Vec2 point;
    bool inside;
  };
  // The point {1.5, 1.5} lies in the cut-out quarter, inside the bounding square but outside the
  // L. A collider that filled in the notch would fail there.
  for (Probe probe : std::vector<Probe>{{{0.5f, 1.5f}, true},
                                        {{1.5f, 0.5f}, true},
                                        {{0.5f, 0.5f}, true},
                                        {{1.5f, 1.5f}, false},
                                        {{2.5f, 0.5f}, false}}) {
    SCOPED_TRACE(std::to_string(probe.point.X) + "," + std::to_string(probe.point.Y));
    EXPECT_EQ(physics.OverlapPoint(probe.point) == &polygon, probe.inside);
  }
}

TEST(Colliders, BadOutlinesAreReportedWithTheObjectAndField) {
  World world;
  SceneObject& holder = MakeObject(world, "Holder", {0, 0});
  // The outline sits on a child, so the message must give the path from the root, Holder/Shard,
  // and not just the object's name.
  SceneObject& shard = MakeObject(world, "Shard", {0, 0}, &holder);
  auto& polygon = shard.AddComponent<PolygonCollider2D>();
  struct Case {
    std::vector<Vec2> points;
    const char* message;
  };
  std::vector<Case> cases = {
      {{{0, 0}, {1, 0}}, "at least 3 corners"},
      {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "crosses itself"},  // a bow tie
      {{{0, 0}, {1, 1}, {2, 2}}, "encloses no area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh capture for each case makes sure the message comes from this SetPoints call and not
    // from an earlier one.
    Log::Capture capture;
    polygon.SetPoints(c.points);
    EXPECT_TRUE(capture.Contains("PolygonCollider2D on 'Holder/Shard': points"));
    EXPECT_TRUE(capture.Contains(c.message));
    // A refused outline leaves the collider without shapes, and does not keep those of an earlier
    // outline.
    EXPECT_FALSE(polygon.HasShapes());
  }
  Tick(world, 2);  // and the simulation runs on
}

TEST(Triangulation, CutsOutlinesIntoTrianglesOfTheSameArea) {
  std::vector<std::vector<Vec2>> outlines = {
      {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},          // L, counter-clockwise
      {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}},          // L, clockwise
      {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},                  // a corner on a straight edge
      {{0, 0}, {4, 0}, {4, 3}, {3, 1}, {2, 3}, {1, 1}, {0, 3}},  // a crown
  };
  for (const auto& outline : outlines) {
    std::vector<Triangle2> triangles = Triangulate(outline);
    ASSERT_FALSE(triangles.empty());
    float area = 0;
    for (const Triangle2& t : triangles) {
      // The signed area is positive for counter-clockwise corners, so this demands that winding of
      // each triangle and rules out flat ones, even for the clockwise outline.
      float doubled = SignedDoubleArea({t[0], t[1], t[2]});
      EXPECT_GT(doubled, 0);
      area += doubled;
    }
    // Both sides are doubled areas: the L covers 3 and gives 6. The absolute value is needed
    // because a clockwise outline has a negative area. With positive triangles, a gap or an
    // overlap would change the sum.
    EXPECT_NEAR(area, std::fabs(SignedDoubleArea(outline)), 1e-4f);
  }
}

TEST(Contacts, ABoxLandingOnTheGroundEntersOnceAndExitsOnceWhenLifted) {
  World world;
  SceneObject& ground = MakeGround(world);
  auto& groundEar = ground.AddComponent<Listener>();
  SceneObject& box = MakeBox(world, "Box", {0, 2}, {1, 1});
  auto& boxEar = box.AddComponent<Listener>();
  // The box falls 1.5 to the ground in about 0.55 s, or 33 frames, which leaves more than 50 to
  // settle. Small bounces must not add further enters.
  Tick(world, 90);  // land, bounce a little, rest
  EXPECT_EQ(boxEar.Enters, 1);
  EXPECT_EQ(boxEar.Exits, 0);
  EXPECT_EQ(groundEar.Enters, 1);
  ASSERT_EQ(boxEar.Hits.size(), 1u);
  const Collision2D& hit = boxEar.Hits[0];
  // In a hit, Collider belongs to the other object and OtherCollider to the listener's own, so the
  // two sides of a contact see them swapped.
  EXPECT_EQ(hit.Collider, ground.GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.OtherCollider, box.GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.Rigidbody, nullptr);  // the ground is static
  EXPECT_GT(hit.PointCount, 0);
  EXPECT_NEAR(hit.Normal.Y, 1, 1e-4f);   // from the ground up towards the box
  EXPECT_GT(hit.RelativeVelocity.Y, 0);  // the box came down onto it
  // The ground hears of the same contact with the normal turned round.
  EXPECT_NEAR(groundEar.Hits[0].Normal.Y, -1, 1e-4f);

  // Moving the transform is enough to end the contact at the next step, and both sides are told.
  box.GetTransform().LocalPosition = {0, 5, 0};
  Tick(world, 1);
  EXPECT_EQ(boxEar.Exits, 1);
  EXPECT_EQ(groundEar.Exits, 1);
}

TEST(Contacts, ATriggerReportsEnterAndExitAndPushesNothing) {
  World world;
  SceneObject& zone = MakeBox(world, "Zone", {0, 0}, {4, 1}, {}, false);
  zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto& zoneEar = zone.AddComponent<Listener>();
  SceneObject& ball = MakeObject(world, "Ball", {0, 2});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
  auto& ballEar = ball.AddComponent<Listener>();
  // The ball touches the zone with its centre at 0.75 and leaves it at -0.75, about 0.75 s into
  // the fall. The 90 frames cover both.
  Tick(world, 90);
  EXPECT_LT(Y(ball), -1);  // fell straight through
  EXPECT_EQ(zoneEar.TriggerEnters, 1);
  EXPECT_EQ(zoneEar.TriggerExits, 1);
  EXPECT_EQ(ballEar.TriggerEnters, 1);
  EXPECT_EQ(ballEar.TriggerExits, 1);
  // A trigger contact must not be reported as a collision as well.
  EXPECT_EQ(zoneEar.Enters + ballEar.Enters, 0);
  EXPECT_EQ(zoneEar.TriggerOthers, std::vector<std::string>{"Ball"});
  EXPECT_EQ(ballEar.TriggerOthers, std::vector<std::string>{"Zone"});
}

TEST(Contacts, HandlersMayDestroyTheOtherObject) {
  // At the end of the frame (the usual way) and at once.
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate);
    World world;
    Physics2D& physics = Physics2D::Of(world);
    SceneObject& ground = MakeGround(world);
    auto& groundEar = ground.AddComponent<Listener>();
    SceneObject& box = MakeBox(world, "Box", {0, 1}, {1, 1});
    auto& boxEar = box.AddComponent<Listener>();
    // The reference turns false once the box is destroyed. That ends the loop below and makes it
    // possible to ask whether the box is gone.
    Ref<SceneObject> boxRef(box);
    groundEar.OnEnter = [&](Collider2D& other) {
      if (immediate) world.DestroyImmediate(other.GetSceneObject());
      else world.Destroy(other.GetSceneObject());
    };
    int enters = 0;
    for (int i = 0; i < 60 && boxRef; ++i) {
      world.Tick(Frame);
      // Copied while the box is alive, because its listener is destroyed along with it.
      if (boxRef) enters = boxEar.Enters;
    }
    EXPECT_FALSE(boxRef);
    EXPECT_EQ(groundEar.Enters, 1);
    // The box may be destroyed before its own handler gets a turn, so either 0 or 1 is right here.
    EXPECT_LE(enters, 1);
    // Destroyed at the end of the frame, the box is still there to be named
    // when the ground hears it left; destroyed at once, it is not.
    EXPECT_EQ(groundEar.Exits, immediate ? 0 : 1);
    // Just the ground's body is left, and a few more frames must run without the box.
    EXPECT_EQ(physics.BodyCount(), 1);
    Tick(world, 5);
  }
}

TEST(Contacts, ATriggerMayFreezeWhatEntersIt) {
  // Like a level's catch zone: what falls in stops and is no longer pushed.
  World world;
  SceneObject& zone = MakeBox(world, "Zone", {0, 0}, {4, 1}, {}, false);
  zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto& zoneEar = zone.AddComponent<Listener>();
  zoneEar.OnEnter = [](Collider2D& other) {
    // Not null here because the ball has a body. A collider without one would return null.
    Rigidbody2D* body = other.AttachedRigidbody();
    // Both calls are needed: a kinematic body ignores gravity but goes on moving by its velocity.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
  };
  SceneObject& ball = MakeObject(world, "Ball", {0, 2});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
  Tick(world, 40);
  EXPECT_EQ(zoneEar.TriggerEnters, 1);
  EXPECT_EQ(zoneEar.NestedCalls, 0);  // the contact the type change ended is told afterwards
  float caught = Y(ball);
  // The ball enters with its centre near 0.75, so a catch in time leaves it above the middle of
  // the zone.
  EXPECT_GT(caught, 0);
  Tick(world, 30);
  EXPECT_FLOAT_EQ(Y(ball), caught);
}

TEST(Contacts, AHandlerThatDeactivatesObjectsEndsTheirContacts) {
  World world;
  SceneObject& ground = MakeGround(world);
  auto& groundEar = ground.AddComponent<Listener>();
  SceneObject& box = MakeBox(world, "Box", {0, 1}, {1, 1});
  auto& boxEar = box.AddComponent<Listener>();
  // Like a level's contact switch: the first touch hides what touched.
  groundEar.OnEnter = [](Collider2D& other) { other.GetSceneObject().SetActive(false); };
  Tick(world, 60);
  EXPECT_FALSE(box.ActiveSelf());
  EXPECT_EQ(groundEar.Enters, 1);
  // The contact ends because of the handler's own action, so the ground must hear the exit, but
  // only after its enter handler has returned.
  EXPECT_EQ(groundEar.Exits, 1);
  EXPECT_EQ(groundEar.NestedCalls, 0);
  EXPECT_EQ(boxEar.Exits, 0);  // its own handlers are off with it
}

TEST(Lifetime, DeactivatingAnObjectTakesItsBodyOutUntilItComesBack) {
  World world;
  Physics2D& physics = Physics2D::Of(world);
  MakeGround(world);
  SceneObject& box = MakeBox(world, "Box", {0, 10}, {1, 1});
  SceneObject& child = MakeObject(world, "Child", {5, 10}, nullptr);
  child.AddComponent<BoxCollider2D>();
  // The ground, the box, and the static body the child has while it stands alone.
  EXPECT_EQ(physics.BodyCount(), 3);
  child.SetParent(&box);  // its shape joins the box's body at the next step
  Tick(world, 10);
  EXPECT_EQ(physics.BodyCount(), 2);
  EXPECT_EQ(child.GetComponent<BoxCollider2D>()->AttachedRigidbody(), box.GetComponent<Rigidbody2D>());
  float y = Y(box);

  box.SetActive(false);
  // Takes effect at once, without a tick. The child's shape belongs to the box's body and goes
  // with it, so the ground alone remains.
  EXPECT_EQ(physics.BodyCount(), 1);
  EXPECT_EQ(physics.OverlapPoint({0, y}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({5, y}), nullptr);
  Tick(world, 30);
  // An inactive body does not fall on unseen: it stays at the same height and resumes from there.
  EXPECT_FLOAT_EQ(Y(box), y);

  box.SetActive(true);
  EXPECT_EQ(physics.BodyCount(), 2);
  Tick(world, 10);
  EXPECT_LT(Y(box), y);
}

TEST(Lifetime, DestroyedObjectsLeaveAndASceneLoadClearsTheOldBodies) {
  World world;
  FunctionSceneSource source;
  // Runs again for every load and gives each scene one box with one body.
  source.Builder = [&](Scene& scene) {
    SceneObject& box = scene.CreateObject("Box");
    box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>();
  };
  world.Scenes().SetSource(&source);
  world.Scenes().LoadScene("Game");
  Tick(world, 1);
  Physics2D& physics = Physics2D::Of(world);
  EXPECT_EQ(physics.BodyCount(), 1);
  // If bodies of the old scene stayed behind, the count would climb with each load instead of
  // staying at 1.
  for (int i = 0; i < 3; ++i) {
    world.Scenes().LoadScene("Game");
    Tick(world, 2);
    EXPECT_EQ(physics.BodyCount(), 1);
  }
  world.Destroy(*world.Scenes().ActiveScene().Find("Box"));
  EXPECT_EQ(physics.BodyCount(), 1);  // until the end of the frame
  Tick(world, 1);
  EXPECT_EQ(physics.BodyCount(), 0);
}

TEST(Queries, OverlapPointFindsTheColliderAtAWorldPoint) {
  World world;
  Physics2D& physics = Physics2D::Of(world);
  SceneObject& box = MakeBox(world, "Box", {2, 0}, {1, 1}, {}, false);
  SceneObject& turned = MakeBox(world, "Turned", {0, 5}, {2, 0.5f}, {}, false);
  turned.GetTransform().LocalEulerAngles = {0, 0, 90};
  SceneObject& zone = MakeObject(world, "Zone", {-5, 0});
  auto& circle = zone.AddComponent<CircleCollider2D>();
  // The offset puts the circle's centre at {-5, 1}, which is why 1.4 hits and 0.4 misses, although
  // 0.4 is closer to the object itself.
  circle.SetIsTrigger(true);
  circle.SetOffset({0, 1});
  struct Probe {
    Vec2 point;
    Collider2D* expected;
  };
  // The first box ends at x = 2.5, between the probes at 2.4 and 2.6. The turned one reaches from
  // y = 4 to 6 but just 0.25 to each side.
  std::vector<Probe> probes = {
      {{2.4f, 0.3f}, box.GetComponent<BoxCollider2D>()},
      {{2.6f, 0}, nullptr},
      {{0, 5.9f}, turned.GetComponent<BoxCollider2D>()},  // long side now upright
      {{0.9f, 5}, nullptr},
      {{-5, 1.4f}, &circle},  // triggers count, offsets move the shape
      {{-5, 0.4f}, nullptr},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.point.X) + "," + std::to_string(p.point.Y));
    EXPECT_EQ(physics.OverlapPoint(p.point), p.expected);
  }
  box.GetTransform().LocalPosition = {10, 0, 0};  // a query sees where objects are now
  EXPECT_EQ(physics.OverlapPoint({10, 0}), box.GetComponent<BoxCollider2D>());
  EXPECT_TRUE(box.GetComponent<BoxCollider2D>()->OverlapPoint({10.4f, 0}));
}

TEST(Queries, RaycastHitsTheNearestSolidCollider) {
  World world;
  Physics2D& physics = Physics2D::Of(world);
  // A trigger right in the path of the ray, which must pass through it.
  SceneObject& zone = MakeBox(world, "Zone", {2, 0}, {1, 4}, {}, false);
  zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  SceneObject& near = MakeBox(world, "Near", {5, 0}, {1, 4}, {}, false);
  MakeBox(world, "Far", {8, 0}, {1, 4}, {}, false);
  // The direction need not have length 1: with {3, 0} the distance is still 4.5 world units, up to
  // the near box's left face at 5 - 0.5.
  RaycastHit2D hit = physics.Raycast({0, 0}, {3, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Collider, near.GetComponent<BoxCollider2D>());
  EXPECT_NEAR(hit.Point.X, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.Normal.X, -1, 1e-4f);
  // The limit of 4 ends the ray half a unit before that face.
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 4));  // too short
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}));     // nothing up there
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}));     // no direction
}

TEST(Determinism, TwoRunsOfAPileAreBitForBitEqual) {
  // Each run builds its own world and returns plain numbers, so the second can differ only if
  // something outside the world or an unstable order takes part in the simulation.
  auto run = [] {
    World world;
    MakeGround(world);
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 40; ++i) {
      // Five columns, slightly shifted and rising by 0.6 a box, give a tumbling pile with many
      // contacts at once. Box 7, for example, starts at x = 0.05 and y = 5.2, turned by 49
      // degrees.
      SceneObject& box = MakeBox(world, "Box", {(i % 5) * 0.7f - 1.4f + (i % 3) * 0.05f, 1 + i * 0.6f}, {0.5f, 0.5f});
      box.GetTransform().LocalEulerAngles = {0, 0, i * 7.0f};
      boxes.push_back(&box);
    }
    Tick(world, 180);
    std::vector<float> poses;
    for (SceneObject* box : boxes) {
      Vec3 p = box->GetTransform().Position();
      poses.insert(poses.end(), {p.X, p.Y, box->GetTransform().EulerAngles().Z});
    }
    return poses;
  };
  std::vector<float> first = run();
  std::vector<float> second = run();
  // Exact comparison on purpose: a tolerance would hide the small differences that grow over a
  // longer run.
  EXPECT_EQ(first, second);
}

TEST(Registration, TemplatesBuildBodiesFromTheirAuthoredFields) {
  World world;
  // The component types must be registered before Instantiate, which looks them up by the names in
  // the template.
  RegisterPhysicsComponents(world.AddSystem<ComponentRegistry>());
  std::string error;
  auto parsed = Template::Parse(R"({"name": "Clock", "transform": {"position": [1, 5, 0]}, "components": [
      {"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 2},
      {"type": "BoxCollider2D", "size": {"x": 2, "y": 1}, "offset": {"x": 0.5, "y": 0}, "friction": 0.2},
      {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": {"x": -3, "y": 0}},
      {"type": "PolygonCollider2D", "points": [{"x": 0, "y": 2}, {"x": 1, "y": 2}, {"x": 0, "y": 3}]}]})",
                                "content/clock.json", error);
  ASSERT_TRUE(parsed) << error;
  std::vector<std::string> errors;
  SceneObject& clock = Instantiate(*parsed, nullptr, errors);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  auto* body = clock.GetComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(body->GravityScale(), 2);
  Physics2D& physics = Physics2D::Of(world);
  // The offsets count from the object at {1, 5}. The box is centred at 1.5 and reaches x = 2.5,
  // the circle sits at x = -2, and the triangle has its corners at {1, 7}, {2, 7} and {1, 8}.
  EXPECT_EQ(physics.OverlapPoint({2.4f, 5}), clock.GetComponent<BoxCollider2D>());
  EXPECT_EQ(physics.OverlapPoint({-2, 5}), clock.GetComponent<CircleCollider2D>());
  EXPECT_EQ(physics.OverlapPoint({1.2f, 7.2f}), clock.GetComponent<PolygonCollider2D>());
  // The three colliders share the one authored body.
  EXPECT_EQ(physics.BodyCount(), 1);
  Tick(world, 30);
  EXPECT_FLOAT_EQ(Y(clock), 5);  // kinematic as authored

  body->SetBodyType(RigidbodyType2D::Dynamic);  // the end of a level lets it go
  Tick(world, 30);
  EXPECT_LT(Y(clock), 5);
}
