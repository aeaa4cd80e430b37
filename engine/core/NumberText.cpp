#include "engine/core/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string ShortestNumberText(double value) {
  char buffer[64];
  const auto asFloat = static_cast<float>(value);
  const bool isFloat = static_cast<double>(asFloat) == value;
#ifdef __EMSCRIPTEN__
  // Emscripten's C++ library has no to_chars for floating point: the fewest
  // digits that read back to the same value.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    const double back = std::strtod(buffer, nullptr);
    if (isFloat ? static_cast<float>(back) == asFloat : back == value) break;
  }
  return buffer;
#else
  const std::to_chars_result result = isFloat ? std::to_chars(buffer, buffer + sizeof buffer, asFloat)
                                              : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#endif
}

}  // namespace engine
