// What the game tells the player, on the real game: the level's task line in
// the HUD (under the level's number, in the level's own words, on every screen
// shape, inside the screen and clear of every HUD button), and the figure that
// shakes and flushes when rubbing it voided the stroke.
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

struct Box {
  double x, y, w, h;
};

Box BoxOf(const Json& rect) { return {rect["x"], rect["y"], rect["width"], rect["height"]}; }

bool Overlap(const Box& a, const Box& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// The HUD's buttons and boxes the task line must keep clear of.
const char* const Buttons[] = {"CoinBox", "Sound", "Music", "Haptic", "Hint", "Skip", "SpecialRight",
                               "SpecialLeft", "NoAds", "Shop", "Levels"};

}  // namespace

TEST(HudTask, EachLevelSaysWhatToDoUnderItsNumberClearOfTheButtons) {
  struct Case {
    const char* level;
    const char* task;
  };
  const Case cases[] = {{"main:1", "Help her get dry!"},
                        {"main:21", "Bring the rainbow back!"},
                        {"special:1", "Chase the ghost away!"}};
  for (const char* screen : {"1080x1920", "1080x2400", "1536x2048"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen) + " " + c.level);
      FlowRun run(std::string("hud-task-") + screen + "-" + c.level[0]);
      std::string script = "wait 8\n";
      const auto inspect = [&](const std::string& name) {
        script += "inspect Canvas/HUD/" + name + " " + (run.Dir() / (name + ".json")).string() + "\n";
      };
      inspect("Task");
      for (const char* button : Buttons) inspect(button);
      ASSERT_EQ(run.Play(script, std::string("--today 2026-12-22 --screen ") + screen + " --start-level " + c.level), 0)
          << run.Output();
      const auto read = [&](const std::string& name) {
        std::ifstream in(run.Dir() / (name + ".json"));
        return in ? Json::parse(in) : Json();
      };
      const Json task = read("Task");
      EXPECT_EQ(task["text"], c.task);
      EXPECT_TRUE(task["activeInHierarchy"].get<bool>());
      EXPECT_EQ(task["alpha"], 1);
      const Box line = BoxOf(task["rect"]);
      int width = 0, height = 0;
      std::sscanf(screen, "%dx%d", &width, &height);
      EXPECT_GE(line.x, 0);
      EXPECT_LE(line.x + line.w, width);
      EXPECT_GE(line.y, 0);
      for (const char* button : Buttons) {
        const Json widget = read(button);
        if (!widget["activeInHierarchy"].get<bool>()) continue;
        EXPECT_FALSE(Overlap(line, BoxOf(widget["rect"]))) << "the task line lies over " << button;
      }
    }
  }
}

TEST(FailFeedback, AVoidedStrokeShakesAndTintsTheFigureWhoseAreaWasRubbedThenItStandsAsBefore) {
  struct Case {
    const char* level;
    const char* figure;
  };
  const Case cases[] = {{"main:1", "LevelController/Level_1/girl"}, {"main:3", "LevelController/Level_3/flower"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    FlowRun run(std::string("fail-feedback-") + c.level[5]);
    const auto inspect = [&](const std::string& name) {
      return "inspect " + std::string(c.figure) + " " + (run.Dir() / (name + ".json")).string() + "\n";
    };
    ASSERT_EQ(run.Play("wait 8\n" + inspect("before") + "scratch card:fail:0 0.5\nrelease\nframes 6\n" +
                           inspect("during") + "wait 1\n" + inspect("after") + "DUMP state\n",
                       std::string("--today 2026-12-22 --start-level ") + c.level),
              0)
        << run.Output();
    const auto read = [&](const std::string& name) {
      std::ifstream in(run.Dir() / (name + ".json"));
      return in ? Json::parse(in) : Json();
    };
    const Json before = read("before"), during = read("during"), after = read("after");
    EXPECT_NE(during["position"][0], before["position"][0]) << "it shakes";
    EXPECT_EQ(during["position"][1], before["position"][1]);
    EXPECT_LT(during["color"][2].get<double>(), 0.9 * before["color"][2].get<double>()) << "it flushes";
    EXPECT_EQ(after["position"], before["position"]) << "it stands where it stood";
    EXPECT_EQ(after["color"], before["color"]);
    const Json dump = run.Dump("state");
    EXPECT_EQ(dump["isOver"], false) << "the stroke was voided, not lost";
    EXPECT_EQ(dump["cards"]["fail"][0], 0) << "and its area restored";
  }
}
