/*
 * Builds the dump as one JSON object and writes it to a file. Build puts in the clock, the scene
 * and the stored settings, then lets each added section write into the same object; WriteFile
 * passes the result to WriteJsonFile.
 */
#include "app/dump/StateDump.h"

#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"

namespace app {

nlohmann::ordered_json StateDump::Build(engine::World& world) const {
  nlohmann::ordered_json dump;
  const engine::Clock& clock = world.GetClock();
  dump["frame"] = clock.FrameCount;
  dump["time"] = clock.Time;
  dump["unscaledTime"] = clock.UnscaledTime;
  dump["scene"] = world.Scenes().ActiveSceneName();
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  if (auto* store = world.FindSystem<engine::StoredSettings>())
    for (const auto& entry : store->Entries())
      std::visit([&](const auto& value) { settings[entry.Key] = value; }, entry.Value);
  dump["settings"] = settings;
  // Sections run last, so one that reuses a key such as "time" replaces the value set above.
  for (const Section& section : sections) section(dump);
  return dump;
}

bool StateDump::WriteFile(engine::World& world, const std::string& path, std::string& error) const {
  return WriteJsonFile(Build(world), path, error);
}

bool WriteJsonFile(const nlohmann::ordered_json& json, const std::string& path, std::string& error) {
  std::filesystem::path file(path);
  std::error_code ec;
  // A failure to make the folder is not reported from here: the write that follows then fails and
  // fills `error`.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return engine::WriteFileAtomically(path, json.dump(2) + '\n', error);
}

}  // namespace app
