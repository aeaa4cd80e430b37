#pragma once
// A texture: RGBA8 pixels the game can read and write.
//
// Pixel coordinates put (0, 0) at the bottom-left pixel, x to the right and
// y up, the same way up as world space: the pixel under a world point is found
// without flipping. Pixels() is laid out row by row from the bottom row up, so
// pixel (x, y) is Pixels()[y * Width() + x]. PNG files store their top row
// first; LoadPng and SavePng turn the rows over.
//
// Every write grows the dirty rectangle; a backend uploads only that area and
// then clears it.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/IntRect.h"

namespace engine {

class Texture {
 public:
  Texture() = default;
  // A texture of the given size filled with `fill`; negative sizes count as 0.
  // A new texture is dirty as a whole, since nothing of it was uploaded yet.
  Texture(int width, int height, Color32 fill = {});

  int Width() const { return width; }
  int Height() const { return height; }
  IntRect Bounds() const { return {0, 0, width, height}; }

  // The pixel at (x, y); transparent black outside the texture.
  Color32 GetPixel(int x, int y) const;
  // Writes one pixel; a pixel outside the texture is ignored.
  void SetPixel(int x, int y, Color32 color);

  // Every pixel, bottom row first.
  std::span<const Color32> Pixels() const { return pixels; }
  // Replaces every pixel; false (and nothing changes) when the count is not Width() * Height().
  bool SetPixels(std::span<const Color32> source);
  // Direct write access for bulk edits. Writes through it are not tracked:
  // report the changed area with MarkDirty.
  std::span<Color32> WritablePixels() { return pixels; }
  void MarkDirty(const IntRect& area);

  // The area written since the last ClearDirty; empty when nothing changed.
  const IntRect& DirtyRect() const { return dirty; }
  void ClearDirty() { dirty = {}; }

  // Reads a PNG (any channel count becomes RGBA); null with `error` naming the file on failure.
  static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string& error);
  // Writes a PNG. The file is written beside the target and renamed over it,
  // so a failed write leaves any earlier file intact; a target that is not a
  // regular file (a device, a FIFO, a symbolic link) is refused (AtomicFile.h).
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
  IntRect dirty;
};

}  // namespace engine
