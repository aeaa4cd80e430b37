/*
 * Creates the texture on the first call and hands out that same one afterwards.
 */
#include "engine/fx/WhiteTexture.h"

namespace engine {

const std::shared_ptr<Texture>& WhiteTexture() {
  static const std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, Color32{255, 255, 255, 255});
  return white;
}

}  // namespace engine
