/*
 * Checks the drawing tools from single pixels up to finished art files. The raster and canvas
 * tests fill shapes whose area or colour can be worked out by hand, then read pixels back. The
 * file tests collect drawing functions in a set, write it under a temporary folder and load the
 * results with the engine's own readers, so both sides must agree on the format. Canvas
 * coordinates run down from the top left, while textures, pivots and layout positions run upwards,
 * and several expected numbers come from that flip.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/render/SpriteFile.h"
#include "tools/artgen/ArtSet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Geometry.h"
#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

// The drawn area in pixels: a fully covered pixel adds 1 and a half covered one adds 0.5. This
// holds for shapes filled once with an opaque colour.
double TotalAlpha(const Canvas& canvas) {
  double sum = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) sum += canvas.PixelAt(x, y).A;
  return sum;
}

TEST(Raster, CoverageMatchesTheAreaOfTheShape) {
  struct Case {
    const char* Name;
    Path Shape;
    double Area;
  };
  // The line is hypot(50, 40) = 64.03 long and 2 wide, which gives 128.06; its two round ends make
  // one circle of radius 1 and add pi. The ring is the outer disc less the hole, pi * (576 - 144).
  const Case cases[] = {
      {"pixel-aligned square", RoundRect(10, 10, 20, 20, 0), 400},
      {"square off the pixel grid", RoundRect(10.25, 10.5, 20, 20, 0), 400},
      {"circle", Circle({32, 32}, 20), std::numbers::pi * 400},
      {"thin diagonal line", Stroke({{5, 5}, {55, 45}}, 2), 2 * std::hypot(50, 40) + std::numbers::pi},
      {"ring with a hole", Ring({32, 32}, 24, 12), std::numbers::pi * (24 * 24 - 12 * 12)},
  };
  for (const Case& c : cases) {
    Canvas canvas(64, 64);
    canvas.Fill(c.Shape, palette::White);
    // One percent of slack, since curves are approximated: 4 pixels for the squares and about 12.6
    // for the circle.
    EXPECT_NEAR(TotalAlpha(canvas), c.Area, c.Area * 0.01) << c.Name;
  }
}

TEST(Raster, EdgesAreAntialiasedByCoverage) {
  Canvas canvas(8, 4);
  canvas.Fill(RoundRect(0, 0, 4.5, 4, 0), palette::White);  // ends half way across pixel 4
  EXPECT_FLOAT_EQ(canvas.PixelAt(3, 1).A, 1.0f);
  EXPECT_NEAR(canvas.PixelAt(4, 1).A, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(canvas.PixelAt(5, 1).A, 0.0f);
}

TEST(Raster, OverlappingStrokePiecesUniteWithoutHoles) {
  // A zig-zag's segments and joins overlap in both directions; non-zero winding must keep them solid.
  Canvas canvas(100, 100);
  canvas.Fill(Stroke({{10, 10}, {90, 10}, {10, 50}, {90, 90}}, 16), palette::White);
  // The three points lie on the first segment, in the overlap at the turn, and at the midpoint of
  // the diagonal from {90, 10} to {10, 50}.
  EXPECT_FLOAT_EQ(canvas.PixelAt(50, 10).A, 1.0f);
  EXPECT_FLOAT_EQ(canvas.PixelAt(88, 12).A, 1.0f);  // inside the sharp turn
  EXPECT_FLOAT_EQ(canvas.PixelAt(50, 30).A, 1.0f);
}

TEST(Raster, ShapesOutsideTheCanvasAreClipped) {
  Canvas canvas(16, 16);
  // The circle misses the canvas altogether; the rectangle after it sticks out on the left, the
  // right and below, and covers from row 8 down.
  canvas.Fill(Circle({-100, -100}, 20), palette::White);
  canvas.Fill(RoundRect(-50, 8, 200, 100, 0), palette::White);
  EXPECT_FLOAT_EQ(canvas.PixelAt(0, 0).A, 0.0f);
  EXPECT_FLOAT_EQ(canvas.PixelAt(15, 15).A, 1.0f);
}

TEST(Canvas, BlendModes) {
  Canvas canvas(10, 10);
  // Red fills the left half, so x = 1 starts painted and x = 8 starts empty. The three modes then
  // get a band of rows each: 0 to 2, 3 to 5 and 6 to 9.
  canvas.Fill(RoundRect(0, 0, 5, 10, 0), palette::Red);
  // Atop paints only where something is drawn; Under only shows through gaps; Erase cuts out.
  canvas.Fill(RoundRect(0, 0, 10, 3, 0), palette::Blue, Blend::Atop);
  canvas.Fill(RoundRect(0, 3, 10, 3, 0), palette::Green, Blend::Under);
  canvas.Fill(RoundRect(0, 6, 10, 4, 0), palette::White, Blend::Erase);
  Rgba atop = canvas.PixelAt(1, 1), outside = canvas.PixelAt(8, 1);
  EXPECT_NEAR(atop.B, palette::Blue.B, 1e-5);
  EXPECT_FLOAT_EQ(outside.A, 0.0f);
  EXPECT_NEAR(canvas.PixelAt(1, 4).R, palette::Red.R, 1e-5);    // red stays on top of green
  EXPECT_NEAR(canvas.PixelAt(8, 4).G, palette::Green.G, 1e-5);  // green fills the gap
  EXPECT_FLOAT_EQ(canvas.PixelAt(1, 8).A, 0.0f);
}

TEST(Canvas, GradientRunsFromStartToEnd) {
  Canvas canvas(100, 1);
  canvas.Fill(RoundRect(0, 0, 100, 1, 0), Paint::Linear({0, 0}, Hex(0x000000), {100, 0}, Hex(0xFFFFFF)));
  // Colour is taken at pixel centres, so pixel 0 sits at 0.5 / 100 = 0.005 of the way and pixel 99
  // at 0.995, neither quite at an end.
  EXPECT_NEAR(canvas.PixelAt(0, 0).R, 0.005f, 0.01);
  EXPECT_NEAR(canvas.PixelAt(50, 0).R, 0.505f, 0.01);
  EXPECT_NEAR(canvas.PixelAt(99, 0).R, 0.995f, 0.01);
}

TEST(Canvas, DropShadowSitsBehindAndOffset) {
  Canvas canvas(60, 60);
  canvas.Fill(RoundRect(10, 10, 20, 20, 0), palette::White);
  // Offset by 10 each way, the shadow of the square from 10 to 30 covers about 20 to 40, so {36,
  // 36} is in the shadow but outside the shape.
  canvas.DropShadow(10, 10, 6, palette::Outline);
  EXPECT_FLOAT_EQ(canvas.PixelAt(15, 15).R, 1.0f);  // the shape is untouched
  EXPECT_GT(canvas.PixelAt(36, 36).A, 0.5f);        // shadow below and right
  EXPECT_FLOAT_EQ(canvas.PixelAt(5, 5).A, 0.0f);    // nothing above and left
}

TEST(Canvas, TextureRowsAreBottomFirst) {
  Canvas canvas(4, 4);
  canvas.Fill(RoundRect(0, 0, 4, 1, 0), palette::Red);  // the top row
  engine::Texture texture = canvas.ToTexture();
  // Row 0 of the canvas becomes row 3 of a texture four rows high. The bytes are palette::Red
  // scaled to 255.
  EXPECT_EQ(texture.GetPixel(0, 3), engine::Color32(0xF2, 0x54, 0x5B, 255));
  EXPECT_EQ(texture.GetPixel(0, 0), engine::Color32());
}

TEST(Canvas, CropFindsTheVisiblePixels) {
  Canvas canvas(50, 50);
  canvas.Fill(RoundRect(12, 20, 5, 7, 0), palette::White);
  Canvas::Area area = canvas.VisibleArea();
  EXPECT_EQ(area.X, 12);
  EXPECT_EQ(area.Y, 20);
  EXPECT_EQ(area.Width, 5);
  EXPECT_EQ(area.Height, 7);
  // With nothing drawn the area has no width, which callers can use as the test for an empty
  // canvas.
  EXPECT_EQ(Canvas(5, 5).VisibleArea().Width, 0);
}

TEST(Geometry, RotationTurnsClockwiseOnScreen) {
  Point p = Affine::Rotate(90, {10, 10}).Apply({20, 10});
  EXPECT_NEAR(p.X, 10, 1e-9);
  EXPECT_NEAR(p.Y, 20, 1e-9);  // right of the centre turns to below it
  // The right-hand factor is applied first: {1, 1} is scaled to {2, 2} and then moved to X = 7.
  // The other order would give 12.
  Affine both = Affine::Translate(5, 0) * Affine::Scale(2, 2);
  EXPECT_NEAR(both.Apply({1, 1}).X, 7, 1e-9);
}

class ArtSetFiles : public ::testing::Test {
 protected:
  // One folder per test and process: ctest runs these side by side.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("artgen_test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(getpid()));
  // Clears but does not create the folder; making the folders is left to ArtSet::Write.
  void SetUp() override { std::filesystem::remove_all(root); }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Gives an empty string for a file that cannot be opened, so a comparison of two reads needs a
  // check that they are not empty.
  std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ArtSetFiles, PartsKeepTheirStagePlaceAndPivot) {
  ArtSet set("levels/test");
  // A 100 x 200 box whose pivot is its top-left corner, at the stage centre.
  set.Add("arm", Role::Figure, [](Canvas& c) { c.Fill(RoundRect(540, 960, 100, 200, 0), palette::Red); },
          {.Pivot = Point{540, 960}, .Group = "boy", .Parent = ""});
  set.Add("ball", Role::Prop, [](Canvas& c) { c.Fill(Circle({140, 160}, 40), palette::Blue); });
  set.AddArea("boy_area", Role::Fail, {"arm"});
  std::string error;
  ASSERT_TRUE(set.Write(root.string(), (root / "preview.png").string(), error)) << error;

  auto layout = nlohmann::json::parse(Read(root / "levels/test/layout.json"));
  ASSERT_EQ(layout["parts"].size(), 3u);
  // Positions are in units of 100 pixels from the stage centre {540, 960}, with Y upwards. The
  // arm's pivot is that centre, hence 0, 0. The ball at {140, 160} gives (140 - 540) / 100 = -4
  // and (960 - 160) / 100 = 8.
  EXPECT_EQ(layout["parts"][0]["position"], nlohmann::json::array({0.0, 0.0}));
  EXPECT_EQ(layout["parts"][0]["group"], "boy");
  EXPECT_EQ(layout["parts"][1]["position"], nlohmann::json::array({-4.0, 8.0}));
  EXPECT_EQ(layout["parts"][2]["role"], "fail");

  // The crop keeps a 2 pixel margin, so the corner is 2 pixels in from the left and top.
  engine::SpriteSettings settings;
  ASSERT_TRUE(engine::ParseSpriteSettings(Read(root / "levels/test/arm.png.json"), "arm.png.json", settings, error))
      << error;
  // The margin makes the picture 104 by 204. Pivots are fractions measured from the bottom left,
  // so the top left corner lies 2 in from the left and 204 - 2 = 202 up.
  EXPECT_NEAR(settings.Pivot.X, 2.0 / 104, 1e-4);
  EXPECT_NEAR(settings.Pivot.Y, 202.0 / 204, 1e-4);
  EXPECT_FLOAT_EQ(settings.PixelsPerUnit, 100);
  // The ball was added without a pivot of its own, so no settings file is written for it.
  EXPECT_FALSE(std::filesystem::exists(root / "levels/test/ball.png.json"));

  auto arm = engine::Texture::LoadPng((root / "levels/test/arm.png").string(), error);
  ASSERT_TRUE(arm) << error;
  EXPECT_EQ(arm->Width(), 104);
  EXPECT_EQ(arm->Height(), 204);
  auto area = engine::Texture::LoadPng((root / "levels/test/boy_area.png").string(), error);
  ASSERT_TRUE(area) << error;
  // The arm was drawn in red, but the area made from it is plain white in the same shape.
  EXPECT_EQ(area->GetPixel(50, 100), engine::Color32(255, 255, 255, 255));
  EXPECT_TRUE(std::filesystem::exists(root / "preview.png"));
}

TEST_F(ArtSetFiles, MistakesAreNamed) {
  ArtSet empty("levels/broken");
  // The drawing function paints nothing, so there is no visible part to crop and Write must refuse
  // it by name.
  empty.Add("ghost", Role::Prop, [](Canvas&) {});
  std::string error;
  EXPECT_FALSE(empty.Write(root.string(), "", error));
  EXPECT_NE(error.find("ghost"), std::string::npos) << error;

  ArtSet area("levels/broken");
  // Refers to a part that was not added to this set.
  area.AddArea("girl_area", Role::Fail, {"girl_head"});
  EXPECT_FALSE(area.Write(root.string(), "", error));
  EXPECT_NE(error.find("girl_head"), std::string::npos) << error;
}

TEST_F(ArtSetFiles, WritingTwiceGivesTheSameBytes) {
  // Builds the set from scratch on each call, so a difference could come only from the folder name
  // or from state left by the first write.
  auto write = [&](const std::string& folder) {
    ArtSet set(folder);
    set.Add("blob", Role::Prop, [](Canvas& c) {
      c.Fill(Blob({{100, 100}, {300, 120}, {260, 300}, {90, 260}}),
             Paint::Linear({0, 100}, palette::Red, {0, 300}, palette::Yellow));
      c.Fill(StrokeOutline(Circle({200, 200}, 60), 12), palette::Outline);
    });
    std::string error;
    EXPECT_TRUE(set.Write(root.string(), "", error)) << error;
    return Read(root / folder / "blob.png");
  };
  std::string first = write("a"), second = write("b");
  // Two files that were missing would both read as empty and compare equal.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace artgen
