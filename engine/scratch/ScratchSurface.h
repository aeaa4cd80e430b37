#pragma once
// A picture under a scratch mask, shown on a texture of its own. The picture
// is a rectangle of a texture (a sprite's); its pixels with alpha not 0 are the
// mask's card. The texture shows each picture pixel with its alpha scaled by
// the coverage the mask left (Shows::Left: a scratch card, the mini-game's
// picture, a skin scratched away) or by the coverage it took (Shows::Taken: a
// skin stamped back, which starts invisible). Colours never change.
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/IntRect.h"
#include "engine/render/Texture.h"
#include "engine/scratch/ScratchMask.h"

namespace engine {

class ScratchSurface {
 public:
  enum class Shows { Left, Taken };

  ScratchSurface() = default;
  // Pixels of `rect` that lie outside `picture` are transparent: not part of
  // the card. The texture starts dirty as a whole.
  ScratchSurface(const Texture& picture, IntRect rect, ScratchMask::Counting counting, Shows shows);

  ScratchMask& Mask() { return mask; }
  const ScratchMask& Mask() const { return mask; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  std::span<const Color32> Picture() const { return picture; }

  // Writes the pixels the mask changed since the last call into the texture
  // and marks them for upload; returns that area, empty when nothing changed.
  IntRect ShowChanges();

 private:
  void Show(IntRect area);

  std::vector<Color32> picture;
  ScratchMask mask;
  std::shared_ptr<Texture> texture;
  Shows shows = Shows::Left;
};

}  // namespace engine
