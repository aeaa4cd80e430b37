#pragma once
// The GPU copies of the engine's textures for one SDL renderer. A texture is
// uploaded whole the first time it is drawn; after that only its dirty
// rectangle goes up, once per change, and the rectangle is cleared.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The SDL texture showing `texture`, with its pending changes uploaded; null
  // for an empty texture or when SDL cannot make one.
  SDL_Texture* Prepare(const std::shared_ptr<Texture>& texture);
  // Lets go of the copies of textures nobody holds any more.
  void DropUnused();

  // Pixel bytes sent to the renderer since the last ResetUploadCount.
  size_t BytesUploaded() const { return bytesUploaded; }
  void ResetUploadCount() { bytesUploaded = 0; }
  size_t Count() const { return entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> Source;
    SDL_Texture* Native = nullptr;
    int Width = 0;
    int Height = 0;
  };
  void Upload(const Texture& texture, SDL_Texture* native, const IntRect& area);

  SDL_Renderer* renderer;
  std::unordered_map<const Texture*, Entry> entries;
  size_t bytesUploaded = 0;
};

}  // namespace engine
