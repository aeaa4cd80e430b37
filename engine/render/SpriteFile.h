#pragma once
// Sprite files: a PNG under content/ ("sprites/girl.png") with an optional
// sidecar beside it ("sprites/girl.png.json") that overrides the defaults:
//
//   {"pivot": [0.5, 0], "pixelsPerUnit": 200, "rect": [0, 0, 64, 32]}
//
// pivot is normalised over the rectangle; rect is x, y, width, height in
// pixels with y up from the bottom row. Every key is optional; an unknown key
// is an error, so a misspelt one does not pass unnoticed.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/IntRect.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteSettings {
  Vec2 Pivot{0.5f, 0.5f};
  float PixelsPerUnit = Sprite::DefaultPixelsPerUnit;
  std::optional<IntRect> Rect;  // the whole texture when absent

  void Fields(FieldVisitor& v);
};

// Reads a sidecar's text into `settings`; false with `error` naming `fileName`
// and the field at fault. `settings` is left untouched on failure.
bool ParseSpriteSettings(const std::string& text, const std::string& fileName, SpriteSettings& settings,
                         std::string& error);

// Loads the PNG at `pngPath` and its sidecar, when there is one; null with
// `error` set when either is broken or the rectangle leaves the texture.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& pngPath, std::string& error);

}  // namespace engine
