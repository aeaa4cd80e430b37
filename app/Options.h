#pragma once
// The rubout command line.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Date.h"
#include "game/core/LevelType.h"

namespace app {

struct Options {
  bool Headless = false;
  std::string DataDir;     // empty: the user's data folder
  std::string ContentDir;  // empty: the content/ folder this build was made from
  int ScreenWidth = 1080;
  int ScreenHeight = 1920;
  int WindowWidth = 540;  // the window's size on the desktop, 9:16
  int WindowHeight = 960;
  std::string Region;                 // empty: from the machine's locale
  std::optional<engine::Date> Today;  // empty: the machine's local date
  uint64_t Seed = 0x5EED;
  std::string StartScene = "Splash";
  std::string ScriptPath;
  std::string ServicesPath;                     // merged over content/config/services.json
  bool ForTesting = false;                      // the test build: no ads, rewards at once, everything unlocked
  int Autoplay = 0;                             // levels the bot plays through the real flow
  bool AutoplayDeclinesOffers = false;          // --autoplay-offers decline: the bot skips the special levels
  bool ValidateContent = false;                 // check every scene and level, print what is wrong, exit
  std::optional<game::LevelChoice> StartLevel;  // --start-level main:N or special:I
  bool Watch = false;  // --watch LEVEL: StartLevel is played again whenever a file it reads changes
};

struct ParsedOptions {
  Options Values;
  int ExitCode = -1;  // >= 0: stop now with this code (help shown, or a bad argument)
};

ParsedOptions ParseOptions(int argc, char** argv);

// The content folder: --content-dir, else the one this build was made from.
std::string ContentDir(const Options& options);
// $XDG_DATA_HOME/rubout, else ~/.local/share/rubout, else ./rubout-data.
std::string DefaultDataDir();
// The region of the machine's locale (LC_ALL, LC_MESSAGES, LANG: "en_GB.UTF-8" gives "GB").
std::string LocaleRegion();

}  // namespace app
