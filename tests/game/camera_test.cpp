/*
 * Checks how CameraController fits its cameras to the screen and how it moves them at the end of a
 * level. Rig builds a small world with the controller and two cameras; the first tick does the
 * fitting, so tests tick once before reading a size or calling EndCam. EndCam then runs over the
 * following ticks towards the finish point that AddLevelFinish supplies, and ResetCam undoes it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/CameraController.h"
#include "tests/game/GameTestWorld.h"

using namespace game;
using gametest::Frame;

TEST(CameraFitting, SizeFollowsTheScreenShapeWithALowerBound) {
  const struct {
    float Authored;
    int Width, Height;
    float Min;
    float Expected;
  } cases[] = {
      {10, 1080, 1920, 0, 10},                               // the design shape keeps the authored size
      {10, 1080, 2340, 0, 10 * 0.5625f / (1080.0f / 2340)},  // narrower: larger, about 1.22 times
      {5, 1080, 2340, 8, 8},                                 // 6.09 is raised to the bound
      {12, 1536, 2048, 8, 9},                                // tablet: 0.75 times
      {10, 1536, 2048, 8, 8},                                // 7.5 is raised to the bound
      {10, 1920, 1080, 0, 10 * 0.5625f / (1920.0f / 1080)},  // landscape
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CameraController::FittedOrthoSize(c.Authored, c.Width, c.Height, c.Min), c.Expected, 1e-4)
        << c.Width << "x" << c.Height << " authored " << c.Authored;
}

namespace {

struct Rig {
  engine::World world;
  CameraController* controller = nullptr;
  engine::Camera* game = nullptr;
  engine::Camera* ui = nullptr;

  explicit Rig(float authoredSize) {
    engine::TweenManager::Of(world);
    engine::Scene& scene = world.Scenes().ActiveScene();
    engine::SceneObject& rig = scene.CreateObject("Rig");
    controller = &rig.AddComponent<CameraController>();
    // The game camera is a child of the controller's object and so moves with it, while the UI
    // camera stands on its own.
    game = &scene.CreateObject("GameCamera", &rig).AddComponent<engine::Camera>();
    game->OrthographicSize = authoredSize;
    ui = &scene.CreateObject("UICamera").AddComponent<engine::Camera>();
    controller->GameCamera = game;
    controller->UICamera = ui;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(Frame);
  }
};

// The screen size is shared by the whole process, so the destructor puts the default back;
// otherwise later tests would fit their cameras to this one's screen.
struct ScreenSize {
  ScreenSize(int width, int height) { engine::Screen::SetSize(width, height); }
  ~ScreenSize() { engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight); }
};

}  // namespace

TEST(CameraFitting, FirstFrameFitsBothCamerasAndPicksTheFieldOfView) {
  const struct {
    int Width, Height;
    float Fov;
    float Size;
  } cases[] = {
      {1080, 2340, 40, 12 * 0.5625f / (1080.0f / 2340)},
      {1536, 2048, 40, 9},
      {2048, 1536, 35, 8},  // landscape: 12 * 0.5625 / 1.333 = 5.06, raised to 8
      {1000, 1000, 35, 8},  // a square screen counts as landscape
  };
  for (const auto& c : cases) {
    // Has to be set before the rig's first tick, which reads it.
    ScreenSize screen(c.Width, c.Height);
    Rig rig(12);
    rig.Tick();
    EXPECT_FLOAT_EQ(rig.game->FieldOfView, c.Fov) << c.Width << "x" << c.Height;
    EXPECT_NEAR(rig.game->OrthographicSize, c.Size, 1e-4) << c.Width << "x" << c.Height;
    EXPECT_FLOAT_EQ(rig.ui->OrthographicSize, rig.game->OrthographicSize);
    // The remembered size is the fitted one, not the authored 12; ResetCam is later expected to
    // return to the fitted size.
    EXPECT_FLOAT_EQ(rig.controller->gameCameraOriginalSize, rig.game->OrthographicSize);
    rig.Tick(5);
    // Fitting an already fitted size would compound: on 1080x2340, 12 becomes 14.625, and a second
    // pass would make it about 17.8.
    EXPECT_NEAR(rig.game->OrthographicSize, c.Size, 1e-4) << "fitted once, not every frame";
  }
}

namespace {

// A level whose gameplay controller has its finish point at `finish`.
void AddLevelFinish(engine::World& world, engine::Vec3 finish) {
  engine::SceneObject& level = world.Scenes().ActiveScene().CreateObject("Level_1");
  auto& gameplay = level.AddComponent<GamePlayController>();
  engine::SceneObject& point = world.Scenes().ActiveScene().CreateObject("Finish", &level);
  point.GetTransform().LocalPosition = finish;
  // EndCam takes its target from here; with no finish point it calls back at once instead of
  // moving.
  gameplay.finish = &point;
}

}  // namespace

TEST(CameraEnd, WithoutZoomOneHalfSecondMoveBelowTheFinishThenOneCallback) {
  Rig rig(10);
  AddLevelFinish(rig.world, {2, 3, 0});
  rig.Tick();
  const float fitted = rig.game->OrthographicSize;
  int calls = 0;
  rig.controller->EndCam([&] { ++calls; });
  // Frame by frame the move takes 30 ticks, so after 29 the callback must still be waiting, and
  // the next tick brings it.
  rig.Tick(29);
  EXPECT_EQ(calls, 0);
  rig.Tick();
  EXPECT_EQ(calls, 1);
  const engine::Vec3 end = rig.controller->GetTransform().LocalPosition;
  EXPECT_NEAR(end.X, 2, 1e-5);
  // The finish is at height 3 and the camera stops 5 below it, at -2.
  EXPECT_NEAR(end.Y, -2, 1e-5);
  EXPECT_FLOAT_EQ(rig.game->OrthographicSize, fitted);
  rig.Tick(30);
  EXPECT_EQ(calls, 1);

  rig.controller->ResetCam();
  EXPECT_EQ(rig.controller->GetTransform().LocalPosition, engine::Vec3(0, 0, 0));
}

TEST(CameraEnd, WithZoomTheHeightAndSizeTweenAndTheCallbackRunsTwice) {
  Rig rig(10);
  AddLevelFinish(rig.world, {2, 3, 0});
  rig.controller->camEndSize = 6;
  rig.controller->camEndY = 2;
  rig.Tick();
  // Read after the first tick, because fitting may already have changed the authored 10.
  const float fitted = rig.game->OrthographicSize;
  int calls = 0;
  rig.controller->EndCam([&] { ++calls; });
  // Halfway through the 30 frames the size must lie strictly between its two ends, which shows
  // that it glides rather than jumps.
  rig.Tick(15);
  EXPECT_GT(rig.game->OrthographicSize, 6);
  EXPECT_LT(rig.game->OrthographicSize, fitted);
  rig.Tick(15);
  EXPECT_EQ(calls, 2);
  // With the zoom set, the height comes from camEndY and no longer from the finish point, which
  // still gives X.
  EXPECT_NEAR(rig.controller->GetTransform().LocalPosition.Y, 2, 1e-5);
  EXPECT_NEAR(rig.controller->GetTransform().LocalPosition.X, 2, 1e-5);
  EXPECT_FLOAT_EQ(rig.game->OrthographicSize, 6);

  rig.controller->ResetCam();
  EXPECT_EQ(rig.controller->GetTransform().LocalPosition, engine::Vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(rig.game->OrthographicSize, fitted);
}

TEST(CameraEnd, WithoutAFinishPointTheCameraStaysAndTheCallbackRunsAtOnce) {
  Rig rig(10);
  rig.Tick();
  int calls = 0;
  rig.controller->EndCam([&] { ++calls; });
  // The callback has run before EndCam returns, with no tick between, so a caller must be ready
  // for it inside the call.
  EXPECT_EQ(calls, 1);
  rig.Tick(40);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rig.controller->GetTransform().LocalPosition, engine::Vec3(0, 0, 0));
}
