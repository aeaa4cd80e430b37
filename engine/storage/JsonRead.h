#pragma once
// Small readers shared by the effect, animator and skeleton files: each takes a
// JSON value and either fills its output or returns false with `error` saying
// what was expected, for the caller to prefix with the field's name.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"

namespace engine::jsonread {

using Json = nlohmann::json;

// A finite number within [min, max].
bool ReadNumber(const Json& value, float min, float max, float& out, std::string& error);
// A whole number within [min, max].
bool ReadInt(const Json& value, int min, int max, int& out, std::string& error);
bool ReadBool(const Json& value, bool& out, std::string& error);
// A number (both ends equal) or [min, max] with min <= max, each within [lowest, highest].
bool ReadRange(const Json& value, float lowest, float highest, float& outMin, float& outMax, std::string& error);
// {"r", "g", "b", "a"} each from 0 to 1; a missing channel reads 1.
bool ReadColor(const Json& value, Color& out, std::string& error);
// [x, y] of finite numbers.
bool ReadVec2(const Json& value, Vec2& out, std::string& error);

// Reads a whole file into `text`; false with `error` when it cannot be opened.
bool ReadFile(const std::string& path, std::string& text, std::string& error);
// Parses `text` as a JSON object; false with `error` otherwise.
bool ParseObject(const std::string& text, Json& root, std::string& error);

}  // namespace engine::jsonread
