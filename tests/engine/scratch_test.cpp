#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scratch/ScratchBrush.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/scratch/ScratchMask.h"
#include "engine/scratch/ScratchRegistration.h"
#include "engine/scratch/ScratchSurface.h"

using namespace engine;

namespace {

// A picture's alpha: a transparent frame around a body with random holes and
// a few half-transparent pixels, like a cut-out sprite.
std::vector<uint8_t> PictureAlpha(int width, int height, std::mt19937& rng) {
  std::vector<uint8_t> alpha(static_cast<size_t>(width) * height, 0);
  std::uniform_int_distribution<int> roll(0, 9);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      int r = roll(rng);
      if (frame && width > 2 && height > 2) continue;
      alpha[static_cast<size_t>(y) * width + x] = r < 3 ? 0 : (r == 3 ? 40 : 255);
    }
  }
  return alpha;
}

// Every pixel's coverage, bottom row first.
std::vector<uint8_t> CoverageOf(const ScratchMask& mask) {
  std::vector<uint8_t> out;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) out.push_back(mask.CoverageAt(x, y));
  return out;
}

long long RecountErased(const ScratchMask& mask, const std::vector<uint8_t>& alpha,
                        ScratchMask::Counting counting = ScratchMask::Counting::HalfGone) {
  std::vector<uint8_t> coverage = CoverageOf(mask);
  const unsigned below = counting == ScratchMask::Counting::Touched ? ScratchMask::Covered : ScratchMask::ErasedBelow;
  long long erased = 0;
  for (size_t i = 0; i < alpha.size(); ++i)
    if (alpha[i] != 0 && coverage[i] < below) ++erased;
  return erased;
}

// The stamp as plainly as it can be written: every brush pixel on its own.
void ReferenceStamp(std::vector<uint8_t>& coverage, int width, int height, Vec2 centre, const ScratchBrush& brush) {
  int ox, oy;
  ScratchMask::BrushOrigin(centre, brush, ox, oy);
  for (int by = 0; by < brush.Height(); ++by) {
    for (int bx = 0; bx < brush.Width(); ++bx) {
      int x = ox + bx, y = oy + by;
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      uint8_t& c = coverage[static_cast<size_t>(y) * width + x];
      c = static_cast<uint8_t>(std::lround(c * (255.0 - brush.At(bx, by)) / 255.0));
    }
  }
}

// A brush whose strength falls off from the centre: every row is soft.
ScratchBrush SoftBrush(int side) {
  std::vector<uint8_t> alpha(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float dx = x + 0.5f - side * 0.5f, dy = y + 0.5f - side * 0.5f;
      float t = 1 - std::sqrt(dx * dx + dy * dy) / (side * 0.5f);
      alpha[static_cast<size_t>(y) * side + x] = static_cast<uint8_t>(std::lround(Clamp01(t) * 255));
    }
  return ScratchBrush::FromAlpha(side, side, alpha);
}

// An L-shaped brush: mirrored or shifted placement would show.
ScratchBrush LBrush() {
  std::vector<uint8_t> alpha = {255, 0,   0,  //
                                255, 0,   0,  //
                                255, 255, 128};
  return ScratchBrush::FromAlpha(3, 3, alpha);
}

// Three rows, wider than one word: empty, then scattered full and soft pixels, then empty.
ScratchBrush GappedBrush() {
  std::vector<uint8_t> alpha(70 * 3, 0);
  for (int x : {0, 1, 2, 40, 63, 64, 69}) alpha[70 + x] = 255;
  alpha[70 + 30] = 90;
  alpha[70 + 66] = 12;
  return ScratchBrush::FromAlpha(70, 3, alpha);
}

}  // namespace

TEST(ScratchBrush, RoundBrushIsASolidDiscOfTheGivenDiameter) {
  ScratchBrush brush = ScratchBrush::Round(32);
  ASSERT_EQ(brush.Width(), 64);
  ASSERT_EQ(brush.Height(), 64);
  int pixels = 0;
  for (int y = 0; y < 64; ++y) {
    const ScratchBrush::RowInfo& row = brush.Info(y);
    EXPECT_EQ(row.SoftBegin, row.SoftEnd) << "row " << y << " has soft pixels";
    EXPECT_EQ(row.Begin, 64 - row.End) << "row " << y << " is not symmetric";
    for (int x = 0; x < 64; ++x) pixels += brush.At(x, y) == 255;
  }
  EXPECT_EQ(brush.Info(32).Begin, 0);  // the middle row spans the whole width
  EXPECT_GT(brush.Info(0).Begin, 20);  // the top and bottom rows are short
  EXPECT_NEAR(pixels, Pi * 32 * 32, 64);
}

TEST(ScratchBrush, RowBitsAndSpansAgreeWithTheAlpha) {
  const ScratchBrush brushes[] = {ScratchBrush::Round(40), SoftBrush(13), LBrush(), GappedBrush()};
  for (const ScratchBrush& brush : brushes) {
    for (int y = 0; y < brush.Height(); ++y) {
      const ScratchBrush::RowInfo& row = brush.Info(y);
      bool solid = false;
      for (int x = 0; x < brush.Width(); ++x) {
        uint8_t a = brush.At(x, y);
        bool bit = (brush.SolidBits(y)[x / 64] >> (x % 64)) & 1;
        ASSERT_EQ(bit, a == 255) << x << "," << y;
        bool inSpan = x >= row.Begin && x < row.End, inSoftSpan = x >= row.SoftBegin && x < row.SoftEnd;
        ASSERT_TRUE(a == 0 || inSpan) << x << "," << y;
        ASSERT_TRUE(a == 0 || a == 255 || inSoftSpan) << x << "," << y;
        solid |= a == 255;
      }
      EXPECT_EQ(row.HasSolid, solid);
    }
  }
  const ScratchBrush::RowInfo& gapped = brushes[3].Info(1);
  EXPECT_EQ(gapped.Begin, 0);
  EXPECT_EQ(gapped.End, 70);
  EXPECT_EQ(gapped.SoftBegin, 30);
  EXPECT_EQ(gapped.SoftEnd, 67);
  EXPECT_FALSE(brushes[3].Info(0).HasSolid);
}

TEST(ScratchBrush, MirroredAndFullStrengthKeepTheShape) {
  const ScratchBrush l = LBrush();  // rows from the bottom: X.., X.., XX+ (+ half strength)
  struct Case {
    bool alongX, alongY;
    std::vector<uint8_t> rows;
  };
  const Case cases[] = {
      {false, false, {255, 0, 0, 255, 0, 0, 255, 255, 128}},
      {true, false, {0, 0, 255, 0, 0, 255, 128, 255, 255}},
      {false, true, {255, 255, 128, 255, 0, 0, 255, 0, 0}},
      {true, true, {128, 255, 255, 0, 0, 255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    const ScratchBrush turned = l.Mirrored(c.alongX, c.alongY);
    std::vector<uint8_t> rows;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) rows.push_back(turned.At(x, y));
    EXPECT_EQ(rows, c.rows) << c.alongX << c.alongY;
    EXPECT_EQ(turned.Info(2).HasSolid, true);
  }
  const ScratchBrush full = l.FullStrength();
  EXPECT_EQ(full.At(2, 2), 255);
  EXPECT_EQ(full.At(1, 1), 0);
  EXPECT_EQ(full.Info(2).SoftEnd, 0) << "no soft pixels left";
  EXPECT_TRUE(ScratchBrush().Mirrored(true, true).Empty());
  EXPECT_TRUE(ScratchBrush().FullStrength().Empty());
}

TEST(ScratchBrush, BadSizesGiveAnEmptyBrush) {
  std::vector<uint8_t> four(4, 255);
  EXPECT_TRUE(ScratchBrush::Round(0).Empty());
  EXPECT_TRUE(ScratchBrush::Round(-3).Empty());
  EXPECT_TRUE(ScratchBrush::Round(std::nanf("")).Empty());
  EXPECT_TRUE(ScratchBrush::FromAlpha(3, 2, four).Empty());
  EXPECT_TRUE(ScratchBrush::FromAlpha(2, 2, four, 0).Empty());
  EXPECT_TRUE(ScratchBrush::FromAlpha(2, 2, four, std::nanf("")).Empty());
  EXPECT_TRUE(ScratchBrush::FromAlpha(2, 2, four, INFINITY).Empty());
  EXPECT_EQ(ScratchBrush::Round(1e9f).Width(), ScratchBrush::MaxSide);
}

TEST(ScratchBrush, ScaleResizesTheMask) {
  std::vector<uint8_t> solid(16 * 8, 255);
  ScratchBrush doubled = ScratchBrush::FromAlpha(16, 8, solid, 2);
  ASSERT_EQ(doubled.Width(), 32);
  ASSERT_EQ(doubled.Height(), 16);
  for (int y = 0; y < doubled.Height(); ++y) EXPECT_EQ(doubled.Info(y).SoftEnd, 0) << "row " << y;

  ScratchBrush halved = ScratchBrush::FromAlpha(16, 8, solid, 0.5f);
  EXPECT_EQ(halved.Width(), 8);
  EXPECT_EQ(halved.Height(), 4);

  // A left-to-right ramp stays a ramp, with its ends kept.
  std::vector<uint8_t> ramp = {0, 85, 170, 255};
  ScratchBrush wide = ScratchBrush::FromAlpha(4, 1, ramp, 3);
  ASSERT_EQ(wide.Width(), 12);
  EXPECT_EQ(wide.At(0, 0), 0);
  EXPECT_EQ(wide.At(11, 0), 255);
  for (int x = 1; x < 12; ++x) EXPECT_GE(wide.At(x, 0), wide.At(x - 1, 0));
  EXPECT_EQ(wide.Info(0).End, 12);
}

TEST(ScratchMask, ErasedCountMatchesARecountAfterEveryStamp) {
  struct Case {
    int Width, Height;
  };
  const Case sizes[] = {{1, 1}, {7, 3}, {64, 64}, {100, 37}, {257, 129}};
  const ScratchBrush brushes[] = {ScratchBrush::Round(0.5f),
                                  ScratchBrush::Round(3),
                                  ScratchBrush::Round(10.5f),
                                  ScratchBrush::Round(40),
                                  SoftBrush(13),
                                  LBrush(),
                                  GappedBrush(),
                                  LBrush().Mirrored(true, false),
                                  SoftBrush(13).Mirrored(true, true),
                                  GappedBrush().FullStrength()};
  std::mt19937 rng(1234);
  for (const Case& size : sizes) {
    std::vector<uint8_t> alpha = PictureAlpha(size.Width, size.Height, rng);
    // One run per brush and way of counting, and a last one switching brushes
    // at random, so soft stamps land on pixels that hard ones cleared and the
    // other way round.
    const size_t mixed = std::size(brushes);
    for (size_t run = 0; run <= 2 * mixed + 1; ++run) {
      const size_t b = run % (mixed + 1);
      const auto counting = run > mixed ? ScratchMask::Counting::Touched : ScratchMask::Counting::HalfGone;
      SCOPED_TRACE(testing::Message() << size.Width << "x" << size.Height << " brush " << b << " touched "
                                      << (run > mixed));
      ScratchMask mask(size.Width, size.Height, alpha, counting);
      std::vector<uint8_t> reference = CoverageOf(mask);
      std::uniform_int_distribution<size_t> pick(0, mixed - 1);
      for (int i = 0; i < 150; ++i) {
        const ScratchBrush& brush = brushes[b == mixed ? pick(rng) : b];
        // Centres range a whole brush beyond every edge, so many stamps are partly outside.
        std::uniform_real_distribution<float> x(-brush.Width(), size.Width + brush.Width());
        std::uniform_real_distribution<float> y(-brush.Height(), size.Height + brush.Height());
        Vec2 centre{x(rng), y(rng)};
        mask.Stamp(centre, brush);
        ReferenceStamp(reference, size.Width, size.Height, centre, brush);
        ASSERT_EQ(mask.ErasedCount(), RecountErased(mask, alpha, counting)) << "after stamp " << i;
      }
      ASSERT_EQ(CoverageOf(mask), reference);
      long long card = std::count_if(alpha.begin(), alpha.end(), [](uint8_t a) { return a != 0; });
      EXPECT_EQ(mask.CardPixelCount(), card);
      if (card > 0) {
        EXPECT_FLOAT_EQ(mask.ErasedFraction(), static_cast<float>(mask.ErasedCount()) / card);
      }
    }
  }
}

TEST(ScratchMask, TransparentPixelsAreNeverPartOfTheCard) {
  // Left half transparent, right half opaque; a brush over everything erases
  // exactly the right half, and the fraction reaches exactly 1.
  std::vector<uint8_t> alpha(20 * 10, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) alpha[y * 20 + x] = 255;
  ScratchMask mask(20, 10, alpha);
  EXPECT_EQ(mask.CardPixelCount(), 100);
  EXPECT_FALSE(mask.IsCardPixel(3, 3));
  EXPECT_EQ(mask.CoverageAt(3, 3), 0);

  mask.Stamp({4, 5}, ScratchBrush::Round(4));  // columns 0 to 7: transparent pixels only
  EXPECT_EQ(mask.ErasedCount(), 0);
  EXPECT_TRUE(mask.ChangedRect().Empty());

  mask.Stamp({10, 5}, ScratchBrush::Round(100));
  EXPECT_EQ(mask.ErasedCount(), 100);
  EXPECT_EQ(mask.ErasedFraction(), 1.0f);

  ScratchMask empty(4, 4, std::vector<uint8_t>(16, 0));
  empty.Stamp({2, 2}, ScratchBrush::Round(8));
  EXPECT_EQ(empty.ErasedFraction(), 0.0f);
}

TEST(ScratchMask, SoftBrushErasesAPixelOnceCoverageFallsBelowHalf) {
  ScratchMask mask(1, 1, std::vector<uint8_t>{255});
  std::vector<uint8_t> strength = {100};
  ScratchBrush soft = ScratchBrush::FromAlpha(1, 1, strength);
  mask.Stamp({0.5f, 0.5f}, soft);
  EXPECT_EQ(mask.CoverageAt(0, 0), 155);  // 255 * (255 - 100) / 255
  EXPECT_EQ(mask.ErasedFraction(), 0.0f);
  mask.Stamp({0.5f, 0.5f}, soft);
  EXPECT_EQ(mask.CoverageAt(0, 0), 94);  // 155 * 155 / 255, rounded
  EXPECT_EQ(mask.ErasedFraction(), 1.0f);
  mask.Stamp({0.5f, 0.5f}, soft);  // further rubbing does not count it twice
  EXPECT_EQ(mask.ErasedCount(), 1);
}

TEST(ScratchMask, ATouchedMaskCountsAPixelAtTheFaintestStamp) {
  ScratchMask mask(2, 1, std::vector<uint8_t>{255, 255}, ScratchMask::Counting::Touched);
  ScratchBrush faintest = ScratchBrush::FromAlpha(1, 1, std::vector<uint8_t>{1});
  mask.Stamp({0.5f, 0.5f}, faintest);
  EXPECT_EQ(mask.CoverageAt(0, 0), 254);
  EXPECT_EQ(mask.ErasedCount(), 1);
  EXPECT_EQ(mask.ErasedFraction(), 0.5f);
  mask.Stamp({0.5f, 0.5f}, ScratchBrush::Round(0.5f));  // cleared at last: still one
  EXPECT_EQ(mask.ErasedCount(), 1);
  mask.Clear();
  EXPECT_EQ(mask.ErasedCount(), 0);
  mask.Stamp({1.5f, 0.5f}, ScratchBrush::Round(0.5f));
  EXPECT_EQ(mask.ErasedCount(), 1);
}

TEST(ScratchMask, BadSizesGiveAnEmptyMaskThatIgnoresStamps) {
  ScratchMask wrongCount(4, 4, std::vector<uint8_t>(15, 255));
  ScratchMask negative(-4, 4, std::vector<uint8_t>(16, 255));
  for (ScratchMask* mask : {&wrongCount, &negative}) {
    EXPECT_EQ(mask->Width(), 0);
    mask->Stamp({1, 1}, ScratchBrush::Round(4));
    mask->StampSegment({0, 0}, {10, 10}, ScratchBrush::Round(4), 1);
    mask->Clear();
    EXPECT_EQ(mask->ErasedFraction(), 0.0f);
    EXPECT_TRUE(mask->ChangedRect().Empty());
  }
}

TEST(ScratchMask, ClearRestoresEverythingAndCountingStartsAfresh) {
  std::mt19937 rng(7);
  std::vector<uint8_t> alpha = PictureAlpha(50, 40, rng);
  ScratchMask mask(50, 40, alpha);
  std::vector<uint8_t> fresh = CoverageOf(mask);
  for (int i = 0; i < 20; ++i) mask.Stamp({2.5f * i, 2.0f * i}, ScratchBrush::Round(5));
  ASSERT_GT(mask.ErasedFraction(), 0.1f);
  mask.ClearChanged();

  mask.Clear();
  EXPECT_EQ(mask.ErasedFraction(), 0.0f);
  EXPECT_EQ(CoverageOf(mask), fresh);
  EXPECT_EQ(mask.ChangedRect(), mask.Bounds());

  mask.Stamp({25, 20}, ScratchBrush::Round(5));
  EXPECT_EQ(mask.ErasedCount(), RecountErased(mask, alpha));
  EXPECT_GT(mask.ErasedCount(), 0);
}

TEST(ScratchMask, StampPlacesTheBrushWithoutMirroring) {
  ScratchMask mask(5, 5, std::vector<uint8_t>(25, 255));
  mask.Stamp({2.5f, 2.5f}, LBrush());  // brush lower left at pixel (1, 1)
  // The L's bottom row (brush row 0: 255, 0, 0) lands on mask row 1.
  EXPECT_EQ(mask.CoverageAt(1, 1), 0);
  EXPECT_EQ(mask.CoverageAt(2, 1), 255);
  EXPECT_EQ(mask.CoverageAt(1, 3), 0);
  EXPECT_EQ(mask.CoverageAt(2, 3), 0);
  EXPECT_EQ(mask.CoverageAt(3, 3), 127);  // half strength: 255 * 127 / 255
  EXPECT_EQ(mask.ErasedCount(), 5);
}

TEST(ScratchMask, ChangedRectHoldsEveryChangedPixelAndNothingElse) {
  ScratchMask mask(100, 80, std::vector<uint8_t>(100 * 80, 255));
  EXPECT_TRUE(mask.ChangedRect().Empty());

  mask.Stamp({50, 40}, ScratchBrush::Round(5));  // a 10-pixel disc with its lower left at (45, 35)
  EXPECT_EQ(mask.ChangedRect(), (IntRect{45, 35, 10, 10}));

  mask.ClearChanged();
  mask.Stamp({50, 40}, ScratchBrush::Round(5));  // nothing left to erase there
  EXPECT_TRUE(mask.ChangedRect().Empty());

  mask.Stamp({-2, 78}, ScratchBrush::Round(5));  // lower left (-7, 73): clipped to the mask
  EXPECT_EQ(mask.ChangedRect(), (IntRect{0, 74, 3, 6}));
  mask.Stamp({20, 10}, ScratchBrush::Round(5));
  EXPECT_EQ(mask.ChangedRect(), (IntRect{0, 5, 25, 75}));

  // Random stamps: every pixel that changed lies inside the rectangle.
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> x(-10, 110), y(-10, 90);
  for (int round = 0; round < 30; ++round) {
    std::vector<uint8_t> before = CoverageOf(mask);
    mask.ClearChanged();
    for (int i = 0; i < 3; ++i) mask.Stamp({x(rng), y(rng)}, SoftBrush(9));
    for (int py = 0; py < 80; ++py)
      for (int px = 0; px < 100; ++px)
        if (before[py * 100 + px] != mask.CoverageAt(px, py)) {
          ASSERT_TRUE(mask.ChangedRect().Contains(px, py)) << px << "," << py;
        }
  }
}

TEST(ScratchMask, SegmentLeavesNoGapsAlongAFastDrag) {
  // One frame's drag across the whole card, far longer than the brush.
  const int width = 1000, height = 600;
  ScratchMask mask(width, height, std::vector<uint8_t>(width * height, 255));
  const float radius = 8, spacing = 4;
  Vec2 from{10, 10}, to{990, 500};
  mask.StampSegment(from, to, ScratchBrush::Round(radius), spacing);

  // Every pixel within radius - spacing / 2 of the drag (less a pixel for
  // snapping the brush to whole pixels) is erased, past the first step.
  Vec2 d = to - from;
  float length = d.Length();
  Vec2 u = d / length;
  const float band = radius - spacing / 2 - 1;
  int checked = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Vec2 p = Vec2{x + 0.5f, y + 0.5f} - from;
      float along = p.X * u.X + p.Y * u.Y, across = std::fabs(p.X * u.Y - p.Y * u.X);
      if (along < spacing || along > length || across > band) continue;
      ++checked;
      ASSERT_EQ(mask.CoverageAt(x, y), 0) << "gap at " << x << "," << y;
    }
  }
  EXPECT_GT(checked, 10000);
  // The drag ends on its end point; its start is the previous segment's end.
  EXPECT_EQ(mask.CoverageAt(990, 500), 0);
  EXPECT_EQ(mask.CoverageAt(3, 10), 255);
}

TEST(ScratchMask, SegmentStampsEveryStepThatReachesTheMask) {
  // Clipping the drag to the mask must give the very stamps of walking every step.
  std::mt19937 rng(5);
  std::vector<uint8_t> alpha = PictureAlpha(120, 90, rng);
  const ScratchBrush brush = SoftBrush(11);
  std::uniform_real_distribution<float> coord(-400, 500);
  std::uniform_real_distribution<float> spacingRoll(0.5f, 9);
  for (int i = 0; i < 200; ++i) {
    Vec2 from{coord(rng), coord(rng)}, to{coord(rng), coord(rng)};
    float spacing = spacingRoll(rng);
    ScratchMask clipped(120, 90, alpha), walked(120, 90, alpha);
    clipped.StampSegment(from, to, brush, spacing);
    Vec2 d = to - from;
    double steps = std::ceil(d.Length() / std::max(spacing, 1.0f));
    for (double s = 1; s <= steps; ++s) {
      double t = s / steps;
      walked.Stamp({static_cast<float>(from.X + d.X * t), static_cast<float>(from.Y + d.Y * t)}, brush);
    }
    ASSERT_EQ(CoverageOf(walked), CoverageOf(clipped)) << "segment " << i;
    ASSERT_EQ(clipped.ErasedCount(), RecountErased(clipped, alpha));
  }
}

TEST(ScratchMask, DegenerateSegments) {
  ScratchMask mask(40, 40, std::vector<uint8_t>(1600, 255));
  ScratchBrush brush = ScratchBrush::Round(3);
  mask.StampSegment({20, 20}, {20, 20}, brush, 1);  // held still: the press stamped already
  EXPECT_EQ(mask.ErasedCount(), 0);
  mask.StampSegment({20, 20}, {20, 20.5f}, brush, 4);  // shorter than a step: lands on its end
  EXPECT_EQ(mask.CoverageAt(20, 20), 0);
  // A spacing below a pixel (or not a number) steps a pixel at a time.
  ScratchMask nanSpacing(40, 40, std::vector<uint8_t>(1600, 255)), oneSpacing(40, 40, std::vector<uint8_t>(1600, 255));
  nanSpacing.StampSegment({5, 5}, {35, 30}, SoftBrush(5), std::nanf(""));
  oneSpacing.StampSegment({5, 5}, {35, 30}, SoftBrush(5), 1);
  EXPECT_EQ(CoverageOf(nanSpacing), CoverageOf(oneSpacing));
  // Broken positions stamp nothing.
  long long before = mask.ErasedCount();
  mask.StampSegment({std::nanf(""), 3}, {10, 10}, brush, 1);
  mask.StampSegment({0, 0}, {INFINITY, 10}, brush, 1);
  mask.StampSegment({-3e38f, 0}, {3e38f, 10}, brush, 1);
  mask.Stamp({std::nanf(""), 10}, brush);
  EXPECT_EQ(mask.ErasedCount(), before);
}

// ---- The scratch card in a world -----------------------------------------

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// A 200 x 100 picture (2 x 1 world units) at the origin, seen by an
// orthographic camera 10 units high; its left quarter is transparent.
class ScratchCardTest : public ::testing::Test {
 protected:
  ScratchCardTest() : input(world.AddSystem<Input>()) {
    Screen::SetSize(1080, 1920);
    SceneObject& rig = Stage().CreateObject("Main Camera");
    rig.Tag = "MainCamera";
    rig.GetTransform().LocalPosition = {0, 0, -10};
    camera = &rig.AddComponent<Camera>();
    camera->OrthographicSize = 5;

    picture = std::make_shared<Texture>(200, 100, Color32{200, 50, 20, 255});
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 50; ++x) picture->SetPixel(x, y, {});
    cardObject = &Stage().CreateObject("Card");
    renderer = &cardObject->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::make_shared<Sprite>(picture));
    card = &cardObject->AddComponent<ScratchCard>();
    card->BrushRadius = 6;  // a 12-pixel brush
  }

  Scene& Stage() { return world.Scenes().ActiveScene(); }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) world.Tick(FrameTime);
  }
  // The screen point over a pixel of the card's picture.
  Vec2 ScreenOf(Vec2 pixel) const {
    Vec3 unit{pixel.X / 200, pixel.Y / 100, 0};
    return camera->WorldToScreenPoint(renderer->QuadToWorld().MultiplyPoint(unit)).XY();
  }
  // Presses on the first pixel, moves to each next one a frame at a time, releases.
  void Drag(std::initializer_list<Vec2> pixels) {
    bool first = true;
    for (Vec2 p : pixels) {
      if (first) input.PointerDown(ScreenOf(p));
      else input.PointerMove(ScreenOf(p));
      first = false;
      Frame();
    }
    input.PointerUp();
    Frame();
  }
  uint8_t SurfaceAlpha(int x, int y) const { return card->SurfaceTexture()->GetPixel(x, y).A; }

  World world;
  Input& input;
  Camera* camera = nullptr;
  std::shared_ptr<Texture> picture;
  SceneObject* cardObject = nullptr;
  SpriteRenderer* renderer = nullptr;
  ScratchCard* card = nullptr;
};

}  // namespace

TEST_F(ScratchCardTest, DragErasesAlongItsPathAndTheRendererShowsIt) {
  Frame();
  ASSERT_NE(card->SurfaceTexture(), nullptr);
  EXPECT_EQ(renderer->GetSprite()->GetTexture(), card->SurfaceTexture());
  EXPECT_EQ(card->Mask().CardPixelCount(), 150 * 100);  // the transparent quarter is no part of it

  // Starts off the card and jumps 65 to 90 pixels a frame, far more than the brush.
  Drag({{-20, 50}, {60, 50}, {125, 50}, {190, 50}});
  for (int x = 50; x < 190; ++x) ASSERT_EQ(card->Mask().CoverageAt(x, 50), 0) << "gap at x " << x;
  EXPECT_EQ(card->Mask().CoverageAt(100, 80), 255);
  EXPECT_EQ(SurfaceAlpha(100, 50), 0);
  EXPECT_EQ(SurfaceAlpha(100, 80), 255);
  EXPECT_EQ(card->SurfaceTexture()->GetPixel(100, 80), (Color32{200, 50, 20, 255}));
  EXPECT_EQ(picture->GetPixel(100, 50).A, 255);  // the sprite's own texture is never touched

  EXPECT_GT(card->Progress(), 0.05f);
  EXPECT_EQ(card->Progress(), card->Mask().ErasedFraction());
}

TEST_F(ScratchCardTest, OnlyAHeldMovingPointerErases) {
  Frame();
  input.PointerMove(ScreenOf({100, 50}));  // hovering, not pressed
  Frame(3);
  EXPECT_EQ(card->Mask().ErasedCount(), 0);

  input.PointerDown(ScreenOf({100, 50}));
  Frame();
  long long afterPress = card->Mask().ErasedCount();
  EXPECT_GT(afterPress, 0);  // a press erases at once
  card->SurfaceTexture()->ClearDirty();
  Frame(5);  // held still
  EXPECT_EQ(card->Mask().ErasedCount(), afterPress);
  EXPECT_TRUE(card->SurfaceTexture()->DirtyRect().Empty());

  input.PointerUp();
  Frame();
  input.PointerMove(ScreenOf({150, 50}));
  Frame();
  EXPECT_EQ(card->Mask().ErasedCount(), afterPress);
}

TEST_F(ScratchCardTest, OnlyTheChangedAreaOfTheSurfaceIsMarkedForUpload) {
  Frame();
  card->SurfaceTexture()->ClearDirty();
  input.PointerDown(ScreenOf({120.5f, 40.5f}));
  Frame();
  IntRect dirty = card->SurfaceTexture()->DirtyRect();
  EXPECT_TRUE(dirty.Contains(120, 40));
  EXPECT_LE(dirty.Width, 12);
  EXPECT_LE(dirty.Height, 12);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      ASSERT_TRUE(SurfaceAlpha(x, y) == picture->GetPixel(x, y).A || dirty.Contains(x, y)) << x << "," << y;
}

TEST_F(ScratchCardTest, ClearResetAndUpdateRestoreTheCard) {
  Frame();
  Drag({{60, 50}, {190, 50}});
  float erased = card->Progress();
  ASSERT_GT(erased, 0);

  card->Clear();
  EXPECT_EQ(SurfaceAlpha(100, 50), 255);  // restored at once, before any frame
  EXPECT_EQ(card->Mask().ErasedFraction(), 0.0f);
  EXPECT_EQ(card->Progress(), erased);  // the tracker keeps its value until measured
  card->ResetProgress();
  card->UpdateProgress();
  EXPECT_EQ(card->Progress(), 0.0f);

  // A fully erased card completes its tracker, which then stops following the
  // surface until it is reset.
  EXPECT_TRUE(card->ScratchTo(1));
  EXPECT_EQ(card->Progress(), 1.0f);
  EXPECT_TRUE(card->IsCompleted());
  card->Clear();
  Drag({{60, 20}, {120, 20}});
  EXPECT_EQ(card->Progress(), 1.0f);
  card->ResetProgress();
  Drag({{60, 80}, {120, 80}});
  EXPECT_FALSE(card->IsCompleted());
  EXPECT_EQ(card->Progress(), card->Mask().ErasedFraction());
  EXPECT_LT(card->Progress(), 0.5f);

  card->Clear();
  card->ResetProgress();
  card->UpdateProgress();
  EXPECT_EQ(card->Progress(), 0.0f);
  EXPECT_EQ(SurfaceAlpha(100, 80), 255);
}

TEST_F(ScratchCardTest, ScratchToStopsAtTheFractionAndScreenRectFindsTheCard) {
  Frame();
  ASSERT_TRUE(card->ScratchTo(0.5f));
  float oneStamp = static_cast<float>(12 * 12) / (150 * 100);
  EXPECT_GE(card->Progress(), 0.5f);
  EXPECT_LT(card->Progress(), 0.5f + oneStamp);
  EXPECT_EQ(card->Progress(), card->Mask().ErasedFraction());

  // 2 x 1 units at the centre of a 1080 x 1920 screen 10 units high: 192 pixels a unit.
  Rect rect = card->ScreenRect(*camera);
  EXPECT_NEAR(rect.X, 540 - 192, 0.01f);
  EXPECT_NEAR(rect.Y, 960 - 96, 0.01f);
  EXPECT_NEAR(rect.Width, 384, 0.01f);
  EXPECT_NEAR(rect.Height, 192, 0.01f);

  card->Clear();
  input.PointerDown({rect.X + rect.Width * 0.75f, rect.Y + rect.Height * 0.5f});
  Frame();
  EXPECT_EQ(card->Mask().CoverageAt(150, 50), 0);
}

TEST_F(ScratchCardTest, PointerFindsThePixelThroughTheCardsTransform) {
  // Where pixel (170, 25) of the picture lies in the world for each placement.
  struct Case {
    const char* Name;
    Vec3 Position, Rotation, Scale;
    bool FlipX, FlipY;
    Vec3 World;
  };
  const Case cases[] = {
      {"plain", {}, {}, Vec3::One(), false, false, {0.7f, -0.25f, 0}},
      {"moved and scaled", {1, 2, 0}, {}, {2, 2, 1}, false, false, {2.4f, 1.5f, 0}},
      {"turned a quarter", {}, {0, 0, 90}, Vec3::One(), false, false, {0.25f, 0.7f, 0}},
      {"mirrored left to right", {}, {}, Vec3::One(), true, false, {-0.7f, -0.25f, 0}},
      {"mirrored top to bottom", {}, {}, Vec3::One(), false, true, {0.7f, 0.25f, 0}},
  };
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Transform& t = cardObject->GetTransform();
    t.LocalPosition = c.Position;
    t.LocalEulerAngles = c.Rotation;
    t.LocalScale = c.Scale;
    renderer->FlipX = c.FlipX;
    renderer->FlipY = c.FlipY;
    card->Clear();
    input.PointerDown(camera->WorldToScreenPoint(c.World).XY());
    Frame();
    input.PointerUp();
    Frame();
    EXPECT_EQ(card->Mask().CoverageAt(170, 25), 0);
    EXPECT_EQ(card->Mask().CoverageAt(170, 75), 255);
    EXPECT_EQ(card->Mask().ErasedCount(), 112);  // the whole 12-pixel disc, on the card
  }
}

TEST_F(ScratchCardTest, AnAuthoredCameraIsUsedBeforeTheMainOne) {
  SceneObject& far = Stage().CreateObject("Far Camera");
  far.Tag = "MainCamera";
  far.GetTransform().LocalPosition = {100, 0, -10};
  far.AddComponent<Camera>().OrthographicSize = 5;
  camera->GetSceneObject().Tag = "Untagged";
  Frame();

  Drag({{100, 50}, {110, 50}});  // seen through the far camera, the card is not there
  EXPECT_EQ(card->Mask().ErasedCount(), 0);
  card->ViewCamera = camera;
  Drag({{100, 50}, {110, 50}});
  EXPECT_EQ(card->Mask().CoverageAt(105, 50), 0);
}

TEST_F(ScratchCardTest, BrushTextureIsScaledToTheSpritesPixels) {
  auto square = std::make_shared<Texture>(4, 4, Color32{0, 0, 0, 255});
  card->Brush.Asset = square;
  card->BrushScale = 2;
  Frame();
  input.PointerDown(ScreenOf({100, 50}));
  Frame();
  EXPECT_EQ(card->Mask().ErasedCount(), 64);  // an 8 x 8 square
  EXPECT_EQ(card->Mask().CoverageAt(96, 46), 0);
  EXPECT_EQ(card->Mask().CoverageAt(103, 53), 0);
  EXPECT_EQ(card->Mask().CoverageAt(104, 53), 255);
}

TEST_F(ScratchCardTest, ProblemsAreReportedOnceAndNothingBreaks) {
  Log::Capture capture;
  SceneObject& bare = Stage().CreateObject("Bare");
  ScratchCard& lonely = bare.AddComponent<ScratchCard>();
  card->BrushScale = -1;
  input.PointerDown(ScreenOf({100, 50}));
  Frame(3);

  EXPECT_TRUE(capture.Contains("ScratchCard on Bare: no SpriteRenderer"));
  EXPECT_TRUE(capture.Contains("ScratchCard on Card: brushScale"));
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(lonely.Progress(), 0.0f);
  EXPECT_FALSE(lonely.ScratchTo(1));
  EXPECT_EQ(card->Mask().ErasedCount(), 0);

  card->BrushScale = 1;  // fixed: erasing goes on
  input.PointerMove(ScreenOf({120, 50}));
  Frame();
  EXPECT_GT(card->Mask().ErasedCount(), 0);
}

TEST(ScratchSurface, ShowsARectangleOfAPictureThroughItsMask) {
  // A 6 x 4 atlas; the picture is its 4 x 4 rectangle from column 4, which
  // reaches two columns past the atlas.
  Texture atlas(6, 4, Color32{10, 20, 30, 200});
  atlas.SetPixel(5, 0, {1, 2, 3, 0});
  for (const auto shows : {ScratchSurface::Shows::Left, ScratchSurface::Shows::Taken}) {
    const bool left = shows == ScratchSurface::Shows::Left;
    ScratchSurface surface(atlas, {4, 0, 4, 4}, ScratchMask::Counting::HalfGone, shows);
    const Texture& shown = *surface.GetTexture();
    ASSERT_EQ(shown.Width(), 4);
    EXPECT_EQ(surface.Mask().CardPixelCount(), 7) << "two columns of the atlas, less its one transparent pixel";
    EXPECT_FALSE(surface.Mask().IsCardPixel(2, 1)) << "past the atlas";
    EXPECT_EQ(shown.GetPixel(0, 0), (Color32{10, 20, 30, static_cast<uint8_t>(left ? 200 : 0)}));
    EXPECT_EQ(shown.GetPixel(3, 3).A, 0);
    EXPECT_EQ(shown.DirtyRect(), shown.Bounds()) << "nothing of it was uploaded yet";

    surface.GetTexture()->ClearDirty();
    surface.Mask().Stamp({0.5f, 2.5f}, ScratchBrush::FromAlpha(1, 1, std::vector<uint8_t>{153}));
    EXPECT_EQ(surface.ShowChanges(), (IntRect{0, 2, 1, 1}));
    EXPECT_EQ(shown.DirtyRect(), (IntRect{0, 2, 1, 1}));
    // 102 of the coverage is left, 153 taken: the picture's alpha scaled by it.
    EXPECT_EQ(shown.GetPixel(0, 2), (Color32{10, 20, 30, static_cast<uint8_t>(left ? 80 : 120)}));
    EXPECT_EQ(shown.GetPixel(0, 1).A, left ? 200 : 0);
    EXPECT_TRUE(surface.ShowChanges().Empty()) << "nothing new to show";
  }
}

TEST(ScratchRegistration, CardsAreMadeByName) {
  ComponentRegistry registry;
  RegisterScratchComponents(registry);
  std::unique_ptr<Component> made = registry.Create("ScratchCard");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->TypeName(), "ScratchCard");
  EXPECT_NE(dynamic_cast<ScratchCard*>(made.get()), nullptr);
}
