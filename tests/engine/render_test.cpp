/*
 * Exercises the engine's rendering layer from the bottom up: pixels and PNG files, sprites and
 * their JSON sidecars, cameras, the sorted draw list, and whole frames drawn through a backend
 * that needs no display. Expected values are worked out by hand from a few sizes, so the numbers
 * in one check often depend on the screen, scale or pivot set some lines earlier. The file tests
 * write into a folder of their own, while the scene tests build a local World and fill its active
 * scene. Screen size is shared by the whole process, so tests that depend on it use a fixture that
 * sets and restores it.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

// Compares axis by axis without stopping the test, so one bad point can report up to three
// failures. These are reported at the lines in this helper, not at the caller's, which is why
// looping callers may want a SCOPED_TRACE.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// A fresh folder under the system's temporary directory, removed afterwards; the
// process id keeps runs side by side (other checkouts, repeated runs) apart.
class TempDir {
 public:
  // Must run inside a test, because current_test_info() is null outside one. The path holds the
  // test's name but not its suite, and a second TempDir in the same test would get the same path
  // and wipe the first one's files.
  TempDir() {
    path = fs::temp_directory_path() / ("rubout_render_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a killed run with the same process id may have left behind; a path that does not
    // exist is not an error here.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
  // Creates the parent folders first, so name may contain slashes. The stream is a temporary, so
  // the file is flushed and closed by the end of the statement and can be read straight away.
  void Write(const std::string& name, const std::string& text) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << text;
  }
  fs::path path;
};

// A texture with a different colour in every pixel, alpha included.
Texture Pattern(int width, int height) {
  Texture t(width, height);
  // Channels wrap modulo 256 once the products grow: in an 8 pixel wide pattern x = 7 gives a red
  // of 280 - 256 = 24, which still differs from the other columns. Pixel (5, 1) is (200, 50, 6,
  // 204).
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      t.SetPixel(x, y,
                 Color32(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 50), static_cast<uint8_t>(x + y),
                         static_cast<uint8_t>(255 - x * 10 - y)));
  return t;
}

// Screen size is process-wide: every test here starts at the portrait stage size.
class RenderTest : public ::testing::Test {
 protected:
  // The camera tests' numbers rest on this shape: 1080 / 1920 = 0.5625, so a view 5 units high
  // from its centre is 2.8125 wide from its centre.
  void SetUp() override { Screen::SetSize(1080, 1920); }
  // Runs after a failed assertion too, so a test outside this fixture doesn't inherit a changed
  // size.
  void TearDown() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }
};

}  // namespace

// ---- Textures ------------------------------------------------------------

TEST(TexturePixels, ReadWriteWithTheOriginAtTheBottomLeft) {
  Texture t(4, 3);
  t.SetPixel(0, 0, Red);
  t.SetPixel(3, 2, Blue);
  EXPECT_EQ(t.GetPixel(0, 0), Red);
  EXPECT_EQ(t.GetPixel(3, 2), Blue);
  EXPECT_EQ(t.GetPixel(1, 1), Color32{});
  // Rows run bottom first: (0, 0) is the first pixel, the top right the last.
  EXPECT_EQ(t.Pixels()[0], Red);
  // The index is y * width + x, here 2 * 4 + 3 = 11, the last of 12 pixels.
  EXPECT_EQ(t.Pixels()[2 * 4 + 3], Blue);

  // Outside the texture: reads are transparent, writes change nothing.
  t.ClearDirty();
  // One step past each edge: left, right (x equal to the width), below and above (y equal to the
  // height). The dirty rectangle had to be cleared first, since a new texture starts wholly dirty
  // and would hide a stray mark.
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
    EXPECT_EQ(t.GetPixel(x, y), Color32{}) << x << "," << y;
    t.SetPixel(x, y, Red);
  }
  EXPECT_TRUE(t.DirtyRect().Empty());

  std::vector<Color32> all(12, Blue);
  EXPECT_TRUE(t.SetPixels(all));
  EXPECT_EQ(t.GetPixel(0, 0), Blue);
  // The count must match width * height exactly. Eleven colours for twelve pixels are refused as a
  // whole, with no partial copy, so the blue stays.
  EXPECT_FALSE(t.SetPixels(std::vector<Color32>(11, Red)));
  EXPECT_EQ(t.GetPixel(0, 0), Blue);
}

// Follows one dirty rectangle, given as x, y, width and height, through its life: full at
// creation, empty after ClearDirty, then the smallest box around the writes made since.
TEST(TexturePixels, DirtyRectGrowsWithWritesAndClears) {
  Texture t(8, 8);
  EXPECT_EQ(t.DirtyRect(), (IntRect{0, 0, 8, 8}));  // never uploaded yet
  t.ClearDirty();
  EXPECT_TRUE(t.DirtyRect().Empty());

  t.SetPixel(2, 3, Red);
  EXPECT_EQ(t.DirtyRect(), (IntRect{2, 3, 1, 1}));
  t.SetPixel(5, 1, Red);
  // The box now spans x 2 to 5 and y 1 to 3, both ends included, hence a width of 4 and a height
  // of 3.
  EXPECT_EQ(t.DirtyRect(), (IntRect{2, 1, 4, 3}));
  t.SetPixel(3, 2, Red);  // inside: no growth
  EXPECT_EQ(t.DirtyRect(), (IntRect{2, 1, 4, 3}));

  t.ClearDirty();
  // The rectangle would reach to 16, but the texture ends at 8, so 8 - 6 = 2 pixels are left on
  // each axis.
  t.MarkDirty({6, 6, 10, 10});  // clipped to the texture
  EXPECT_EQ(t.DirtyRect(), (IntRect{6, 6, 2, 2}));
  // If this were merged before clipping, the box would be stretched towards a place that has no
  // pixels.
  t.MarkDirty({20, 20, 4, 4});  // wholly outside: nothing
  EXPECT_EQ(t.DirtyRect(), (IntRect{6, 6, 2, 2}));

  t.ClearDirty();
  t.SetPixels(std::vector<Color32>(64, Blue));
  EXPECT_EQ(t.DirtyRect(), (IntRect{0, 0, 8, 8}));
}

TEST(TexturePng, SaveThenLoadKeepsEveryPixel) {
  TempDir dir;
  Texture original = Pattern(5, 4);
  std::string error;
  ASSERT_TRUE(original.SavePng(dir.File("pattern.png"), error)) << error;
  // Saving goes through a side file with .tmp added to the name; after a success it must be gone.
  EXPECT_FALSE(fs::exists(dir.File("pattern.png.tmp")));

  auto loaded = Texture::LoadPng(dir.File("pattern.png"), error);
  ASSERT_TRUE(loaded) << error;
  ASSERT_EQ(loaded->Width(), 5);
  ASSERT_EQ(loaded->Height(), 4);
  // The match is exact because PNG is lossless. The pattern's partly transparent pixels would also
  // show up a save or load that multiplied colour by alpha.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded->GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;

  // Saving again replaces the file.
  Texture red(2, 2, Red);
  ASSERT_TRUE(red.SavePng(dir.File("pattern.png"), error)) << error;
  EXPECT_EQ(Texture::LoadPng(dir.File("pattern.png"), error)->GetPixel(0, 0), Red);
}

TEST(TexturePng, FileTopRowIsTheTextureTopRow) {
  TempDir dir;
  // A 1x2 PNG written top row first: blue above red.
  const Color32 rows[2] = {Blue, Red};
  // The arguments after the name are width, height, channels, data and the bytes per row: one
  // pixel of four channels makes 4. Passing the array directly relies on Color32 being four bytes
  // in the order r, g, b, a.
  ASSERT_TRUE(stbi_write_png(dir.File("column.png").c_str(), 1, 2, 4, rows, 4));
  std::string error;
  auto loaded = Texture::LoadPng(dir.File("column.png"), error);
  ASSERT_TRUE(loaded) << error;
  // The file's second row is its bottom one, so it becomes y = 0 and the load has to turn the rows
  // over.
  EXPECT_EQ(loaded->GetPixel(0, 0), Red);
  EXPECT_EQ(loaded->GetPixel(0, 1), Blue);

  // And back: the saved file's first row is the texture's top row.
  ASSERT_TRUE(loaded->SavePng(dir.File("again.png"), error)) << error;
  int w = 0, h = 0, channels = 0;
  // Read with stb rather than LoadPng, because a flip missing from both saving and loading would
  // cancel out in a round trip. The last argument asks for four channels whatever the file holds,
  // and the first four bytes are the top left pixel.
  stbi_uc* bytes = stbi_load(dir.File("again.png").c_str(), &w, &h, &channels, 4);
  ASSERT_TRUE(bytes);
  EXPECT_EQ((Color32{bytes[0], bytes[1], bytes[2], bytes[3]}), Blue);
  stbi_image_free(bytes);
}

TEST(TexturePng, BrokenFilesAreReportedByName) {
  TempDir dir;
  dir.Write("notpng.png", "this is text");
  dir.Write("empty.png", "");
  std::string error;
  for (const char* name : {"missing.png", "notpng.png", "empty.png"}) {
    // Clearing on each pass keeps an earlier message from satisfying the search below.
    error.clear();
    EXPECT_FALSE(Texture::LoadPng(dir.File(name), error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }

  // A write that cannot happen reports the path.
  error.clear();
  // SavePng doesn't create missing parent folders; it fails and names the path.
  EXPECT_FALSE(Texture(1, 1).SavePng(dir.File("no/such/folder/shot.png"), error));
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
  error.clear();
  // A default-constructed texture can't be saved: the call fails with a message and leaves no file
  // behind.
  EXPECT_FALSE(Texture().SavePng(dir.File("nothing.png"), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir.File("nothing.png")));

  // A failed save leaves the earlier file as it was: here the side file it
  // writes first cannot be created, because a folder has its name.
  ASSERT_TRUE(Texture(1, 1, Red).SavePng(dir.File("shot.png"), error)) << error;
  fs::create_directory(dir.File("shot.png.tmp"));
  error.clear();
  EXPECT_FALSE(Texture(1, 1, Blue).SavePng(dir.File("shot.png"), error));
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
  auto kept = Texture::LoadPng(dir.File("shot.png"), error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->GetPixel(0, 0), Red);
}

// Saving never puts a plain file in place of what is not one: a target that is a
// FIFO, a symbolic link or a folder is refused and left as it was, and a side
// file that is a symbolic link is not written through.
TEST(TexturePng, OnlyARegularFileIsReplaced) {
  TempDir dir;
  dir.Write("elsewhere.txt", "kept");
  ASSERT_EQ(mkfifo(dir.File("fifo.png").c_str(), 0600), 0);
  fs::create_symlink(dir.File("elsewhere.txt"), dir.File("link.png"));
  fs::create_directory(dir.File("folder.png"));
  const struct {
    const char* name;
    const char* says;
  } refused[] = {{"fifo.png", "a FIFO"}, {"link.png", "a symbolic link"}, {"folder.png", "a folder"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    std::string error;
    // symlink_status looks at the entry itself. Following the link would report link.png as the
    // regular file it points to, and the later comparison couldn't tell whether the link had been
    // replaced.
    const fs::file_status before = fs::symlink_status(dir.File(r.name));
    EXPECT_FALSE(Texture(1, 1, Red).SavePng(dir.File(r.name), error));
    EXPECT_NE(error.find(std::string("it is ") + r.says + ", not a regular file"), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(dir.File(r.name)).type(), before.type());
    // Checked without following links too, so even a dangling link left under the side file's name
    // would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.File(std::string(r.name) + ".tmp"))));
  }
  std::string error;
  // Opening the side file for writing through this link would overwrite elsewhere.txt, so its text
  // is read back after the refused save.
  fs::create_symlink(dir.File("elsewhere.txt"), dir.File("shot.png.tmp"));
  EXPECT_FALSE(Texture(1, 1, Red).SavePng(dir.File("shot.png"), error));
  std::ifstream elsewhere(dir.File("elsewhere.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(elsewhere), {}), "kept");
  EXPECT_FALSE(fs::exists(dir.File("shot.png")));
}

// ---- Sprites -------------------------------------------------------------

TEST(Sprites, WorldSizeAndBoundsFollowPixelsPerUnitAndPivot) {
  auto texture = std::make_shared<Texture>(256, 256);
  struct Case {
    IntRect rect;
    Vec2 pivot;
    float pixelsPerUnit;
    Vec2 size;
    Rect bounds;
  };
  // Size is the rect's pixels divided by pixels per unit, and the lower left corner lies at minus
  // pivot times size. Third case: 200x100 at 200 per unit is 1 x 0.5, and pivot (0.5, 1) puts the
  // corner at (-0.5, -0.5). The rect's own offset of (10, 20) has no effect on either.
  const Case cases[] = {
      {{0, 0, 200, 100}, {0.5f, 0.5f}, 100, {2, 1}, {-1, -0.5f, 2, 1}},
      {{0, 0, 200, 100}, {0, 0}, 100, {2, 1}, {0, 0, 2, 1}},
      {{10, 20, 200, 100}, {0.5f, 1}, 200, {1, 0.5f}, {-0.5f, -0.5f, 1, 0.5f}},
      {{0, 0, 50, 50}, {1, 0.25f}, 0, {0.5f, 0.5f}, {-0.5f, -0.125f, 0.5f, 0.5f}},  // 0 falls back to 100
  };
  for (const Case& c : cases) {
    Sprite sprite(texture, c.rect, c.pivot, c.pixelsPerUnit);
    EXPECT_EQ(sprite.WorldSize(), c.size) << c.rect.Width << "@" << c.pixelsPerUnit;
    Rect b = sprite.LocalBounds();
    EXPECT_FLOAT_EQ(b.X, c.bounds.X);
    EXPECT_FLOAT_EQ(b.Y, c.bounds.Y);
    EXPECT_FLOAT_EQ(b.Width, c.bounds.Width);
    EXPECT_FLOAT_EQ(b.Height, c.bounds.Height);
  }
  EXPECT_EQ(Sprite(texture).TextureRect(), (IntRect{0, 0, 256, 256}));
}

TEST(SpriteSettingsParsing, ReadsEveryField) {
  SpriteSettings s;
  std::string error;
  ASSERT_TRUE(
      ParseSpriteSettings(R"({"pivot":[0.25,1],"pixelsPerUnit":50,"rect":[2,4,16,8]})", "girl.png.json", s, error))
      << error;
  EXPECT_EQ(s.Pivot, (Vec2{0.25f, 1}));
  EXPECT_EQ(s.PixelsPerUnit, 50);
  ASSERT_TRUE(s.Rect);
  EXPECT_EQ(*s.Rect, (IntRect{2, 4, 16, 8}));

  SpriteSettings defaults;
  ASSERT_TRUE(ParseSpriteSettings("{}", "girl.png.json", defaults, error));
  EXPECT_EQ(defaults.Pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(defaults.PixelsPerUnit, 100);
  // The parser is given only text, not the image, so a missing rect stays unset instead of being
  // filled in with a full size.
  EXPECT_FALSE(defaults.Rect);
}

TEST(SpriteSettingsParsing, BadSidecarNamesFileAndField) {
  struct Case {
    const char* text;
    const char* expected;  // the whole message, or its start for a JSON parse error
  };
  // A value of the wrong shape is reported under the field's name, a bad element under its index,
  // such as rect[2]. In a rect, x and y may be 0 but width and height start at 1. The value 1e12
  // is whole yet doesn't fit an int, so it has a message of its own. Unknown fields are errors, so
  // a misspelling can't quietly leave a default in place.
  const Case cases[] = {
      {R"({"pivot":[0.5]})", "girl.png.json: pivot: expected [x, y], two numbers"},
      {R"({"pivot":"centre"})", "girl.png.json: pivot: expected [x, y], two numbers"},
      {R"({"pivot":[0.5,"a"]})", "girl.png.json: pivot[1]: expected a number"},
      {R"({"pixelsPerUnit":0})", "girl.png.json: pixelsPerUnit: expected a number greater than 0"},
      {R"({"pixelsPerUnit":-5})", "girl.png.json: pixelsPerUnit: expected a number greater than 0"},
      {R"({"pixelsPerUnit":"100"})", "girl.png.json: pixelsPerUnit: expected a number greater than 0"},
      {R"({"rect":[0,0,10]})", "girl.png.json: rect: expected [x, y, width, height], four whole numbers"},
      {R"({"rect":[0,0,10.5,4]})", "girl.png.json: rect[2]: expected a whole number of 1 or more"},
      {R"({"rect":[-1,0,10,4]})", "girl.png.json: rect[0]: expected a whole number of 0 or more"},
      {R"({"rect":[0,0,0,4]})", "girl.png.json: rect[2]: expected a whole number of 1 or more"},
      {R"({"rect":[0,0,1e12,4]})", "girl.png.json: rect[2]: integer out of range"},
      {R"({"pixelPerUnit":100})", "girl.png.json: pixelPerUnit: unknown field"},  // misspelt
      {R"({"pivot":[0.5,0.5],)", "girl.png.json: not valid JSON"},
      {R"({"re":[0.5e3232]})", "girl.png.json: not valid JSON"},  // a number too large for a double
      {R"([0.5,0.5])", "girl.png.json: expected a JSON object"},
  };
  for (const Case& c : cases) {
    SpriteSettings s;
    // Differs from the default of 100, so both a parser that wrote a partial result and one that
    // reset the settings before failing would be caught.
    s.PixelsPerUnit = 42;
    std::string error;
    EXPECT_FALSE(ParseSpriteSettings(c.text, "girl.png.json", s, error)) << c.text;
    // Only as many characters as expected are compared; a shorter message simply fails to match,
    // as substr stops at its end.
    EXPECT_EQ(error.substr(0, std::string(c.expected).size()), c.expected) << c.text << " -> " << error;
    EXPECT_EQ(s.PixelsPerUnit, 42) << "settings changed by a failed parse: " << c.text;
  }
}

TEST(SpriteFiles, LoadThroughTheAssetLoaderWithAndWithoutSidecar) {
  TempDir dir;
  // Needed because SavePng, unlike dir.Write, doesn't make the folder.
  fs::create_directories(dir.path / "sprites");
  std::string error;
  ASSERT_TRUE(Pattern(8, 4).SavePng(dir.File("sprites/plain.png"), error)) << error;
  ASSERT_TRUE(Pattern(8, 4).SavePng(dir.File("sprites/girl.png"), error)) << error;
  dir.Write("sprites/girl.png.json", R"({"pivot":[0,0],"pixelsPerUnit":4,"rect":[4,0,4,2]})");
  ASSERT_TRUE(Pattern(8, 4).SavePng(dir.File("sprites/wide.png"), error)) << error;
  // Valid as a sidecar on its own, but x 4 plus width 8 reaches 12 in an image 8 pixels wide. The
  // fault can only be found once the image's size is known.
  dir.Write("sprites/wide.png.json", R"({"rect":[4,0,8,2]})");
  ASSERT_TRUE(Pattern(8, 4).SavePng(dir.File("sprites/typo.png"), error)) << error;
  dir.Write("sprites/typo.png.json", R"({"pivot":[0,0,0]})");

  World world;
  AssetLoader& loader = world.AddSystem<AssetLoader>(dir.path.string());
  RegisterRenderAssets(loader);

  auto plain = loader.Load<Sprite>("sprites/plain.png", &error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->TextureRect(), (IntRect{0, 0, 8, 4}));
  EXPECT_EQ(plain->Pivot(), (Vec2{0.5f, 0.5f}));
  // With no sidecar the default of 100 pixels per unit applies: 8 / 100 by 4 / 100.
  EXPECT_EQ(plain->WorldSize(), (Vec2{0.08f, 0.04f}));

  auto girl = loader.Load<Sprite>("sprites/girl.png", &error);
  ASSERT_TRUE(girl) << error;
  EXPECT_EQ(girl->TextureRect(), (IntRect{4, 0, 4, 2}));
  EXPECT_EQ(girl->Pivot(), (Vec2{0, 0}));
  EXPECT_EQ(girl->WorldSize(), (Vec2{1, 0.5f}));
  // The sprite keeps the whole texture and refers to part of it, so pixels are still addressed in
  // the full image's coordinates, not the rect's. Its world size above is 4 / 4 by 2 / 4.
  EXPECT_EQ(girl->GetTexture()->GetPixel(5, 1), Pattern(8, 4).GetPixel(5, 1));

  // The same path asked for as a Texture yields the image itself, 8 wide, not the sprite's 4 pixel
  // cut.
  auto texture = loader.Load<Texture>("sprites/girl.png", &error);
  ASSERT_TRUE(texture) << error;
  EXPECT_EQ(texture->Width(), 8);

  // The messages are nested: the loader puts the requested path in front, followed by the
  // sidecar's file name and the field.
  for (auto [path, expected] :
       {std::pair{"sprites/wide.png",
                  "sprites/wide.png: wide.png.json: rect: [4, 0, 8, 2] lies outside the 8x4 texture"},
        {"sprites/typo.png", "sprites/typo.png: typo.png.json: pivot: expected [x, y], two numbers"}}) {
    error.clear();
    EXPECT_FALSE(loader.Load<Sprite>(path, &error));
    EXPECT_EQ(error, expected);
  }
}

// ---- Cameras -------------------------------------------------------------

TEST_F(RenderTest, OrthographicCameraMapsScreenCornersToTheStageEdges) {
  World world;
  SceneObject& rig = world.Scenes().ActiveScene().CreateObject("Camera");
  rig.GetTransform().LocalPosition = {0, 0, -10};
  Camera& camera = rig.AddComponent<Camera>();
  // This is half the visible height, so 1920 pixels cover 10 units and the half width is 5 * 1080
  // / 1920 = 2.8125.
  camera.OrthographicSize = 5;

  struct Case {
    Vec3 screen;
    Vec3 world;
  };
  // A screen point's z is its depth in front of the camera, not a world z. From a camera at z =
  // -10, depth 10 lands on 0 and depth 4 on -6. Each pair is checked in both directions.
  const Case cases[] = {
      {{540, 960, 10}, {0, 0, 0}},       {{0, 0, 10}, {-2.8125f, -5, 0}},   {{1080, 1920, 10}, {2.8125f, 5, 0}},
      {{1080, 0, 10}, {2.8125f, -5, 0}}, {{0, 1920, 4}, {-2.8125f, 5, -6}},
  };
  for (const Case& c : cases) {
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
  }
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 0});
  ExpectNear(camera.ViewportToWorldPoint({1, 1, 10}), {2.8125f, 5, 0});

  // Moved, the screen centre follows the camera.
  rig.GetTransform().LocalPosition = {1, 2, -10};
  ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {1, 2, 0});
  // World y 7 is 5 above the camera's y of 2, which is exactly the top edge.
  ExpectNear(camera.WorldToScreenPoint({1, 7, 0}), {540, 1920, 10});

  // Turned a quarter about z, the screen's up points to the world's -x.
  rig.GetTransform().LocalEulerAngles = {0, 0, 90};
  ExpectNear(camera.ScreenToWorldPoint({540, 1920, 10}), {1 - 5, 2, 0});

  // A rig's parent moves its camera too.
  SceneObject& parent = world.Scenes().ActiveScene().CreateObject("Rig");
  parent.GetTransform().LocalPosition = {0, -5, 0};
  // With false the rig keeps its local position, so it moves in the world: (1, 2, -10) plus the
  // parent's (0, -5, 0) gives (1, -3, -10).
  rig.SetParent(&parent, false);
  rig.GetTransform().LocalEulerAngles = {};
  ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {1, -3, 0});

  // The orthographic ray goes straight ahead from the near plane.
  Ray ray = camera.ScreenPointToRay({0, 0, 0});
  ExpectNear(ray.Direction, {0, 0, 1});
  // Starts under the screen's lower left corner, half a view to the left and below the camera at
  // (1, -3), and one near-plane distance in front of it.
  ExpectNear(ray.Origin, {1 - 2.8125f, -3 - 5, -10 + camera.NearClipPlane});
}

TEST_F(RenderTest, ScreenWorldRoundTripsForBothProjections) {
  World world;
  SceneObject& rig = world.Scenes().ActiveScene().CreateObject("Camera");
  Camera& camera = rig.AddComponent<Camera>();
  const Vec3 screens[] = {{540, 960, 10}, {0, 0, 10}, {1080, 1920, 3}, {123.5f, 1700, 25}, {900, 40, 0.5f}};
  const Vec3 rotations[] = {{0, 0, 0}, {0, 0, 30}, {15, -20, 5}};
  for (bool orthographic : {true, false}) {
    camera.Orthographic = orthographic;
    camera.FieldOfView = 40;
    for (Vec3 rotation : rotations) {
      rig.GetTransform().LocalPosition = {0.5f, -2, -10};
      rig.GetTransform().LocalEulerAngles = rotation;
      for (Vec3 screen : screens) {
        SCOPED_TRACE(::testing::Message() << (orthographic ? "ortho" : "persp") << " rot z " << rotation.Z << " screen "
                                          << screen.X << "," << screen.Y << "," << screen.Z);
        Vec3 point = camera.ScreenToWorldPoint(screen);
        // Looser than the default because these are pixel coordinates up to 1920, where float
        // rounding is larger than in world units.
        ExpectNear(camera.WorldToScreenPoint(point), screen, 2e-2f);
        // The depth is the distance along the view direction.
        Vec3 forward = rig.GetTransform().Rotation().Rotate({0, 0, 1});
        // Two conversions that were wrong in the same way would still undo each other, so depth is
        // also checked against the transform. It is measured along the view axis; under
        // perspective, the straight line to an off-centre point is longer.
        EXPECT_NEAR(Dot(point - rig.GetTransform().Position(), forward), screen.Z, 1e-3f);
      }
    }
  }
}

TEST_F(RenderTest, PerspectiveCameraWidensWithDistance) {
  World world;
  SceneObject& rig = world.Scenes().ActiveScene().CreateObject("Camera");
  rig.GetTransform().LocalPosition = {0, 0, -10};
  Camera& camera = rig.AddComponent<Camera>();
  camera.Orthographic = false;
  // The angle is the vertical one, and tan(45 degrees) = 1, so at depth 10 the view reaches 10
  // units up and 10 * 0.5625 = 5.625 sideways.
  camera.FieldOfView = 90;  // half height equals the distance

  ExpectNear(camera.ScreenToWorldPoint({540, 1920, 10}), {0, 10, 0});
  ExpectNear(camera.ScreenToWorldPoint({540, 1920, 20}), {0, 20, 10});
  ExpectNear(camera.ScreenToWorldPoint({1080, 960, 10}), {10 * 0.5625f, 0, 0});
  // Height 5 at depth 10 is halfway from the centre to the top edge: half of 960 is 480.
  ExpectNear(camera.WorldToScreenPoint({0, 5, 0}), {540, 960 + 480, 10});

  // The ray leaves the near plane and passes through every depth under the point.
  Ray ray = camera.ScreenPointToRay({200, 1500, 0});
  EXPECT_NEAR(ray.Direction.Length(), 1, 1e-5f);
  Vec3 far = camera.ScreenToWorldPoint({200, 1500, 50});
  // Walks the ray by the straight distance to a point converted separately at depth 50. It arrives
  // there only if the direction is unit length and aimed correctly.
  Vec3 along = ray.GetPoint(Distance(ray.Origin, far));
  ExpectNear(along, far, 1e-2f);
  EXPECT_NEAR(Dot(ray.Origin - rig.GetTransform().Position(), {0, 0, 1}), camera.NearClipPlane, 1e-4f);
}

TEST_F(RenderTest, ProjectionMatrixAgreesWithScreenConversion) {
  // What the backend draws must land where the conversions say it does.
  World world;
  SceneObject& rig = world.Scenes().ActiveScene().CreateObject("Camera");
  rig.GetTransform().LocalPosition = {1, 2, -10};
  rig.GetTransform().LocalEulerAngles = {10, 20, 30};
  Camera& camera = rig.AddComponent<Camera>();
  camera.NearClipPlane = 1;
  camera.FarClipPlane = 100;
  for (bool orthographic : {true, false}) {
    camera.Orthographic = orthographic;
    // The product applies right to left: world to camera space first, then the projection.
    Mat4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    for (Vec3 screen : {Vec3{100, 200, 1}, Vec3{540, 960, 30}, Vec3{1000, 1800, 100}}) {
      Vec3 ndc = viewProjection.MultiplyPoint(camera.ScreenToWorldPoint(screen));
      // Turns the clip range of -1 to 1 into pixels: 0 becomes (0 + 1) * 0.5 * 1080 = 540, the
      // middle column.
      EXPECT_NEAR((ndc.X + 1) * 0.5f * 1080, screen.X, 0.05f) << orthographic;
      EXPECT_NEAR((ndc.Y + 1) * 0.5f * 1920, screen.Y, 0.05f) << orthographic;
    }
    // Depths 1 and 100 are the near and far planes set above. They must come out at -1 and 1, the
    // depth range OpenGL uses.
    EXPECT_NEAR(viewProjection.MultiplyPoint(camera.ScreenToWorldPoint({540, 960, 1})).Z, -1, 1e-3f);
    EXPECT_NEAR(viewProjection.MultiplyPoint(camera.ScreenToWorldPoint({540, 960, 100})).Z, 1, 1e-3f);
  }
}

TEST_F(RenderTest, ScreenShapeChangesTheVisibleWidth) {
  World world;
  Camera& camera = world.Scenes().ActiveScene().CreateObject("Camera").AddComponent<Camera>();
  Screen::SetSize(1536, 2048);
  EXPECT_FLOAT_EQ(camera.Aspect(), 0.75f);
  // The size was changed after the camera was made, so the aspect has to be read on use. The
  // default half height of 5 gives 5 * 0.75 = 3.75.
  ExpectNear(camera.ScreenToWorldPoint({1536, 2048, 0}), {3.75f, 5, 0});
  Screen::SetSize(0, -3);  // never a zero-sized screen
  EXPECT_EQ(Screen::Width(), 1);
  EXPECT_EQ(Screen::Height(), 1);
}

TEST(Cameras, MainIsTheTaggedActiveCamera) {
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  // Main() takes no world, so this check also needs cameras from earlier tests' worlds to be gone.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& ui = scene.CreateObject("UICamera").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &ui);  // untagged, but the only one
  SceneObject& stage = scene.CreateObject("GameCamera");
  stage.Tag = "MainCamera";
  Camera& game = stage.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &game);
  // Disabling the component and deactivating its object each take the tagged camera out of the
  // choice, and the untagged one steps in again.
  game.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &ui);
  game.SetEnabled(true);
  stage.SetActive(false);
  EXPECT_EQ(Camera::Main(), &ui);
}

// ---- Sprite renderers and the draw list ----------------------------------

TEST(SpriteRenderers, WorldBoundsFollowTransformPivotAndFlip) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Girl");
  object.GetTransform().LocalPosition = {3, 4, 0};
  object.GetTransform().LocalScale = {2, 2, 1};
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  EXPECT_FALSE(renderer.Visible());
  EXPECT_EQ(renderer.WorldBounds(), (Bounds{{3, 4, 0}, {}}));

  // 100x50 pixels at 100 per unit is 1 x 0.5, doubled by the scale to 2 x 1. With the pivot at the
  // lower left, the box runs from (3, 4) to (5, 5).
  renderer.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(100, 50), Vec2{0, 0}));
  EXPECT_TRUE(renderer.Visible());
  Bounds b = renderer.WorldBounds();
  ExpectNear(b.Min(), {3, 4, 0});
  ExpectNear(b.Max(), {5, 5, 0});

  renderer.FlipX = true;  // mirrored about the pivot, which sits at the lower left
  b = renderer.WorldBounds();
  ExpectNear(b.Min(), {1, 4, 0});
  ExpectNear(b.Max(), {3, 5, 0});
  ExpectNear(renderer.QuadToWorld().MultiplyPoint({1, 1, 0}), {1, 5, 0});  // the texture's top right corner

  renderer.FlipX = false;
  // The quarter turn sends the sprite's width of 2 upwards and its height of 1 to the left, so the
  // box is x 2 to 3 and y 4 to 6.
  object.GetTransform().LocalEulerAngles = {0, 0, 90};
  b = renderer.WorldBounds();
  ExpectNear(b.Min(), {2, 4, 0});
  ExpectNear(b.Max(), {3, 6, 0});

  renderer.SetColor({1, 0, 0, 0.5f});
  EXPECT_EQ(static_cast<Tintable&>(renderer).GetColor(), (Color{1, 0, 0, 0.5f}));
  object.SetActive(false);
  EXPECT_FALSE(renderer.Visible());
}

TEST(DrawLists, SortedBySortingOrderThenCreationAndOnlyVisible) {
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  auto texture = std::make_shared<Texture>(10, 10);
  auto sprite = std::make_shared<Sprite>(texture, IntRect{2, 2, 4, 4});
  auto add = [&](const char* name, int order) -> SpriteRenderer& {
    SpriteRenderer& r = scene.CreateObject(name).AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SortingOrder = order;
    // Alpha carries the sorting order into the draw item: order 2 becomes 0.12 and is read back as
    // 0.12 * 100 - 10. Adding 10 keeps alpha positive for order -1.
    r.SetColor({0, 0, 0, static_cast<float>(order + 10) / 100});  // tells items apart
    return r;
  };
  add("A", 2);
  add("B", 0);
  add("C", 1);
  add("D", 0);
  // Three ways to be left out: a disabled component, an inactive object and no sprite. Their order
  // of -1 would put them at the front if one slipped through.
  add("E", -1).SetEnabled(false);
  add("F", -1).GetSceneObject().SetActive(false);
  add("G", -1).SetSprite(nullptr);
  SpriteRenderer& kept = add("H", 1);
  // An object kept across scene loads must still be collected, and it sorts after C, which has the
  // same order but was created earlier.
  world.Scenes().KeepAcrossLoads(kept.GetSceneObject());

  DrawList list;
  list.CollectSprites(world);
  std::vector<float> order;
  for (const DrawItem& item : list.Items()) order.push_back(item.Tint.A * 100 - 10);
  EXPECT_EQ(order, (std::vector<float>{0, 0, 1, 1, 2}));  // B D C H A

  const DrawItem& first = list.Items().front();
  EXPECT_EQ(first.SourceTexture, texture);
  EXPECT_EQ(first.SourceRect, (IntRect{2, 2, 4, 4}));
  // The 4 pixel sprite is 0.04 units wide with a centred pivot, so its top right corner is 0.02
  // from the object.
  ExpectNear(first.World.MultiplyPoint({1, 1, 0}), {0.02f, 0.02f, 0});

  // Rebuilding replaces the list rather than adding to it.
  list.CollectSprites(world);
  EXPECT_EQ(list.Size(), 5u);
}

TEST(DrawLists, CreationOrderHoldsAmongManyEqualOrders) {
  // Enough renderers that an unstable sort would shuffle equals.
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(2, 2));
  constexpr int Count = 60;
  for (int i = 0; i < Count; ++i) {
    SpriteRenderer& r = scene.CreateObject("S").AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SortingOrder = (i * 7) % 3;
    // The x position marks each renderer with its creation index. It is read back below from the
    // matrix's translation, where rounding removes any small offset due to the pivot of a 0.02
    // unit sprite.
    r.GetSceneObject().GetTransform().LocalPosition = {static_cast<float>(i), 0, 0};
  }
  DrawList list;
  list.CollectSprites(world);
  ASSERT_EQ(list.Size(), static_cast<size_t>(Count));
  std::vector<int> expected, actual;
  for (int order = 0; order < 3; ++order)
    for (int i = 0; i < Count; ++i)
      if ((i * 7) % 3 == order) expected.push_back(i);
  for (const DrawItem& item : list.Items()) actual.push_back(static_cast<int>(std::lround(item.World.At(0, 3))));
  EXPECT_EQ(actual, expected);
}

namespace {

// Notes the camera passed to each Draw call, null included, so the list's length is also the
// number of calls. The pointers aren't owned and serve only for comparison.
struct RecordingPass : RenderPass {
  std::vector<const Camera*> cameras;
  void Draw(RenderBackend&, const Camera* camera) override { cameras.push_back(camera); }
};

}  // namespace

TEST_F(RenderTest, RendererDrawsTheFrameThroughTheBackend) {
  World world;
  // The renderer takes ownership of the backend, so the test gets it back by reference; the
  // static_cast is valid because the object made here is a NullBackend.
  Renderer& renderer = world.AddSystem<Renderer>(std::make_unique<NullBackend>());
  auto& backend = static_cast<NullBackend&>(renderer.Backend());
  RecordingPass pass;
  renderer.AddPass(pass);
  renderer.AddPass(pass);  // once only
  Scene& scene = world.Scenes().ActiveScene();
  auto texture = std::make_shared<Texture>(4, 4);
  for (const char* name : {"A", "B", "C"})
    scene.CreateObject(name).AddComponent<SpriteRenderer>().SetSprite(std::make_shared<Sprite>(texture));

  world.Tick(1 / 60.0f);  // no camera: nothing of the world is drawn, the passes still are
  EXPECT_EQ(backend.FramesEnded(), 1);
  EXPECT_EQ(backend.FrameSpriteCount(), 0u);
  EXPECT_EQ(pass.cameras, (std::vector<const Camera*>{nullptr}));
  // No sprite was drawn, so the texture hasn't been uploaded and stays dirty until the next frame,
  // which has a camera.
  EXPECT_FALSE(texture->DirtyRect().Empty());

  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
  camera.BackgroundColor = {0, 1, 0, 1};
  world.Tick(1 / 60.0f);
  EXPECT_EQ(backend.FrameSpriteCount(), 3u);
  EXPECT_EQ(renderer.LastDrawList().Size(), 3u);
  EXPECT_EQ(pass.cameras.back(), &camera);
  EXPECT_TRUE(texture->DirtyRect().Empty());  // taken by the backend

  Texture shot = backend.ReadPixels();
  EXPECT_EQ(shot.Width(), 1080);
  EXPECT_EQ(shot.Height(), 1920);
  EXPECT_EQ(shot.GetPixel(540, 960), (Color32{0, 255, 0, 255}));

  // The pass was declared after the world and so is destroyed before it; taking it out here means
  // the renderer no longer refers to it by then.
  renderer.RemovePass(pass);
  world.Tick(1 / 60.0f);
  EXPECT_EQ(pass.cameras.size(), 2u);
  // The total runs across frames: 0 without a camera, then 3 and 3.
  EXPECT_EQ(backend.TotalSpriteCount(), 6u);
}

TEST(RenderRegistration, ComponentsAreMadeByName) {
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  for (const char* name : {"Camera", "SpriteRenderer"}) {
    std::unique_ptr<Component> made = registry.Create(name);
    ASSERT_TRUE(made) << name;
    EXPECT_STREQ(made->TypeName(), name);
  }
  // The component made here is a temporary that lives until the end of the whole expression, long
  // enough for the cast to inspect it.
  EXPECT_TRUE(dynamic_cast<Tintable*>(registry.Create("SpriteRenderer").get()));
}
