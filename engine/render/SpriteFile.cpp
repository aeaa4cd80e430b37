/*
 * Builds a sprite from a PNG and the JSON sidecar that may sit beside it. The texture is decoded
 * first, then the sidecar's text is read into settings that start at their defaults, and the
 * resulting rectangle is checked against the texture before the sprite is made. A step that fails
 * puts its message in `error` and ends the load with null.
 */
#include "engine/render/SpriteFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/storage/JsonRecord.h"

namespace engine {

void SpriteSettings::Fields(FieldVisitor& v) {
  const auto pivot = [this](FieldVisitor& xy) {
    xy.Field("x", Pivot.X);
    xy.Field("y", Pivot.Y);
  };
  v.Field("pivot", Tuple("[x, y], two numbers", pivot));
  v.Field("pixelsPerUnit", PixelsPerUnit, {.Min = 0, .AboveMin = true});
  v.Field("rect", Rect);
}

bool ParseSpriteSettings(const std::string& text, const std::string& fileName, SpriteSettings& settings,
                         std::string& error) {
  // Filling a fresh object means a key the text leaves out takes its default, not whatever the
  // caller's settings held before.
  SpriteSettings parsed;
  JsonReadResult read = JsonRecord::ReadContent(text, fileName, parsed);
  if (!read) {
    error = read.Error;
    return false;
  }
  settings = parsed;
  return true;
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& pngPath, std::string& error) {
  std::shared_ptr<Texture> texture = Texture::LoadPng(pngPath, error);
  if (!texture) return nullptr;

  SpriteSettings settings;
  const std::string sidecarPath = pngPath + ".json";
  const std::string sidecarName = std::filesystem::path(sidecarPath).filename().string();
  std::error_code ec;
  if (std::filesystem::exists(sidecarPath, ec)) {
    std::ifstream file(sidecarPath, std::ios::binary);
    if (!file) {
      error = sidecarName + ": cannot open file";
      return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!ParseSpriteSettings(text, sidecarName, settings, error)) return nullptr;
  }

  // With a 64x32 texture, no rect means [0, 0, 64, 32], while [32, 0, 64, 32] would end at column
  // 96 and is refused.
  IntRect rect = settings.Rect.value_or(texture->Bounds());
  if (!texture->Bounds().Contains(rect)) {
    error = sidecarName + ": rect: [" + std::to_string(rect.X) + ", " + std::to_string(rect.Y) + ", " +
            std::to_string(rect.Width) + ", " + std::to_string(rect.Height) + "] lies outside the " +
            std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + " texture";
    return nullptr;
  }
  return std::make_shared<Sprite>(texture, rect, settings.Pivot, settings.PixelsPerUnit);
}

}  // namespace engine
