#pragma once
// The level-number widget's reading of what the player typed.
#include <string>

namespace game {

// The decimal whole number `text` holds (spaces around it and a leading sign
// allowed), or 0 when it holds none or one too large for an int.
int ParseLevelNumber(const std::string& text);

}  // namespace game
