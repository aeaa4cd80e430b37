// The bonus round's mini-game and the skin painter, each against the simplest
// loop that does the same pixel work, in one run:
//
//   BM_ScratchFrameFastStroke    one frame of the game world while the brush tip
//                                sweeps 400 pixels a frame over a 1024 x 1024
//                                picture with a 64-pixel round brush: the stroke
//                                stamped and counted on the scratch mask, the
//                                changed pixels shown, one upload of the working
//                                texture
//   BM_ScratchNaiveStroke        the same 400 stamps a frame, each pixel read and
//                                written through the texture (every write tracked
//                                for upload), no copy, no clipping
//   BM_PainterStrokeStep         one stroke step of a 64-pixel brush texture on a
//                                1024 x 1024 stamp skin, on its scratch mask: at
//                                most one upload a step, none when it changed nothing
//   BM_PainterNaiveStrokeStep    the same cells through per-pixel texture reads and writes
//
// The picture is restored (untimed) every few frames, so the brush mostly
// erases fresh pixels. "uploads" counts working-texture uploads per frame or step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/Scratch.h"
#include "game/stage/StencilSkin.h"

using namespace engine;

namespace {

constexpr int PictureSide = 1024;
constexpr int BrushSide = 64;
constexpr float StrokePerFrame = 400;
constexpr int FramesPerPicture = 8;  // then the finger lifts and the picture comes back
constexpr float FrameTime = 1.0f / 60.0f;

std::shared_ptr<Texture> DiscBrush() {
  auto texture = std::make_shared<Texture>(BrushSide, BrushSide);
  const float r = BrushSide / 2.0f;
  for (int y = 0; y < BrushSide; ++y)
    for (int x = 0; x < BrushSide; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      if (dx * dx + dy * dy <= r * r) texture->SetPixel(x, y, {255, 255, 255, 255});
    }
  return texture;
}

std::shared_ptr<Texture> Picture() {
  return std::make_shared<Texture>(PictureSide, PictureSide, Color32{180, 120, 200, 255});
}

// The mini-game in a world of its own on a 1080 x 1920 screen at one pixel a
// canvas unit, with the brush tip placed by hand a stroke step each frame.
class MiniGameWorld {
 public:
  MiniGameWorld() {
    Screen::SetSize(1080, 1920);
    input = &world.AddSystem<Input>();
    Scene& scene = world.Scenes().ActiveScene();
    World::ConstructionScope construction(world);
    SceneObject& canvasObject = scene.CreateObject("Bonus");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    SceneObject& pictureObject = scene.CreateObject("Picture", &canvasObject);
    pictureObject.AddComponent<RectTransform>();
    Image& picture = pictureObject.AddComponent<Image>();
    picture.Sprite.Asset = std::make_shared<Sprite>(Picture());
    SceneObject& holder = scene.CreateObject("Holder", &canvasObject);
    holder.AddComponent<RectTransform>();
    SceneObject& brushObject = scene.CreateObject("Brush", &holder);
    brushRect = &brushObject.AddComponent<RectTransform>();
    Image& brush = brushObject.AddComponent<Image>();
    SceneObject& tipObject = scene.CreateObject("Tip", &brushObject);
    tipObject.AddComponent<RectTransform>();
    Image& tip = tipObject.AddComponent<Image>();
    tip.Sprite.Asset = std::make_shared<Sprite>(DiscBrush());
    scratch = &canvasObject.AddComponent<game::Scratch>();
    scratch->image = &picture;
    scratch->brush = &brush;
    scratch->scratch = &tip;
  }
  void Tick() { world.Tick(FrameTime); }
  // The tip over a point local to the picture (the holder sits 670 below it).
  void TipAt(Vec2 local) { brushRect->AnchoredPosition = Vec2{0, 670} + local; }

  World world;
  Input* input = nullptr;
  RectTransform* brushRect = nullptr;
  game::Scratch* scratch = nullptr;
};

// A serpentine over the picture, 400 pixels a segment: eight segments, then the finger lifts.
constexpr Vec2 Path[FramesPerPicture + 1] = {{-400, -400}, {0, -400},   {400, -400}, {400, 0},  {0, 0},
                                             {-400, 0},    {-400, 400}, {0, 400},    {400, 400}};

void BM_ScratchFrameFastStroke(benchmark::State& state) {
  MiniGameWorld game;
  game.Tick();
  int frame = 0;
  long uploads = 0;  // in the timed frames only
  for (auto _ : state) {
    const int segment = frame % FramesPerPicture;
    if (segment == 0) {
      state.PauseTiming();
      game.input->PointerUp();
      game.Tick();
      game.TipAt(Path[0]);
      game.input->PointerDown({10, 10});
      game.Tick();
      state.ResumeTiming();
    }
    game.TipAt(Path[segment + 1]);
    const int before = game.scratch->UploadCount;
    game.Tick();
    uploads += game.scratch->UploadCount - before;
    ++frame;
  }
  state.counters["uploads"] = benchmark::Counter(static_cast<double>(uploads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScratchFrameFastStroke)->Unit(benchmark::kMillisecond);

void BM_ScratchNaiveStroke(benchmark::State& state) {
  const std::shared_ptr<Texture> brush = DiscBrush();
  std::vector<Vec2> stamp;
  for (int x = 0; x < BrushSide; ++x)
    for (int y = 0; y < BrushSide; ++y)
      if (brush->GetPixel(x, y).A != 0) stamp.push_back({x - BrushSide / 2.0f, y - BrushSide / 2.0f});
  Texture picture(PictureSide, PictureSide, Color32{180, 120, 200, 255});
  int frame = 0;
  long erased = 0;
  for (auto _ : state) {
    const int segment = frame % FramesPerPicture;
    if (segment == 0) {
      state.PauseTiming();
      picture = Texture(PictureSide, PictureSide, Color32{180, 120, 200, 255});
      state.ResumeTiming();
    }
    const Vec2 from = Path[segment] + Vec2{PictureSide / 2.0f, PictureSide / 2.0f};
    const Vec2 d = (Path[segment + 1] - Path[segment]) / StrokePerFrame;
    for (int i = 0; i < static_cast<int>(StrokePerFrame); ++i)
      for (const Vec2& o : stamp) {
        const int x = static_cast<int>(from.X + d.X * static_cast<float>(i) + o.X);
        const int y = static_cast<int>(from.Y + d.Y * static_cast<float>(i) + o.Y);
        Color32 c = picture.GetPixel(x, y);
        if (c.A == 0) continue;
        c.A = 0;
        picture.SetPixel(x, y, c);  // each write tracked for upload
        ++erased;
      }
    benchmark::DoNotOptimize(erased);
    ++frame;
  }
}
BENCHMARK(BM_ScratchNaiveStroke)->Unit(benchmark::kMillisecond);

// A stamp skin on a 1024 x 1024 picture in a world of its own, the brush
// stepping a quarter of its width at a time along rows.
class PainterWorld {
 public:
  PainterWorld() {
    SceneObject& object = world.Scenes().ActiveScene().CreateObject("Skin");
    skin = &object.AddComponent<game::StencilSkin>();
    picture = std::make_shared<Sprite>(Picture());
    skin->SetUp(game::SkinPaintMode::Stamp, picture);
  }
  World world;
  game::StencilSkin* skin = nullptr;
  std::shared_ptr<Sprite> picture;
};

constexpr int StepsPerPicture = 2000;

Vec2 StepPosition(int step) {
  const int perRow = (PictureSide - BrushSide) / (BrushSide / 4);
  const int row = (step / perRow) % (PictureSide / BrushSide);
  return {static_cast<float>(-PictureSide / 2 + BrushSide / 2 + (step % perRow) * BrushSide / 4),
          static_cast<float>(-PictureSide / 2 + BrushSide / 2 + row * BrushSide)};
}

void BM_PainterStrokeStep(benchmark::State& state) {
  PainterWorld painter;
  const std::shared_ptr<Texture> brush = DiscBrush();
  int step = 0;
  const int uploadsBefore = painter.skin->UploadCount;
  for (auto _ : state) {
    if (step % StepsPerPicture == 0) {
      state.PauseTiming();
      painter.skin->SetUp(game::SkinPaintMode::Stamp, painter.picture);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(painter.skin->Paint(StepPosition(step), game::SkinPaintMode::Stamp, 0, brush.get()));
    ++step;
  }
  // SetUp uploads once per picture too; count only the steps'.
  const int setUps = (step + StepsPerPicture - 1) / StepsPerPicture;
  state.counters["uploads"] = benchmark::Counter(
      static_cast<double>(painter.skin->UploadCount - uploadsBefore - setUps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PainterStrokeStep)->Unit(benchmark::kMicrosecond);

void BM_PainterNaiveStrokeStep(benchmark::State& state) {
  const std::shared_ptr<Texture> source = Picture();
  const std::shared_ptr<Texture> brush = DiscBrush();
  Texture painted(PictureSide, PictureSide, Color32{255, 255, 255, 0});
  int step = 0;
  long writes = 0;
  for (auto _ : state) {
    if (step % StepsPerPicture == 0) {
      state.PauseTiming();
      painted = Texture(PictureSide, PictureSide, Color32{255, 255, 255, 0});
      state.ResumeTiming();
    }
    const Vec2 at = StepPosition(step);
    const int left = static_cast<int>(at.X) + PictureSide / 2 - BrushSide / 2;
    const int bottom = static_cast<int>(at.Y) + PictureSide / 2 - BrushSide / 2;
    for (int i = 0; i < BrushSide; ++i)
      for (int j = 0; j < BrushSide; ++j) {
        const int x = left + j, y = bottom + i;
        if (x < 0 || y < 0 || x >= PictureSide || y >= PictureSide) continue;
        Color32 c = source->GetPixel(x, y);
        if (painted.GetPixel(x, y).A == 0) c.A = brush->GetPixel(j, i).A;
        if (c == painted.GetPixel(x, y)) continue;
        painted.SetPixel(x, y, c);  // each write tracked for upload
        ++writes;
      }
    benchmark::DoNotOptimize(writes);
    ++step;
  }
  state.counters["uploads"] = benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PainterNaiveStrokeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
