#pragma once
// The one way the game parses JSON text it did not write in this run: stored
// records, scenes, templates, sprite settings, skeletons, effects and the
// services configuration all come through here.
//
// Nesting is bounded before the parser sees the text: every reader walks a
// document recursively, so an array nested 80,000 deep would overflow the
// stack. Real files nest a few levels; MaxJsonDepth leaves ample room.
//
//   Json document;
//   std::string error;
//   if (!engine::ParseJsonText(text, document, error)) Log::Error(file + ": " + error);
#include <string>
#include <string_view>

namespace engine {

constexpr int MaxJsonDepth = 512;

// What is wrong with the nesting of `text` ("nested deeper than 512 levels at
// byte 1042"), or an empty string. Brackets inside strings do not count.
std::string JsonNestingProblem(std::string_view text, int maxDepth = MaxJsonDepth);

// Parses `text` into `out` (nlohmann::json or ordered_json); false with the
// reason in `error` ("malformed JSON: ...", or the nesting problem).
template <class JsonType>
bool ParseJsonText(std::string_view text, JsonType& out, std::string& error) {
  if (std::string problem = JsonNestingProblem(text); !problem.empty()) {
    error = problem;
    return false;
  }
  try {
    out = JsonType::parse(text);
    return true;
  } catch (const typename JsonType::exception& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at ..." reads better without the tag.
    if (!what.empty() && what.front() == '[') {
      const size_t close = what.find("] ");
      if (close != std::string::npos) what.erase(0, close + 2);
    }
    error = "malformed JSON: " + what;
    return false;
  }
}

}  // namespace engine
