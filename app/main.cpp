// rubout: the game, in a window or headless.
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/Autoplay.h"
#include "app/ContentValidator.h"
#include "app/GameHost.h"
#include "app/LevelWatcher.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "app/Services.h"
#include "app/Window.h"
#include "app/dump/GameDump.h"
#include "app/dump/MenuDump.h"
#include "app/dump/MiniGameDump.h"
#include "app/dump/ServicesDump.h"
#include "app/dump/StateDump.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/SdlUiPass.h"
#include "engine/storage/FolderLock.h"

namespace {

// A signal handler may portably write little more than a volatile sig_atomic_t, so the handler
// only sets this flag. The headless loop reads it between steps, which lets the current frame
// finish and main return normally.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// Decides whether a windowless run needs a backend at all. An empty list, as when no script was
// given, gives false.
bool TakesScreenshots(const std::vector<app::ScriptCommand>& commands) {
  for (const app::ScriptCommand& c : commands)
    if (c.Op == app::ScriptOp::Screenshot) return true;
  return false;
}

}  // namespace

// Exit codes set here: 0 for a run that ended normally, 1 for content problems or a failed
// autoplay, 2 for a services file, script or offscreen backend that failed, 3 when the data folder
// is in use or unusable.
int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  // A negative ExitCode means carry on; 0 or more ends the process with that code.
  if (parsed.ExitCode >= 0) return parsed.ExitCode;
  app::Options options = parsed.Values;
  // Runs before the folder lock is taken, so content can be checked while a game is using the same
  // data folder.
  if (options.ValidateContent) {
    app::ContentReport report = app::ValidateContent(app::ContentDir(options));
    for (const std::string& problem : report.Problems) std::cout << problem << '\n';
    std::cout << "content: " << report.Scenes << " scene(s), " << report.Levels << " level(s), " << report.SpecialLevels
              << " special level(s): "
              << (report.Problems.empty() ? "no problems" : std::to_string(report.Problems.size()) + " problem(s)")
              << '\n';
    return report.Problems.empty() ? 0 : 1;
  }
  // A broken services file stops the start before anything opens.
  if (sdk::ServiceConfig::LoadResult services = app::LoadServices(options); !services.Config) {
    std::cerr << "rubout: services: " << services.Error << '\n';
    return 2;
  }
  // Must come before the window is opened: with a window and no script, main would enter
  // window->Run and return without reaching the autoplay branch.
  if (options.Autoplay > 0) options.Headless = true;

  // One game a data folder: a second one would save over the first one's progress.
  if (options.DataDir.empty()) options.DataDir = app::DefaultDataDir();
  // Declared ahead of the window and the host: locals are destroyed in reverse order, so the lock
  // is still held while those two shut down.
  std::unique_ptr<engine::FolderLock> folderLock;
  std::string lockError;
  switch (engine::FolderLock::Acquire(options.DataDir, folderLock, lockError)) {
    case engine::FolderLock::Outcome::Held: break;
    case engine::FolderLock::Outcome::HeldElsewhere:
      std::cerr << "rubout: the game is already running with the data folder " << options.DataDir << '\n';
      return 3;
    case engine::FolderLock::Outcome::Unusable:
      // Playing unlocked could let a second game save over this one's progress.
      std::cerr << "rubout: cannot lock the data folder: " << lockError << "; move it away to play\n";
      return 3;
    case engine::FolderLock::Outcome::Failed:
      // Without a lock (a folder that cannot be written), the store's own checks still apply.
      std::cerr << "rubout: " << lockError << "; starting without the data folder lock\n";
      break;
  }
  // From here on the log also goes to game.log, so what the window and the sound device say is kept too.
  engine::Log::OpenFile(options.DataDir + "/game.log");

  std::unique_ptr<app::Window> window;
  if (!options.Headless) {
    std::string error;
    window = app::Window::Open(options, error);
    if (!window) {
      std::cerr << "rubout: no display available (" << error << "); running headless\n";
      // Later branches test `window` itself; this keeps the options handed to the host in step
      // with it.
      options.Headless = true;
    }
  }

  std::vector<app::ScriptCommand> commands;
  // The whole script is read and parsed before the host exists, so a bad path or a syntax error
  // ends with 2 before any frame is stepped.
  if (!options.ScriptPath.empty()) {
    std::string text;
    std::string error;
    if (!app::ReadScriptFile(options.ScriptPath, text, error)) {
      std::cerr << "rubout: " << error << '\n';
      return 2;
    }
    app::ScriptParseResult script = app::ParseScript(text);
    if (!script.Ok()) {
      std::cerr << options.ScriptPath << ":" << script.Error << '\n';
      return 2;
    }
    commands = std::move(script.Commands);
  }

  // Headless frames are drawn only when the script takes screenshots of them.
  std::unique_ptr<engine::SdlBackend> backend;
  if (window) {
    backend = window->TakeBackend();
  } else if (TakesScreenshots(commands)) {
    std::string error;
    backend = engine::SdlBackend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight, error);
    if (!backend) {
      std::cerr << "rubout: cannot draw frames for screenshots: " << error << '\n';
      return 2;
    }
  }
  // Built while `backend` still owns the object, since the pointer is null once it is moved into
  // the host. The move leaves the backend at the same address, so the reference given to the pass
  // still points at it. Being declared before the host, the pass also outlives the renderer it is
  // added to.
  std::optional<engine::SdlUiPass> offscreenUi;
  if (!window && backend) offscreenUi.emplace(*backend);

  // Sound plays only in the window; a missing sound device leaves it silent.
  std::unique_ptr<engine::AudioBackend> audio;
  if (window) audio = engine::SdlMixerBackend::OpenOrSilent();
  // Both pointers may be null here: a headless run has no audio, and no backend either unless its
  // script takes screenshots.
  app::GameHost host(options, std::move(backend), std::move(audio));
  if (window) window->Attach(host);
  if (offscreenUi) host.World().FindSystem<engine::Renderer>()->AddPass(*offscreenUi);
  if (options.Watch) {
    host.World().AddSystem<app::LevelWatcher>(host, *options.StartLevel, std::cout);
    std::cout << "watch: playing " << app::LevelWatcher::Name(*options.StartLevel)
              << "; it is played again whenever a file it reads changes" << std::endl;
  }
  // Only the ScriptDriver below is given this dump; a run with neither script nor autoplay returns
  // before using it.
  app::StateDump dump;
  app::AddGameSections(dump);
  app::AddMenuSections(dump);
  app::AddMiniGameSections(dump);
  app::AddServicesSections(dump);
  // A window with a script falls through instead, and the driver runs the commands on the host
  // that the window is attached to.
  if (options.ScriptPath.empty() && window) {
    window->Run(host);
    return 0;
  }
  if (options.ScriptPath.empty() && options.Autoplay == 0) {
    // This loop has no other way out, so the handlers turn an interrupt into a normal return that
    // runs the destructors.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::cerr << "rubout: running headless until interrupted (Ctrl+C)\n";
    while (!stopRequested) host.Step();
    return 0;
  }
  app::ScriptDriver driver(host, dump);
  std::string error;
  // Tested before the script, so commands parsed alongside an autoplay request would not be run.
  if (options.Autoplay > 0) {
    if (app::Autoplay(host, driver, options.Autoplay,
                      options.AutoplayDeclinesOffers ? app::OfferAnswer::Decline : app::OfferAnswer::Accept, std::cout,
                      error))
      return 0;
    engine::Log::Error("autoplay: " + error);
    return 1;
  }
  if (!driver.Run(commands, error)) {
    engine::Log::Error(options.ScriptPath + ":" + error);
    return 2;
  }
  return 0;
}
