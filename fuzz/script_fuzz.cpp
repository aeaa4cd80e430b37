// Feeds arbitrary bytes to the script parser: it must answer with commands or a
// line-numbered error of a readable length (long words are cut), never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  app::ScriptParseResult result = app::ParseScript(text);
  if (!result.Ok() && result.Error.rfind("line ", 0) != 0) __builtin_trap();
  if (result.Error.size() > 400) __builtin_trap();
  return 0;
}
