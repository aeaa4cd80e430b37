/*
 * Pads the magnitude first and adds the sign last, so -7 gives "-007".
 */
#include "game/services/LevelText.h"

#include <cstdlib>

namespace game {

std::string LevelText(int level) {
  // Widened before abs, because the magnitude of the lowest int does not fit an int.
  std::string digits = std::to_string(std::abs(static_cast<long long>(level)));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return level < 0 ? "-" + digits : digits;
}

}  // namespace game
