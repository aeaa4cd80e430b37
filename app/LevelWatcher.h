#pragma once
// Keeps one level open while it is being authored (`rubout --watch LEVEL`):
// whenever a file the game has read changes (the level's template, its art,
// its skeletons), the level is checked as `--validate-content` checks it and,
// if it passes, played again from its start in the same window. A save that
// does not pass leaves the error screen up, saying what is wrong, until a
// later save puts it right. Each reload and each failed check is one report
// on `out`.
#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "game/core/LevelType.h"

namespace app {

class GameHost;

class LevelWatcher : public engine::FrameSystem {
 public:
  // How often the files are looked at, in real time.
  static constexpr std::chrono::milliseconds DefaultInterval{300};

  LevelWatcher(GameHost& host, game::LevelChoice level, std::ostream& out,
               std::chrono::milliseconds interval = DefaultInterval);

  void Step(engine::FramePhase phase) override;
  // Looks at the files now; true when one had changed.
  bool Poll();

  // "main:3" or "special:1", as --start-level takes it.
  static std::string Name(const game::LevelChoice& level);

 private:
  // The files that changed since the last look, starting to watch every
  // file the game has read since.
  std::vector<std::string> ChangedFiles();
  void Reload(const std::vector<std::string>& changed);

  GameHost* host;
  game::LevelChoice level;
  std::ostream* out;
  std::chrono::milliseconds interval;
  std::chrono::steady_clock::time_point lastLook{};
  std::map<std::string, std::filesystem::file_time_type> seen;  // content path: its time when last looked at
  bool showingError = false;
};

}  // namespace app
