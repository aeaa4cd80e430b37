#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {
namespace {

struct CommandShape {
  const char* Name;
  ScriptOp Op;
  int NumberCount;  // numeric arguments
  bool TakesText;   // one text argument (after the numbers)
};

constexpr CommandShape Shapes[] = {
    {"wait", ScriptOp::Wait, 1, false},   {"frames", ScriptOp::Frames, 1, false},
    {"press", ScriptOp::Press, 2, false}, {"move", ScriptOp::Move, 2, false},
    {"release", ScriptOp::Release, 0, false}, {"drag", ScriptOp::Drag, 5, false},
    {"tap", ScriptOp::Tap, 0, true},      {"dump", ScriptOp::Dump, 0, true},
    {"screenshot", ScriptOp::Screenshot, 0, true},
    {"quit", ScriptOp::Quit, 0, false},
};

bool ParseNumber(const std::string& word, float& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtof(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(out);
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Checks ranges the runner relies on; empty when fine.
std::string CheckValues(const ScriptCommand& c) {
  auto negative = [&](size_t i) { return c.Numbers[i] < 0; };
  switch (c.Op) {
    case ScriptOp::Wait:
      if (negative(0)) return "wait needs a duration of 0 seconds or more";
      if (c.Numbers[0] > 24 * 3600) return "wait is longer than a day";
      break;
    case ScriptOp::Frames:
      if (negative(0) || c.Numbers[0] != std::floor(c.Numbers[0])) return "frames needs a whole number of 0 or more";
      if (c.Numbers[0] > 10'000'000) return "frames is more than ten million";
      break;
    case ScriptOp::Drag:
      if (negative(4)) return "drag needs a duration of 0 seconds or more";
      if (c.Numbers[4] > 3600) return "drag is longer than an hour";
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

ScriptParseResult ParseScript(const std::string& text) {
  ScriptParseResult result;
  std::istringstream in(text);
  std::string raw;
  for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::vector<std::string> words = SplitWords(raw);
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      result.Error = "line " + std::to_string(lineNumber) + ": " + why;
      result.Commands.clear();
      return result;
    };
    const CommandShape* shape = nullptr;
    for (const CommandShape& s : Shapes)
      if (words[0] == s.Name) shape = &s;
    if (!shape) return fail("unknown command '" + words[0] + "'");
    size_t expected = 1 + shape->NumberCount + (shape->TakesText ? 1 : 0);
    if (words.size() != expected)
      return fail("'" + words[0] + "' takes " + std::to_string(expected - 1) + " argument(s), got " +
                  std::to_string(words.size() - 1));
    ScriptCommand command;
    command.Op = shape->Op;
    command.Line = lineNumber;
    for (int i = 0; i < shape->NumberCount; ++i) {
      float value = 0;
      if (!ParseNumber(words[1 + i], value)) return fail("'" + words[1 + i] + "' is not a number");
      command.Numbers.push_back(value);
    }
    if (shape->TakesText) command.Text = words.back();
    if (std::string why = CheckValues(command); !why.empty()) return fail(why);
    result.Commands.push_back(std::move(command));
  }
  return result;
}

}  // namespace app
