/*
 * Keeps one SDL texture for each engine texture it has prepared, keyed by the engine texture's
 * address. Prepare finds or creates the copy, passes changed pixels to Upload and then clears the
 * texture's dirty rectangle. Entries hold weak references, so the cache keeps no engine texture
 * alive, while the SDL textures belong to it until Prepare, DropUnused or the destructor destroys
 * them.
 */
#include "engine/render/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
  for (auto& [key, entry] : entries) SDL_DestroyTexture(entry.Native);
}

SDL_Texture* SdlTextureCache::Prepare(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  auto found = entries.find(texture.get());
  if (found != entries.end()) {
    Entry& entry = found->second;
    // The address may belong to a newer texture now, or the size may have changed.
    bool same = entry.Source.lock() == texture && entry.Width == texture->Width() && entry.Height == texture->Height();
    if (same) {
      if (!texture->DirtyRect().Empty()) Upload(*texture, entry.Native, texture->DirtyRect());
      texture->ClearDirty();
      return entry.Native;
    }
    // The stale entry is removed before a new copy is made, so a failed creation leaves no
    // dangling pointer behind and the next call tries again.
    SDL_DestroyTexture(entry.Native);
    entries.erase(found);
  }
  // Texture rows go up bottom row first, so SDL's row r is the texture's y = r.
  SDL_Texture* native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                          texture->Height());
  if (!native) {
    Log::Error(std::string("cannot create a ") + std::to_string(texture->Width()) + "x" +
               std::to_string(texture->Height()) + " texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  Upload(*texture, native, texture->Bounds());
  texture->ClearDirty();
  entries[texture.get()] = {texture, native, texture->Width(), texture->Height()};
  return native;
}

void SdlTextureCache::Upload(const Texture& texture, SDL_Texture* native, const IntRect& area) {
  IntRect part = area.Intersection(texture.Bounds());
  if (part.Empty()) return;
  SDL_Rect target{part.X, part.Y, part.Width, part.Height};
  // The pointer starts at the area's first pixel but the pitch spans a whole texture row, so SDL
  // skips the pixels beside the area. In a texture 100 wide, an area at (10, 3) starts at pixel
  // 310.
  const Color32* first = texture.Pixels().data() + static_cast<size_t>(part.Y) * texture.Width() + part.X;
  int pitch = texture.Width() * static_cast<int>(sizeof(Color32));
  if (SDL_UpdateTexture(native, &target, first, pitch) != 0) {
    Log::Error(std::string("texture upload failed: ") + SDL_GetError());
    return;
  }
  bytesUploaded += static_cast<size_t>(part.Width) * part.Height * sizeof(Color32);
}

void SdlTextureCache::DropUnused() {
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.Source.expired()) {
      SDL_DestroyTexture(it->second.Native);
      // erase returns the following entry, so only the other branch advances.
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
