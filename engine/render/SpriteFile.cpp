/*
 * Builds a sprite from a PNG and the JSON beside it. The image is loaded first, then the settings
 * text is parsed and checked field by field, and last the rectangle is compared with the image's
 * bounds, which parsing alone cannot know. Failures leave through a false or null result with a
 * message in the caller's error string.
 */
#include "engine/render/SpriteFile.h"
#include "engine/storage/JsonText.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads `count` numbers from a JSON array; false when it is anything else.
bool ReadNumbers(const Json& value, size_t count, double* out) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    // Numbers are stored as they are checked, so `out` may be partly filled when this returns
    // false.
    if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) return false;
    out[i] = value[i].get<double>();
  }
  return true;
}

// 2.0 passes and 2.5 does not. The range test must come before a cast to int, which is undefined
// for a double outside int's range.
bool IsWholeInt(double v) {
  return v == std::floor(v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

bool ParseSpriteSettings(const std::string& text, const std::string& fileName, SpriteSettings& settings,
                         std::string& error) {
  Json root;
  if (std::string problem; !ParseJsonText(text, root, problem)) {
    error = fileName + ": not valid JSON (" + problem + ")";
    return false;
  }
  if (!root.is_object()) {
    error = fileName + ": expected an object such as {\"pixelsPerUnit\": 100}";
    return false;
  }
  // Returns false so that a failing field can set the message and leave in one statement.
  auto fieldError = [&](const std::string& key, const std::string& what) {
    error = fileName + ": field \"" + key + "\": " + what;
    return false;
  };

  // Starts from the defaults rather than from `settings`: on success a key left out resets its
  // field, and an error in a late field has changed nothing of the caller's.
  SpriteSettings parsed;
  for (const auto& [key, value] : root.items()) {
    double n[4];
    if (key == "pivot") {
      if (!ReadNumbers(value, 2, n)) return fieldError(key, "expected [x, y], two numbers");
      parsed.Pivot = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    } else if (key == "pixelsPerUnit") {
      // Anything but a number becomes 0 and fails the same test as a value of 0 or less.
      const double ppu = value.is_number() ? value.get<double>() : 0;
      // Values above float's range are refused before the cast below.
      if (!(ppu > 0) || ppu > std::numeric_limits<float>::max())
        return fieldError(key, "expected a number greater than 0");
      parsed.PixelsPerUnit = static_cast<float>(ppu);
    } else if (key == "rect") {
      if (!ReadNumbers(value, 4, n) || !IsWholeInt(n[0]) || !IsWholeInt(n[1]) || !IsWholeInt(n[2]) || !IsWholeInt(n[3]))
        return fieldError(key, "expected [x, y, width, height], four whole numbers");
      IntRect rect{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(n[3])};
      if (rect.X < 0 || rect.Y < 0 || rect.Empty()) return fieldError(key, "needs x, y >= 0 and width, height > 0");
      parsed.Rect = rect;
    } else {
      return fieldError(key, "unknown field (known: pivot, pixelsPerUnit, rect)");
    }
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
  // A missing sidecar is no error: the defaults stand. With the error code argument this test does
  // not throw when the file system reports a problem.
  if (std::filesystem::exists(sidecarPath, ec)) {
    std::ifstream file(sidecarPath, std::ios::binary);
    if (!file) {
      error = sidecarName + ": cannot open file";
      return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!ParseSpriteSettings(text, sidecarName, settings, error)) return nullptr;
  }

  IntRect rect = settings.Rect.value_or(texture->Bounds());
  // A rectangle [32, 0, 40, 32] on a 64x32 texture ends at column 72 and is refused.
  if (!texture->Bounds().Contains(rect)) {
    error = sidecarName + ": field \"rect\": [" + std::to_string(rect.X) + ", " + std::to_string(rect.Y) + ", " +
            std::to_string(rect.Width) + ", " + std::to_string(rect.Height) + "] lies outside the " +
            std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + " texture";
    return nullptr;
  }
  return std::make_shared<Sprite>(texture, rect, settings.Pivot, settings.PixelsPerUnit);
}

}  // namespace engine
