/*
 * Turns one event into a JSON line at the end of a log file. Write works out the path from the
 * current stored settings on each call, so the file follows them, and without a folder it returns
 * early.
 */
#include "sdk/EventLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/StoredSettings.h"

namespace sdk {

std::string EventLog::DataFolder() {
  const engine::StoredSettings* settings = engine::StoredSettings::Find();
  if (!settings) return {};
  return std::filesystem::path(settings->FilePath()).parent_path().string();
}

std::string EventLog::FilePath() const {
  const std::string folder = DataFolder();
  return folder.empty() ? std::string() : (std::filesystem::path(folder) / fileName).string();
}

void EventLog::Write(const std::string& event, const nlohmann::ordered_json& params) {
  const std::string path = FilePath();
  if (path.empty()) return;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["t"] = engine::World::HasCurrent() ? engine::Time::TimeSinceStart() : 0.0;
  line["event"] = event;
  line["params"] = params;
  // Binary mode keeps the line end a single '\n' on Windows too.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << engine::JsonRecord::Dump(line) << '\n';
  // Tested after the write, so a failed open and a failed write are both noticed.
  if (!out && !warned) {
    engine::Log::Warning("cannot write service events to " + path);
    warned = true;
  }
}

}  // namespace sdk
