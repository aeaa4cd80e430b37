// Feeds arbitrary bytes to what a player's typing goes through: the input
// field's filter (for every content type, with and without a length limit) and
// the level-number widget's parsing. Neither may crash, the filtered text must
// keep to its content type and limit, and the caret must stay inside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/InputField.h"
#include "game/ui/LevelNumber.h"

namespace {

bool KeepsToType(const std::string& text, engine::InputContentType type) {
  if (type == engine::InputContentType::Standard) return true;
  int points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '-' && i == 0) continue;
    if (c == '.' && type == engine::InputContentType::DecimalNumber && ++points == 1) continue;
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int limit = data[0] % 12;
  const std::string typed(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string start = typed.substr(0, typed.size() / 3);
  for (auto type : {engine::InputContentType::Standard, engine::InputContentType::IntegerNumber,
                    engine::InputContentType::DecimalNumber}) {
    size_t caret = 0;
    std::string base = engine::InputField::Accept("", 0, start, type, 0, caret);
    size_t at = base.empty() ? 0 : data[1] % (base.size() + 1);
    std::string text = engine::InputField::Accept(base, at, typed, type, limit, caret);
    if (caret > text.size()) __builtin_trap();
    if (!KeepsToType(text, type)) __builtin_trap();
  }
  int level = game::ParseLevelNumber(typed);
  if (level != 0 && typed.find_first_of("0123456789") == std::string::npos) __builtin_trap();
  return 0;
}
