#pragma once
// Runs the rubout executable on a script against the real content, in a data
// folder of the test's own, and reads back what it left: its dumps, its event
// files and its log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"

namespace flow {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class FlowRun {
 public:
  // The folder carries the process id, so runs of the tests side by side never share one.
  explicit FlowRun(const std::string& name)
      : dir(fs::path(::testing::TempDir()) / ("rubout-flow-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }

  // A passing run leaves nothing behind; a failing one keeps its folder to look at.
  ~FlowRun() {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }
  FlowRun(const FlowRun&) = delete;
  FlowRun& operator=(const FlowRun&) = delete;

  fs::path Dir() const { return dir; }
  fs::path Data() const { return dir / "data"; }

  // Stores settings before the game runs, as an earlier launch would have left them.
  template <class Seed>
  void SeedSettings(Seed seed) {
    engine::World world;
    auto& settings = world.AddSystem<engine::StoredSettings>(Data().string());
    seed(settings);
    settings.Flush();
  }

  // The services of runs that are not about ads: the mediation network may
  // load nothing (consent refused in the GDPR region) and no app-open ad
  // ever loads, so the start-up scene hands over once its bar is full.
  static std::string QuietAds() { return std::string("--services ") + RUBOUT_SOURCE_DIR + "/tests/app/quiet_ads.json"; }

  // Plays `script` (lines joined by newlines); "DUMP name" writes the state dump
  // to dir/name.json and "INSPECT target name" what `target` shows, both read
  // back by Dump(name). Returns the exit code. Without a --services argument the
  // run has quiet ads.
  int Play(const std::string& script, const std::string& arguments = "--today 2026-12-22") {
    fs::path file = dir / ("script-" + std::to_string(++runs) + ".txt");
    std::ofstream(file) << Expand(script);
    const std::string services = arguments.find("--services") == std::string::npos ? " " + QuietAds() : "";
    std::string command = std::string(RUBOUT_BINARY) + " --headless --data-dir " + Data().string() + " " + arguments +
                          services + " --script " + file.string() + " >" + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Plays `script` with `services` (a --services file's text) and the other arguments.
  int PlayWithServices(const std::string& services, const std::string& script,
                       const std::string& arguments = "--today 2026-12-22") {
    const fs::path file = dir / "services.json";
    std::ofstream(file) << services;
    return Play(script, arguments + " --services " + file.string());
  }

  Json Dump(const std::string& name) const {
    std::ifstream in(File(name));
    EXPECT_TRUE(in.good()) << "no dump " << name;
    return in ? Json::parse(in) : Json();
  }

  // The events of one of the JSON-lines files, in order.
  std::vector<Json> Events(const std::string& file) const {
    std::vector<Json> events;
    std::ifstream in(Data() / file);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) events.push_back(Json::parse(line));
    return events;
  }
  const Json* FindEvent(const std::string& file, const std::string& name) const {
    static thread_local std::vector<Json> cache;
    cache = Events(file);
    for (const Json& e : cache)
      if (e["event"] == name) return &e;
    return nullptr;
  }

  std::string Log() const {
    std::ifstream in(Data() / "game.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Output() const {
    std::ifstream in(dir / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string Expand(const std::string& script) const {
    std::string out;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("DUMP ", 0) == 0) line = "dump " + File(line.substr(5));
      if (line.rfind("INSPECT ", 0) == 0) {
        const size_t space = line.rfind(' ');
        line = "inspect " + line.substr(8, space - 8) + " " + File(line.substr(space + 1));
      }
      out += line + "\n";
    }
    return out;
  }

  std::string File(const std::string& name) const { return (dir / (name + ".json")).string(); }

  fs::path dir;
  int runs = 0;
};

// Where the game keeps the player's progress document.
inline const std::string DataKey = "com.rubout.game.gamedata";

// A player who has launched the game and seen the home screen before, with
// `gameData` as the stored progress: the next launch opens on the home screen.
inline void ReturningPlayer(engine::StoredSettings& s, const std::string& gameData) {
  s.SetInt("Data163920210421", 0);
  s.SetInt("PlayerEntered", 1);
  s.SetString(DataKey, gameData);
}

// The progress document of a player at main level `level` who has finished
// every level before it, with the fields of `more` beside.
inline std::string ProgressAt(int level, Json more = Json::object()) {
  Json levels = Json::array();
  for (int i = 1; i < level; ++i) levels.push_back(i);
  more["LevelIndex"] = level;
  more["Levels"] = levels;
  return more.dump();
}

// A returning player who has finished levels 1 and 2: Play starts level 3.
inline void ReturningPlayerAtLevel3(engine::StoredSettings& s) {
  ReturningPlayer(s, R"({"LevelIndex":3,"Levels":[1,2]})");
}

// The script line that writes what `target` shows to the run's `name`.json,
// read back by FlowRun::Dump(name).
inline std::string Inspect(const std::string& target, const std::string& name) {
  return "INSPECT " + target + " " + name + "\n";
}

// The widget of the dump bound to `action`, or null.
inline const Json* Widget(const Json& dump, const std::string& action) {
  for (const Json& w : dump["widgets"])
    if (w["action"] == action) return &w;
  return nullptr;
}

// The first component of `type` in the shipped game scene, as authored; null when it has none.
inline Json GameSceneComponent(const std::string& type) {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/scenes/Game.json");
  EXPECT_TRUE(in.good()) << "content/scenes/Game.json";
  if (!in) return nullptr;
  std::function<Json(const Json&)> find = [&](const Json& object) -> Json {
    for (const Json& component : object.value("components", Json::array()))
      if (component.value("type", "") == type) return component;
    for (const Json& child : object.value("children", Json::array()))
      if (Json found = find(child); !found.is_null()) return found;
    return nullptr;
  };
  const Json scene = Json::parse(in);
  for (const Json& object : scene["objects"])
    if (Json found = find(object); !found.is_null()) return found;
  return nullptr;
}

// How many main levels the game has, as its own dump reports it.
inline int LevelLimit() {
  FlowRun run("level-limit");
  EXPECT_EQ(run.Play("wait 7\nDUMP limit\n"), 0) << run.Output();
  return run.Dump("limit").value("levelLimit", 0);
}

}  // namespace flow
