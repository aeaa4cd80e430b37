// The bot of `--autoplay N` on the real flow from a first launch: it closes the
// full-screen ads once their close button shows, answers the rate-us popup,
// declines the special-level offers, plays the bonus rounds and the painting
// levels, and goes on past the last level template as the game does.
#include <regex>

#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

constexpr int Levels = 30;  // past the 22 level templates, over every screen the flow shows

int RunGame(const FlowRun& run, const std::string& arguments) {
  const std::string command = std::string(RUBOUT_BINARY) + " --headless --data-dir " + run.Data().string() + " " +
                              arguments + " >" + (run.Dir() / "out.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Autoplay, WinsLevelAfterLevelThroughEveryScreenOfTheFlow) {
  struct Case {
    const char* name;
    std::string services;  // empty: content/config/services.json as it ships
    int levels;
    bool interstitials;  // consent refused in the GDPR region loads no interstitial
  };
  // Quiet ads still bring the first special-level offer by level 7.
  const Case cases[] = {{"default-services", "", Levels, true}, {"quiet-ads", FlowRun::QuietAds(), 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run(std::string("autoplay-") + c.name);
    ASSERT_EQ(RunGame(run, c.services + " --autoplay " + std::to_string(c.levels)), 0) << run.Output();
    const std::string out = run.Output();

    // One line a level, each won, in order, and the bonus rounds on the way.
    std::vector<int> won;
    const std::regex line(R"(^level (\d+): won in [0-9.]+ s$)");
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);)
      if (std::smatch m; std::regex_match(text, m, line)) won.push_back(std::stoi(m[1]));
    std::vector<int> expected(c.levels);
    for (int i = 0; i < c.levels; ++i) expected[i] = i + 1;
    EXPECT_EQ(won, expected) << out;
    EXPECT_NE(out.find("bonus round: won"), std::string::npos) << out;

    // The rate-us popup was answered, the offers came and were declined, and the last win is saved.
    std::ofstream(run.Dir() / "dump.txt") << "dump " << (run.Dir() / "end.json").string() << "\n";
    ASSERT_EQ(RunGame(run, c.services + " --script " + (run.Dir() / "dump.txt").string()), 0) << run.Output();
    const Json settings = run.Dump("end")["settings"];
    EXPECT_EQ(settings["RateUs"], 1);
    EXPECT_EQ(Json::parse(settings["com.rubout.game.gamedata"].get<std::string>())["LevelIndex"], c.levels + 1);
    bool offered = false;
    for (const Json& e : run.Events("analytics.jsonl"))
      offered = offered || e["event"].get<std::string>().rfind("special_level_show_", 0) == 0;
    EXPECT_TRUE(offered);

    // Interstitials came between levels; each was closed by its close button (up
    // after 2 s), none left to run out its 5 s.
    double shownAt = -1;
    int closed = 0;
    for (const Json& e : run.Events("ads.jsonl")) {
      const std::string name = e["event"];
      if (name.find(".interstitial.displayed") != std::string::npos) shownAt = e["t"];
      if (name.find(".interstitial.hidden") != std::string::npos && shownAt >= 0) {
        EXPECT_LT(e["t"].get<double>() - shownAt, 3.0) << "left to close by itself";
        ++closed;
        shownAt = -1;
      }
    }
    if (c.interstitials) {
      EXPECT_GT(closed, 0);
    } else {
      EXPECT_EQ(closed, 0);
    }
  }
}
