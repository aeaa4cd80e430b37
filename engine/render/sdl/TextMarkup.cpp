/*
 * Turns a label's string into lines of runs in one pass, using a stack of sizes whose top is the
 * size in force. Plain characters gather in a pending string, which must be flushed before a line
 * break or tag changes the line or the size.
 */
#include "engine/render/sdl/TextMarkup.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view OpenPrefix = "<size=";
constexpr std::string_view CloseTag = "</size>";

// The size of a "<size=N>" tag at `at`, with `length` its length; 0 when there is none.
int OpenTagAt(const std::string& text, size_t at, size_t& length) {
  if (text.compare(at, OpenPrefix.size(), OpenPrefix) != 0) return 0;
  size_t start = at + OpenPrefix.size();
  size_t end = text.find('>', start);
  if (end == std::string::npos) return 0;
  int size = 0;
  auto [last, error] = std::from_chars(text.data() + start, text.data() + end, size);
  // The number must fill the tag up to '>' and lie from 1 to 1000, so "<size=60px>" is refused
  // because parsing stops at 'p'.
  if (error != std::errc() || last != text.data() + end || size <= 0 || size > 1000) return 0;
  length = end + 1 - at;
  return size;
}

}  // namespace

std::vector<TextLine> ParseSizeMarkup(const std::string& text, int baseSize) {
  std::vector<int> sizes{baseSize};
  std::vector<TextLine> lines(1, TextLine{{}, baseSize});
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    TextLine& line = lines.back();
    // Text joins the previous run when the size is the same, as after an empty nested tag pair.
    if (!line.Runs.empty() && line.Runs.back().Size == sizes.back()) line.Runs.back().Text += pending;
    else line.Runs.push_back({pending, sizes.back()});
    pending.clear();
  };
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    if (text[i] == '\n') {
      flush();
      lines.push_back({{}, sizes.back()});
      ++i;
    } else if (int size = OpenTagAt(text, i, length); size > 0) {
      flush();
      sizes.push_back(size);
      // The closing tag is matched only above the base size, so the stack never runs empty.
      i += length;
    } else if (sizes.size() > 1 && text.compare(i, CloseTag.size(), CloseTag) == 0) {
      flush();
      sizes.pop_back();
      i += CloseTag.size();
    } else {
      pending += text[i++];
    }
  }
  flush();
  return lines;
}

}  // namespace engine
