// The pixel scratch mini-game: stamping, clipping (the exact diagonal too),
// mirroring, the 95% finish, restoring on release, uploads, and bad pictures
// or brushes; and the creative levels' progress watcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/ProgressScratch_Creative.h"
#include "game/gameplay/Scratch.h"
#include "tests/game/FigureTestWorld.h"

using engine::Color32;
using engine::Vec2;

namespace {

// The default colour has three different non-zero channels, so a test can tell an erased alpha
// from a pixel that was wiped altogether.
std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, Color32 c = {200, 100, 50, 255}) {
  return std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(w, h, c));
}

// A brush whose opaque pixels are exactly `on` (x, y) in a w x h texture.
std::shared_ptr<engine::Sprite> BrushSprite(int w, int h, std::initializer_list<std::pair<int, int>> on) {
  auto texture = std::make_shared<engine::Texture>(w, h);
  for (auto [x, y] : on) texture->SetPixel(x, y, {255, 255, 255, 255});
  return std::make_shared<engine::Sprite>(texture);
}

std::shared_ptr<engine::Sprite> DiscBrush(int size) {
  auto texture = std::make_shared<engine::Texture>(size, size);
  const float r = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distances are taken from pixel centres, which keeps the disc symmetrical. For size 10 the
      // first column has dx = -4.5, leaving dy * dy <= 4.75, so rows 3 to 6 are set; over all
      // columns that makes 80 pixels.
      const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      if (dx * dx + dy * dy <= r * r) texture->SetPixel(x, y, {255, 255, 255, 255});
    }
  return std::make_shared<engine::Sprite>(texture);
}

// The mini-game on a 1080 x 1920 canvas at one screen pixel a canvas unit: the
// picture in the middle, the brush holder under it, the tip on the brush.
class MiniGame : public figuretest::FigureLevel {
 public:
  MiniGame(std::shared_ptr<engine::Sprite> picture, std::shared_ptr<engine::Sprite> tip) {
    // The screen size is global state, so it is set before the canvas and its scaler are created,
    // and anew for each game.
    engine::Screen::SetSize(1080, 1920);
    // The scope lasts until the constructor returns, so the picture, brush and tip are all wired
    // into the Scratch component before it closes.
    engine::World::ConstructionScope scope(World());
    canvasObject = &Object("Bonus");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    engine::SceneObject& pictureObject = Scene().CreateObject("Picture", canvasObject);
    pictureObject.AddComponent<engine::RectTransform>();
    pictureImage = &pictureObject.AddComponent<engine::Image>();
    pictureImage->Sprite.Asset = std::move(picture);
    holder = &Scene().CreateObject("Holder", canvasObject);
    holder->AddComponent<engine::RectTransform>();
    // The tip hangs under the brush and the brush under the holder: moving the brush carries the
    // tip along, and switching off the holder hides both.
    brushObject = &Scene().CreateObject("Brush", holder);
    brushRect = &brushObject->AddComponent<engine::RectTransform>();
    brushRect->SizeDelta = {80, 80};
    auto& brushImage = brushObject->AddComponent<engine::Image>();
    engine::SceneObject& tipObject = Scene().CreateObject("Tip", brushObject);
    tipObject.AddComponent<engine::RectTransform>();
    auto& tipImage = tipObject.AddComponent<engine::Image>();
    tipImage.Sprite.Asset = std::move(tip);
    scratch = &canvasObject->AddComponent<game::Scratch>();
    scratch->image = pictureImage;
    scratch->brush = &brushImage;
    scratch->scratch = &tipImage;
  }

  // Puts the brush tip over a point local to the picture.
  void TipAt(Vec2 local) { brushRect->AnchoredPosition = Vec2{0, 670} + local; }
  // The working picture as it is shown.
  Color32 Pixel(int x, int y) const { return scratch->tempTex->GetPixel(x, y); }
  int Erased() const {
    int n = 0;
    for (const Color32& c : scratch->tempTex->Pixels()) n += c.A == 0 ? 1 : 0;
    return n;
  }
  // Pixels the stroke under way has erased, shown or not.
  long long StrokeErased() const { return scratch->surface.Mask().ErasedCount(); }

  // Borrowed pointers into the scene; the constructor fills in all of them.
  engine::SceneObject* canvasObject = nullptr;
  engine::Image* pictureImage = nullptr;
  engine::SceneObject* holder = nullptr;
  engine::SceneObject* brushObject = nullptr;
  engine::RectTransform* brushRect = nullptr;
  game::Scratch* scratch = nullptr;
};

TEST(Scratch, FirstFrameSetsUpThePictureTheStampAndTheBrush) {
  MiniGame game(SolidSprite(100, 80), DiscBrush(10));
  game.Tick();
  const game::Scratch& s = *game.scratch;
  EXPECT_TRUE(s.canPlay);
  EXPECT_FALSE(s.finish);
  EXPECT_EQ(s.width, 100);
  EXPECT_EQ(s.height, 80);
  EXPECT_EQ(s.total, 8000);
  ASSERT_TRUE(s.tempTex);
  EXPECT_EQ(s.tempTex->Width(), 100);
  EXPECT_EQ(s.tempTex->GetPixel(99, 79), (Color32{200, 100, 50, 255})) << "the working copy starts as the picture";
  EXPECT_FALSE(game.scratch->scratch->GetSceneObject().ActiveSelf()) << "the tip is hidden";
  EXPECT_EQ(game.holder->GetComponent<engine::RectTransform>()->AnchoredPosition, (Vec2{0, -670}));
  EXPECT_EQ(game.pictureImage->GetSceneObject().GetComponent<engine::RectTransform>()->SizeDelta, (Vec2{100, 80}))
      << "native size";
}

TEST(Scratch, APressWithoutMovingErasesOneStampAtTheTip) {
  MiniGame game(SolidSprite(100, 100), DiscBrush(10));
  game.Tick();
  game.TipAt({0, 0});
  game.input->PointerDown({10, 10});  // anywhere: the tip decides
  game.Tick();
  EXPECT_EQ(game.Erased(), 80);  // the opaque pixels of the 10-pixel disc
  EXPECT_EQ(game.scratch->colored, 80);
  EXPECT_EQ(game.Pixel(45, 50).A, 0);
  EXPECT_EQ(game.Pixel(54, 50).A, 0);
  EXPECT_EQ(game.Pixel(55, 50).A, 255) << "the brush is centred on the tip";
  EXPECT_EQ(game.Pixel(50, 50).A, 0);
  EXPECT_EQ(game.Pixel(50, 50).R, 200) << "only the alpha byte changes";
  EXPECT_EQ(game.Pixel(30, 50).A, 255);
  EXPECT_EQ(game.scratch->UploadCount, 1);
  EXPECT_EQ(game.pictureImage->Sprite->GetTexture(), game.scratch->tempTex) << "the working copy is shown";
  game.Tick(3);  // held still: nothing more to erase, nothing uploaded
  EXPECT_EQ(game.scratch->UploadCount, 1);
}

TEST(Scratch, AStrokeUploadsOncePerChangedFrameAndReleaseRestoresEverything) {
  MiniGame game(SolidSprite(200, 100), DiscBrush(16));
  game.Tick();
  game.TipAt({-80, 0});
  game.input->PointerDown({10, 10});
  game.Tick();
  for (int i = 1; i <= 8; ++i) {
    game.TipAt({-80.0f + 20.0f * static_cast<float>(i), 0});
    game.Tick();
  }
  EXPECT_EQ(game.scratch->UploadCount, 9);
  const float erased = game.scratch->colored;
  EXPECT_GT(erased, 16 * 150);  // a band 16 high from x = -88 to 88
  EXPECT_EQ(static_cast<float>(game.Erased()), erased) << "the shown picture holds every erased pixel";
  EXPECT_LT(erased / game.scratch->total, 0.95f);

  game.input->PointerUp();
  game.Tick();
  EXPECT_EQ(game.scratch->colored, 0);
  EXPECT_FALSE(game.scratch->canScratch);
  EXPECT_EQ(game.pictureImage->Sprite->GetTexture(), game.scratch->sourceTex) << "the untouched picture again";
  EXPECT_EQ(game.brushRect->AnchoredPosition, (Vec2{0, 0})) << "the brush is back where it was";
  for (const Color32& c : game.scratch->sourceTex->Pixels()) ASSERT_EQ(c.A, 255) << "the source is never touched";
  // The next press starts from the whole picture.
  game.TipAt({1000, 1000});
  game.input->PointerDown({10, 10});
  game.Tick();
  EXPECT_EQ(game.StrokeErased(), 0);
}

// A 10 x 10 picture and a one-pixel brush: every stamp erases exactly one pixel.
struct OnePixel : MiniGame {
  // Runs the first frame here, because stamping needs the picture and the brush offsets to be set
  // up.
  OnePixel() : MiniGame(SolidSprite(10, 10), BrushSprite(1, 1, {{0, 0}})) { Tick(); }
  // Stamps picture pixel (x, y) where it is.
  void Stamp(int x, int y) {
    // Local coordinates have their origin in the middle of the picture, at pixel 5. Pixel 0
    // becomes -4.25, three quarters of the way into the pixel, so slight rounding cannot tip the
    // stamp into a neighbour.
    const Vec2 local{static_cast<float>(x) - 5 + 0.75f, static_cast<float>(y) - 5 + 0.75f};
    // Equal ends mean one stamp in place, as for a press without movement.
    scratch->DrawPixels(local, local);
  }
};

TEST(Scratch, FinishesOnlyBeyondNinetyFivePercent) {
  OnePixel game;
  game.input->PointerDown({10, 10});
  // The tip is kept well off the picture, so the press and the frames erase nothing and the count
  // comes from the Stamp calls alone.
  game.TipAt({1000, 1000});
  game.Tick();
  // Covers rows 0 to 8 and the left half of row 9, each pixel once. The share of 95 / 100 only
  // equals the limit, and finishing takes more than that.
  for (int i = 0; i < 95; ++i) game.Stamp(i % 10, i / 10);
  EXPECT_EQ(game.scratch->colored, 95);
  EXPECT_FALSE(game.scratch->finish) << "exactly 95% does not finish";
  // The 96th pixel, the first one not stamped yet, takes the share past the limit.
  game.Stamp(5, 9);
  EXPECT_TRUE(game.scratch->finish);
  EXPECT_EQ(game.Erased(), 100) << "the picture is cleared";
  // Finishing zeroes whole pixels, the four never stamped included, whereas a stroke clears only
  // the alpha and keeps the colour.
  for (const Color32& c : game.scratch->tempTex->Pixels()) ASSERT_EQ(c, (Color32{0, 0, 0, 0}));
  EXPECT_FALSE(game.holder->ActiveSelf()) << "the brush is hidden";
  game.Tick();
  EXPECT_FALSE(game.scratch->canPlay) << "no more input after the finish";
  // Before the finish a release brings the source picture back; from now on it must not.
  game.input->PointerUp();
  game.Tick();
  EXPECT_EQ(game.pictureImage->Sprite->GetTexture(), game.scratch->tempTex) << "a finished picture stays cleared";
}

TEST(Scratch, LiftingAtNinetyFourPercentRestoresAndCountsFromZero) {
  OnePixel game;
  game.input->PointerDown({10, 10});
  game.TipAt({1000, 1000});
  game.Tick();
  for (int i = 0; i < 94; ++i) game.Stamp(i % 10, i / 10);
  game.input->PointerUp();
  game.Tick();
  EXPECT_EQ(game.scratch->colored, 0);
  EXPECT_FALSE(game.scratch->finish);
  EXPECT_EQ(game.pictureImage->Sprite->GetTexture(), game.scratch->sourceTex);
  game.input->PointerDown({10, 10});
  game.Tick();
  EXPECT_EQ(game.StrokeErased(), 0);
  EXPECT_EQ(game.scratch->colored, 0);
}

TEST(Scratch, ShortSegmentsDrawNothingAndStrokesOutsideEraseNothing) {
  MiniGame game(SolidSprite(100, 100), DiscBrush(10));
  game.Tick();
  game.scratch->DrawPixels({0, 0}, {0.6f, 0.3f});  // under a pixel long
  EXPECT_EQ(game.Erased(), 0);
  game.scratch->DrawPixels({300, 300}, {400, 320});     // wholly outside
  game.scratch->DrawPixels({-300, -300}, {-300, 300});  // outside, upright
  game.scratch->DrawPixels({-500, 200}, {500, 200});    // passing over the top
  game.scratch->DrawPixels({-500, 56}, {500, 56});      // the brush's reach passes just above
  EXPECT_EQ(game.Erased(), 0);
  EXPECT_EQ(game.scratch->UploadCount, 0) << "nothing changed, nothing uploaded";
}

TEST(Scratch, AStrokeFromOutsideIsClippedAndErasesFromTheEdge) {
  MiniGame game(SolidSprite(100, 100), DiscBrush(10));
  game.Tick();
  game.scratch->DrawPixels({-100000, 0}, {0, 0});
  EXPECT_EQ(game.Pixel(0, 50).A, 0) << "from the left edge";
  EXPECT_EQ(game.Pixel(45, 50).A, 0);
  EXPECT_EQ(game.Pixel(54, 50).A, 0) << "up to the brush at the end point";
  EXPECT_EQ(game.Pixel(55, 50).A, 255);
  EXPECT_EQ(game.Pixel(10, 70).A, 255);

  // The same pixels as the segment from just beyond the brush's reach: clipping changes no pixel.
  MiniGame reference(SolidSprite(100, 100), DiscBrush(10));
  reference.Tick();
  reference.scratch->DrawPixels({-60, 0}, {0, 0});
  EXPECT_TRUE(std::ranges::equal(game.scratch->tempTex->Pixels(), reference.scratch->tempTex->Pixels()));
}

TEST(Scratch, AStrokeAlongTheExactDiagonalErases) {
  // From corner to corner and beyond both ways: the line meets the picture's
  // (and the brush's reach's) corners exactly.
  struct Case {
    Vec2 from, to;
  };
  for (const Case& c : {Case{{-50, -50}, {50, 50}}, Case{{-200, -200}, {200, 200}}, Case{{200, -200}, {-200, 200}}}) {
    MiniGame game(SolidSprite(100, 100), DiscBrush(10));
    game.Tick();
    game.TipAt(c.from);
    game.input->PointerDown({10, 10});
    game.Tick();
    const int uploads = game.scratch->UploadCount;
    game.TipAt(c.to);
    game.Tick();
    const bool rising = (c.to.X > c.from.X) == (c.to.Y > c.from.Y);
    for (int i : {0, 25, 50, 75, 99})
      EXPECT_EQ(game.Pixel(i, rising ? i : 99 - i).A, 0) << "along the diagonal at " << i << " from " << c.from.X;
    EXPECT_EQ(game.Pixel(rising ? 99 : 0, 0).A, 255) << "the far corner stays";
    EXPECT_GT(game.scratch->colored, 100 * 8);
    EXPECT_EQ(game.scratch->UploadCount, uploads + 1) << "one upload for the frame";
  }
}

TEST(Scratch, AStrokeThroughTheCornersOrAlongAnEdgeErases) {
  // A square picture and brush: the picture's diagonal runs through the grown box's corners.
  struct Case {
    const char* name;
    Vec2 from, to;
    int x, y;  // a pixel the stroke erases
  };
  const Case cases[] = {
      {"the diagonal, corner to corner and beyond", {-100, -100}, {100, 100}, 50, 50},
      {"the other diagonal", {100, -100}, {-100, 100}, 20, 80},
      {"from outside into a corner", {-100, -100}, {-60, -60}, -1, -1},
      {"along the box's top edge", {-100, 60}, {100, 60}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGame game(SolidSprite(100, 100), DiscBrush(10));
    game.Tick();
    game.TipAt(c.from);
    game.input->PointerDown({10, 10});
    game.Tick();
    game.TipAt(c.to);
    game.Tick();
    if (c.x < 0) {
      EXPECT_EQ(game.Erased(), 0) << "the brush never reaches the picture";
      continue;
    }
    EXPECT_EQ(game.Pixel(c.x, c.y).A, 0);
    EXPECT_GT(game.Erased(), 100 * 8) << "a band across the whole picture";
    // What the player sees: the picture shown has the band rubbed away.
    ASSERT_TRUE(game.pictureImage->Sprite);
    EXPECT_EQ(game.pictureImage->Sprite->GetTexture()->GetPixel(c.x, c.y).A, 0);
  }
}

TEST(Scratch, AnAsymmetricBrushIsMirroredByDirection) {
  // One opaque pixel, the upper right one of a 4 x 4 brush: a stamp centred on
  // mask point (c, c) erases pixel (c + 1, c + 1), mirrored (c - 2, ...).
  struct Case {
    Vec2 from, to;
    int x, y;        // a pixel the stroke erases
    int notX, notY;  // its mirror image, which it does not
  };
  const Case cases[] = {
      {{0, 0}, {5, 0}, 52, 51, 47, 51},   // right: the pixel leads
      {{0, 0}, {-5, 0}, 47, 51, 52, 51},  // left: mirrored along x
      {{0, 0}, {0, 5}, 51, 52, 51, 47},   // up
      {{0, 0}, {0, -5}, 51, 47, 51, 52},  // down: mirrored along y
  };
  for (const Case& c : cases) {
    MiniGame game(SolidSprite(100, 100), BrushSprite(4, 4, {{3, 3}}));
    game.Tick();
    game.scratch->DrawPixels(c.from, c.to);
    EXPECT_EQ(game.Pixel(c.x, c.y).A, 0) << c.to.X << "," << c.to.Y;
    EXPECT_EQ(game.Pixel(c.notX, c.notY).A, 255) << c.to.X << "," << c.to.Y;
    EXPECT_EQ(game.Erased(), 5);
  }
}

TEST(Scratch, BadPicturesAndBrushesNeverCrashOrChangeThePicture) {
  {
    MiniGame game(nullptr, DiscBrush(10));  // no picture
    game.Tick();
    EXPECT_FALSE(game.scratch->canPlay);
    game.input->PointerDown({10, 10});
    game.Tick(2);
    game.scratch->DrawPixels({-10, 0}, {10, 0});
    EXPECT_EQ(game.scratch->UploadCount, 0);
  }
  {
    MiniGame game(SolidSprite(50, 50), std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(0, 0)));
    game.Tick();  // a brush of size 0
    game.TipAt({0, 0});
    game.input->PointerDown({10, 10});
    game.Tick(2);
    game.scratch->DrawPixels({-100, 0}, {100, 0});
    EXPECT_EQ(game.Erased(), 0);
    EXPECT_EQ(game.scratch->UploadCount, 0);
  }
  {
    MiniGame game(SolidSprite(50, 50, {1, 2, 3, 0}), DiscBrush(10));  // nothing opaque
    game.Tick();
    EXPECT_EQ(game.scratch->total, 0);
    game.scratch->DrawPixels({-100, 0}, {100, 0});
    EXPECT_FALSE(game.scratch->finish);
    EXPECT_EQ(game.scratch->UploadCount, 0);
  }
  {
    // A sprite rectangle reaching past its texture only shows what exists.
    auto texture = std::make_shared<engine::Texture>(40, 40, Color32{9, 9, 9, 255});
    MiniGame game(std::make_shared<engine::Sprite>(texture, engine::IntRect{20, 20, 40, 40}), DiscBrush(10));
    game.Tick();
    EXPECT_EQ(game.scratch->width, 20);
    EXPECT_EQ(game.scratch->total, 400);
  }
}

TEST(Scratch, IconEndFadesOutWhileRising) {
  figuretest::FigureLevel level;
  engine::SceneObject& icon = level.Object("Icon");
  auto& group = icon.AddComponent<engine::CanvasGroup>();
  // Starts below 1, so that the jump to full alpha can be seen before a single frame has run.
  group.Alpha = 0.3f;
  game::Scratch::IconEnd(icon);
  EXPECT_EQ(group.Alpha, 1) << "shown at once";
  level.Seconds(0.7f);
  EXPECT_EQ(group.Alpha, 1) << "the fade waits 0.8 s";
  // Now 1.3 seconds in, past the end of both the fade and the rise.
  level.Seconds(0.6f);
  EXPECT_NEAR(group.Alpha, 0, 1e-4);
  EXPECT_NEAR(icon.GetTransform().Position().Y, 1, 1e-4) << "one unit up over 1.2 s";
}

TEST(ProgressScratchCreative, RemovesItsAreaAtTheLimit) {
  figuretest::FigureLevel level;
  // One share just below the limit and one exactly on it: reaching 0.7 is enough to remove the
  // area.
  for (const float share : {0.69f, 0.7f}) {
    engine::SceneObject& o = level.Object("Area");
    o.AddComponent<engine::SpriteRenderer>().SetSprite(SolidSprite(100, 1));
    auto& card = o.AddComponent<engine::ScratchCard>();
    // On a strip 100 pixels long and 1 high, a stamp one pixel across moved a pixel at a time
    // scratches in steps of about 1%, fine enough to tell 0.69 from 0.7.
    card.BrushRadius = 0.5f;
    card.StampSpacing = 1;
    ASSERT_TRUE(card.ScratchTo(share));
    // The watcher joins after the scratching is done, so its first frame already meets the final
    // share.
    auto& watcher = o.AddComponent<game::ProgressScratch_Creative>();
    watcher.scratchCardManager = &card;
    level.Tick();
    EXPECT_EQ(o.ActiveSelf(), share < 0.7f) << share;
  }
}

}  // namespace
