/*
 * Renders small scenes into an offscreen SDL frame and checks the pixels that come back. The
 * fixture wires a world, a backend, a renderer, an interface pass and a camera together. A test
 * adds sprites or canvas objects, then calls Frame(), which ticks the world once and reads the
 * picture. Rows of textures and frames count up from the bottom, so a larger y is higher on
 * screen. Text tests compare the extent of the drawn ink instead of single pixels, and the markup
 * tests call the size-tag parser without a renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/SdlUiPass.h"
#include "engine/render/sdl/TextMarkup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int FrameWidth = 200;
constexpr int FrameHeight = 400;
const Color32 Background{0, 0, 255};

// Compares each colour channel on its own and leaves alpha out, so two colours that differ only in
// alpha count as equal.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
  return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

::testing::AssertionResult PixelIs(const Texture& frame, int x, int y, Color32 expected, int tolerance = 2) {
  Color32 got = frame.GetPixel(x, y);
  if (Near(got, expected, tolerance)) return ::testing::AssertionSuccess();
  // The braces widen each channel to int, so the message shows numbers and not characters.
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int{got.R} << "," << int{got.G}
                                       << "," << int{got.B} << ", expected " << int{expected.R} << ","
                                       << int{expected.G} << "," << int{expected.B};
}

// A 200x400 offscreen frame: the camera shows 2 by 4 units, 100 pixels a unit,
// with (0, 0) of the world at the frame's centre.
class SdlRenderTest : public ::testing::Test {
 protected:
  SdlRenderTest() {
    Screen::SetSize(FrameWidth, FrameHeight);
    std::string error;
    auto made = SdlBackend::CreateOffscreen(FrameWidth, FrameHeight, error);
    if (!made) ADD_FAILURE() << error;
    // The raw pointer has to be taken before the move below, which hands the backend to the
    // renderer and leaves made empty. From then on the world's renderer owns it.
    backend = made.get();
    renderer = &world.AddSystem<Renderer>(std::move(made));
    // The pass draws through the same backend as the renderer, and the renderer gets it by
    // reference while the fixture keeps ownership.
    ui = std::make_unique<SdlUiPass>(*backend);
    renderer->AddPass(*ui);
    SceneObject& rig = scene().CreateObject("Camera");
    rig.Tag = "MainCamera";
    rig.GetTransform().LocalPosition = {0, 0, -10};
    camera = &rig.AddComponent<Camera>();
    // This is half the height in view: 2 gives 4 units over 400 pixels, so 100 pixels a unit and
    // 200 / 100 = 2 units across.
    camera->OrthographicSize = 2;
    camera->BackgroundColor = Background.ToColor();
  }
  // The pass is taken out of the renderer first, because ui is destroyed before the world that
  // holds the renderer. The screen size is shared by the whole process, so it goes back to its
  // default for the tests that follow.
  ~SdlRenderTest() override {
    renderer->RemovePass(*ui);
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
  }

  Scene& scene() { return world.Scenes().ActiveScene(); }

  // At the sprite's default scale 100 texture pixels make one unit, so with this camera one
  // texture pixel covers one screen pixel.
  SpriteRenderer& AddSprite(std::shared_ptr<Texture> texture, Vec3 position = {}) {
    SceneObject& object = scene().CreateObject("Sprite");
    object.GetTransform().LocalPosition = position;
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(std::make_shared<Sprite>(texture));
    return sprite;
  }
  SceneObject& AddCanvas() {
    SceneObject& object = scene().CreateObject("Canvas");
    object.AddComponent<Canvas>();
    return object;
  }
  // A rectangle of the given size centred on its parent's centre (pixels, as the canvas has no scaler).
  SceneObject& AddRect(SceneObject& parent, Vec2 size, Vec2 offset = {}) {
    SceneObject& object = scene().CreateObject("Rect", &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SizeDelta = size;
    rect.AnchoredPosition = offset;
    return object;
  }
  // Changes made to the scene before this call show in the returned picture, so a test can alter a
  // property and call it again to compare.
  Texture Frame() {
    world.Tick(1 / 60.0f);
    return backend->ReadPixels();
  }

  // Members are destroyed in reverse order, so the world goes last and the raw pointers below stay
  // valid throughout the fixture's destructor.
  World world;
  SdlBackend* backend = nullptr;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  std::unique_ptr<SdlUiPass> ui;
};

TEST_F(SdlRenderTest, SpriteShowsItsTextureTheRightWayUpThroughTheCamera) {
  // Red bottom half, green top half.
  auto texture = std::make_shared<Texture>(100, 100, Color32{255, 0, 0});
  for (int y = 50; y < 100; ++y)
    for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, {0, 255, 0});
  AddSprite(texture, {0.5f, 0});  // half a unit right of the centre: x 100 to 200, y 150 to 250

  Texture frame = Frame();
  ASSERT_EQ(frame.Width(), FrameWidth);
  ASSERT_EQ(frame.Height(), FrameHeight);
  // The sprite starts at row 150, so screen row 175 is texture row 25, in the red half, and 225 is
  // row 75, in the green half.
  EXPECT_TRUE(PixelIs(frame, 150, 175, {255, 0, 0}));
  EXPECT_TRUE(PixelIs(frame, 150, 225, {0, 255, 0}));
  EXPECT_TRUE(PixelIs(frame, 50, 200, Background));   // left of the sprite
  EXPECT_TRUE(PixelIs(frame, 150, 300, Background));  // above it
  EXPECT_TRUE(PixelIs(frame, 150, 100, Background));  // below it
}

TEST_F(SdlRenderTest, SpriteTintAndSortingOrderDecideTheColour) {
  auto white = std::make_shared<Texture>(100, 100, Color32{255, 255, 255});
  SpriteRenderer& front = AddSprite(white);
  front.SetColor({1, 1, 0, 1});
  front.SortingOrder = 1;
  AddSprite(white).SetColor({1, 0, 1, 1});  // created later, but drawn first
  // Pixel (100, 200) is the world's origin, where both sprites lie. Yellow wins through its higher
  // SortingOrder although it was created first.
  EXPECT_TRUE(PixelIs(Frame(), 100, 200, {255, 255, 0}));

  front.SetColor({1, 1, 0, 0.5f});  // half of yellow over magenta
  // Half of (255, 255, 0) plus half of (255, 0, 255) is (255, 127.5, 127.5); the tolerance of 3
  // takes up the rounding of the blend.
  EXPECT_TRUE(PixelIs(Frame(), 100, 200, {255, 128, 128}, 3));
}

TEST_F(SdlRenderTest, InterfaceImageDrawsOverTheSprites) {
  AddSprite(std::make_shared<Texture>(100, 100, Color32{255, 0, 0}));
  SceneObject& canvas = AddCanvas();
  // The image covers x 80 to 120 and y 180 to 220, so (100, 240) below is outside it but still on
  // the sprite, which reaches up to row 250.
  AddRect(canvas, {40, 40}).AddComponent<Image>().SetColor({0, 1, 0, 1});

  Texture frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 100, 200, {0, 255, 0}));  // the image, over the sprite
  EXPECT_TRUE(PixelIs(frame, 100, 240, {255, 0, 0}));  // the sprite around it
  EXPECT_TRUE(PixelIs(frame, 10, 10, Background));
}

TEST_F(SdlRenderTest, ImageShowsItsSpriteAndFilledImageCoversOnlyItsPart) {
  SceneObject& canvas = AddCanvas();
  // Yellow below, cyan above. (SDL's software renderer shows only the first row
  // of a two-row texture stretched this far, so the halves are ten rows each.)
  auto texture = std::make_shared<Texture>(4, 20, Color32{255, 255, 0});
  for (int y = 10; y < 20; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {0, 255, 255});
  Image& image = AddRect(canvas, {100, 100}).AddComponent<Image>();
  image.Sprite.Asset = std::make_shared<Sprite>(texture);
  image.Type = ImageType::Filled;
  image.FillAmount = 0.5f;  // the left half: x 50 to 100

  Texture frame = Frame();
  // The square spans rows 150 to 250 with the colours meeting at 200, so these two points check
  // both halves of the texture inside the filled part.
  EXPECT_TRUE(PixelIs(frame, 75, 175, {255, 255, 0}));
  EXPECT_TRUE(PixelIs(frame, 75, 225, {0, 255, 255}));
  EXPECT_TRUE(PixelIs(frame, 125, 200, Background));  // the unfilled half
}

TEST_F(SdlRenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
  // White at opacity a over black gives a grey of 255 times a, so the pixel shows the combined
  // alpha directly.
  camera->BackgroundColor = Color::Black();
  SceneObject& canvas = AddCanvas();
  struct Case {
    std::vector<float> Groups;  // from the outermost group in
    uint8_t Grey;
  };
  // Alphas multiply from the outermost group in: 0.5 times 0.5 is 0.25, and 255 times 0.25 is
  // 63.75, which rounds to 64.
  const Case cases[] = {{{1}, 255}, {{0.5f}, 128}, {{0.5f, 0.5f}, 64}, {{0}, 0}};
  // Offsets of -75, -25, 25 and 75 put the squares' centres at columns 25, 75, 125 and 175; 40
  // wide and 50 apart, they never touch.
  float x = -75;
  std::vector<int> columns;
  for (const Case& c : cases) {
    SceneObject* parent = &AddRect(canvas, {40, 40}, {x, 0});
    for (size_t i = 0; i < c.Groups.size(); ++i) {
      parent->AddComponent<CanvasGroup>().Alpha = c.Groups[i];
      // A further rectangle is nested only while another group follows, so the image below lands
      // on the object that has the innermost group.
      if (i + 1 < c.Groups.size()) parent = &AddRect(*parent, {40, 40});
    }
    parent->AddComponent<Image>();  // white
    columns.push_back(static_cast<int>(100 + x));
    x += 50;
  }
  Texture frame = Frame();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(PixelIs(frame, columns[i], 200, {cases[i].Grey, cases[i].Grey, cases[i].Grey}, 3)) << "case " << i;
}

TEST_F(SdlRenderTest, RawImageShowsThePartOfItsTextureAsked) {
  SceneObject& canvas = AddCanvas();
  auto texture = std::make_shared<Texture>(2, 1, Color32{255, 0, 0});
  texture->SetPixel(1, 0, {0, 255, 0});
  RawImage& raw = AddRect(canvas, {60, 60}).AddComponent<RawImage>();
  raw.Texture.Asset = texture;
  raw.UvPosition = {0.5f, 0};
  raw.UvSize = {0.5f, 1};  // only the green pixel
  Texture frame = Frame();
  // The rectangle spans x 70 to 130. If the whole texture were shown, this point in the left half
  // would be red.
  EXPECT_TRUE(PixelIs(frame, 80, 190, {0, 255, 0}));
  EXPECT_TRUE(PixelIs(frame, 120, 210, {0, 255, 0}));
}

TEST_F(SdlRenderTest, OnlyTheDirtyRectangleIsUploaded) {
  auto texture = std::make_shared<Texture>(512, 512, Color32{10, 20, 30});
  AddSprite(texture);
  Frame();
  EXPECT_EQ(backend->FrameBytesUploaded(), 512u * 512u * 4u);  // a new texture goes up whole
  EXPECT_TRUE(texture->DirtyRect().Empty());

  // Nothing has touched the texture since the last upload, so a second frame must cost no bytes.
  Frame();
  EXPECT_EQ(backend->FrameBytesUploaded(), 0u);

  for (int y = 250; y < 260; ++y)
    for (int x = 250; x < 260; ++x) texture->SetPixel(x, y, {255, 255, 255});
  Texture frame = Frame();
  // The loop touched 10 by 10 pixels at four bytes each, which makes 400.
  EXPECT_EQ(backend->FrameBytesUploaded(), 400u);
  EXPECT_TRUE(texture->DirtyRect().Empty());
  // The touched area shows up on screen: the 512-pixel sprite is centred, one texture pixel a screen pixel.
  EXPECT_TRUE(PixelIs(frame, 100 - 256 + 255, 200 - 256 + 255, {255, 255, 255}, 8));
  // Texture pixel (255, 235) lies 15 rows below the touched block, which starts at row 250, so it
  // keeps the old colour.
  EXPECT_TRUE(PixelIs(frame, 100 - 256 + 255, 200 - 256 + 235, {10, 20, 30}, 8));
}

TEST_F(SdlRenderTest, TexturesNoLongerHeldAreLetGo) {
  // The sprite component is the only one left holding this texture once the call returns, so
  // replacing the sprite below drops it.
  SpriteRenderer& sprite = AddSprite(std::make_shared<Texture>(8, 8, Color32{1, 2, 3}));
  Frame();
  EXPECT_EQ(backend->Textures().Count(), 1u);
  sprite.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(4, 4, Color32{4, 5, 6})));
  Frame();
  // The count would be 2 if the backend kept the first texture after its last holder had gone.
  EXPECT_EQ(backend->Textures().Count(), 1u);
  EXPECT_EQ(backend->FrameBytesUploaded(), 4u * 4u * 4u);
}

// The bounding box of the pixels that differ from the background.
struct Ink {
  // With no ink at all Count stays 0 and each minimum stays above its maximum; the first differing
  // pixel sets all four bounds.
  int Count = 0;
  int MinX = 1 << 30, MinY = 1 << 30, MaxX = -1, MaxY = -1;
};
Ink InkOf(const Texture& frame, Color32 background) {
  Ink ink;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) {
      // Soft letter edges that are within 8 of the background in every channel do not count as
      // ink.
      if (Near(frame.GetPixel(x, y), background, 8)) continue;
      ++ink.Count;
      ink.MinX = std::min(ink.MinX, x);
      ink.MaxX = std::max(ink.MaxX, x);
      ink.MinY = std::min(ink.MinY, y);
      ink.MaxY = std::max(ink.MaxY, y);
    }
  return ink;
}

TEST_F(SdlRenderTest, TextDrawsInkWhereItsAlignmentPutsIt) {
  SceneObject& canvas = AddCanvas();
  Text& text = AddRect(canvas, {200, 400}).AddComponent<Text>();
  text.SetText("Hello");
  text.FontSize = 30;

  text.Alignment = TextAlignment::UpperLeft;
  Ink upperLeft = InkOf(Frame(), Background);
  // This stops the test on a blank frame, whose bounds would still be their starting values and
  // mean nothing.
  ASSERT_GT(upperLeft.Count, 50);
  EXPECT_LT(upperLeft.MinX, 10);
  EXPECT_GT(upperLeft.MaxY, 370);

  text.Alignment = TextAlignment::LowerRight;
  Ink lowerRight = InkOf(Frame(), Background);
  EXPECT_GT(lowerRight.MaxX, 190);
  EXPECT_LT(lowerRight.MinY, 30);
  EXPECT_NEAR(lowerRight.Count, upperLeft.Count, upperLeft.Count / 10);  // the same word

  text.Alignment = TextAlignment::MiddleCenter;
  Ink middle = InkOf(Frame(), Background);
  // "Hello" has no letter that reaches below the baseline, so its ink need not sit in the middle
  // of the line's height; the vertical tolerance is the wider one.
  EXPECT_NEAR((middle.MinX + middle.MaxX) / 2, 100, 4);
  EXPECT_NEAR((middle.MinY + middle.MaxY) / 2, 200, 8);
  EXPECT_EQ(backend->Texts().CachedStrings(), 1u);  // rendered once, drawn three times
}

// An outline rings the letters in its colour and a shadow lies below and beside them; the
// display face is another face than the body one.
TEST_F(SdlRenderTest, OutlineAndShadowFrameTheLettersAndTheDisplayFaceIsItsOwn) {
  SceneObject& canvas = AddCanvas();
  Text& text = AddRect(canvas, {200, 400}).AddComponent<Text>();
  text.SetText("Hi");
  text.FontSize = 60;
  text.Alignment = TextAlignment::MiddleCenter;
  text.SetColor({1, 1, 1, 1});
  // The same word at the same size and place is the measure for all that follows, so a difference
  // in ink comes from the property just changed.
  const Ink plain = InkOf(Frame(), Background);

  text.OutlineWidth = 4;
  text.OutlineColor = {1, 0, 0, 1};
  const Texture ringed = Frame();
  const Ink outlined = InkOf(ringed, Background);
  EXPECT_GT(outlined.Count, plain.Count * 3 / 2) << "the ring adds ink round the letters";
  EXPECT_LE(outlined.MinX, plain.MinX - 3);
  EXPECT_GE(outlined.MaxX, plain.MaxX + 3);
  int red = 0, white = 0;
  for (int y = 0; y < ringed.Height(); ++y)
    for (int x = 0; x < ringed.Width(); ++x) {
      // Each comparison adds 0 or 1. A pixel blended evenly from red and white, about (255, 128,
      // 128), counts as neither.
      red += Near(ringed.GetPixel(x, y), Color32{255, 0, 0, 255}, 30);
      white += Near(ringed.GetPixel(x, y), Color32{255, 255, 255, 255}, 30);
    }
  EXPECT_GT(red, 100);
  EXPECT_GT(white, 100) << "the letters stay on top of their ring";

  text.ShadowOffset = {10, 10};  // right and down
  text.ShadowColor = {0, 1, 0, 1};
  const Ink shadowed = InkOf(Frame(), Background);
  // The ring casts a shadow too: bare letters shifted by 10 would reach only about 10 - 4 = 6
  // pixels past a ring 4 wide, short of the 8 asked here.
  EXPECT_GE(shadowed.MaxX, outlined.MaxX + 8);
  EXPECT_LE(shadowed.MinY, outlined.MinY - 8);  // rows count up from the bottom

  // Outline and shadow are switched off again so that the face is the only difference from the
  // plain picture.
  text.OutlineWidth = 0;
  text.ShadowOffset = {0, 0};
  text.Face = TextFace::Display;
  const Ink display = InkOf(Frame(), Background);
  ASSERT_GT(display.Count, 50);
  EXPECT_NE(display.Count, plain.Count) << "the display face draws other letters";
}

TEST_F(SdlRenderTest, SizeMarkupDrawsLargerTextOnItsOwnLine) {
  SceneObject& canvas = AddCanvas();
  Text& text = AddRect(canvas, {200, 400}).AddComponent<Text>();
  text.FontSize = 20;
  text.Alignment = TextAlignment::UpperLeft;
  text.SetText("LV");
  Ink small = InkOf(Frame(), Background);
  text.SetText("<size=60>LV</size>");
  Ink large = InkOf(Frame(), Background);
  // The same two letters at 60 instead of 20 should stand 60 / 20 = 3 times as high, give or take
  // rounding to whole pixels.
  EXPECT_NEAR(static_cast<float>(large.MaxY - large.MinY) / static_cast<float>(small.MaxY - small.MinY), 3.0f, 0.5f);

  text.SetText("UNLOCK AT\n<size=60>Lv.5</size>");
  Ink twoLines = InkOf(Frame(), Background);
  EXPECT_LT(twoLines.MinY, large.MinY - 15);  // the second line sits below the first
  // A second frame of unchanged text must draw exactly as much ink as the first.
  EXPECT_EQ(InkOf(Frame(), Background).Count, twoLines.Count);
}

TEST(TextMarkup, SplitsLinesAndSizes) {
  auto lines = ParseSizeMarkup("UNLOCK AT\n<size=60>Lv.5</size>", 40);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].Runs.size(), 1u);
  EXPECT_EQ(lines[0].Runs[0].Text, "UNLOCK AT");
  EXPECT_EQ(lines[0].Runs[0].Size, 40);
  ASSERT_EQ(lines[1].Runs.size(), 1u);
  EXPECT_EQ(lines[1].Runs[0].Text, "Lv.5");
  EXPECT_EQ(lines[1].Runs[0].Size, 60);

  // Runs within a line, nesting, a size carried over a line break.
  lines = ParseSizeMarkup("a<size=10>b<size=20>c</size>d\ne</size>f", 5);
  ASSERT_EQ(lines.size(), 2u);
  // Sizes nest: a has the base 5, b has 10, c has 20, and the closing tag returns d to 10, which
  // makes four runs.
  ASSERT_EQ(lines[0].Runs.size(), 4u);
  EXPECT_EQ(lines[0].Runs[2].Text, "c");
  EXPECT_EQ(lines[0].Runs[2].Size, 20);
  EXPECT_EQ(lines[0].Runs[3].Size, 10);
  EXPECT_EQ(lines[1].Size, 10);
  // The tag left open before the line break still gives e its 10; closing it returns f to the base
  // 5.
  ASSERT_EQ(lines[1].Runs.size(), 2u);
  EXPECT_EQ(lines[1].Runs[1].Size, 5);
}

TEST(TextMarkup, MalformedTagsShowAsWritten) {
  // A size must be a plain positive number in a closed tag, and a closing tag needs an open one.
  // Anything else stays in the text, as one run at the base size.
  const char* cases[] = {"<size=>x", "<size=abc>x", "<size=-3>x", "<size=12", "x</size>", "<b>x</b>", "<size=9x>y"};
  for (const char* text : cases) {
    auto lines = ParseSizeMarkup(text, 30);
    ASSERT_EQ(lines.size(), 1u) << text;
    ASSERT_EQ(lines[0].Runs.size(), 1u) << text;
    EXPECT_EQ(lines[0].Runs[0].Text, text);
    EXPECT_EQ(lines[0].Runs[0].Size, 30);
  }
  // Two line breaks in a row make three lines; the middle one has no runs but keeps its place.
  auto blank = ParseSizeMarkup("a\n\nb", 30);
  ASSERT_EQ(blank.size(), 3u);
  EXPECT_TRUE(blank[1].Runs.empty());
}

}  // namespace

TEST_F(SdlRenderTest, AMaskClipsWhatLiesBelowItToItsRectangle) {
  SceneObject& canvas = AddCanvas();
  SceneObject& view = AddRect(canvas, {100, 100});  // x 50 to 150, y 150 to 250
  view.AddComponent<RectMask>();
  // Unclipped, this image would cover x 10 to 190 and y 50 to 350, so the three background points
  // checked below would all be green.
  AddRect(view, {180, 300}).AddComponent<Image>().SetColor({0, 1, 0, 1});             // larger than the view
  // Its centre is at row 200 - 150 = 50. It comes after the masked subtree, so a clip left
  // switched on would hide it.
  AddRect(canvas, {20, 20}, {0, -150}).AddComponent<Image>().SetColor({1, 0, 0, 1});  // outside the mask: drawn

  Texture frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 100, 200, {0, 255, 0}));
  EXPECT_TRUE(PixelIs(frame, 52, 152, {0, 255, 0}));
  EXPECT_TRUE(PixelIs(frame, 147, 247, {0, 255, 0}));
  EXPECT_TRUE(PixelIs(frame, 30, 200, Background));   // left of the mask
  EXPECT_TRUE(PixelIs(frame, 100, 270, Background));  // above it
  EXPECT_TRUE(PixelIs(frame, 100, 130, Background));  // below it
  EXPECT_TRUE(PixelIs(frame, 100, 50, {255, 0, 0}));  // the clip ends with the mask's subtree
}

TEST_F(SdlRenderTest, ACaretDrawsAfterTheTextBeforeIt) {
  SceneObject& canvas = AddCanvas();
  Text& text = AddRect(canvas, {200, 100}).AddComponent<Text>();
  text.FontSize = 40;
  text.Alignment = TextAlignment::MiddleLeft;
  text.SetText("88");
  Ink word = InkOf(Frame(), Background);
  ASSERT_GT(word.Count, 20);

  // Index 2 stands after both characters, so the caret must extend the ink to the right.
  text.CaretIndex = 2;
  Ink withCaret = InkOf(Frame(), Background);
  EXPECT_GT(withCaret.MaxX, word.MaxX);  // a bar right of the digits
  EXPECT_LT(withCaret.MaxX, word.MaxX + 12);

  // The rectangle starts at the frame's left edge and the text is aligned left, so with no letters
  // the caret stands within the first few columns.
  text.SetText("");
  text.CaretIndex = 0;
  Ink emptyField = InkOf(Frame(), Background);
  EXPECT_GT(emptyField.Count, 20);  // an empty field being edited still shows where typing goes
  EXPECT_LT(emptyField.MaxX, 8);
}
