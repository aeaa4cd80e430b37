#pragma once
// The script language of the headless runner: one command a line, '#' starts a
// comment. Coordinates are screen pixels with the origin at the top left, as a
// mouse reports them. docs/SCRIPTING.md is the reference.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp {
  Wait,
  Frames,
  Press,
  Move,
  Release,
  Drag,
  Tap,
  Scratch,
  Inspect,
  Dump,
  Screenshot,
  Background,
  Foreground,
  Ad,
  Store,
  Type,
  Reveal,
  Quit
};

struct ScriptCommand {
  ScriptOp Op = ScriptOp::Quit;
  int Line = 0;                // 1-based line in the script file
  std::vector<float> Numbers;  // the numeric arguments, in order
  std::string Text;            // the target of tap, scratch or inspect, the file of dump or screenshot, what ad does
  std::string File;            // the file inspect writes
  std::vector<std::string> Texts;  // every text argument in order (Text is the first)
};

struct ScriptParseResult {
  std::vector<ScriptCommand> Commands;
  std::string Error;  // "line 3: ..." when the script is bad
  bool Ok() const { return Error.empty(); }
};

// A word of a script as an error line shows it: whole when short, else its start
// and its length ("abcdef… (4194304 bytes)"), since a word may be megabytes long.
std::string ShownWord(const std::string& word);

// Parses a whole script; stops at the first bad line.
ScriptParseResult ParseScript(const std::string& text);

// No script is longer than this; more is a mistake (a device such as /dev/zero, a wrong file).
constexpr size_t MaxScriptBytes = 4 * 1024 * 1024;
// Reads the script file; false with the reason when it is not a regular file (a
// folder, a device, a FIFO: those are refused before anything is read, so a FIFO
// with no writer cannot hang the game), cannot be read, or is longer than MaxScriptBytes.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace app
