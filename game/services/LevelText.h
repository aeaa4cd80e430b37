#pragma once
// Level numbers as analytics event names and values write them: at least three
// digits, zero-padded on the left (7 -> "007", 42 -> "042", 1234 -> "1234").
#include <string>

namespace game {

std::string LevelText(int level);

}  // namespace game
