/*
 * Checks JSON values against an expected type and range and converts them, reporting a failure as
 * false plus a message. ReadNumber is the base for ranges, colours and vectors, which replace or
 * extend its message with one that fits the whole value. ReadFile and ParseObject come before
 * these in a load: file to text, then text to a root object.
 */
#include "engine/storage/JsonRead.h"
#include "engine/storage/JsonText.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine::jsonread {

namespace {

// to_string gives six decimals, so trailing zeros and then a bare point are cut: 0.5 goes from
// "0.500000" to "0.5", and 1 from "1.000000" through "1." to "1".
std::string Bounds(float min, float max) {
  auto text = [](float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return text(min) + " to " + text(max);
}

}  // namespace

bool ReadNumber(const Json& value, float min, float max, float& out, std::string& error) {
  // Compared as a double, before narrowing, so a value just outside the range cannot round into
  // it.
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < min ||
      value.get<double>() > max) {
    error = "expected a number from " + Bounds(min, max);
    return false;
  }
  out = static_cast<float>(value.get<double>());
  return true;
}

bool ReadInt(const Json& value, int min, int max, int& out, std::string& error) {
  // 3.0 counts as whole and 3.5 does not. Infinity equals its own floor, hence the separate finite
  // test.
  const bool whole = value.is_number() && std::isfinite(value.get<double>()) &&
                     value.get<double>() == std::floor(value.get<double>());
  if (!whole || value.get<double>() < min || value.get<double>() > max) {
    error = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  // The range check has to come first: casting a double that does not fit an int is undefined.
  out = static_cast<int>(value.get<double>());
  return true;
}

bool ReadBool(const Json& value, bool& out, std::string& error) {
  if (!value.is_boolean()) {
    error = "expected true or false";
    return false;
  }
  out = value.get<bool>();
  return true;
}

bool ReadRange(const Json& value, float lowest, float highest, float& outMin, float& outMax, std::string& error) {
  if (value.is_number()) {
    if (!ReadNumber(value, lowest, highest, outMin, error)) return false;
    outMax = outMin;
    return true;
  }
  // Read into locals so that a bad second end leaves both outputs as they were.
  float a = 0, b = 0;
  if (!value.is_array() || value.size() != 2 || !ReadNumber(value[0], lowest, highest, a, error) ||
      !ReadNumber(value[1], lowest, highest, b, error) || a > b) {
    error = "expected a number or [min, max] with min <= max, from " + Bounds(lowest, highest);
    return false;
  }
  outMin = a;
  outMax = b;
  return true;
}

bool ReadColor(const Json& value, Color& out, std::string& error) {
  if (!value.is_object()) {
    error = "expected a colour such as {\"r\": 1, \"g\": 0.5, \"b\": 0, \"a\": 1}";
    return false;
  }
  // Collected in a local too, so a bad channel leaves `out` untouched.
  Color parsed = Color::White();
  for (const auto& [key, channel] : value.items()) {
    float* target = key == "r" ? &parsed.R : key == "g" ? &parsed.G : key == "b" ? &parsed.B : key == "a" ? &parsed.A : nullptr;
    if (!target) {
      error = "unknown colour channel \"" + key + "\" (known: r, g, b, a)";
      return false;
    }
    if (!ReadNumber(channel, 0, 1, *target, error)) {
      // Gives, for example, channel "g": expected a number from 0 to 1.
      error.insert(0, "channel \"" + key + "\": ");
      return false;
    }
  }
  out = parsed;
  return true;
}

bool ReadVec2(const Json& value, Vec2& out, std::string& error) {
  constexpr float Big = 1e6f;
  if (!value.is_array() || value.size() != 2 || !ReadNumber(value[0], -Big, Big, out.X, error) ||
      !ReadNumber(value[1], -Big, Big, out.Y, error)) {
    error = "expected [x, y], two numbers";
    return false;
  }
  return true;
}

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open file";
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

bool ParseObject(const std::string& text, Json& root, std::string& error) {
  if (std::string problem; !ParseJsonText(text, root, problem)) {
    error = "not valid JSON (" + problem + ")";
    return false;
  }
  if (!root.is_object()) {
    error = "expected a JSON object";
    return false;
  }
  return true;
}

}  // namespace engine::jsonread
