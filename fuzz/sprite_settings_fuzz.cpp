// Feeds arbitrary bytes to the sprite sidecar parser ("girl.png.json"): it must
// accept the file or name what is wrong with it, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetQuiet(true);
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::SpriteSettings settings;
  std::string error;
  bool ok = engine::ParseSpriteSettings(text, "fuzz.png.json", settings, error);
  if (!ok && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
