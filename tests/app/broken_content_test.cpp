// The real game on content with a broken file: it never traps the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app/FlowRun.h"

namespace {

namespace fs = std::filesystem;
using flow::FlowRun;

// A copy of the game's content under `run`, every folder linked but the one
// holding `file`, which is copied and given `text` for that file.
fs::path ContentWith(const FlowRun& run, const std::string& file, const std::string& text) {
  const fs::path source = fs::path(RUBOUT_SOURCE_DIR) / "content", content = run.Dir() / "content";
  // The folder name is compared with top-level entries of the content, so `file` must sit directly
  // in one of them: "StageLevel/Level_7.json" gives "StageLevel". With a deeper path no entry
  // would match, every folder would be linked, and the write below would land in the source tree.
  const std::string folder = fs::path(file).parent_path().string();
  fs::create_directories(content);
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string name = entry.path().filename().string();
    // A real copy, because writing through a link would change the game's own file. The other
    // entries are only read, so links do and save copying all the content.
    if (name == folder) fs::copy(entry.path(), content / name, fs::copy_options::recursive);
    else fs::create_directory_symlink(entry.path(), content / name);
  }
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // caller starts the game.
  std::ofstream(content / file, std::ios::trunc) << text;
  return content;
}

void SeedLevel(FlowRun& run, int level) {
  run.SeedSettings([&](engine::StoredSettings& s) { flow::ReturningPlayer(s, flow::ProgressAt(level)); });
}

TEST(BrokenContent, ALevelTemplateThatCannotBeLoadedIsSkippedToTheNextLevel) {
  FlowRun run("brokenlevel");
  SeedLevel(run, 7);
  // The JSON stops inside an open array, so the file is there and readable but parsing it must
  // fail.
  const fs::path content = ContentWith(run, "StageLevel/Level_7.json", "{\"name\": \"Level_7\", \"components\": [");
  ASSERT_EQ(
      run.Play("wait 7\ntap action:StageController.StartGame\nwait 2\nDUMP playing",
               "--content-dir " + content.string() + " --services " + RUBOUT_SOURCE_DIR "/tests/app/quiet_ads.json"),
      0)
      << run.Output();
  const flow::Json dump = run.Dump("playing");
  EXPECT_EQ(dump["level"], "StageLevel/Level_8");
  EXPECT_EQ(dump["stage"], "InGame");
  EXPECT_EQ(dump["gameData"]["LevelIndex"], 8) << "the broken level counts as skipped";
  EXPECT_NE(run.Log().find("StageLevel/Level_7.json: malformed JSON"), std::string::npos) << run.Log();
  EXPECT_NE(run.Log().find("level 7 cannot be played"), std::string::npos);
  EXPECT_NE(run.Log().find("skipped to level 8"), std::string::npos);
}

TEST(BrokenContent, AGameSceneThatCannotBeLoadedShowsAPlainErrorScreen) {
  FlowRun run("brokenscene");
  const fs::path content = ContentWith(run, "scenes/Game.json", "{\"objects\": [ {\"name\": ");
  ASSERT_EQ(run.Play("wait 8\nDUMP error", "--content-dir " + content.string()), 0) << run.Output();
  const flow::Json dump = run.Dump("error");
  // The dump holds the message as a string when the error screen is up and null otherwise; the
  // last test relies on the null.
  ASSERT_TRUE(dump["sceneError"].is_string()) << dump["sceneError"];
  const std::string shown = dump["sceneError"];
  EXPECT_NE(shown.find("content/scenes/Game.json: malformed JSON"), std::string::npos) << shown;
  EXPECT_EQ(dump["scene"], "Game");
}

// The counterpart of the test above: the same wait on the unchanged content, so an error screen
// that came up every time would fail here.
TEST(BrokenContent, TheShippedScenesShowNoErrorScreen) {
  FlowRun run("goodscene");
  ASSERT_EQ(run.Play("wait 8\nDUMP game"), 0) << run.Output();
  EXPECT_TRUE(run.Dump("game")["sceneError"].is_null());
}

}  // namespace
