// `rubout --watch`: the level being authored is played again on every save of
// a file it reads, and a save that breaks it shows what is wrong until it is fixed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ErrorScreen.h"
#include "app/GameHost.h"
#include "app/LevelWatcher.h"
#include "app/Options.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/stage/LevelController.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game's content in which the folders in `own` are real copies
// (free to edit) and everything else links to the shipped content.
void MirrorContent(const fs::path& from, const fs::path& to, const std::vector<fs::path>& own,
                   const fs::path& at = "") {
  // Each entry falls into one of three cases. A folder named in `own` is copied whole, a folder
  // that has one of them deeper down is made anew and entered, and everything else becomes a link.
  // Writing through a link would change the shipped content, so a test may only edit files under a
  // folder listed in `own`.
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path relative = at / entry.path().filename();
    bool copied = false, holdsOwn = false;
    for (const fs::path& folder : own) {
      copied = copied || folder == relative;
      // The added slash makes this match whole folder names only. With "sprites/levels/flower" in
      // `own`, "sprites" and then "sprites/levels" match and are entered, while a sibling such as
      // "sprites/lev" would not. `at` carries the path so far, so that `relative` stays relative
      // to the content root at every depth.
      holdsOwn = holdsOwn || folder.string().rfind(relative.string() + "/", 0) == 0;
    }
    if (copied) fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
    else if (holdsOwn) MirrorContent(entry.path(), to / entry.path().filename(), own, relative);
    else fs::create_symlink(entry.path(), to / entry.path().filename());
  }
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A save: new text and a time later than any before it.
void Save(const fs::path& file, const std::string& text) {
  // Counts over the whole process, so each save is stamped one second further ahead of the clock
  // than the last. Two saves made within the same tick of the clock still get different times.
  static int saves = 0;
  std::ofstream(file, std::ios::trunc) << text;
  fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++saves));
}

// Gives the test its own content and data folders, named by process id so that parallel runs do
// not share them, and the options that start a host on main level 3.
class Watch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("rubout-watch-" + std::to_string(getpid()));
    fs::remove_all(dir);
    MirrorContent(fs::path(RUBOUT_SOURCE_DIR) / "content", dir / "content", {"StageLevel", "sprites/levels/flower"});
    options.Headless = true;
    options.DataDir = (dir / "data").string();
    options.ContentDir = (dir / "content").string();
    options.ServicesPath = RUBOUT_SOURCE_DIR "/tests/app/quiet_ads.json";
    options.StartLevel = game::LevelChoice{game::LevelType::Main, 3};
    options.Watch = true;
  }
  void TearDown() override {
    // After a failure the folder is kept, so the edited files can be looked at.
    if (!HasFailure()) fs::remove_all(dir);
  }

  // Runs frames until `done` holds, for at most `seconds` of game time.
  template <class Condition>
  bool RunUntil(app::GameHost& host, Condition done, float seconds = 10) {
    // The condition is tested after each step, so at least one frame runs before the first test.
    // The default of 10 seconds is 600 steps. A false result also proves something: the condition
    // held after none of those frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      host.Step();
      if (done()) return true;
    }
    return false;
  }

  // The level has to be there under its own name with no error screen in the scene, so a level
  // that still exists while an error is shown does not count as playing.
  static bool LevelInPlay(const std::string& name) {
    const game::LevelController* levels = game::LevelController::Instance();
    return levels && levels->Level && levels->Level->GetSceneObject().Name == name &&
           !engine::World::Current().Scenes().ActiveScene().Find(app::ErrorScreenRoot);
  }
  // Empty when there is no error screen or its message has no text, so callers can use an empty
  // result as "no error".
  static std::string ErrorShown() {
    const engine::SceneObject* message =
        engine::World::Current().Scenes().ActiveScene().Find(std::string(app::ErrorScreenRoot) + "/Message");
    const engine::Text* text = message ? message->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "";
  }

  fs::path dir;
  app::Options options;
};

TEST_F(Watch, ASavedTemplateOrPictureReloadsTheLevelAndABrokenSaveShowsItsErrorUntilFixed) {
  app::GameHost host(options);
  std::ostringstream out;
  // The watcher prints to `out`, and the test reads its progress from there. Clearing `out` before
  // a save keeps an earlier "reloaded" line from satisfying the next wait.
  auto& watcher =
      host.World().AddSystem<app::LevelWatcher>(host, *options.StartLevel, out, std::chrono::milliseconds(0));
  ASSERT_TRUE(RunUntil(host, [] { return LevelInPlay("Level_3"); })) << "the watched level never started";
  // Starting the level must not itself count as a change.
  EXPECT_FALSE(watcher.Poll()) << "nothing was saved yet: " << out.str();

  const fs::path level = dir / "content/StageLevel/Level_3.json";
  const std::string good = ReadText(level);
  // The can's lid gets a reward of its own: the reloaded level has it.
  std::string edited = good;
  // The length 16 covers `"coinReward": 35` exactly, and only the first match is changed. If the
  // template loses that text, find gives npos and replace throws std::out_of_range, which fails
  // the test here.
  edited.replace(edited.find("\"coinReward\": 35"), 16, "\"coinReward\": 36");
  Save(level, edited);
  ASSERT_TRUE(RunUntil(
      host, [&] { return out.str().find("watch: reloaded main:3") != std::string::npos; }, 1))
      << out.str();
  EXPECT_NE(out.str().find("after StageLevel/Level_3.json changed"), std::string::npos) << out.str();
  // The message says that the reload was made, not that the level is up again, so the level is
  // waited for separately before it is read.
  ASSERT_TRUE(RunUntil(host, [] { return LevelInPlay("Level_3"); })) << "the level did not come back";
  EXPECT_EQ(game::LevelController::Instance()->Level->coinReward, 36) << "the level was not read again";

  // A picture of the level is one of the files it reads.
  out.str("");
  const fs::path picture = dir / "content/sprites/levels/flower/background.png";
  // Only the time changes, the picture's bytes stay as they are. One hour ahead also puts it later
  // than the time given to the level's save.
  fs::last_write_time(picture, fs::file_time_type::clock::now() + std::chrono::hours(1));
  ASSERT_TRUE(RunUntil(
      host, [&] { return out.str().find("watch: reloaded main:3") != std::string::npos; }, 1))
      << out.str();
  EXPECT_NE(out.str().find("sprites/levels/flower/background.png changed"), std::string::npos) << out.str();
  ASSERT_TRUE(RunUntil(host, [] { return LevelInPlay("Level_3"); }));

  // A broken save: the check's problem is printed and stays on the screen.
  out.str("");
  // The first half of the template leaves its JSON unclosed, so it cannot be parsed.
  Save(level, good.substr(0, good.size() / 2));
  ASSERT_TRUE(RunUntil(
      host, [] { return !ErrorShown().empty(); }, 2))
      << out.str();
  EXPECT_NE(out.str().find("watch: main:3: 1 problem(s) after StageLevel/Level_3.json changed"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("StageLevel/Level_3.json: malformed JSON"), std::string::npos) << out.str();
  EXPECT_NE(ErrorShown().find("Level_3.json"), std::string::npos) << ErrorShown();
  // Here the wait is meant to run out: for 120 frames the message must never become empty.
  EXPECT_FALSE(RunUntil(
      host, [] { return ErrorShown().empty(); }, 2))
      << "the error went away before the fix";

  // A save that names a picture that is not there is caught the same way.
  std::string missingArt = good;
  // Both paths are 30 characters long and the JSON stays valid, so only the missing picture is
  // wrong. The error from the broken save may still be showing, so the wait below looks for the
  // new file's name.
  missingArt.replace(missingArt.find("sprites/levels/flower/soil.png"), 30, "sprites/levels/flower/soul.png");
  Save(level, missingArt);
  ASSERT_TRUE(RunUntil(
      host, [] { return ErrorShown().find("soul.png") != std::string::npos; }, 2))
      << out.str();

  out.str("");
  Save(level, good);
  // The "(fixed)" mark sets this reload, which follows a failed check, apart from the plain ones
  // above.
  ASSERT_TRUE(RunUntil(
      host, [&] { return out.str().find("watch: reloaded main:3 (fixed)") != std::string::npos; }, 1))
      << out.str();
  ASSERT_TRUE(RunUntil(host, [] { return LevelInPlay("Level_3"); }))
      << "the fixed level did not come back: " << ErrorShown();
  // 35 is the shipped value, so the level came from the restored text and not from the earlier
  // edit to 36.
  EXPECT_EQ(game::LevelController::Instance()->Level->coinReward, 35);
}

// Parses each command line and compares the outcome with the table. Refused are a level number of
// 0, a kind other than main or special, and a second option that also picks the level.
TEST(WatchOption, TakesALevelAsStartLevelDoesAndNotBothAtOnce) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  const Case cases[] = {{{"--watch", "main:3"}, true},
                        {{"--watch", "special:1"}, true},
                        {{"--watch", "main:0"}, false},
                        {{"--watch", "level:2"}, false},
                        {{"--watch", "main:3", "--start-level", "main:4"}, false}};
  for (const Case& c : cases) {
    std::vector<std::string> words = {"rubout"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, so `words` must not grow or change from here
    // on.
    for (std::string& word : words) argv.push_back(word.data());
    // Both streams are captured to keep the parser's messages out of the test log. Each capture
    // has to be ended before the next case starts a new one, even though only the error text is
    // used.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const app::ParsedOptions parsed = app::ParseOptions(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    const std::string error = testing::internal::GetCapturedStderr();
    // A negative exit code means that the program should go on and run.
    ASSERT_EQ(parsed.ExitCode < 0, c.accepted) << c.args[1] << ": " << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("--watch"), std::string::npos) << error;
      continue;
    }
    EXPECT_TRUE(parsed.Values.Watch);
    ASSERT_TRUE(parsed.Values.StartLevel.has_value());
    // Turning the parsed choice back into text must give the word that was typed, such as
    // "main:3", which checks kind and number together.
    EXPECT_EQ(app::LevelWatcher::Name(*parsed.Values.StartLevel), c.args[1]);
  }
}

}  // namespace
