/*
 * Turns script text into a list of checked commands. ParseScript takes the text line by line,
 * drops comments, splits the rest at whitespace, finds the command's row in the Shapes table and
 * reads the arguments by that row's pattern; CheckValues then tests ranges before the command
 * joins the result. The first bad line empties the list, so a result never holds both commands and
 * an error. Since argument counts are matched here, whoever runs the commands can index Numbers
 * and Texts by position.
 */
#include "app/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

#include "engine/core/AtomicFile.h"

namespace app {
namespace {

// A command's arguments as a pattern: 'n' a number, 't' a word of text, 'f' the
// file a command writes after its target.
struct CommandShape {
  const char* Name;
  ScriptOp Op;
  // One letter stands for one required argument, so the pattern's length is also the argument
  // count. Numbers and texts are stored apart: in "tn" the number is Numbers[0], not Numbers[1].
  const char* Arguments;
};

constexpr CommandShape Shapes[] = {
    {"wait", ScriptOp::Wait, "n"},
    {"frames", ScriptOp::Frames, "n"},
    {"press", ScriptOp::Press, "nn"},
    {"move", ScriptOp::Move, "nn"},
    {"release", ScriptOp::Release, ""},
    {"drag", ScriptOp::Drag, "nnnnn"},
    {"tap", ScriptOp::Tap, "t"},
    {"scratch", ScriptOp::Scratch, "tn"},
    {"inspect", ScriptOp::Inspect, "tf"},
    {"dump", ScriptOp::Dump, "t"},
    {"screenshot", ScriptOp::Screenshot, "t"},
    {"background", ScriptOp::Background, ""},
    {"foreground", ScriptOp::Foreground, ""},
    {"ad", ScriptOp::Ad, "t"},
    {"store", ScriptOp::Store, "t"},
    {"quit", ScriptOp::Quit, ""},
    {"type", ScriptOp::Type, "tt"},
    {"reveal", ScriptOp::Reveal, "t"},
};

bool ParseNumber(const std::string& word, float& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtof(word.c_str(), &end);
  // The whole word must be consumed, so "12px" fails, and strtof's "inf", "nan" and overflowing
  // values are refused as not finite. `out` is written even when this returns false.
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
      // The driver rounds this number, so 2.5 is refused here rather than run as some other count.
      if (negative(0) || c.Numbers[0] != std::floor(c.Numbers[0])) return "frames needs a whole number of 0 or more";
      if (c.Numbers[0] > 10'000'000) return "frames is more than ten million";
      break;
    case ScriptOp::Drag:
      if (negative(4)) return "drag needs a duration of 0 seconds or more";
      if (c.Numbers[4] > 3600) return "drag is longer than an hour";
      break;
    case ScriptOp::Scratch:
      if (c.Numbers[0] < 0 || c.Numbers[0] > 1) return "scratch needs a fraction from 0 to 1";
      break;
    case ScriptOp::Store:
      if (c.Text != "buy" && c.Text != "cancel")
        return "store takes 'buy' or 'cancel', got '" + ShownWord(c.Text) + "'";
      break;
    case ScriptOp::Ad:
      if (c.Text != "close" && c.Text != "click") return "ad takes 'close' or 'click', got '" + ShownWord(c.Text) + "'";
      break;
    default: break;
  }
  return {};
}

}  // namespace

std::string ShownWord(const std::string& word) {
  constexpr size_t Readable = 60;
  if (word.size() <= Readable) return word;
  // word[cut] is the first byte left out. If a two-byte character fills bytes 59 and 60, byte 60
  // is a continuation byte, so the cut moves back to 59 and the character is dropped whole.
  size_t cut = Readable;
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 character
  return word.substr(0, cut) + "\u2026 (" + std::to_string(word.size()) + " bytes)";
}

ScriptParseResult ParseScript(const std::string& text) {
  ScriptParseResult result;
  std::istringstream in(text);
  std::string raw;
  for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
    // The cut is made wherever '#' stands, even inside a word, so no argument can contain one.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::vector<std::string> words = SplitWords(raw);
    // Blank and comment lines still advance lineNumber, which keeps error lines in step with the
    // file.
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      result.Error = "line " + std::to_string(lineNumber) + ": " + why;
      result.Commands.clear();
      return result;
    };
    const CommandShape* shape = nullptr;
    for (const CommandShape& s : Shapes)
      if (words[0] == s.Name) shape = &s;
    if (!shape) return fail("unknown command '" + ShownWord(words[0]) + "'");
    std::string_view pattern = shape->Arguments;
    if (words.size() != 1 + pattern.size())
      return fail("'" + words[0] + "' takes " + std::to_string(pattern.size()) + " argument(s), got " +
                  std::to_string(words.size() - 1));
    ScriptCommand command;
    command.Op = shape->Op;
    command.Line = lineNumber;
    for (size_t i = 0; i < pattern.size(); ++i) {
      const std::string& word = words[1 + i];
      if (pattern[i] == 'f') {
        command.File = word;
        continue;
      }
      if (pattern[i] == 't') {
        // Text holds only the first text argument; the second one of a "tt" command is found in
        // Texts alone.
        if (command.Texts.empty()) command.Text = word;
        command.Texts.push_back(word);
        continue;
      }
      float value = 0;
      if (!ParseNumber(word, value)) return fail("'" + ShownWord(word) + "' is not a number");
      command.Numbers.push_back(value);
    }
    // Must follow the argument loop, because CheckValues indexes Numbers without looking at its
    // size.
    if (std::string why = CheckValues(command); !why.empty()) return fail(why);
    result.Commands.push_back(std::move(command));
  }
  return result;
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
  if (engine::ReadRegularFile(path, MaxScriptBytes, text, error)) return true;
  error = "cannot read script " + path + ": " + error;
  return false;
}

}  // namespace app
