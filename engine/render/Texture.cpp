/*
 * Keeps a texture's pixels in one row-by-row array and widens a single dirty rectangle with each
 * tracked write. Two distant writes therefore mark the area between them too: pixels (1, 1) and
 * (3, 2) give x 1, y 1, width 3, height 2.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, Color32 fill) : width(std::max(width, 0)), height(std::max(height, 0)) {
  // `this->` picks the clamped members; the parameters of the same name may still be negative.
  pixels.assign(static_cast<size_t>(this->width) * static_cast<size_t>(this->height), fill);
  dirty = Bounds().Empty() ? IntRect{} : Bounds();
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  return pixels[static_cast<size_t>(y) * width + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  pixels[static_cast<size_t>(y) * width + x] = color;
  dirty = dirty.Union({x, y, 1, 1});
}

bool Texture::SetPixels(std::span<const Color32> source) {
  if (source.size() != pixels.size()) return false;
  std::copy(source.begin(), source.end(), pixels.begin());
  MarkDirty(Bounds());
  return true;
}

// Clipping first keeps the dirty rectangle inside the texture.
void Texture::MarkDirty(const IntRect& area) { dirty = dirty.Union(area.Intersection(Bounds())); }

}  // namespace engine
