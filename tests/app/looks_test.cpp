// The game as a player sees it, measured on screenshots of headless runs:
// each level's hint shows and blinks.
#include "tests/app/FlowRun.h"
#include "tests/app/Screenshots.h"

using flow::FlowRun;
using flow::Json;
using shots::Shot;

namespace {

const std::string DataKey = "com.rubout.game.gamedata";

// Starts main level `level` for a returning player (test build: videos granted at once),
// then plays `lines`; "SHOT name" takes a screenshot to the run's folder.
void PlayLevel(FlowRun& run, int level, const std::string& lines, const std::string& screen = "1080x1920") {
  run.SeedSettings([level](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);
    s.SetInt("PlayerEntered", 1);
    Json played = Json::array();
    for (int i = 1; i < level; ++i) played.push_back(i);
    s.SetString(DataKey, Json{{"LevelIndex", level}, {"Levels", played}}.dump());
  });
  std::string script = "wait 1\ntap action:StageController.StartGame\nwait 1.5\n";
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);)
    script += (line.rfind("SHOT ", 0) == 0 ? "screenshot " + (run.Dir() / (line.substr(5) + ".png")).string() : line) + "\n";
  EXPECT_EQ(run.Play(script, "--today 2026-12-22 --for-testing --screen " + screen), 0) << run.Output();
}

Shot Load(const FlowRun& run, const std::string& name) { return Shot((run.Dir() / (name + ".png")).string()); }

int LevelLimit() {
  FlowRun run("looks-limit");
  EXPECT_EQ(run.Play("wait 1\nDUMP limit\n"), 0) << run.Output();
  return run.Dump("limit").value("levelLimit", 0);
}

}  // namespace

// The level template's object named `name` (a child of the root), or null.
Json LevelObject(int level, const std::string& name) {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/StageLevel/Level_" + std::to_string(level) + ".json");
  EXPECT_TRUE(in.good());
  if (!in) return nullptr;
  const Json root = Json::parse(in);
  for (const Json& child : root["children"])
    if (child["name"] == name) return child;
  return nullptr;
}

// A granted hint is seen at once, fades out over half a second and comes back: the blink,
// measured in the square its marker covers on a 540 x 960 screen (the start camera shows
// the 10.8 x 19.2 stage, 50 pixels a unit, centred).
TEST(Looks, EveryLevelsHintShowsAndBlinks) {
  const int limit = LevelLimit();
  ASSERT_GE(limit, 8);
  for (int level = 1; level <= limit; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Json hint = LevelObject(level, "Hint");
    ASSERT_TRUE(hint.is_object());
    const double x = hint["transform"]["position"][0], y = hint["transform"]["position"][1];
    const double half = 90 * hint["transform"].value("scale", Json::array({1}))[0].get<double>();  // 360 px at 100 a unit
    const shots::Box box{static_cast<int>(270 + x * 50 - half), static_cast<int>(480 - y * 50 - half),
                         static_cast<int>(270 + x * 50 + half), static_cast<int>(480 - y * 50 + half)};
    FlowRun run("hint-" + std::to_string(level));
    PlayLevel(run, level,
              "SHOT before\n"
              "tap action:GameUIController.WatchAdsHint\n"
              "frames 1\n"
              "SHOT shown\n"
              "wait 0.5\n"
              "SHOT faded\n"
              "wait 0.5\n"
              "SHOT back\n",
              "540x960");
    const Shot before = Load(run, "before");
    const int shown = shots::ChangedPixels(before, Load(run, "shown"), box);
    const int faded = shots::ChangedPixels(before, Load(run, "faded"), box);
    const int back = shots::ChangedPixels(before, Load(run, "back"), box);
    const int area = (box.X1 - box.X0) * (box.Y1 - box.Y0);
    EXPECT_GT(shown - faded, area / 5) << "shown " << shown << ", faded " << faded << " of " << area;
    EXPECT_GT(back - faded, area / 5) << "back " << back << ", faded " << faded << " of " << area;
  }
}
