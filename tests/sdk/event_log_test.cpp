// The event log writes one JSON line per event into the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "sdk/EventLog.h"

namespace {

TEST(EventLog, WritesOneLinePerEventWithTheGameClock) {
  // The folder name is fixed, so an earlier run may have left a log there. It is cleared first, or
  // the first line read could be an old one.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rubout_event_log_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // The log and its world end with this block, so the reading below does not depend on when
    // Write flushes.
    engine::World world;
    world.AddSystem<engine::StoredSettings>(dir.string());
    sdk::EventLog log("ads.jsonl");
    world.Tick(0.5f);
    log.Write("mediation.rewarded.show", {{"placement", "Hint"}});
    log.Write("mediation.init");
  }
  std::ifstream in(dir / "ads.jsonl");
  std::string first, second;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  const nlohmann::json a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
  EXPECT_EQ(a["event"], "mediation.rewarded.show");
  EXPECT_EQ(a["params"]["placement"], "Hint");
  EXPECT_DOUBLE_EQ(a["t"].get<double>(), 0.5);
  EXPECT_EQ(b["event"], "mediation.init");
  // An event written without parameters still carries an empty object, so readers need no special
  // case.
  EXPECT_TRUE(b["params"].is_object());
  std::filesystem::remove_all(dir);
}

TEST(EventLog, WithoutADataFolderNothingIsWritten) {
  engine::World world;  // no stored settings
  sdk::EventLog log("ads.jsonl");
  // The empty path is how the log shows that it has nowhere to write.
  EXPECT_EQ(log.FilePath(), "");
  log.Write("mediation.init");  // must not throw or write into the working folder
  EXPECT_FALSE(std::filesystem::exists("ads.jsonl"));
}

}  // namespace
