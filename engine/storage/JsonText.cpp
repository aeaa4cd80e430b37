/*
 * A single pass counts open brackets outside strings and stops at the first one too deep, leaving
 * all other syntax errors to the parser.
 */
#include "engine/storage/JsonText.h"

namespace engine {

std::string JsonNestingProblem(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character, whatever it is
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[[" fails at byte 2.
      if (++depth > maxDepth)
        return "nested deeper than " + std::to_string(maxDepth) + " levels at byte " + std::to_string(i);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers are skipped: a negative depth would let later openers exceed the limit.
      --depth;
    }
  }
  return {};
}

}  // namespace engine
