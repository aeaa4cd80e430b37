#include "app/LevelWatcher.h"

#include "app/ContentValidator.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameState.h"

namespace app {
namespace {

// A file that cannot be read (saved by moving a new copy over it, say) has
// the oldest time, so it counts as changed once it is back.
std::filesystem::file_time_type ModifiedTime(const std::string& fullPath) {
  std::error_code ec;
  std::filesystem::file_time_type time = std::filesystem::last_write_time(fullPath, ec);
  return ec ? std::filesystem::file_time_type::min() : time;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

LevelWatcher::LevelWatcher(GameHost& host, game::LevelChoice level, std::ostream& out,
                           std::chrono::milliseconds interval)
    : host(&host), level(level), out(&out), interval(interval) {}

std::string LevelWatcher::Name(const game::LevelChoice& level) {
  return (level.Type == game::LevelType::Special ? "special:" : "main:") + std::to_string(level.Number);
}

void LevelWatcher::Step(engine::FramePhase phase) {
  if (phase != engine::FramePhase::EndOfFrame) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLook < interval) return;
  lastLook = now;
  Poll();
}

bool LevelWatcher::Poll() {
  const std::vector<std::string> changed = ChangedFiles();
  if (changed.empty()) return false;
  Reload(changed);
  return true;
}

std::vector<std::string> LevelWatcher::ChangedFiles() {
  engine::AssetLoader* assets = host->World().FindSystem<engine::AssetLoader>();
  if (!assets) return {};
  std::vector<std::string> changed;
  for (auto& [path, time] : seen) {
    const auto now = ModifiedTime(assets->ContentRoot() + "/" + path);
    if (now == time) continue;
    time = now;
    changed.push_back(path);
  }
  // Files read since the last look are watched from now on; none are dropped,
  // so a template that no longer loads is still watched for its repair.
  for (const std::string& path : assets->CachedFiles())
    if (!seen.count(path)) seen[path] = ModifiedTime(assets->ContentRoot() + "/" + path);
  return changed;
}

void LevelWatcher::Reload(const std::vector<std::string>& changed) {
  const std::string name = Name(level);
  ContentReport report = ValidateLevel(ContentDir(host->Settings()), level);
  if (!report.Problems.empty()) {
    std::string message =
        name + ": " + std::to_string(report.Problems.size()) + " problem(s) after " + Joined(changed) + " changed";
    *out << "watch: " << message << '\n';
    for (const std::string& problem : report.Problems) {
      *out << "  " << problem << '\n';
      message += "\n" + problem;
    }
    out->flush();
    engine::Log::Error("watch: " + message);
    host->ShowLevelError(message);
    showingError = true;
    return;
  }
  // Everything is read again from the disk; what the level in play holds goes with it.
  if (engine::AssetLoader* assets = host->World().FindSystem<engine::AssetLoader>()) assets->ClearCache();
  game::GameState& state = game::GameState::Of(host->World());
  state.StartLevelAtLaunch = level;
  state.CurrentStage = game::StageScreen::InGame;
  host->World().Scenes().LoadScene("Game");
  *out << "watch: reloaded " << name << (showingError ? " (fixed)" : "") << " after " << Joined(changed) << " changed"
       << std::endl;
  showingError = false;
}

}  // namespace app
