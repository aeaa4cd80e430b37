/*
 * Turns a product number into copy, pictures and sprites for the local ads. Numbers are wrapped
 * into range first, so a caller may count up without end. A sprite is built on the texture of the
 * same number, which comes from the asset loader or, failing that, from a generated card, and both
 * are then kept in maps. Scaled pictures are resampled from that texture and made afresh on each
 * call.
 */
#include "sdk/local/AdPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLoader.h"

namespace sdk {
namespace {

// An entry's position is also its number in the picture path and in the card colours, so the three
// must stay in step. Fewer entries than Count would still compile and leave null names.
constexpr std::array<AdProduct, AdPictures::Count> Products{{
    {"Fizzy Pop", "The soda that sings back. Grab a can!"},
    {"Rocket Dash", "Blast off in the runner everyone plays."},
    {"Purrfect Cafe", "Cats, coffee and cake. Open now!"},
    {"Zoomers", "Sneakers so light you will float."},
    {"Bloom Garden", "Grow a garden, one match at a time."},
    {"Chef Star", "Cook up a storm in 60 seconds."},
}};

// The second remainder brings negative numbers into range: 7 gives 1, and -1 gives -1 + 6 = 5.
int Wrap(int index) { return ((index % AdPictures::Count) + AdPictures::Count) % AdPictures::Count; }

std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) {
  engine::AssetLoader* loader = engine::AssetLoader::Find();
  return loader ? loader->Load<engine::Texture>(path) : nullptr;
}

// A plain card in the product's own colour.
std::shared_ptr<engine::Texture> Card(int index) {
  static constexpr engine::Color32 Colours[AdPictures::Count] = {{240, 96, 96, 255},   {80, 140, 240, 255},
                                                                 {200, 150, 100, 255}, {90, 200, 140, 255},
                                                                 {230, 120, 200, 255}, {250, 190, 70, 255}};
  return std::make_shared<engine::Texture>(256, 256, Colours[index]);
}

engine::Color32 Lerp(engine::Color32 a, engine::Color32 b, float t) {
  // The difference is taken as int, so it may be negative: 200 to 100 at t = 0.25 gives 175. With
  // t between 0 and 1 the result stays within a byte.
  auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B), mix(a.A, b.A)};
}

}  // namespace

const AdProduct& AdPictures::Product(int index) { return Products[static_cast<size_t>(Wrap(index))]; }

std::string AdPictures::PicturePath(int index) { return "sprites/ads/product_" + std::to_string(Wrap(index)) + ".png"; }

std::shared_ptr<engine::Texture> AdPictures::Texture(int index) {
  index = Wrap(index);
  std::shared_ptr<engine::Texture>& texture = textures[index];
  if (!texture) texture = LoadTexture(PicturePath(index));
  // The card is stored in the cache too, so a failed load is not tried again for this number.
  if (!texture || texture->Width() == 0) texture = Card(index);
  return texture;
}

std::shared_ptr<engine::Sprite> AdPictures::Sprite(int index) {
  index = Wrap(index);
  std::shared_ptr<engine::Sprite>& sprite = sprites[index];
  if (!sprite) sprite = std::make_shared<engine::Sprite>(Texture(index));
  return sprite;
}

std::shared_ptr<engine::Texture> AdPictures::Scaled(int index, int width, int height) {
  return Resample(*Texture(index), width, height);
}

std::shared_ptr<engine::Sprite> AdPictures::Piece(const std::string& name) {
  std::shared_ptr<engine::Sprite>& sprite = pieces[name];
  // A failed load leaves the entry null, so the next call for this name tries again.
  if (!sprite)
    if (std::shared_ptr<engine::Texture> texture = LoadTexture("sprites/ads/" + name + ".png"))
      sprite = std::make_shared<engine::Sprite>(texture);
  return sprite;
}

std::shared_ptr<engine::Texture> Resample(const engine::Texture& source, int width, int height) {
  width = std::clamp(width, 1, 2048);
  height = std::clamp(height, 1, 2048);
  auto out = std::make_shared<engine::Texture>(width, height);
  // Without this, the index clamps below would reach -1.
  if (source.Width() == 0 || source.Height() == 0) return out;
  // The largest centred part of the source with the target's shape, scaled to it.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  float cropW = static_cast<float>(source.Width()), cropH = static_cast<float>(source.Height());
  // A 256 x 256 source for a 300 x 150 target has aspect 2, so the full width stays and cropH
  // becomes 128, with 64 rows left out below and above.
  if (cropW / cropH > aspect) cropW = cropH * aspect;
  else cropH = cropW / aspect;
  const float left = (static_cast<float>(source.Width()) - cropW) * 0.5f;
  const float bottom = (static_cast<float>(source.Height()) - cropH) * 0.5f;
  const float sx = cropW / static_cast<float>(width), sy = cropH / static_cast<float>(height);
  std::span<engine::Color32> pixels = out->WritablePixels();
  for (int y = 0; y < height; ++y) {
    // Pixel centres are mapped onto pixel centres, hence the two halves. The floor at 0 keeps the
    // first row from sampling below the source and lets the cast to int round down.
    const float fy = std::max(0.0f, bottom + (static_cast<float>(y) + 0.5f) * sy - 0.5f);
    // At the last row y1 falls back to y0, so the edge is repeated rather than read past.
    const int y0 = std::min(static_cast<int>(fy), source.Height() - 1), y1 = std::min(y0 + 1, source.Height() - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float fx = std::max(0.0f, left + (static_cast<float>(x) + 0.5f) * sx - 0.5f);
      const int x0 = std::min(static_cast<int>(fx), source.Width() - 1), x1 = std::min(x0 + 1, source.Width() - 1);
      const float tx = fx - static_cast<float>(x0);
      const engine::Color32 top = Lerp(source.GetPixel(x0, y1), source.GetPixel(x1, y1), tx);
      const engine::Color32 low = Lerp(source.GetPixel(x0, y0), source.GetPixel(x1, y0), tx);
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Lerp(low, top, ty);
    }
  }
  out->MarkDirty(out->Bounds());
  return out;
}

}  // namespace sdk
