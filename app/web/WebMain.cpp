// rubout in the browser: the desktop window's host and frame, with the frames
// driven by the browser's animation frames, the tab's visibility as the
// background hook and the data folder in the browser's IndexedDB (the page
// mounts it at /data and reads it in before main runs; app/web/storage.js).
//
// The page passes its query as arguments (?start-level=main:3 gives
// --start-level main:3); --rub-timing times RubTiming's sweep instead of
// waiting for a player, for the browser test.
//
// The art of the later levels comes in a second package the page fetches once
// the game runs (app/web/loader.js); a level that needs it before it is in
// waits, with the page's loading bar up.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/RubTiming.h"
#include "app/Window.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/storage/StoredSettings.h"

namespace {

// What the browser's frames work on; it lives as long as the page.
struct BrowserGame {
  std::unique_ptr<app::Window> window;
  std::unique_ptr<app::GameHost> host;
  std::unique_ptr<app::RubTiming> timing;
  bool timingWanted = false;
  bool timingReported = false;
};

// The later package is in: its files are under /content.
EM_JS(int, LaterArtIn, (), { return !Module.ruboutLater || Module.ruboutLater.arrived ? 1 : 0; });
bool LaterArtArrived() { return LaterArtIn() != 0; }
// A level waits for the later package: the page shows its loading bar until it is in.
EM_JS(void, WaitForLaterArt, (), { Module.ruboutLater.waitFor(); });

// The level templates whose art is in the later package, one a line (app/web/pack-content).
std::set<std::string> ReadLaterLevels() {
  std::set<std::string> levels;
  std::ifstream in("/web/later-levels.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) levels.insert(line);
  return levels;
}

// Copies the data folder on to IndexedDB, or queues the copy behind one under way.
void WriteThrough() {
  EM_ASM({ Module.ruboutStorage.write(); });
}

// The browser test reads the timing here.
EM_JS(void, ReportRubTiming, (double mean, double median, double max),
      { Module.ruboutRubTiming = {mean : mean, median : median, max : max}; });

void RunFrame(void* state) {
  BrowserGame& game = *static_cast<BrowserGame*>(state);
  // The timed level's art may be in the later package: the timing starts once it is in.
  if (game.timingWanted && !game.timing && LaterArtArrived()) game.timing = std::make_unique<app::RubTiming>();
  if (!game.timing) {
    game.window->RunFrame(*game.host);
    return;
  }
  game.timing->Frame(*game.host, [&] { game.window->RunFrame(*game.host); });
  if (game.timing->Done() && !game.timingReported) {
    game.timingReported = true;
    std::cout << "rub timing: " << game.timing->Report() << std::endl;
    ReportRubTiming(game.timing->MeanMs(), game.timing->MedianMs(), game.timing->MaxMs());
  }
}

// A tab that is hidden is in the background; its animation frames stop, so the
// hook runs here, as the browser reports the change, not at the next frame.
// The browser's focus (a click into the address bar) is not a background.
int FilterEvent(void* state, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 1;
  BrowserGame& game = *static_cast<BrowserGame*>(state);
  switch (event->window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
      // The tab may be closed next: whatever is saved reaches IndexedDB now.
      game.window->SetBackground(*game.host, true);
      WriteThrough();
      return 0;
    case SDL_WINDOWEVENT_SHOWN: game.window->SetBackground(*game.host, false); return 0;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return 0;
    default: return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  const auto timingFlag =
      std::find_if(arguments.begin(), arguments.end(), [](const char* a) { return std::string(a) == "--rub-timing"; });
  const bool timing = timingFlag != arguments.end();
  if (timing) arguments.erase(timingFlag);
  app::ParsedOptions parsed = app::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
  if (parsed.ExitCode >= 0) return parsed.ExitCode;
  app::Options options = parsed.Values;
  if (options.DataDir.empty()) options.DataDir = "/data";

  std::string error;
  auto game = std::make_unique<BrowserGame>();
  game->window = app::Window::Open(options, error);
  if (!game->window) {
    std::cerr << "rubout: cannot draw in this browser (" << error << ")\n";
    return 1;
  }
  game->host =
      std::make_unique<app::GameHost>(options, game->window->TakeBackend(), engine::SdlMixerBackend::OpenOrSilent());
  game->window->Attach(*game->host);
  if (auto* settings = game->host->World().FindSystem<engine::StoredSettings>()) settings->AfterWrite = WriteThrough;
  if (auto* assets = game->host->World().FindSystem<engine::AssetLoader>())
    assets->StillArriving = [later = ReadLaterLevels()](const std::string& templateFile) {
      if (!later.contains(templateFile) || LaterArtArrived()) return false;
      WaitForLaterArt();
      return true;
    };
  game->timingWanted = timing;
  SDL_SetEventFilter(FilterEvent, game.get());
  // The browser calls RunFrame at each animation frame; main returns to it
  // here and the game lives on in `game`, for as long as the page.
  emscripten_set_main_loop_arg(RunFrame, game.release(), 0, true);
  return 0;
}
