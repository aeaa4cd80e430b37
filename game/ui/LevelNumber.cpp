/*
 * Trims the text and accepts it only if the number parser consumes all that remains, so "12" with
 * spaces around it gives 12 but "12a" gives 0.
 */
#include "game/ui/LevelNumber.h"

#include <cctype>
#include <charconv>

namespace game {

int ParseLevelNumber(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  // std::from_chars accepts a minus sign but not a plus, so the plus is skipped here.
  if (begin < end && text[begin] == '+') ++begin;
  int value = 0;
  auto [rest, fault] = std::from_chars(text.data() + begin, text.data() + end, value);
  if (begin == end || fault != std::errc() || rest != text.data() + end) return 0;
  return value;
}

}  // namespace game
