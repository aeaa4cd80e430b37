// The visual helpers: follow rule, tile layouts, scrolling wrap, background
// colour picks, self-recycling effects and pools.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BackgroundColors.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/ParticleRecycler.h"
#include "game/core/ScrollingBg.h"
#include "game/core/TileGenerator.h"
#include "game/gameplay/BonusRound.h"
#include "game/stage/CameraController.h"
#include "game/stage/FacingCamera.h"
#include "game/stage/MoveOnMouse.h"
#include "game/stage/TransformFollow.h"
#include "tests/game/FigureTestWorld.h"

using engine::Vec3;
using game::TileGenerator;
using game::TransformFollow;
using game::Vector3Axis;

namespace {

// A failure is reported at these lines rather than at the caller's, so the label is what tells
// which case broke.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.X, b.X, 1e-5) << what;
  EXPECT_NEAR(a.Y, b.Y, 1e-5) << what;
  EXPECT_NEAR(a.Z, b.Z, 1e-5) << what;
}

TEST(TransformFollow, StepPerAxisAndStickiness) {
  struct Case {
    const char* what;
    Vector3Axis axis;
    float stickiness;
    Vec3 offset;
    Vec3 expected;
  };
  // p is the follower's own position and t the target's. On a followed axis the step is p + (t +
  // offset - p) * stickiness, with stickiness held between 0 and 1: for x at 0.5 without offset, 1
  // + 4 * 0.5 = 3. All ignores the stickiness and lands on target plus offset.
  const Vec3 p{1, 1, 1}, t{5, 9, -3};
  const Case cases[] = {
      {"All sits on the target at once", Vector3Axis::All, 0, {1, 1, 1}, {6, 10, -2}},
      {"XY with stickiness 1", Vector3Axis::XY, 1, {0.5f, 0.5f, 0}, {5.5f, 9.5f, 1}},
      {"stickiness 0 never moves", Vector3Axis::XY, 0, {0.5f, 0.5f, 0}, {1, 1, 1}},
      {"stickiness 3 acts as 1", Vector3Axis::XY, 3, {}, {5, 9, 1}},
      {"stickiness -1 acts as 0", Vector3Axis::XY, -1, {}, {1, 1, 1}},
      {"X follows x only", Vector3Axis::X, 0.5f, {}, {3, 1, 1}},
      {"YZ follows x only, as X", Vector3Axis::YZ, 0.5f, {}, {3, 1, 1}},
      {"Y with offset x drifts half a unit", Vector3Axis::Y, 0.5f, {1, 0, 0}, {1.5f, 5, 1}},
      {"Z clears the x and y offset", Vector3Axis::Z, 1, {4, 4, 1}, {1, 1, -2}},
      {"XZ clears the y offset", Vector3Axis::XZ, 1, {1, 4, 1}, {6, 1, -2}},
  };
  for (const Case& c : cases) {
    // Step works on a copy because some axes clear parts of the offset, and the table is const.
    Vec3 offset = c.offset;
    ExpectNear(TransformFollow::Step(c.axis, p, t, offset, c.stickiness), c.expected, c.what);
  }
}

TEST(TransformFollow, FollowsEveryPhysicsStepOnceTheRigGivesATarget) {
  figuretest::FigureLevel level;
  engine::SceneObject& target = level.Object("Target");
  target.GetTransform().LocalPosition = {4, 0, 0};
  engine::SceneObject& rig = level.Object("Rig");
  auto& follow = rig.AddComponent<TransformFollow>();
  follow.FollowAxis = Vector3Axis::X;
  follow.Stickiness = 0.5f;
  auto& camera = rig.AddComponent<game::CameraController>();
  // The controller passes its target and offset on to this script, so the link has to be in place
  // before FollowTarget is called.
  camera.followScript = &follow;
  level.Tick();
  EXPECT_EQ(rig.GetTransform().Position().X, 0) << "no target, no move";
  camera.FollowTarget(&target);
  camera.SetFollowOffset({0, 0, 0});
  level.Tick(2);  // one physics step a frame at 60 Hz
  // With stickiness 0.5 and the target at 4, the first step goes from 0 to 2 and the second from 2
  // to 3.
  EXPECT_NEAR(rig.GetTransform().Position().X, 3, 1e-4) << "halfway, then halfway again";
}

TEST(TileGenerator, SquareGridColumnsFirst) {
  const auto positions = TileGenerator::GenerateSquareTilePos({3, 2}, 1, 0.5f);
  // Along x the floor is 3 * (1 + 0.5) - 1 = 3.5 wide, so the columns run from -1.75 to 1.75;
  // along z it is 2 * 1.5 - 1 = 2, giving -1 and 1. The z index changes fastest, and callers that
  // pair positions with tiles by index depend on that order.
  const Vec3 expected[] = {{-1.75f, 0, -1}, {-1.75f, 0, 1}, {0, 0, -1}, {0, 0, 1}, {1.75f, 0, -1}, {1.75f, 0, 1}};
  ASSERT_EQ(positions.size(), 6u);
  for (size_t i = 0; i < 6; ++i) ExpectNear(positions[i], expected[i], "square tile");
}

TEST(TileGenerator, SingleTileRowsSitInTheMiddleAndEmptyFloorsGiveNothing) {
  const auto row = TileGenerator::GenerateSquareTilePos({1, 3}, 2, 0.5f);
  ASSERT_EQ(row.size(), 3u);
  for (const Vec3& p : row) {
    // Spreading the tiles over the number of columns minus one would divide by zero with a single
    // column, so the values are checked for being finite as well as centred.
    EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Z));
    EXPECT_EQ(p.X, 0);
  }
  EXPECT_NEAR(row[0].Z, -2.75f, 1e-5);  // the deep axis still spreads: Wz = 3 * 2.5 - 2
  const auto one = TileGenerator::GenerateSquareTilePos({1, 1}, 2, 0.5f);
  ASSERT_EQ(one.size(), 1u);
  ExpectNear(one[0], {0, 0, 0}, "a single tile");
  EXPECT_TRUE(TileGenerator::GenerateSquareTilePos({0, 4}, 1, 0).empty());
  EXPECT_TRUE(TileGenerator::GenerateHexTilePos({0, 4}, 1, 1.2f, 0).empty());
  // A negative count gives an empty list too; it must not turn into a huge unsigned size.
  EXPECT_TRUE(TileGenerator::GenerateHexTilePos({-2, 4}, 1, 1.2f, 0).empty());
}

TEST(TileGenerator, HexRowsAreOffsetByHalfATile) {
  // The inner radius is 1, the outer 1.2 and the gap 0. The order is columns first here too, so
  // index 1 is the next row of the same column and index 2 starts the next column.
  const auto hex = TileGenerator::GenerateHexTilePos({2, 2}, 1, 1.2f, 0);
  ASSERT_EQ(hex.size(), 4u);
  // Second row shifted half a tile (one inner radius) and 1.5 outer radii deeper.
  EXPECT_NEAR(hex[1].X - hex[0].X, 1, 1e-5);
  EXPECT_NEAR(hex[1].Z - hex[0].Z, 1.8f, 1e-5);
  // Next column two inner radii to the right.
  EXPECT_NEAR(hex[2].X - hex[0].X, 2, 1e-5);
  // A = (1 * (2 + 1 - 1) * 2 - 1) / 2 = 1.5, B = (2 * 1.2 * 1.5 - 1.2) / 2 = 1.2.
  ExpectNear(hex[0], {-1.5f, 0, -1.2f}, "first hexagon");
}

TEST(ScrollingBg, WrapsByWholeTilesOnly) {
  EXPECT_FLOAT_EQ(game::ScrollingBg::Wrap(0.3f, 0.5f), 0.3f);
  EXPECT_FLOAT_EQ(game::ScrollingBg::Wrap(0.5f, 0.5f), 0.0f);
  // Two whole tiles of 0.5 come off 1.2. Keeping the remainder of 0.2, instead of jumping back to
  // 0, avoids a visible jerk at the wrap.
  EXPECT_NEAR(game::ScrollingBg::Wrap(1.2f, 0.5f), 0.2f, 1e-6);
  EXPECT_NEAR(game::ScrollingBg::Wrap(1.25f, 0), 0.25f, 1e-6) << "no tile size: one texture";
  // NaN fails every ordering comparison, so a plain range check would let it through; it has to
  // come out as 0.
  EXPECT_FLOAT_EQ(game::ScrollingBg::Wrap(NAN, 0.5f), 0.0f);
}

TEST(ScrollingBg, ScrollsOnItsOwnAndStaysInsideTheTexture) {
  figuretest::FigureLevel level;
  engine::SceneObject& object = level.Object("Bg");
  object.AddComponent<engine::RectTransform>().SizeDelta = {2160, 1920};
  auto& raw = object.AddComponent<engine::RawImage>();
  // The image shows half of the texture at a time, matching the two textures set below. Its left
  // edge may therefore go no further than 0.5 before the right edge leaves the texture.
  raw.UvSize = {0.5f, 1};
  auto& scroll = object.AddComponent<game::ScrollingBg>();
  scroll.bg = &raw;
  scroll.SetNumTextures(2);
  // The speed is a distance per frame, not per second: 20 frames of 0.2 cover 4 texture widths,
  // which is about eight tiles of 0.5. The check for five wraps leaves room for rounding and for
  // the start.
  scroll.moveSpeed = 0.2f;
  level.Tick();
  EXPECT_EQ(scroll.texLength, 2160);
  float last = raw.UvPosition.X;
  int wraps = 0;
  for (int i = 0; i < 20; ++i) {
    level.Tick();
    ASSERT_GE(raw.UvPosition.X, 0);
    ASSERT_LE(raw.UvPosition.X + raw.UvSize.X, 1.0f + 1e-6f);
    // The picture moves only towards larger x, so a smaller value than in the last frame means
    // that it wrapped.
    if (raw.UvPosition.X < last) ++wraps;
    last = raw.UvPosition.X;
  }
  EXPECT_GE(wraps, 5);
  scroll.SetSpeedByTime(216);
  // A speed of 216 units a second over a length of 2160 is a tenth of the length each second, and
  // one sixtieth of that, about 0.00167, for each frame.
  EXPECT_NEAR(scroll.moveSpeed, (1.0f / 60) * 216 / 2160, 1e-7);
}

TEST(BackgroundColors, EachPairComesUpAndEmptyListsChangeNothing) {
  figuretest::FigureLevel level;
  engine::SceneObject& cameraObject = level.Object("Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.BackgroundColor = {0.1f, 0.2f, 0.3f, 1};
  auto& gradient = level.Object("Gradient").AddComponent<game::GradientBackground>();
  gradient.bgCamera = &camera;
  // The first frame runs with no pairs set, so the camera has to keep the colour it was given.
  level.Tick();
  EXPECT_EQ(camera.BackgroundColor, (engine::Color{0.1f, 0.2f, 0.3f, 1})) << "no pairs";
  EXPECT_EQ(game::GradientBackground::Instance(), &gradient);
  gradient.colorPairs = {{{1, 0, 0, 1}, {}}, {{0, 1, 0, 1}, {}}, {{0, 0, 1, 1}, {}}};
  std::set<float> reds, greens;
  for (int i = 0; i < 60; ++i) {
    gradient.ChangeColor();
    reds.insert(camera.BackgroundColor.R);
    greens.insert(camera.BackgroundColor.G);
  }
  // Red is 1 only in the first pair and green only in the second, so two different values in both
  // sets prove that each of those pairs was picked at least once. The second colours are all
  // equal, so the change must come from the first ones.
  EXPECT_EQ(reds.size(), 2u);
  EXPECT_EQ(greens.size(), 2u);
}

// Each game (world) has its own single instances: a second world running beside
// the first finds none of the first one's, and a duplicate in one world removes itself.
TEST(SingleInstances, BelongToTheirWorld) {
  figuretest::FigureLevel first;
  auto& gradient = first.Object("Gradient").AddComponent<game::GradientBackground>();
  auto& plane = first.Object("Plane").AddComponent<game::PlaneBackground>();
  auto& pools = first.Object("Pools").AddComponent<game::ObjectPoolManager>();
  auto& bonus = first.Object("Bonus").AddComponent<game::BonusRound>();
  // The instances are looked up only after a frame has run, which gives the components their
  // start.
  first.Tick();
  EXPECT_EQ(game::GradientBackground::Instance(), &gradient);
  EXPECT_EQ(game::PlaneBackground::Instance(), &plane);
  EXPECT_EQ(game::ObjectPoolManager::Instance(), &pools);
  EXPECT_EQ(game::BonusRound::Instance(), &bonus);
  {
    figuretest::FigureLevel second;  // the current world while it lives
    EXPECT_EQ(game::GradientBackground::Instance(), nullptr);
    EXPECT_EQ(game::PlaneBackground::Instance(), nullptr);
    EXPECT_EQ(game::ObjectPoolManager::Instance(), nullptr);
    EXPECT_EQ(game::BonusRound::Instance(), nullptr);
  }
  engine::SceneObject& duplicate = first.Object("Pools again");
  duplicate.AddComponent<game::ObjectPoolManager>();
  // The reference is taken before the frame that destroys the object. It then reads as false,
  // whereas the plain C++ reference would dangle. The lookup below also shows that the first world
  // is current again once the second has gone.
  const engine::Ref<engine::SceneObject> ref(&duplicate);
  first.Tick();
  EXPECT_FALSE(ref) << "a second pool manager removes itself";
  EXPECT_EQ(game::ObjectPoolManager::Instance(), &pools);
}

TEST(ParticleRecycler, GoneAfterTheEffectsOwnDuration) {
  figuretest::FigureLevel level;
  engine::SceneObject& object = level.Object("Burst");
  auto& effect = object.AddComponent<engine::ParticleSystem>();
  effect.Effect.Duration = 0.5f;
  auto& recycler = object.AddComponent<game::ParticleRecycler>();
  recycler.e = &effect;
  const engine::Ref<engine::SceneObject> ref(&object);
  // The recycler takes the duration from the effect during this frame, so the effect has to be set
  // up and linked before it.
  level.Tick();
  EXPECT_FLOAT_EQ(recycler.duration, 0.5f);
  // Together with the first frame about 0.42 seconds have passed, still short of 0.5; the next 0.2
  // seconds take it past the end.
  level.Seconds(0.4f);
  EXPECT_TRUE(ref);
  level.Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST(ObjectPoolManager, PrefillsAndSpawnsUnderTheParent) {
  figuretest::FigureLevel level;
  engine::SceneObject& prefab = level.Object("Piece");
  // The prefab is switched off so that it does not act as a piece itself, yet its copies have to
  // come out active.
  prefab.SetActive(false);
  engine::SceneObject& parent = level.Object("Pieces");
  auto& manager = level.Object("Pools").AddComponent<game::ObjectPoolManager>();
  // Each entry holds a count, a prefab and a parent. The second has no prefab and must be skipped
  // without stopping the first.
  manager.lstPool = {{3, &prefab, &parent}, {2, nullptr, &parent}};
  level.Tick();
  EXPECT_EQ(game::ObjectPoolManager::Instance(), &manager);
  ASSERT_EQ(parent.ChildCount(), 3u) << "the entry without a prefab makes nothing";
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(parent.Child(i)->ActiveSelf());
  const auto copies = manager.Pool.Instances(prefab);
  ASSERT_EQ(copies.size(), 3u);
  // The three prefilled copies are all active, so none is free and the pool has to grow to four.
  manager.Pool.Spawn(prefab, &parent);
  EXPECT_EQ(manager.Pool.Instances(prefab).size(), 4u) << "all out: a new copy";
  // The number is a total, not an addition: with four copies present it makes two more. The spawn
  // that follows takes one of those, so the count stays at six; adding six would have given ten.
  manager.Pool.Create(prefab, 6);
  engine::SceneObject* spare = manager.Pool.Spawn(prefab, &parent);
  EXPECT_EQ(manager.Pool.Instances(prefab).size(), 6u) << "an unused copy comes first";
  EXPECT_TRUE(spare->ActiveSelf());
  EXPECT_EQ(spare->Parent(), &parent);
}

// A camera rig looking down onto the ground at 60 degrees, as a 3D stage camera would.
engine::Camera& TopCamera(figuretest::FigureLevel& level) {
  engine::SceneObject& rig = level.Object("Rig");
  rig.GetTransform().LocalPosition = {0, 10, -6};
  // The turn of 20 degrees keeps the ground's x axis from lining up with the screen's horizontal,
  // so mixing up screen and ground directions would show in the results.
  rig.GetTransform().LocalEulerAngles = {60, 20, 0};
  auto& camera = rig.AddComponent<engine::Camera>();
  camera.Orthographic = false;
  rig.AddComponent<game::CameraController>().GameCamera = &camera;
  return camera;
}

TEST(MoveOnMouse, EasesAcrossTheGroundPlaneAfterThePointer) {
  figuretest::FigureLevel level;
  engine::Camera& camera = TopCamera(level);
  engine::SceneObject& follower = level.Object("Follower");
  auto& move = follower.AddComponent<game::MoveOnMouse>();
  move.IsAuto = true;
  move.moveEase = 0.5f;
  level.Tick();  // the rig fits its camera to the screen on its first frame
  // The pointer is placed only after that first frame, because a screen point worked out before
  // the camera is fitted would no longer match the ground.
  level.input->PointerMove(camera.WorldToScreenPoint({0, 0, 0}).XY());
  level.Tick(2);
  // Only the change from here on is compared, so it does not matter where the first pointer move
  // left the follower.
  const Vec3 start = follower.GetTransform().Position();
  // One unit along x on the ground, as the camera sees it.
  const engine::Vec2 right = camera.WorldToScreenPoint({1, 0, 0}).XY();
  level.input->PointerMove(right);
  level.Tick();

  EXPECT_NEAR(follower.GetTransform().Position().X - start.X, 0.5f, 1e-3) << "half the pointer's move, eased";
  EXPECT_NEAR(follower.GetTransform().Position().Y, 0, 1e-4) << "it stays on its plane";
  level.Tick();
  // The follower takes a share of each pointer movement and does not chase the pointer's position.
  // Chasing would close half of the remaining gap in this frame and reach 0.75.
  EXPECT_NEAR(follower.GetTransform().Position().X - start.X, 0.5f, 1e-3) << "a still pointer moves it no more";
}

TEST(CameraFacingBillboard, TurnsItsContainerTheWayTheCameraFaces) {
  figuretest::FigureLevel level;
  engine::Camera& camera = TopCamera(level);
  engine::SceneObject& parent = level.Object("Parent");
  // The sign starts directly under the parent; the billboard then puts its container between the
  // two, which the parent checks below confirm from both sides.
  engine::SceneObject& sign = level.Scene().CreateObject("Sign", &parent);
  sign.GetTransform().LocalPosition = {2, 0, 3};
  sign.GetTransform().LocalEulerAngles = {0, 45, 0};
  auto& billboard = sign.AddComponent<game::CameraFacingBillboard>();
  billboard.autoInit = true;
  level.Tick();
  ASSERT_TRUE(billboard.myContainer);
  EXPECT_EQ(billboard.myContainer->Name, "CameraFacingBillboard");
  EXPECT_EQ(sign.Parent(), billboard.myContainer.Get());
  EXPECT_EQ(billboard.myContainer->Parent(), &parent);
  ExpectNear(sign.GetTransform().Position(), {2, 0, 3}, "it stays where it was");
  // Forward is +z turned by the rotation. The container is measured rather than the sign, since
  // the sign was given a turn of 45 degrees of its own.
  const Vec3 forward = billboard.myContainer->GetTransform().Rotation().Rotate({0, 0, 1});
  ExpectNear(forward, camera.GetTransform().Rotation().Rotate({0, 0, 1}), "facing the camera's way");
}

}  // namespace
