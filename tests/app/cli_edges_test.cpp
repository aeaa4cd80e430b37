// The command line and the script driver at their edges: each gets the
// documented error (exit 2 and a line naming what is wrong) or works.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/FlowRun.h"

namespace {

namespace fs = std::filesystem;
using flow::FlowRun;

struct Outcome {
  // Exit status of the program, or -1 when it did not exit by itself, for instance when a signal
  // ended it. A crash can therefore never pass for the documented 2 or for 0.
  int Code;
  std::string Output;
};

// Goes through the shell and waits for the program to end. Both streams land in cli.txt, which
// each call overwrites, so an Outcome holds the text of its own run only. The paths are not
// quoted, so neither they nor the arguments may hold spaces that should stay together.
Outcome RunGame(const FlowRun& run, const std::string& arguments) {
  const fs::path out = run.Dir() / "cli.txt";
  // The order of the redirections matters: 2>&1 copies wherever stdout points at that moment, so
  // it has to follow the one to the file for error messages to be caught.
  const std::string command = std::string(RUBOUT_BINARY) + " --headless --data-dir " + run.Data().string() + " " +
                              arguments + " >" + out.string() + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(CommandLineEdges, ScriptsThatCannotBeReadOrCarriedOutExitWithTwoAndSayWhy) {
  FlowRun run("cliedges");
  const fs::path scripts = run.Dir() / "scripts";
  fs::create_directories(scripts / "a-folder");
  // /dev/full opens like a normal file but refuses every write for lack of space, so only a dump
  // that checks its writes can report it. The unnamed stream closes at the end of the statement,
  // which puts the script on disk before the game reads it.
  std::ofstream(scripts / "dump-full.txt") << "frames 2\ndump /dev/full\n";
  std::ofstream(scripts / "shot-nowhere.txt") << "frames 2\nscreenshot /proc/no-such-place/shot.png\n";
  struct Case {
    std::string arguments;
    std::string says;
  };
  const Case cases[] = {
      {"--script " + (scripts / "a-folder").string(), "it is a folder"},
      {"--script /dev/zero", "longer than 4 MB"},
      {"--script " + (scripts / "missing.txt").string(), "cannot read script"},
      {"--script " + (scripts / "dump-full.txt").string(), "line 2: cannot write /dev/full"},
      {"--script " + (scripts / "shot-nowhere.txt").string(), "line 2: screenshot:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = RunGame(run, c.arguments);
    EXPECT_EQ(outcome.Code, 2);
    EXPECT_NE(outcome.Output.find(c.says), std::string::npos) << outcome.Output;
  }
}

TEST(CommandLineEdges, AutoplayStartsFromTheHomeScreenOfAFolderThatHasPlayedBefore) {
  FlowRun run("autoplayhome");
  run.SeedSettings([](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);
    s.SetInt("PlayerEntered", 1);
    // The stored LevelIndex of 3 is what ties the seed to the "level 3: won" expected below:
    // autoplay has to go on from the saved level, not from level 1.
    s.SetString("com.rubout.game.gamedata", R"({"LevelIndex":3,"Levels":[1,2]})");
  });
  const Outcome outcome = RunGame(run, "--autoplay 1");
  EXPECT_EQ(outcome.Code, 0) << outcome.Output;
  EXPECT_NE(outcome.Output.find("level 3: won"), std::string::npos) << outcome.Output;
}

}  // namespace
