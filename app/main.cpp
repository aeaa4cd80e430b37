// rubout: the game. Until the window is built it always runs headless.
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (parsed.ExitCode >= 0) return parsed.ExitCode;
  app::Options options = parsed.Values;
  if (!options.Headless) {
    std::cerr << "rubout: the game window is not built yet; running headless\n";
    options.Headless = true;
  }

  std::vector<app::ScriptCommand> commands;
  if (!options.ScriptPath.empty()) {
    std::string text;
    if (!ReadFile(options.ScriptPath, text)) {
      std::cerr << "rubout: cannot read script " << options.ScriptPath << '\n';
      return 2;
    }
    app::ScriptParseResult script = app::ParseScript(text);
    if (!script.Ok()) {
      std::cerr << options.ScriptPath << ":" << script.Error << '\n';
      return 2;
    }
    commands = std::move(script.Commands);
  }

  app::GameHost host(options);
  app::StateDump dump;
  if (options.ScriptPath.empty()) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::cerr << "rubout: running headless until interrupted (Ctrl+C)\n";
    while (!stopRequested) host.Step();
    return 0;
  }
  app::ScriptDriver driver(host, dump);
  std::string error;
  if (!driver.Run(commands, error)) {
    engine::Log::Error(options.ScriptPath + ":" + error);
    return 2;
  }
  return 0;
}
