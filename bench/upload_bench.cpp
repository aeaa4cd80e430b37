#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/scratch/ScratchCard.h"

using namespace engine;

// Texture bytes sent to SDL per frame while a finger rubs a level's card: a
// 1080x1920 picture behind a 600x400 scratch card, drawn offscreen at the
// screen's size. The finger sweeps the card in rows, 12 screen pixels a
// frame; only the strip the brush touched should go up, not the whole card.
static void BM_UploadPerFrameWhileScratching(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  constexpr int ScreenWidth = 1080, ScreenHeight = 1920;
  Screen::SetSize(ScreenWidth, ScreenHeight);
  World world;
  Input& input = world.AddSystem<Input>();
  std::string error;
  std::unique_ptr<SdlBackend> made = SdlBackend::CreateOffscreen(ScreenWidth, ScreenHeight, error);
  if (!made) {
    state.SkipWithError(("no offscreen SDL renderer: " + error).c_str());
    return;
  }
  SdlBackend& backend = *made;
  world.AddSystem<Renderer>(std::move(made));

  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& rig = scene.CreateObject("Main Camera");
  rig.Tag = "MainCamera";
  rig.GetTransform().LocalPosition = {0, 0, -10};
  Camera& camera = rig.AddComponent<Camera>();
  camera.OrthographicSize = 9.6f;  // 100 screen pixels a unit, as in the game

  SceneObject& background = scene.CreateObject("background");
  background.AddComponent<SpriteRenderer>().SetSprite(
      std::make_shared<Sprite>(std::make_shared<Texture>(ScreenWidth, ScreenHeight, Color32{120, 170, 220, 255})));
  SceneObject& cardObject = scene.CreateObject("card");
  cardObject.GetTransform().LocalPosition = {0, 3, 0};
  SpriteRenderer& cardSprite = cardObject.AddComponent<SpriteRenderer>();
  cardSprite.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(600, 400, Color32{90, 90, 100, 255})));
  cardSprite.SortingOrder = 1;
  ScratchCard& card = cardObject.AddComponent<ScratchCard>();
  card.BrushRadius = 64;  // the game's soft 128-pixel brush

  // The card's corners on the screen, inset by the brush.
  const Mat4 quad = cardSprite.QuadToWorld();
  const Vec2 low = camera.WorldToScreenPoint(quad.MultiplyPoint({0, 0, 0})).XY();
  const Vec2 high = camera.WorldToScreenPoint(quad.MultiplyPoint({1, 1, 0})).XY();
  const float left = low.X + 40, right = high.X - 40, bottom = low.Y + 40, top = high.Y - 40;
  constexpr float Step = 12, RowGap = 40;

  constexpr float FrameTime = 1.0f / 60.0f;
  world.Tick(FrameTime);  // the first frame sends every texture whole
  const std::shared_ptr<Texture>& surface = card.SurfaceTexture();
  if (!surface) {
    state.SkipWithError("the scratch card made no surface");
    return;
  }
  const double fullMaskBytes = static_cast<double>(surface->Width()) * surface->Height() * 4;

  Vec2 finger{left, top};
  float direction = 1;
  input.PointerDown(finger);
  world.Tick(FrameTime);
  double uploaded = 0;
  for (auto _ : state) {
    finger.X += direction * Step;
    if (finger.X > right || finger.X < left) {
      direction = -direction;
      finger.X += direction * Step;
      finger.Y -= RowGap;
      if (finger.Y < bottom) finger.Y = top;  // back to the first row, over rubbed-out pixels
    }
    input.PointerMove(finger);
    world.Tick(FrameTime);
    uploaded += static_cast<double>(backend.FrameBytesUploaded());
  }
  input.PointerUp();
  state.counters["bytes_per_frame"] = benchmark::Counter(uploaded, benchmark::Counter::kAvgIterations);
  state.counters["full_mask_bytes"] = fullMaskBytes;
  state.counters["erased"] = card.Progress();
  Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}
BENCHMARK(BM_UploadPerFrameWhileScratching)->Unit(benchmark::kMicrosecond);
