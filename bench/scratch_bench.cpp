// Stamps per second of a 64-pixel round brush on a 1024 x 1024 scratch card:
// our mask (keeping the exact erased share) against two peers on an 8-bit
// mask of the same card: pixman compositing the same brush with OUT_REVERSE,
// which does the same arithmetic (coverage times one minus brush alpha) and
// nothing more, and a plain memset of the brush's row spans, the floor for
// any stamp that writes bytes. All stamp the same random centres and restore
// the card every StampsPerCard stamps (untimed), so all mostly erase fresh
// coverage.
//
// Beside them, the mask as the other two games use it: the mini-game's
// stroke (a full-strength brush turned with the drag, stamped at one-pixel
// steps) and a stencil skin's step (counting every pixel a brush touches),
// both in stamps per second, for the same brush.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/scratch/ScratchBrush.h"
#include "engine/scratch/ScratchMask.h"

using namespace engine;

namespace {

constexpr int CardSide = 1024;
constexpr float BrushRadius = 32;  // a 64-pixel brush
constexpr int StampsPerCard = 64;

std::vector<Vec2> Centres() {
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> coord(0, CardSide);
  std::vector<Vec2> centres(4096);
  for (Vec2& c : centres) c = {coord(rng), coord(rng)};
  return centres;
}

// An 8-bit pixman image over `words` (rows of `width` bytes; pixman wants a
// stride that is a multiple of four).
pixman_image_t* AlphaImage(std::vector<uint32_t>& words, int width, int height) {
  return pixman_image_create_bits(PIXMAN_a8, width, height, words.data(), width);
}

// The same card as pixman sees it: an 8-bit image, and the brush as another.
class PixmanCard {
 public:
  PixmanCard() {
    brushWords.resize(static_cast<size_t>(shape.Width()) * shape.Height() / 4);
    auto* bytes = reinterpret_cast<uint8_t*>(brushWords.data());
    for (int y = 0; y < shape.Height(); ++y) std::memcpy(bytes + y * shape.Width(), shape.Row(y), shape.Width());
    card = AlphaImage(cardWords, CardSide, CardSide);
    brush = AlphaImage(brushWords, shape.Width(), shape.Height());
    Restore();
  }
  ~PixmanCard() {
    pixman_image_unref(card);
    pixman_image_unref(brush);
  }
  PixmanCard(const PixmanCard&) = delete;
  PixmanCard& operator=(const PixmanCard&) = delete;

  void Restore() { std::memset(cardWords.data(), 255, cardWords.size() * 4); }
  void Stamp(Vec2 centre) {
    int x, y;
    ScratchMask::BrushOrigin(centre, shape, x, y);
    pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, brush, nullptr, card, 0, 0, 0, 0, x, y, shape.Width(),
                             shape.Height());
  }
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(cardWords.data()); }

 private:
  std::vector<uint32_t> cardWords = std::vector<uint32_t>(CardSide * CardSide / 4);
  std::vector<uint32_t> brushWords;
  ScratchBrush shape = ScratchBrush::Round(BrushRadius);
  pixman_image_t* card = nullptr;
  pixman_image_t* brush = nullptr;
};

ScratchMask FreshCard(ScratchMask::Counting counting = ScratchMask::Counting::HalfGone) {
  return ScratchMask(CardSide, CardSide, std::vector<uint8_t>(CardSide * CardSide, 255), counting);
}

// Both ways must leave the very same bytes, or the race means nothing.
bool SameBytesAsPixman(const std::vector<Vec2>& centres) {
  ScratchMask mask = FreshCard();
  PixmanCard reference;
  ScratchBrush brush = ScratchBrush::Round(BrushRadius);
  for (int i = 0; i < 256; ++i) {
    mask.Stamp(centres[i], brush);
    reference.Stamp(centres[i]);
  }
  for (int y = 0; y < CardSide; ++y)
    for (int x = 0; x < CardSide; ++x)
      if (mask.CoverageAt(x, y) != reference.Bytes()[y * CardSide + x]) return false;
  return true;
}

// Stamps the centres in turn on `mask`, restoring the card (untimed) every StampsPerCard stamps.
void StampCentres(benchmark::State& state, ScratchMask& mask, const std::vector<Vec2>& centres) {
  ScratchBrush brush = ScratchBrush::Round(BrushRadius);
  size_t next = 0;
  for (auto _ : state) {
    mask.Stamp(centres[next], brush);
    next = (next + 1) % centres.size();
    if (next % StampsPerCard == 0) {
      state.PauseTiming();
      benchmark::DoNotOptimize(mask.ErasedFraction());
      mask.Clear();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ScratchMaskStamp(benchmark::State& state) {
  const std::vector<Vec2> centres = Centres();
  if (!SameBytesAsPixman(centres)) {
    state.SkipWithError("the mask and pixman disagree on the erased bytes");
    return;
  }
  ScratchMask mask = FreshCard();
  StampCentres(state, mask, centres);
}
BENCHMARK(BM_ScratchMaskStamp);

void BM_ScratchMaskSkinStamp(benchmark::State& state) {
  ScratchMask mask = FreshCard(ScratchMask::Counting::Touched);
  StampCentres(state, mask, Centres());
}
BENCHMARK(BM_ScratchMaskSkinStamp);

// Drags of 16 pixels from each centre in turn, each way round: 16 stamps each.
void BM_ScratchMaskMiniGameStroke(benchmark::State& state) {
  constexpr float DragLength = 16;
  const std::vector<Vec2> centres = Centres();
  ScratchMask mask = FreshCard();
  const ScratchBrush upright = ScratchBrush::Round(BrushRadius).FullStrength();
  const ScratchBrush turned[4] = {upright, upright.Mirrored(true, false), upright.Mirrored(false, true),
                                  upright.Mirrored(true, true)};
  size_t next = 0;
  for (auto _ : state) {
    const int facing = static_cast<int>(next % 4);
    const Vec2 from = centres[next];
    const Vec2 to{from.X + (facing & 1 ? -DragLength : DragLength), from.Y + (facing & 2 ? -DragLength : 0)};
    mask.StampSegment(from, to, turned[facing], 1);
    next = (next + 1) % centres.size();
    if (next % (StampsPerCard / 16) == 0) {
      state.PauseTiming();
      benchmark::DoNotOptimize(mask.ErasedFraction());
      mask.Clear();
      state.ResumeTiming();
    }
  }
  // A drag to the right is 16 steps; a slanting one ceil(16 * sqrt 2) = 23.
  state.SetItemsProcessed(state.iterations() / 2 * (16 + 23));
}
BENCHMARK(BM_ScratchMaskMiniGameStroke);

void BM_ScratchPixmanOutReverseStamp(benchmark::State& state) {
  const std::vector<Vec2> centres = Centres();
  PixmanCard card;
  size_t next = 0;
  for (auto _ : state) {
    card.Stamp(centres[next]);
    next = (next + 1) % centres.size();
    if (next % StampsPerCard == 0) {
      state.PauseTiming();
      benchmark::DoNotOptimize(card.Bytes()[0]);
      card.Restore();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScratchPixmanOutReverseStamp);

// Zeroes the brush's span of each row it covers, clipped to the card.
void MemsetStamp(std::vector<uint8_t>& card, const ScratchBrush& brush, Vec2 centre) {
  int originX, originY;
  ScratchMask::BrushOrigin(centre, brush, originX, originY);
  for (int by = 0; by < brush.Height(); ++by) {
    int y = originY + by;
    if (y < 0 || y >= CardSide) continue;
    const ScratchBrush::RowInfo& info = brush.Info(by);
    int begin = std::max(0, originX + info.Begin), end = std::min(CardSide, originX + info.End);
    if (begin < end) std::memset(card.data() + static_cast<size_t>(y) * CardSide + begin, 0, end - begin);
  }
}

void BM_ScratchMemsetRowsStamp(benchmark::State& state) {
  const std::vector<Vec2> centres = Centres();
  std::vector<uint8_t> card(CardSide * CardSide, 255);
  ScratchBrush brush = ScratchBrush::Round(BrushRadius);
  size_t next = 0;
  for (auto _ : state) {
    MemsetStamp(card, brush, centres[next]);
    benchmark::ClobberMemory();
    next = (next + 1) % centres.size();
    if (next % StampsPerCard == 0) {
      state.PauseTiming();
      benchmark::DoNotOptimize(card[0]);
      std::fill(card.begin(), card.end(), uint8_t{255});
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScratchMemsetRowsStamp);

}  // namespace
