/*
 * Turns the command line into an Options value and works out the defaults that depend on the
 * machine. ParseOptions lets CLI11 fill the plain fields directly, but takes sizes, levels and the
 * date as text and converts them after the parse. A bad value found in that second step is thrown
 * as a CLI11 error too, so both kinds end in the same handler and become an exit code. The folder
 * and region helpers read the build setting and the environment.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdlib>

namespace app {

#ifndef RUBOUT_CONTENT_DIR
// Without the build's definition the folder is relative to the working directory.
#define RUBOUT_CONTENT_DIR "content"
#endif

std::string ContentDir(const Options& options) {
  return options.ContentDir.empty() ? RUBOUT_CONTENT_DIR : options.ContentDir;
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset, otherwise the result would be a folder
  // directly under the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/rubout";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/rubout";
  return "rubout-data";
}

std::string LocaleRegion() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string locale(value);
    size_t underscore = locale.find('_');
    // Two characters must follow the underscore. "en_GB.UTF-8" gives "GB"; "C" has no underscore
    // and "en_G" is too short, so the next variable is tried.
    if (underscore == std::string::npos || underscore + 3 > locale.size()) continue;
    std::string region = locale.substr(underscore + 1, 2);
    // Only capitals pass, so "es_419", which yields "41", is passed over as well.
    if (std::isupper(static_cast<unsigned char>(region[0])) && std::isupper(static_cast<unsigned char>(region[1])))
      return region;
  }
  return "US";
}

namespace {

// "WxH" with both sizes from 1 to 16384; throws naming the option otherwise.
void ParseSize(const std::string& option, const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to fail: "540x960" fills three fields, whereas "540x960p" fills
  // four and is refused. The outputs are written only after every check has passed.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 1 || h < 1 || w > 16384 ||
      h > 16384)
    throw CLI::ValidationError(option, "expected WxH with sizes from 1 to 16384, got '" + text + "'");
  width = w;
  height = h;
}

// "main:N" (N from 1) or "special:I" (I from 0); throws naming the option otherwise.
game::LevelChoice ParseLevelChoice(const std::string& option, const std::string& text) {
  // Without a colon the kind is the whole text and the number stays empty, which ends in the error
  // below.
  const size_t colon = text.find(':');
  const std::string kind = text.substr(0, colon);
  const std::string number = colon == std::string::npos ? "" : text.substr(colon + 1);
  // At most six digits, so std::stoi cannot overflow; "main:1000000" is refused. Signs and spaces
  // are refused too.
  const bool digits =
      !number.empty() && number.size() <= 6 && number.find_first_not_of("0123456789") == std::string::npos;
  game::LevelChoice choice;
  if (digits) choice.Number = std::stoi(number);
  if (kind == "main" && digits && choice.Number >= 1) {
    choice.Type = game::LevelType::Main;
    return choice;
  }
  if (kind == "special" && digits) {
    choice.Type = game::LevelType::Special;
    return choice;
  }
  throw CLI::ValidationError(option, "expected main:N (N from 1) or special:I (I from 0), got '" + text + "'");
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  Options& o = parsed.Values;
  CLI::App cli{"Rubout: rub out the right part of each picture."};
  // These texts, not the defaults in Options, decide the sizes when the options are absent, since
  // both are always parsed below. CLI11 holds references to them, so they must outlive the parse.
  std::string screen = "1080x1920", window = "540x960", today, startLevel, watchLevel;
  cli.add_flag("--headless", o.Headless, "Run without a window, on a fixed 1/60 s clock");
  cli.add_option("--data-dir", o.DataDir, "Folder of the stored settings, the log and the event files");
  cli.add_option("--content-dir", o.ContentDir, "Folder of the game's content");
  cli.add_option("--screen", screen, "Screen size in pixels, WxH")->capture_default_str();
  cli.add_option("--window", window, "Size of the game window on the desktop, WxH")->capture_default_str();
  cli.add_option("--region", o.Region, "Two-letter region code of the device (default: from the locale)");
  cli.add_option("--today", today, "The device's local date, YYYY-MM-DD");
  cli.add_option("--seed", o.Seed, "Seed of the random numbers");
  cli.add_option("--start-scene", o.StartScene, "Scene to start in")->capture_default_str();
  CLI::Option* startLevelOption =
      cli.add_option("--start-level", startLevel,
                     "Play this level at once instead of the home screen: main:N (from 1) or special:I (from 0)");
  CLI::Option* watchOption =
      cli.add_option("--watch", watchLevel,
                     "Play this level (as --start-level takes it) and play it again whenever a file it reads changes, "
                     "printing what was reloaded and any problem the content check finds");
  // Both options set StartLevel, so giving them together is an error instead of one silently
  // winning.
  watchOption->excludes(startLevelOption);
  cli.add_option("--script", o.ScriptPath, "Script to play (see docs/SCRIPTING.md)");
  cli.add_option("--services", o.ServicesPath,
                 "JSON file merged key by key over content/config/services.json (see docs/SERVICES.md)");
  cli.add_flag("--for-testing", o.ForTesting, "Test build: no ads, rewards granted at once, everything unlocked");
  cli.add_option("--autoplay", o.Autoplay, "Let a bot play N levels through the real flow, one line per level")
      ->check(CLI::Range(1, 100000));
  // The check admits just the two words, so comparing with "decline" later is enough to settle the
  // answer.
  std::string offers = "accept";
  cli.add_option("--autoplay-offers", offers,
                 "What the bot answers the special-level offer: accept (watch the video, play the special level) "
                 "or decline (skip it)")
      ->check(CLI::IsMember({"accept", "decline"}))
      ->capture_default_str();
  cli.add_flag("--validate-content", o.ValidateContent,
               "Load every scene and level template, print what is wrong and exit non-zero if anything is");
  try {
    // Throws for a help request as well as for a bad argument, and the conversions below are then
    // skipped.
    cli.parse(argc, argv);
    o.AutoplayDeclinesOffers = offers == "decline";
    ParseSize("--screen", screen, o.ScreenWidth, o.ScreenHeight);
    ParseSize("--window", window, o.WindowWidth, o.WindowHeight);
    // An empty region means none was given and is left for others to fill in. Either case is
    // accepted here and raised to capitals below, so "gb" becomes "GB".
    if (!o.Region.empty() && (o.Region.size() != 2 || !std::isalpha(static_cast<unsigned char>(o.Region[0])) ||
                              !std::isalpha(static_cast<unsigned char>(o.Region[1]))))
      throw CLI::ValidationError("--region", "expected a two-letter region code, got '" + o.Region + "'");
    for (char& c : o.Region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The count tells whether the option was given, so an absent one leaves StartLevel unset and
    // an empty argument is still parsed and refused.
    if (startLevelOption->count() > 0) o.StartLevel = ParseLevelChoice("--start-level", startLevel);
    if (watchOption->count() > 0) {
      o.StartLevel = ParseLevelChoice("--watch", watchLevel);
      o.Watch = true;
    }
    if (!today.empty()) {
      o.Today = engine::Date::Parse(today);
      if (!o.Today) throw CLI::ValidationError("--today", "expected a date YYYY-MM-DD, got '" + today + "'");
    }
  } catch (const CLI::ParseError& e) {
    // Prints the help or the error and returns the code, 0 for help. The values may be only partly
    // filled at this point, so a caller has to look at ExitCode before using them.
    parsed.ExitCode = cli.exit(e);
  }
  return parsed;
}

}  // namespace app
