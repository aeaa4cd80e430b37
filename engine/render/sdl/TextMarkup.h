#pragma once
// The text labels' size markup, in its simple form: "UNLOCK AT\n<size=60>Lv.5</size>"
// draws "Lv.5" at 60 units on a second line. Tags nest; a tag that is not a
// well-formed size tag, or a closing tag with nothing open, shows as written.
#include <string>
#include <vector>

namespace engine {

struct TextRun {
  std::string Text;
  int Size = 0;  // in the label's units
};

struct TextLine {
  std::vector<TextRun> Runs;  // empty for a blank line
  int Size = 0;               // the size in force where the line starts, for a blank line's height
};

// Splits `text` at line breaks into runs of one size each; `baseSize` is the
// label's own size.
std::vector<TextLine> ParseSizeMarkup(const std::string& text, int baseSize);

}  // namespace engine
