#pragma once
// The script language of the headless runner: one command a line, '#' starts a
// comment. Coordinates are screen pixels with the origin at the top left, as a
// mouse reports them. docs/SCRIPTING.md is the reference.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp { Wait, Frames, Press, Move, Release, Drag, Tap, Scratch, Dump, Screenshot, Background, Foreground, Ad, Store, Quit };

struct ScriptCommand {
  ScriptOp Op = ScriptOp::Quit;
  int Line = 0;               // 1-based line in the script file
  std::vector<float> Numbers; // the numeric arguments, in order
  std::string Text;           // the target of tap or scratch, the file of dump or screenshot, what ad does
};

struct ScriptParseResult {
  std::vector<ScriptCommand> Commands;
  std::string Error;  // "line 3: ..." when the script is bad
  bool Ok() const { return Error.empty(); }
};

// Parses a whole script; stops at the first bad line.
ScriptParseResult ParseScript(const std::string& text);

}  // namespace app
