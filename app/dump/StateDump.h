#pragma once
// The state dump written by the script command `dump FILE`: one JSON object
// with the frame, the clock, the active scene and every stored setting, plus
// the sections the game adds. The field names are a contract with the tests
// and are documented in docs/SCRIPTING.md.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// Writes `json` to `path` as a whole, making its folder; false (with `error`) when the
// file cannot be written or the target is not a regular file (engine/core/AtomicFile.h).
bool WriteJsonFile(const nlohmann::ordered_json& json, const std::string& path, std::string& error);

class StateDump {
 public:
  using Section = std::function<void(nlohmann::ordered_json& dump)>;

  // Sections run in the order they were added, after the engine's fields.
  void AddSection(Section section) { sections.push_back(std::move(section)); }

  nlohmann::ordered_json Build(engine::World& world) const;
  // Writes the dump; false (with `error`) when the file cannot be written.
  bool WriteFile(engine::World& world, const std::string& path, std::string& error) const;

 private:
  std::vector<Section> sections;
};

}  // namespace app
