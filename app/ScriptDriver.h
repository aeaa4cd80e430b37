#pragma once
// Plays a parsed script against a running game: feeds the pointer, steps the
// fixed clock, taps objects and writes state dumps.
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/dump/StateDump.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace app {

class GameHost;

class ScriptDriver {
 public:
  ScriptDriver(GameHost& host, StateDump& dump) : host(&host), dump(&dump) {}

  // Runs the commands in order; false (with `error` naming the line) when one
  // cannot be carried out. A `quit` ends the run early and successfully.
  bool Run(const std::vector<ScriptCommand>& commands, std::string& error);

 private:
  bool Execute(const ScriptCommand& command, std::string& error, bool& quit);
  void Frames(long count);
  // Script coordinates are top-left, the engine's bottom-left.
  engine::Vec2 ToScreen(float x, float y) const;
  bool Tap(const std::string& target, std::string& error);
  // Writes what InspectObject says of the target (inactive objects included) to `file`.
  bool Inspect(const std::string& target, const std::string& file, std::string& error) const;
  // Presses the store's purchase sheet's Buy or Cancel.
  bool Store(const std::string& press, std::string& error);
  // Sweeps the pointer over a card, held, until its erased fraction reaches `fraction`.
  bool Scratch(const std::string& target, float fraction, std::string& error);
  // Writes the last drawn frame as a PNG.
  bool Screenshot(const std::string& path, std::string& error) const;

  GameHost* host;
  StateDump* dump;
};

}  // namespace app
