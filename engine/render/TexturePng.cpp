// PNG reading and writing for textures, through stb_image and stb_image_write.
// The only place the stb implementations are compiled.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Copies rows between top-first (PNG) and bottom-first (Texture) order; the
// operation is its own inverse.
void CopyRowsFlipped(const void* from, void* to, int width, int height) {
  // The product is taken in size_t, so a wide row cannot overflow an int.
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(Color32);
  // With three rows, row 0 is filled from row 2, row 1 from itself and row 2 from row 0. The
  // buffers must not overlap: flipping in place would overwrite rows still to be read.
  for (int row = 0; row < height; ++row)
    std::memcpy(static_cast<unsigned char*>(to) + row * rowBytes,
                static_cast<const unsigned char*>(from) + (height - 1 - row) * rowBytes, rowBytes);
}

// The callback stb_image_write hands its encoded bytes to; `context` is the vector SavePng passed
// along.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  auto* bytes = static_cast<unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot open file";
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    error = path + ": empty file, not a PNG";
    return nullptr;
  }
  // stb takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = path + ": file too large";
    return nullptr;
  }
  // `channels` receives the file's own count, but STBI_rgb_alpha makes the decoded pixels four
  // bytes each, which is what lets whole rows be copied as Color32.
  int width = 0, height = 0, channels = 0;
  stbi_uc* decoded =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, STBI_rgb_alpha);
  if (!decoded) {
    error = path + ": not a readable PNG (" + stbi_failure_reason() + ")";
    return nullptr;
  }
  // A new texture is dirty as a whole, so writing its pixels directly needs no MarkDirty.
  auto texture = std::make_shared<Texture>(width, height);
  CopyRowsFlipped(decoded, texture->pixels.data(), width, height);
  stbi_image_free(decoded);
  return texture;
}

bool Texture::SavePng(const std::string& path, std::string& error) const {
  if (Bounds().Empty()) {
    error = path + ": cannot save an empty texture";
    return false;
  }
  std::vector<Color32> topFirst(pixels.size());
  CopyRowsFlipped(pixels.data(), topFirst.data(), width, height);
  std::vector<unsigned char> encoded;
  // The last argument is the distance between rows in bytes: the rows are packed without gaps.
  if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, topFirst.data(), width * 4)) {
    error = path + ": PNG encoding failed";
    return false;
  }

  // The whole PNG is encoded in memory first, so a failed encoding never touches the file.
  return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()),
                             error);
}

}  // namespace engine
