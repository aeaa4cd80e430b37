#pragma once
// The shortest text of a number that reads back to the very same number: a
// float's own shortest form when the value is exactly a float (our fields are
// floats), else the double's.
#include <string>

namespace engine {

std::string ShortestNumberText(double value);

}  // namespace engine
