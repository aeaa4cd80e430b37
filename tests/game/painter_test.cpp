// The stencil skin painter: skin set-up per mode, stroke steps and their
// counting, completion, the controller's hand-over and cursor, and the
// painting level's verdict.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stage/CameraController.h"
#include "game/stage/PaintingLevel.h"
#include "game/stage/SkinPainterController.h"
#include "game/stage/StencilSkin.h"
#include "tests/game/FigureTestWorld.h"

using engine::Color32;
using game::SkinPaintMode;
using game::StencilSkin;

namespace {

// A picture of w x h pixels whose first `opaque` pixels (row by row from the bottom) are opaque.
std::shared_ptr<engine::Sprite> Picture(int w, int h, int opaque) {
  // Pixels beyond `opaque` are left as the new texture has them, and the tests count them as
  // transparent. `opaque` must not exceed w * h. A 100 x 100 picture with 6000 opaque pixels has
  // its lower 60 rows filled.
  auto texture = std::make_shared<engine::Texture>(w, h);
  for (int i = 0; i < opaque; ++i) texture->SetPixel(i % w, i / w, {200, 60, 90, 255});
  return std::make_shared<engine::Sprite>(texture);
}

std::shared_ptr<engine::Texture> SquareBrush(int size, uint8_t alpha) {
  return std::make_shared<engine::Texture>(size, size, Color32{255, 255, 255, alpha});
}

// A level that can also make skins and count what is visible on them.
class PainterWorld : public figuretest::FigureLevel {
 public:
  // The renderer is added before the StencilSkin, and only if there is a picture. A null picture
  // gives a skin with no renderer, which SetUp then has to cope with.
  StencilSkin& Skin(std::shared_ptr<engine::Sprite> picture, engine::Vec3 at = {}) {
    engine::SceneObject& o = Object("Skin");
    o.GetTransform().LocalPosition = at;
    if (picture) o.AddComponent<engine::SpriteRenderer>().SetSprite(std::move(picture));
    return o.AddComponent<StencilSkin>();
  }
  int Opaque(const StencilSkin& skin) const {
    int n = 0;
    // Counts any alpha above 0, so a faintly stamped pixel is included.
    for (const Color32& c : skin.tex->Pixels()) n += c.A > 0 ? 1 : 0;
    return n;
  }
};

TEST(StencilSkin, SetUpPerMode) {
  PainterWorld world;
  const auto picture = Picture(100, 100, 6000);
  StencilSkin& erase = world.Skin(picture);
  erase.SetUp(SkinPaintMode::Erase, picture);
  EXPECT_EQ(erase.numTotalPixels, 6000);
  EXPECT_TRUE(
      std::equal(erase.tex->Pixels().begin(), erase.tex->Pixels().end(), picture->GetTexture()->Pixels().begin()))
      << "an erase skin looks unchanged";
  // The renderer shows the skin's own texture, so painting on `tex` is what the player sees.
  EXPECT_EQ(erase.SpriteRenderer->GetSprite()->GetTexture(), erase.tex);
  EXPECT_EQ(erase.SpriteRenderer->GetColor(), engine::Color::White());

  StencilSkin& stamp = world.Skin(picture);
  stamp.SetUp(SkinPaintMode::Stamp, picture);
  EXPECT_EQ(stamp.numTotalPixels, 6000);
  EXPECT_EQ(world.Opaque(stamp), 0) << "a stamp skin disappears";

  StencilSkin& color = world.Skin(picture);
  color.SetUp(SkinPaintMode::Color, picture);
  EXPECT_EQ(color.numTotalPixels, 0);
  color.IsRightSkin = true;
  // With no pixels to count, the painted share is 0 / 0, which is not a number. Even a threshold
  // of 0 is not met, since comparing with it is false.
  color.percent = 0;
  EXPECT_FALSE(color.IsComplete()) << "0 / 0: no comparison holds";

  // A skin without a picture (and without a renderer) paints on a blank stand-in.
  StencilSkin& blank = world.Skin(nullptr);
  blank.SetUp(SkinPaintMode::Stamp, nullptr);
  ASSERT_TRUE(blank.SpriteRenderer);
  EXPECT_EQ(blank.tex->Width(), 128);
  EXPECT_EQ(blank.numTotalPixels, 0);
  EXPECT_FALSE(blank.sampleSprite);
  // The step lands on the picture and so returns true, but there is no sample to stamp from and
  // nothing is counted.
  EXPECT_TRUE(blank.Paint({0, 0}, SkinPaintMode::Stamp, 10, nullptr));
  EXPECT_EQ(blank.numPaintedPixels, 0);
}

TEST(StencilSkin, CompletionThresholds) {
  PainterWorld world;
  StencilSkin& skin = world.Skin(nullptr);
  // The counts are set by hand without SetUp, so only the comparison is tested.
  skin.numTotalPixels = 6000;
  struct Case {
    bool right, keepMin;
    float percent;
    int painted;
    bool complete;
  };
  // A right skin is complete from its percent upwards: 4200 of 6000 is exactly 0.7 and passes,
  // 4199 does not. A keepMinPercent skin must stay below its percent: 1799 passes and 1800,
  // exactly 0.3, fails. A skin with neither flag counts as complete even when fully painted.
  const Case cases[] = {
      {true, false, 0.7f, 4200, true},  {true, false, 0.7f, 4199, false}, {false, true, 0.3f, 1799, true},
      {false, true, 0.3f, 1800, false}, {false, false, 0.3f, 6000, true},
  };
  for (const Case& c : cases) {
    skin.IsRightSkin = c.right;
    skin.keepMinPercent = c.keepMin;
    skin.percent = c.percent;
    skin.numPaintedPixels = c.painted;
    EXPECT_EQ(skin.IsComplete(), c.complete) << c.painted << " right " << c.right;
  }
}

TEST(StencilSkin, AStrokeStepCentresTheBrushAndUploadsOnce) {
  PainterWorld world;
  const auto picture = Picture(100, 100, 10000);
  StencilSkin& skin = world.Skin(picture);
  skin.SetUp(SkinPaintMode::Stamp, picture);
  // Setting up changed the whole texture. Clearing that first leaves the dirty area showing this
  // stroke alone.
  skin.tex->ClearDirty();
  const int uploads = skin.UploadCount;
  // Positions are in pixels from the picture's centre. A brush of 10 around (50, 50) covers 45 to
  // 54 on both axes, 100 pixels.
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Stamp, 10, nullptr));
  EXPECT_EQ(skin.numPaintedPixels, 100);
  EXPECT_EQ(skin.tex->GetPixel(45, 45).A, 255);
  EXPECT_EQ(skin.tex->GetPixel(54, 54).A, 255);
  EXPECT_EQ(skin.tex->GetPixel(44, 50).A, 0);
  EXPECT_EQ(skin.tex->GetPixel(55, 50).A, 0);
  EXPECT_EQ(skin.tex->DirtyRect(), (engine::IntRect{45, 45, 10, 10})) << "only the brush's area goes up";
  EXPECT_EQ(skin.UploadCount, uploads + 1) << "one upload per step, not per pixel";

  // The same stamp again changes nothing, counts nothing and uploads nothing.
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Stamp, 10, nullptr));
  EXPECT_EQ(skin.numPaintedPixels, 100);
  EXPECT_EQ(skin.UploadCount, uploads + 1);

  // Off the whole pixel, the brush lies on the pixels nearest to it.
  EXPECT_TRUE(skin.Paint({0.6f, -0.6f}, SkinPaintMode::Stamp, 10, nullptr));
  EXPECT_EQ(skin.tex->GetPixel(55, 50).A, 255);
  EXPECT_EQ(skin.tex->GetPixel(50, 44).A, 255);
  // The brush now covers x 46 to 55 and y 44 to 53. New are the column at 55 with 10 pixels and
  // the 9 others of the row at 44.
  EXPECT_EQ(skin.numPaintedPixels, 100 + 10 + 9);

  // A brush hanging over the edge paints what lies on the picture.
  EXPECT_TRUE(skin.Paint({-52, 0}, SkinPaintMode::Stamp, 10, nullptr));
  // The brush spans x -7 to 2, so three columns of ten pixels lie on the picture.
  EXPECT_EQ(skin.numPaintedPixels, 119 + 10 * 3);
}

TEST(StencilSkin, ASoftBrushStampsFaintlyAndBuildsUp) {
  PainterWorld world;
  const auto picture = Picture(20, 20, 400);
  StencilSkin& skin = world.Skin(picture);
  skin.SetUp(SkinPaintMode::Stamp, picture);
  // An alpha of 51 is a fifth of 255, which sets how much of the picture each stamp brings in.
  const auto brush = SquareBrush(4, 51);
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Stamp, 99, brush.get()));  // the texture sets the size
  EXPECT_EQ(skin.tex->GetPixel(9, 9), (Color32{200, 60, 90, 51}));
  EXPECT_EQ(skin.tex->GetPixel(7, 9).A, 0) << "a 4-pixel brush";
  EXPECT_EQ(skin.numPaintedPixels, 16);
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Stamp, 0, brush.get()));
  // 51 plus a fifth of the missing 204 gives 91.8, rounded to 92.
  EXPECT_EQ(skin.tex->GetPixel(9, 9).A, 92) << "a fifth of what was still missing";
  for (int i = 0; i < 30; ++i) skin.Paint({0, 0}, SkinPaintMode::Stamp, 0, brush.get());
  // Each stamp adds a fifth of what is left, so the alpha only creeps towards 255. Whole-number
  // rounding may stop it a little short, hence the lower bound.
  EXPECT_GE(skin.tex->GetPixel(9, 9).A, 250);
  EXPECT_EQ(skin.numPaintedPixels, 16) << "counted once";
}

TEST(StencilSkin, EraseNeedsABrushTextureAndCountsEachPixelOnce) {
  PainterWorld world;
  const auto picture = Picture(20, 20, 200);  // the bottom ten rows
  StencilSkin& skin = world.Skin(picture);
  skin.SetUp(SkinPaintMode::Erase, picture);
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Erase, 4, nullptr));
  EXPECT_EQ(skin.numPaintedPixels, 0) << "no brush texture, no erasing";
  const auto brush = SquareBrush(4, 255);
  // The brush covers x 8 to 11 and y 3 to 6, within the opaque rows. Row 7 is the first one it
  // leaves alone.
  EXPECT_TRUE(skin.Paint({0, -5}, SkinPaintMode::Erase, 0, brush.get()));
  EXPECT_EQ(skin.numPaintedPixels, 16);
  EXPECT_EQ(skin.tex->GetPixel(8, 3).A, 0);
  EXPECT_EQ(skin.tex->GetPixel(8, 7).A, 255);
  EXPECT_TRUE(skin.Paint({0, -5}, SkinPaintMode::Erase, 0, brush.get()));
  EXPECT_EQ(skin.numPaintedPixels, 16);
  // A faint brush erases fully wherever it is not transparent.
  const auto faint = SquareBrush(4, 1);
  // Covers x 13 to 16, clear of the first stroke, so its 16 pixels are all new and the count
  // becomes 32.
  EXPECT_TRUE(skin.Paint({5, -5}, SkinPaintMode::Erase, 0, faint.get()));
  EXPECT_EQ(skin.tex->GetPixel(13, 3).A, 0);
  EXPECT_EQ(skin.numPaintedPixels, 32);
  // Rows 13 to 16 were transparent from the start. The step still returns true because the brush
  // touches the picture.
  EXPECT_TRUE(skin.Paint({0, 5}, SkinPaintMode::Erase, 0, brush.get())) << "over the transparent half";
  EXPECT_EQ(skin.numPaintedPixels, 32) << "only the picture's own pixels count";
  skin.CompletePainting();
  EXPECT_FALSE(skin.SpriteRenderer->GetSprite()) << "a finished erase skin shows nothing";
}

TEST(StencilSkin, BadStrokesChangeNothing) {
  PainterWorld world;
  const auto picture = Picture(30, 30, 900);
  StencilSkin& skin = world.Skin(picture);
  skin.SetUp(SkinPaintMode::Stamp, picture);
  // A copy of the pixels, since the skin's texture is the very thing the strokes might change.
  const std::vector<Color32> before(skin.tex->Pixels().begin(), skin.tex->Pixels().end());
  const int uploads = skin.UploadCount;
  EXPECT_FALSE(skin.Paint({0, 0}, SkinPaintMode::Stamp, 0, nullptr)) << "brush of size 0";
  EXPECT_FALSE(skin.Paint({0, 0}, SkinPaintMode::Stamp, -3, nullptr));
  EXPECT_FALSE(skin.Paint({500, 0}, SkinPaintMode::Stamp, 10, nullptr)) << "wholly off the picture";
  // Not a number and huge positions have no pixel to convert to, so they must be turned away like
  // a stroke off the picture.
  EXPECT_FALSE(skin.Paint({NAN, 0}, SkinPaintMode::Stamp, 10, nullptr));
  EXPECT_FALSE(skin.Paint({1e30f, -1e30f}, SkinPaintMode::Stamp, 10, nullptr));
  const auto empty = std::make_shared<engine::Texture>(0, 0);
  EXPECT_FALSE(skin.Paint({0, 0}, SkinPaintMode::Stamp, 10, empty.get())) << "an empty brush texture";
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Color, 10, nullptr)) << "colour mode touches but writes nothing";
  // Paint returns whether the brush touches the picture, not whether anything changed. The
  // temporary brush lives until the call ends, so it may only be used within it.
  EXPECT_TRUE(skin.Paint({0, 0}, SkinPaintMode::Erase, 10, SquareBrush(4, 255).get()))
      << "a step in another mode than the skin's touches but writes nothing";
  EXPECT_TRUE(std::equal(before.begin(), before.end(), skin.tex->Pixels().begin()));
  EXPECT_EQ(skin.numPaintedPixels, 0);
  EXPECT_EQ(skin.UploadCount, uploads) << "nothing changed, nothing uploaded";
}

TEST(SkinPainterController, HandsOverSkinsMeasuresTheFirstAndShowsTheCursorWhileDown) {
  PainterWorld world;
  world.play->isPaintingLevel = true;  // the cards' judging would end the level on the release
  engine::SceneObject& cursorObject = world.Object("Cursor");
  auto& cursor = cursorObject.AddComponent<game::Cursor>();
  auto& painter = world.Object("Painter").AddComponent<game::SkinPainterController>();
  painter.cursor = &cursor;
  engine::SceneObject& rig = world.Object("Rig");
  rig.GetTransform().LocalPosition = {0, 0, -10};
  auto& camera = rig.AddComponent<engine::Camera>();
  camera.OrthographicSize = 9.6f;
  rig.AddComponent<game::CameraController>().GameCamera = &camera;

  StencilSkin& right = world.Skin(Picture(200, 100, 20000));
  right.GetTransform().LocalScale = {2, 2, 1};
  right.IsRightSkin = true;
  right.percent = 0.5f;
  StencilSkin& other = world.Skin(Picture(50, 50, 2500), {3, 0, 0});
  other.keepMinPercent = true;
  other.percent = 0.3f;
  // The list may hold other components and null. Only the two skins are kept, in their order.
  painter.SetSkinTargets({&right, &cursor, &other, nullptr});
  ASSERT_EQ(painter.paintingSkins.size(), 2u);
  EXPECT_EQ(right.mode, SkinPaintMode::Stamp);
  // Measured on the first skin, 200 pixels wide. The second is only 50.
  EXPECT_EQ(painter.pixelWidth, 200);
  EXPECT_NEAR(painter.unitsToPixels, 200.0f / 4.0f * 2.0f, 1e-3) << "world width 4 units at scale 2";

  // The cursor is hidden by a scale of zero, not by deactivating it, so the scale is what the test
  // reads.
  world.Tick();
  EXPECT_EQ(cursor.GetTransform().LocalScale, engine::Vec3{}) << "hidden until the finger is down";
  // The middle of a 1080 x 1920 screen, which the camera at x 0 maps to world x 0.
  world.input->PointerDown({540, 960});
  world.Tick();
  EXPECT_EQ(cursor.GetTransform().LocalScale, engine::Vec3::One());
  EXPECT_NEAR(cursor.GetTransform().Position().X, 0, 1e-3);
  // Replaces whatever the frames above painted. 10000 of 20000 is exactly the 0.5 required, and
  // the other skin is complete because it is unpainted.
  right.numPaintedPixels = 10000;
  world.input->PointerUp();
  world.Tick();
  EXPECT_EQ(cursor.GetTransform().LocalScale, engine::Vec3{});
  EXPECT_EQ(painter.numSkinsComplete, 2) << "both complete: the count stays";

  // A level without skins leaves the painter idle; the level start goes on.
  painter.SetSkinTargets({});
  EXPECT_TRUE(painter.paintingSkins.empty());
  EXPECT_EQ(painter.unitsToPixels, 0);
  world.input->PointerDown({540, 960});
  world.Tick();
  EXPECT_EQ(cursor.GetTransform().LocalScale, engine::Vec3{});
}

TEST(PaintingLevel, VerdictOnRelease) {
  PainterWorld world;
  auto& painter = world.Object("Painter").AddComponent<game::SkinPainterController>();
  StencilSkin& right = world.Skin(Picture(10, 10, 100));
  right.IsRightSkin = true;
  right.percent = 0.7f;
  StencilSkin& wrong = world.Skin(Picture(10, 10, 100));
  wrong.keepMinPercent = true;
  wrong.percent = 0.3f;
  painter.SetSkinTargets({&right, &wrong});
  struct Case {
    int right, wrong, verdict;
  };
  // Each picture has 100 pixels, so the counts read as percentages. The level is won when the
  // right skin has 70 and the wrong one is below 30. Reaching 30 on the wrong skin loses whatever
  // the right one has, and anything else leaves the verdict open.
  for (const Case& c : {Case{0, 0, 0}, Case{69, 29, 0}, Case{70, 29, 1}, Case{70, 30, -1}, Case{0, 30, -1}}) {
    right.numPaintedPixels = c.right;
    wrong.numPaintedPixels = c.wrong;
    EXPECT_EQ(game::PaintingLevel::Judge(painter), c.verdict) << c.right << " / " << c.wrong;
  }
  painter.SetSkinTargets({});
  EXPECT_EQ(game::PaintingLevel::Judge(painter), 0) << "no skins: nothing to win or lose";
}

TEST(PaintingLevel, DraggingPaintsTheSkinAndAReleaseWinsTheLevel) {
  PainterWorld world;
  engine::SceneObject& rig = world.Object("Rig");
  rig.GetTransform().LocalPosition = {0, 0, -10};
  auto& camera = rig.AddComponent<engine::Camera>();
  camera.OrthographicSize = 9.6f;  // 100 screen pixels a unit on 1080 x 1920
  rig.AddComponent<game::CameraController>().GameCamera = &camera;
  auto& painter = world.Object("Painter").AddComponent<game::SkinPainterController>();
  // As tall as the picture, so a single level drag can cover it completely.
  painter.brushSize = 40;
  StencilSkin& right = world.Skin(Picture(200, 40, 8000));
  right.IsRightSkin = true;
  right.percent = 0.9f;
  painter.SetSkinTargets({&right});
  world.play->isPaintingLevel = true;
  world.play->GetSceneObject().AddComponent<game::PaintingLevel>();
  // Enabled only once the skins are handed over and the painting level is in place.
  world.stage->SetEnabled(true);
  world.Tick();

  // A fast drag across the skin, 120 screen pixels a frame: no gaps.
  world.input->PointerDown({420, 960});
  world.Tick();
  // The skin takes up screen x 440 to 640. Steps of 120 are three times the brush's width, so the
  // full count below is reached only if the stretch between two frames is painted too.
  for (float x = 540; x <= 660; x += 120) {
    world.input->PointerMove({x, 960});
    world.Tick();
  }
  EXPECT_EQ(right.numPaintedPixels, 8000);
  // The skin is complete, yet the level goes on while the finger is down. The verdict comes with
  // the release.
  EXPECT_FALSE(world.stage->IsOver);
  world.input->PointerUp();
  world.Tick();
  EXPECT_TRUE(world.stage->IsOver);
  EXPECT_TRUE(world.play->isWin);
  EXPECT_EQ(right.SpriteRenderer->GetSprite(), right.sampleSprite) << "the whole picture shows at the end";
}

}  // namespace
