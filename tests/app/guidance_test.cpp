// What the game tells the player, on the real game: the level's task line in
// the HUD (under the level's number, in the level's own words, on every screen
// shape, inside the screen and clear of every HUD button), the figure that
// shakes and flushes when rubbing it voided the stroke, the tutorial's hand, and
// level 3's loss, which shows what went wrong.
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

// An axis-aligned rectangle in screen pixels, where x and y are the corner with the smallest
// coordinates and y grows downwards.
struct Box {
  double x, y, w, h;
};

// Works only for canvas widgets. Inspecting a world object writes a null rect, and indexing a null
// JSON value by key throws.
Box BoxOf(const Json& rect) { return {rect["x"], rect["y"], rect["width"], rect["height"]}; }

// The comparisons are strict, so boxes that merely share an edge do not overlap: with x 0 and
// width 10 against x 10, the test 10 < 0 + 10 fails.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The HUD's buttons and boxes the task line must keep clear of.
const char* const Buttons[] = {"CoinBox",      "Sound",       "Music", "Haptic", "Hint",  "Skip",
                               "SpecialRight", "SpecialLeft", "NoAds", "Shop",   "Levels"};

}  // namespace

TEST(HudTask, EachLevelSaysWhatToDoUnderItsNumberClearOfTheButtons) {
  struct Case {
    const char* level;
    const char* task;
  };
  const Case cases[] = {
      {"main:1", "Help her get dry!"}, {"main:21", "Bring the rainbow back!"}, {"special:1", "Chase the ghost away!"}};
  for (const char* screen : {"1080x1920", "1080x2400", "1536x2048"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen) + " " + c.level);
      FlowRun run(std::string("hud-task-") + screen + "-" + c.level[0]);
      std::string script = "wait 8\n";
      // Appends to the script instead of returning text, and names each dump after its widget, so
      // run.Dump(button) below finds it by the same string that built the path.
      const auto inspect = [&](const std::string& name) { script += flow::Inspect("Canvas/HUD/" + name, name); };
      inspect("Task");
      for (const char* button : Buttons) inspect(button);
      ASSERT_EQ(run.Play(script, std::string("--today 2026-12-22 --screen ") + screen + " --start-level " + c.level), 0)
          << run.Output();
      const Json task = run.Dump("Task");
      EXPECT_EQ(task["text"], c.task);
      EXPECT_TRUE(task["activeInHierarchy"].get<bool>());
      EXPECT_EQ(task["alpha"], 1);
      const Box line = BoxOf(task["rect"]);
      int width = 0, height = 0;
      // "1080x2400" gives width 1080, the limit for the line's right edge.
      std::sscanf(screen, "%dx%d", &width, &height);
      EXPECT_GE(line.x, 0);
      EXPECT_LE(line.x + line.w, width);
      EXPECT_GE(line.y, 0);
      for (const char* button : Buttons) {
        const Json widget = run.Dump(button);
        // A hidden button can still be inspected and still has a rectangle, but it covers nothing
        // on this screen, so it must not count as a collision.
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
    // Index 5 is the digit after "main:", so the runs are named fail-feedback-1 and
    // fail-feedback-3.
    FlowRun run(std::string("fail-feedback-") + c.level[5]);
    const auto inspect = [&](const std::string& name) { return flow::Inspect(c.figure, name); };
    // The same figure is sampled three times: untouched, six frames (a tenth of a second) after
    // the release, and one second later. The middle sample has to fall inside the effect and the
    // last one after it, so a change to the effect's length may need new waits here.
    ASSERT_EQ(run.Play("wait 8\n" + inspect("before") + "scratch card:fail:0 0.5\nrelease\nframes 6\n" +
                           inspect("during") + "wait 1\n" + inspect("after") + "DUMP state\n",
                       std::string("--today 2026-12-22 --start-level ") + c.level),
              0)
        << run.Output();
    const Json before = run.Dump("before"), during = run.Dump("during"), after = run.Dump("after");
    // The shake is sideways only: x must differ while y stays exactly equal. The sixth frame must
    // therefore not catch the figure just as it swings through its resting place.
    EXPECT_NE(during["position"][0], before["position"][0]) << "it shakes";
    EXPECT_EQ(during["position"][1], before["position"][1]);
    // Index 2 is the blue channel. A red flush lowers it, and it must lose more than a tenth: from
    // 1.0 it has to fall below 0.9.
    EXPECT_LT(during["color"][2].get<double>(), 0.9 * before["color"][2].get<double>()) << "it flushes";
    EXPECT_EQ(after["position"], before["position"]) << "it stands where it stood";
    EXPECT_EQ(after["color"], before["color"]);
    const Json dump = run.Dump("state");
    EXPECT_EQ(dump["isOver"], false) << "the stroke was voided, not lost";
    EXPECT_EQ(dump["cards"]["fail"][0], 0) << "and its area restored";
  }
}

TEST(Tutorial, LevelOnesHandIsDrawnWholeOverTheCloudAndWalksTheLine) {
  FlowRun run("tutorial-hand");
  const auto inspect = [](const std::string& name) {
    return flow::Inspect("LevelController/Level_1/Tutorial/Hand", name);
  };
  ASSERT_EQ(run.Play("wait 8\n" + inspect("first") + "wait 0.5\n" + inspect("later")), 0) << run.Output();
  const Json first = run.Dump("first"), later = run.Dump("later");
  EXPECT_TRUE(first["activeInHierarchy"].get<bool>());
  EXPECT_EQ(first["alpha"], 1) << "a solid hand, not a faint mark";
  // An all-ones colour multiplies the sprite by one, leaving its pixels as drawn.
  EXPECT_EQ(first["color"], Json::array({1, 1, 1, 1})) << "drawn in its own colours";
  EXPECT_NE(first["localPosition"], later["localPosition"]) << "it walks";
}

TEST(Level3, LosingByThePotsBottomPoursTheSoilAndTheFlowerHeadGoes) {
  FlowRun run("level3-loss");
  // The soil is inspected on both sides of the loss. The first inspection succeeds although the
  // object is inactive, which lets the test tell "present but hidden" from "shown".
  ASSERT_EQ(run.Play("wait 8\n"
                     "INSPECT LevelController/Level_3/soil_pour soil\n"
                     "scratch card:lose:0 0.6\nrelease\nwait 2.5\nDUMP lost\n"
                     "INSPECT LevelController/Level_3/soil_pour soil-after\n",
                     "--today 2026-12-22 --start-level main:3"),
            0)
      << run.Output();
  EXPECT_FALSE(run.Dump("soil")["activeInHierarchy"].get<bool>()) << "no soil before the loss";
  EXPECT_TRUE(run.Dump("soil-after")["activeInHierarchy"].get<bool>()) << "the soil pours out";
  const Json lost = run.Dump("lost");
  EXPECT_EQ(lost["isOver"], true);
  EXPECT_EQ(lost["isWin"], false);
  // Without this flag the test would pass silently if the flower were absent from the dump, since
  // no check inside the loop would run.
  bool seen = false;
  for (const Json& figure : lost["figures"])
    if (figure["path"] == "LevelController/Level_3/flower") {
      seen = true;
      EXPECT_EQ(figure["animation"], "bare");
      // An empty slot has to be listed with a null value. The figure is const, and looking up a
      // key that a const JSON object lacks is undefined behaviour, not null.
      EXPECT_EQ(figure["attachments"]["head"], nullptr) << "the flower head is gone";
      EXPECT_EQ(figure["attachments"]["stem"], "stem");
    }
  EXPECT_TRUE(seen);
}
