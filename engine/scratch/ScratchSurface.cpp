/*
 * Holds a CPU copy of a picture rectangle and redraws from it into a texture wherever the mask has
 * changed. The constructor copies the pixels, builds the mask from their alpha and draws
 * everything once. After that, stamps go to the mask, and ShowChanges redraws the mask's changed
 * rectangle and then resets it.
 */
#include "engine/scratch/ScratchSurface.h"

#include <algorithm>

namespace engine {

ScratchSurface::ScratchSurface(const Texture& source, IntRect rect, ScratchMask::Counting counting, Shows shows)
    : shows(shows) {
  const int width = std::max(rect.Width, 0), height = std::max(rect.Height, 0);
  picture.resize(static_cast<size_t>(width) * height);
  std::vector<uint8_t> alpha(picture.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      picture[i] = source.GetPixel(rect.X + x, rect.Y + y);  // transparent outside the texture
      alpha[i] = picture[i].A;
    }
  }
  mask = ScratchMask(width, height, alpha, counting);
  texture = std::make_shared<Texture>(width, height);
  Show(mask.Bounds());
  mask.ClearChanged();
}

IntRect ScratchSurface::ShowChanges() {
  const IntRect changed = mask.ChangedRect();
  if (changed.Empty() || !texture) return {};
  Show(changed);
  mask.ClearChanged();
  return changed;
}

void ScratchSurface::Show(IntRect area) {
  std::span<Color32> pixels = texture->WritablePixels();
  const bool left = shows == Shows::Left;
  for (int y = area.Y; y < area.Top(); ++y) {
    for (int x = area.X; x < area.Right(); ++x) {
      const size_t i = static_cast<size_t>(y) * mask.Width() + x;
      const uint8_t coverage = mask.CoverageAt(x, y);
      // Starts from the stored picture, not the texture, so repeated calls never scale an already
      // scaled alpha: 200 at coverage 128 gives 100 each time.
      pixels[i] = picture[i];
      pixels[i].A = ScratchMask::MultiplyBytes(picture[i].A, left ? coverage : 255u - coverage);
    }
  }
  texture->MarkDirty(area);
}

}  // namespace engine
