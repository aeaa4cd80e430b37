// The rubout executable end to end: a script runs headless and writes its dump.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "engine/storage/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const std::string& name) {
  fs::path dir = fs::path(::testing::TempDir()) / ("rubout-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

int RunRubout(const std::string& arguments) {
  std::string command = std::string(RUBOUT_BINARY) + " " + arguments + " 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

}  // namespace

TEST(Headless, ScriptRunsAndWritesItsDump) {
  fs::path dir = FreshFolder("headless");
  std::ofstream(dir / "play.txt") << "wait 8\npress 540 960\nrelease\ndump " << (dir / "state.json").string()
                                  << "\nquit\nwait 100\n";
  ASSERT_EQ(RunRubout("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "play.txt").string() +
                      " --services " + RUBOUT_SOURCE_DIR + "/tests/app/quiet_ads.json"),
            0);
  nlohmann::json dump = ReadJson(dir / "state.json");
  EXPECT_EQ(dump["frame"], 482);  // 480 frames of waiting, then one frame each for press and release
  EXPECT_NEAR(dump["time"].get<double>(), 482.0 / 60.0, 1e-4);
  EXPECT_EQ(dump["scene"], "Game");  // with no app-open ad the game scene takes over once the bar is full
  EXPECT_TRUE(dump["settings"].is_object());
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.db"));
  EXPECT_TRUE(fs::exists(dir / "data" / "game.log"));
}

TEST(Headless, BadScriptLineStopsTheRunWithItsLine) {
  fs::path dir = FreshFolder("badscript");
  std::ofstream(dir / "bad.txt") << "wait 1\nfly 3 4\n";
  EXPECT_EQ(RunRubout("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "bad.txt").string()),
            2);
  std::ofstream(dir / "tap.txt") << "tap Nowhere/Button\n";
  EXPECT_EQ(RunRubout("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "tap.txt").string()),
            2);
  EXPECT_NE(RunRubout("--headless --screen 12 --data-dir " + (dir / "data").string()), 0);
}

TEST(Headless, DumpListsEveryStoredSetting) {
  fs::path dir = FreshFolder("dumpsettings");
  app::Options options;
  options.Headless = true;
  options.DataDir = (dir / "data").string();
  app::GameHost host(options);
  auto* settings = host.World().FindSystem<engine::StoredSettings>();
  ASSERT_NE(settings, nullptr);
  settings->SetInt("IsSoundOn", 0);
  settings->SetFloat("Volume", 0.5f);
  settings->SetString("LastLogin", "12/22/2026 00:00:00");
  app::StateDump dump;
  dump.AddSection([](nlohmann::ordered_json& d) { d["extra"] = 7; });
  nlohmann::ordered_json state = dump.Build(host.World());
  EXPECT_EQ(state["settings"]["IsSoundOn"], 0);
  EXPECT_FLOAT_EQ(state["settings"]["Volume"].get<float>(), 0.5f);
  EXPECT_EQ(state["settings"]["LastLogin"], "12/22/2026 00:00:00");
  EXPECT_EQ(state["extra"], 7);
  std::vector<std::string> keys;
  for (auto& [key, value] : state.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "unscaledTime", "scene", "settings", "extra"}));
}
