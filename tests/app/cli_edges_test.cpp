// The command line and the script driver at their edges: each gets the
// documented error (exit 2 and a line naming what is wrong) or works.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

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

// Runs the game; with `limitSeconds`, a run still going then is stopped (exit code 124).
Outcome RunGame(const FlowRun& run, const std::string& arguments, int limitSeconds = 0) {
  const fs::path out = run.Dir() / "cli.txt";
  const std::string limit = limitSeconds > 0 ? "timeout " + std::to_string(limitSeconds) + " " : "";
  const std::string command = limit + std::string(RUBOUT_BINARY) + " --headless --data-dir " + run.Data().string() +
                              " " + arguments + " >" + out.string() + " 2>&1";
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
  ASSERT_EQ(mkfifo((scripts / "no-writer").c_str(), 0600), 0);
  std::ofstream(scripts / "too-long.txt") << std::string(4 * 1024 * 1024 + 1, '#');
  // A screenshot that cannot be written: its folder is a file, inside the test's own folder.
  std::ofstream(scripts / "a-file") << "not a folder";
  std::ofstream(scripts / "shot-nowhere.txt")
      << "frames 2\nscreenshot " << (scripts / "a-file" / "shot.png").string() << "\n";
  struct Case {
    std::string arguments;
    std::string says;
  };
  std::vector<Case> cases = {
      {"--script " + (scripts / "a-folder").string(), "it is a folder"},
      // Refused before it is opened for reading, which would wait for a writer for ever.
      {"--script " + (scripts / "no-writer").string(), "it is a FIFO, not a regular file"},
      {"--script " + (scripts / "too-long.txt").string(), "longer than 4 MB"},
      {"--script " + (scripts / "missing.txt").string(), "cannot read script"},
      {"--script " + (scripts / "shot-nowhere.txt").string(), "line 2: screenshot:"},
  };
  struct stat zero {};
  if (stat("/dev/zero", &zero) == 0 && S_ISCHR(zero.st_mode))
    cases.push_back({"--script /dev/zero", "it is a character device, not a regular file"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // A run that hangs is cut short, so a regression fails here instead of at ctest's limit.
    const Outcome outcome = RunGame(run, c.arguments, 60);
    EXPECT_EQ(outcome.Code, 2);
    EXPECT_NE(outcome.Output.find(c.says), std::string::npos) << outcome.Output;
  }
}

// dump, screenshot and inspect write a regular file or nothing: a target that is
// a device, a FIFO or a symbolic link is refused and left as it was (writing
// beside it and renaming over it would put a plain file in its place).
TEST(CommandLineEdges, OutputsReplaceOnlyRegularFiles) {
  FlowRun run("clioutputs");
  const fs::path out = run.Dir() / "out";
  fs::create_directories(out);
  std::ofstream(out / "real.txt") << "kept";
  fs::create_symlink(out / "real.txt", out / "link");
  ASSERT_EQ(mkfifo((out / "fifo").c_str(), 0600), 0);
  std::ofstream(out / "a-file") << "not a folder";
  struct Target {
    fs::path path;
    std::string says;
  };
  std::vector<Target> targets = {
      {out / "fifo", "it is a FIFO, not a regular file"},
      {out / "link", "it is a symbolic link, not a regular file"},
      {out / "a-file" / "inside.json", "cannot write"},  // a write that fails
  };
  // A device of the test's own (a copy of the full device, where the test may make one):
  // a system device is never a target, so a writer that went wrong could only replace this one.
  const bool madeDevice = mknod((out / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  if (madeDevice) targets.push_back({out / "full", "it is a character device, not a regular file"});
  for (const char* command : {"dump", "screenshot", "inspect Canvas"}) {
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(command) + " " + t.path.string());
      const fs::path script = run.Dir() / "write.txt";
      std::ofstream(script) << "frames 2\n" << command << " " << t.path.string() << "\n";
      const Outcome outcome = RunGame(run, "--script " + script.string(), 60);
      EXPECT_EQ(outcome.Code, 2);
      EXPECT_NE(outcome.Output.find("line 2: "), std::string::npos) << outcome.Output;
      EXPECT_NE(outcome.Output.find(t.says), std::string::npos) << outcome.Output;
    }
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(out / "fifo")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(out / "link")));
  std::ifstream kept(out / "real.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  EXPECT_FALSE(fs::exists(out / "fifo.tmp"));
  EXPECT_FALSE(fs::exists(out / "link.tmp"));
  if (madeDevice) {
    struct stat after {};
    ASSERT_EQ(lstat((out / "full").c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode)) << "the device was replaced";
  }

  // A regular file is written, and replaced by the next write.
  const fs::path script = run.Dir() / "write.txt";
  std::ofstream(script) << "frames 2\ndump " << (out / "real.txt").string() << "\nscreenshot "
                        << (out / "shot.png").string() << "\n";
  ASSERT_EQ(RunGame(run, "--script " + script.string()).Code, 0);
  std::ifstream dumped(out / "real.txt");
  EXPECT_EQ(dumped.get(), '{');
  EXPECT_GT(fs::file_size(out / "shot.png"), 0u);
}

// A word of megabytes is cut to a readable length in the error line and the log.
TEST(CommandLineEdges, AHugeWordIsCutInTheErrorItCauses) {
  FlowRun run("clihugeword");
  const std::string word(4 * 1024 * 1024 - 64, 'x');
  for (const std::string& line : {word, "frames 2\ntap " + word}) {
    const fs::path script = run.Dir() / "huge.txt";
    std::ofstream(script) << line << "\n";
    const Outcome outcome = RunGame(run, "--script " + script.string(), 60);
    EXPECT_EQ(outcome.Code, 2);
    EXPECT_LT(outcome.Output.size(), 4000u);
    EXPECT_NE(outcome.Output.find("xxx\u2026 (" + std::to_string(word.size()) + " bytes)"), std::string::npos)
        << outcome.Output.substr(0, 400);
    EXPECT_LT(run.Log().size(), 20000u);
  }
}

TEST(CommandLineEdges, AutoplayStartsFromTheHomeScreenOfAFolderThatHasPlayedBefore) {
  FlowRun run("autoplayhome");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  const Outcome outcome = RunGame(run, "--autoplay 1");
  EXPECT_EQ(outcome.Code, 0) << outcome.Output;
  EXPECT_NE(outcome.Output.find("level 3: won"), std::string::npos) << outcome.Output;
}

}  // namespace
