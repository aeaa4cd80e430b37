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

// A fresh folder of the test's own, removed when the test passes (kept to look into when it fails).
struct TestFolder {
  // The process id keeps test processes running at the same time out of each other's folders.
  // Clearing the path first matters because a failed run leaves its folder behind and the system
  // may hand out the same id again.
  explicit TestFolder(const std::string& name)
      : path(fs::path(::testing::TempDir()) / ("rubout-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  // HasFailure covers the test that is still running, so this has to be destroyed within the test
  // body, as a local variable is.
  ~TestFolder() {
    if (!::testing::Test::HasFailure()) fs::remove_all(path);
  }
  const fs::path path;
};

// std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
// and WEXITSTATUS turns it back into 2. A command that did not exit normally gives -1, which
// matches none of the codes the tests expect.
int RunRubout(const std::string& arguments) {
  std::string command = std::string(RUBOUT_BINARY) + " " + arguments + " 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing, empty or malformed file makes parse throw, which GoogleTest reports as a failure, so
// a dump that was never written cannot pass unnoticed.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

}  // namespace

TEST(Headless, ScriptRunsAndWritesItsDump) {
  const TestFolder folder("headless");
  const fs::path& dir = folder.path;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the executable opens the script. The wait after quit is there to be skipped: quit has to end
  // the run first.
  std::ofstream(dir / "play.txt") << "wait 8\npress 540 960\nrelease\ndump " << (dir / "state.json").string()
                                  << "\nquit\nwait 100\n";
  ASSERT_EQ(RunRubout("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "play.txt").string() +
                      " --services " + RUBOUT_SOURCE_DIR + "/tests/app/quiet_ads.json"),
            0);
  nlohmann::json dump = ReadJson(dir / "state.json");
  EXPECT_EQ(dump["frame"], 482);  // 480 frames of waiting, then one frame each for press and release
  // 482 / 60 is about 8.033 seconds. Game time advances by a fixed sixtieth per frame, so the
  // value does not depend on how fast the machine runs the script.
  EXPECT_NEAR(dump["time"].get<double>(), 482.0 / 60.0, 1e-4);
  EXPECT_EQ(dump["scene"], "Game");  // with no app-open ad the game scene takes over once the bar is full
  EXPECT_TRUE(dump["settings"].is_object());
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.db"));
  EXPECT_TRUE(fs::exists(dir / "data" / "game.log"));
}

TEST(Headless, BadScriptLineStopsTheRunWithItsLine) {
  const TestFolder folder("badscript");
  const fs::path& dir = folder.path;
  std::ofstream(dir / "bad.txt") << "wait 1\nfly 3 4\n";
  EXPECT_EQ(RunRubout("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "bad.txt").string()),
            2);
  // Here the command itself is known but its target does not exist, and that must end with the
  // same exit code 2 as an unknown command.
  std::ofstream(dir / "tap.txt") << "tap Nowhere/Button\n";
  EXPECT_EQ(RunRubout("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "tap.txt").string()),
            2);
  // A lone number is not a WIDTHxHEIGHT size. The test asks only for some non-zero code here, not
  // for 2.
  EXPECT_NE(RunRubout("--headless --screen 12 --data-dir " + (dir / "data").string()), 0);
}

TEST(Headless, DumpListsEveryStoredSetting) {
  const TestFolder folder("dumpsettings");
  const fs::path& dir = folder.path;
  app::Options options;
  options.Headless = true;
  options.DataDir = (dir / "data").string();
  // Declared after the folder, so it is destroyed first and no longer uses the data directory when
  // the folder is removed.
  app::GameHost host(options);
  auto* settings = host.World().FindSystem<engine::StoredSettings>();
  ASSERT_NE(settings, nullptr);
  settings->SetInt("IsSoundOn", 0);
  settings->SetFloat("Volume", 0.5f);
  settings->SetString("LastLogin", "12/22/2026 00:00:00");
  app::StateDump dump;
  // An added section writes straight into the dump's top level, so its key stands beside the
  // built-in ones and, as the key list below checks, after them.
  dump.AddSection([](nlohmann::ordered_json& d) { d["extra"] = 7; });
  nlohmann::ordered_json state = dump.Build(host.World());
  EXPECT_EQ(state["settings"]["IsSoundOn"], 0);
  EXPECT_FLOAT_EQ(state["settings"]["Volume"].get<float>(), 0.5f);
  EXPECT_EQ(state["settings"]["LastLogin"], "12/22/2026 00:00:00");
  EXPECT_EQ(state["extra"], 7);
  std::vector<std::string> keys;
  for (auto& [key, value] : state.items()) keys.push_back(key);
  // The order is checked as well as the names. It holds because ordered_json keeps insertion
  // order, whereas plain nlohmann::json would sort the keys alphabetically.
  EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "unscaledTime", "scene", "settings", "extra"}));
}

TEST(Headless, GoingToTheBackgroundPutsTheStoredSettingsOnDisk) {
  const TestFolder folder("background");
  const fs::path& dir = folder.path;
  app::Options options;
  options.Headless = true;
  options.DataDir = (dir / "data").string();
  app::GameHost host(options);
  for (int i = 0; i < 3; ++i) host.Step();
  auto* settings = host.World().FindSystem<engine::StoredSettings>();
  ASSERT_NE(settings, nullptr);
  settings->SetInt("IsHapticOn", 0);
  host.OnApplicationPause(true);
  EXPECT_FALSE(settings->HasPendingWrites());
  // A second world opens the same data directory while the host is still alive, so the value can
  // only have come from disk, not from a save made when the host shuts down. The fallback of 1
  // differs from the stored 0, so a missing entry fails the check.
  engine::World other;
  EXPECT_EQ(other.AddSystem<engine::StoredSettings>(options.DataDir).GetInt("IsHapticOn", 1), 0);
  host.OnApplicationPause(false);
}

// The first launch plays level 1 at once: its rain cloud, the result's titles
// before and after the win, and the Next button's rectangle, seen by inspect.
TEST(Headless, InspectWritesAnObjectsPlaceColourAndRectangle) {
  const TestFolder folder("inspect");
  const fs::path& dir = folder.path;
  const auto file = [&](const char* name) { return (dir / name).string(); };
  // The label is inspected before the scratch and again four seconds after the release, to catch
  // it both hidden and shown. Win, Fail and Next are inspected only once the result is up.
  std::ofstream(dir / "inspect.txt") << "wait 8\n"
                                        "inspect card:right:0 "
                                     << file("cloud.json")
                                     << "\n"
                                        "inspect Canvas/ResultLabel "
                                     << file("label-before.json")
                                     << "\n"
                                        "scratch card:right:0 0.8\nrelease\nwait 4\n"
                                        "inspect Canvas/ResultLabel "
                                     << file("label-after.json")
                                     << "\n"
                                        "inspect Canvas/ResultLabel/Win "
                                     << file("win.json")
                                     << "\n"
                                        "inspect Canvas/ResultLabel/Fail "
                                     << file("fail.json")
                                     << "\n"
                                        "inspect action:StageController.Next "
                                     << file("next.json") << "\n";
  ASSERT_EQ(RunRubout("--headless --today 2026-12-22 --data-dir " + file("data") + " --script " + file("inspect.txt") +
                      " --services " + RUBOUT_SOURCE_DIR + "/tests/app/quiet_ads.json"),
            0);

  const nlohmann::json cloud = ReadJson(dir / "cloud.json");
  EXPECT_EQ(cloud["target"], "card:right:0");
  EXPECT_NE(cloud["path"].get<std::string>().find("Level_1"), std::string::npos) << cloud["path"];
  EXPECT_EQ(cloud["activeInHierarchy"], true);
  // World units, not pixels: at 100 pixels a unit from the centre of a 1080x1920 screen, this is x
  // = 540 - 110 = 430 and y = 960 - 573.5 = 386.5 from the top.
  EXPECT_NEAR(cloud["position"][0].get<double>(), -1.1, 1e-3);
  EXPECT_NEAR(cloud["position"][1].get<double>(), 5.735, 1e-3);
  EXPECT_EQ(cloud["rect"], nullptr);  // a world object
  EXPECT_EQ(cloud["scale"].size(), 3u);
  EXPECT_EQ(cloud["rotation"].size(), 3u);

  // Inactive objects are inspected too.
  const nlohmann::json before = ReadJson(dir / "label-before.json");
  EXPECT_EQ(before["active"], false);
  EXPECT_EQ(before["activeInHierarchy"], false);
  const nlohmann::json after = ReadJson(dir / "label-after.json");
  EXPECT_EQ(after["activeInHierarchy"], true);
  // Both titles sit under the one label that is now active, so it is their alpha that tells which
  // of them the player sees.
  EXPECT_NEAR(ReadJson(dir / "win.json")["alpha"].get<double>(), 1, 1e-3);
  EXPECT_NEAR(ReadJson(dir / "fail.json")["alpha"].get<double>(), 0, 1e-3);

  // The result's Next button: 480x200, centred, its centre 670 pixels from the top.
  const nlohmann::json next = ReadJson(dir / "next.json");
  EXPECT_EQ(next["path"], "Canvas/ResultButtons/Next");
  // The rectangle holds the top left corner, not the centre: x = 540 - 480 / 2 = 300 and y = 670 -
  // 200 / 2 = 570.
  EXPECT_NEAR(next["rect"]["x"].get<double>(), 300, 0.5);
  EXPECT_NEAR(next["rect"]["y"].get<double>(), 570, 0.5);
  EXPECT_NEAR(next["rect"]["width"].get<double>(), 480, 0.5);
  EXPECT_NEAR(next["rect"]["height"].get<double>(), 200, 0.5);
  EXPECT_EQ(next["color"].size(), 4u);

  std::ofstream(dir / "missing.txt") << "inspect Nowhere/At/All " << file("none.json") << "\n";
  EXPECT_EQ(RunRubout("--headless --data-dir " + file("data") + " --script " + file("missing.txt")), 2);
  // An unknown target must stop the script without leaving even an empty output file, which a
  // reader could mistake for a result.
  EXPECT_FALSE(fs::exists(dir / "none.json"));
}
