// The bot of `--autoplay N` on the real flow from a first launch: it closes the
// full-screen ads once their close button shows, answers the rate-us popup,
// accepts the special-level offers and plays those levels (or declines them),
// plays the bonus rounds and the painting levels, and goes on past the last
// level template as the game does.
#include <regex>
#include <set>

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

// The first group of each line of `out` that matches `pattern` whole, in order.
std::vector<std::string> Matches(const std::string& out, const std::string& pattern) {
  const std::regex line(pattern);
  std::vector<std::string> found;
  std::istringstream lines(out);
  for (std::string text; std::getline(lines, text);)
    if (std::smatch m; std::regex_match(text, m, line)) found.push_back(m[1]);
  return found;
}

// The numbers of the main levels the bot printed as won, in order.
std::vector<int> MainLevelsWon(const std::string& out) {
  std::vector<int> won;
  for (const std::string& number : Matches(out, R"(^level (\d+): won in [0-9.]+ s$)")) won.push_back(std::stoi(number));
  return won;
}

std::vector<int> OneTo(int count) {
  std::vector<int> numbers(count);
  for (int i = 0; i < count; ++i) numbers[i] = i + 1;
  return numbers;
}

// The saved game data after the bot's run, as a script's dump reads it back.
Json SavedGame(const FlowRun& run, const std::string& arguments) {
  std::ofstream(run.Dir() / "dump.txt") << "dump " << (run.Dir() / "end.json").string() << "\n";
  EXPECT_EQ(RunGame(run, arguments + " --script " + (run.Dir() / "dump.txt").string()), 0) << run.Output();
  return run.Dump("end")["settings"];
}

}  // namespace

TEST(Autoplay, WinsLevelAfterLevelThroughEveryScreenOfTheFlow) {
  struct Case {
    const char* name;
    std::string services;  // empty: content/config/services.json as it ships
    int levels;
    bool interstitials;  // consent refused in the GDPR region loads no interstitial and no video
    const char* offers;  // --autoplay-offers
    int offersSkippedForNoVideo;
  };
  // Quiet ads still bring the first special-level offer by level 7; accepted, its
  // video never comes, and the bot skips it as a player would.
  const Case cases[] = {{"default-services-declined", "", Levels, true, "decline", 0},
                        {"quiet-ads-accepted", FlowRun::QuietAds(), 7, false, "accept", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run(std::string("autoplay-") + c.name);
    ASSERT_EQ(RunGame(run, c.services + " --autoplay " + std::to_string(c.levels) + " --autoplay-offers " + c.offers),
              0)
        << run.Output();
    const std::string out = run.Output();

    // One line a level, each won, in order, the bonus rounds on the way and no special level played.
    EXPECT_EQ(MainLevelsWon(out), OneTo(c.levels)) << out;
    EXPECT_FALSE(Matches(out, R"(^bonus round \((\w+)\): won in [0-9.]+ s$)").empty()) << out;
    const std::vector<std::string> specials = Matches(out, R"(^(special level .*)$)");
    EXPECT_EQ(specials.size(), static_cast<size_t>(c.offersSkippedForNoVideo)) << out;
    for (const std::string& line : specials)
      EXPECT_TRUE(std::regex_match(line, std::regex(R"(special level \d+ \(\w+\): offer skipped, no video came)")))
          << line;

    // The rate-us popup was answered, the offers came and were not played, and the last win is saved.
    const Json settings = SavedGame(run, c.services);
    EXPECT_EQ(settings["RateUs"], 1);
    const Json game = Json::parse(settings[flow::DataKey].get<std::string>());
    EXPECT_EQ(game["LevelIndex"], c.levels + 1);
    EXPECT_EQ(game.value("ListLevelSpecialPlayed", Json::array()), Json::array());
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

// The whole game as one command plays it: every main level, every special level
// (each offered on the way and accepted by its video, the rewarded ad watched
// to its reward) and every bonus-round picture, all won.
TEST(Autoplay, PlaysTheWholeGameEverySpecialLevelAndBonusPictureWon) {
  const int levels = flow::LevelLimit();
  ASSERT_GT(levels, 0);
  FlowRun run("autoplay-whole-game");
  ASSERT_EQ(RunGame(run, "--autoplay " + std::to_string(levels)), 0) << run.Output();
  const std::string out = run.Output();
  EXPECT_EQ(MainLevelsWon(out), OneTo(levels)) << out;

  // What the game authors, named as the bot names it.
  std::vector<std::string> missing;
  const Json specials = flow::GameSceneComponent("LevelController").value("ListLevelSpecials", Json::array());
  ASSERT_FALSE(specials.empty());
  const std::vector<std::string> specialsWon = Matches(out, R"(^(special level \d+ \(\w+\)): won in [0-9.]+ s$)");
  for (const Json& special : specials) {
    const std::string prefab = special["Prefab"];
    const std::string name =
        "special level " + std::to_string(special["ID"].get<int>()) + " (" + prefab.substr(prefab.rfind('/') + 1) + ")";
    if (std::count(specialsWon.begin(), specialsWon.end(), name) != 1) missing.push_back(name);
  }
  const Json pictures = flow::GameSceneComponent("BonusRound").value("pictures", Json::array());
  ASSERT_FALSE(pictures.empty());
  const std::vector<std::string> shown = Matches(out, R"(^bonus round \((\w+)\): won in [0-9.]+ s$)");
  for (const Json& picture : pictures) {
    const std::string path = picture;
    const std::string stem = path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
    if (std::find(shown.begin(), shown.end(), stem) == shown.end()) missing.push_back("bonus picture " + stem);
  }
  std::string list;
  for (const std::string& what : missing) list += "\n  " + what;
  EXPECT_TRUE(missing.empty()) << "not won in " << levels << " levels:" << list << "\n" << out;
  // Six rounds in a row show six different pictures.
  if (shown.size() >= pictures.size()) {
    const std::set<std::string> firstBag(shown.begin(), shown.begin() + static_cast<long>(pictures.size()));
    EXPECT_EQ(firstBag.size(), pictures.size()) << out;
  }

  // Each special level came by its offer and its rewarded video, and the game saved them all as played.
  int offered = 0, rewarded = 0;
  for (const Json& e : run.Events("analytics.jsonl")) {
    const std::string name = e["event"];
    offered += name.rfind("special_level_show_", 0) == 0;
    rewarded += name.rfind("special_level_rewarded_", 0) == 0;
  }
  EXPECT_EQ(offered, static_cast<int>(specials.size()));
  EXPECT_EQ(rewarded, static_cast<int>(specials.size()));
  const Json game = Json::parse(SavedGame(run, "")[flow::DataKey].get<std::string>());
  EXPECT_EQ(game["LevelIndex"], levels + 1);
  std::set<int> played;
  for (const Json& index : game.value("ListLevelSpecialPlayed", Json::array())) played.insert(index.get<int>());
  EXPECT_EQ(played.size(), specials.size());
}
