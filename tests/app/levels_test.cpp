// Every level: rubbing its right areas wins it and rubbing its lose areas loses
// it, and four seconds later each animated figure has reached the looping end of
// the chain its level authored. Main levels are reached through the real flow
// from the home screen, special levels by starting them directly.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/render/Texture.h"
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;
using flow::LevelLimit;

namespace {

// What a level's template says about its cards and its figures' endings.
// A paintable skin's place on a 1080 x 1920 screen, in script coordinates.
struct SkinArea {
  bool Right = false;
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

struct LevelPlan {
  int rightCards = 0;
  int loseCards = 0;
  int coinReward = 0;
  // A painting level is won by painting its right skins back, and lost by painting the others.
  bool painting = false;
  // A creative level is lost only once every lose area is uncovered.
  bool creative = false;
  std::vector<SkinArea> skins;
  // Figure path in the dump → the animations its win (lose) chain may settle on.
  std::map<std::string, std::set<std::string>> winTails;
  std::map<std::string, std::set<std::string>> loseTails;
  // Figure path → whether its skeleton has a happy face to swap in.
  std::map<std::string, bool> hasHappyFace;
};

bool SkeletonHasHappyFace(const std::string& skeletonPath) {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/" + skeletonPath);
  EXPECT_TRUE(in.good()) << "cannot read " << skeletonPath;
  if (!in) return false;
  const Json skeleton = Json::parse(in);
  for (const auto& [slot, attachments] : skeleton["skins"]["default"].items())
    for (const auto& [name, attachment] : attachments.items())
      if (name.ends_with("_happy")) return true;
  return false;
}

const Json* FindComponent(const Json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const Json& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// The stage shows 100 screen pixels a world unit, its origin at the screen's centre.
SkinArea AreaOf(const Json& object, const Json& skin) {
  SkinArea area;
  area.Right = skin.value("IsRightSkin", false);
  const Json* renderer = FindComponent(object, "SpriteRenderer");
  std::string error;
  const auto texture =
      renderer ? engine::Texture::LoadPng(
                     std::string(RUBOUT_SOURCE_DIR) + "/content/" + renderer->value("sprite", std::string()), error)
               : nullptr;
  EXPECT_TRUE(texture) << error;
  if (!texture) return area;
  Json position = Json::array({0, 0});
  if (object.contains("transform")) position = object["transform"].value("position", position);
  area.Width = static_cast<float>(texture->Width());
  area.Height = static_cast<float>(texture->Height());
  area.Left = 540 + position[0].get<float>() * 100 - area.Width / 2;
  area.Top = 960 - position[1].get<float>() * 100 - area.Height / 2;
  return area;
}

void CollectTails(const Json& object, const std::string& path, LevelPlan& plan) {
  if (const Json* skeleton = FindComponent(object, "SkeletonAnimation"))
    plan.hasHappyFace[path] = SkeletonHasHappyFace(skeleton->value("skeletonData", ""));
  if (const Json* skin = FindComponent(object, "StencilSkin")) plan.skins.push_back(AreaOf(object, *skin));
  if (const Json* end = FindComponent(object, "SetAnimEnd")) {
    const std::string final = end->value("animFinal", "");
    plan.winTails[path].insert(final.empty() ? end->value("animEnd", "") : final);
    // A win mover's arrival switches the figure to its own end animation.
    if (const Json* arrival = FindComponent(object, "ObjectsMovement"))
      plan.winTails[path].insert(arrival->value("animEnd", ""));
    if (!end->value("animLose", "").empty()) {
      const std::string last = end->value("animEndLose2", "");
      plan.loseTails[path].insert(last.empty() ? end->value("animEndLose", "") : last);
    }
  }
  if (!object.contains("children")) return;
  for (const Json& child : object["children"]) CollectTails(child, path + "/" + child["name"].get<std::string>(), plan);
}

Json ReadContent(const std::string& name) {
  const std::string file = std::string(RUBOUT_SOURCE_DIR) + "/content/" + name + ".json";
  std::ifstream in(file);
  EXPECT_TRUE(in.good()) << "cannot read " << file;
  return in ? Json::parse(in) : Json();
}

// The plan of the level template `name` ("StageLevel/Level_3").
LevelPlan ReadPlan(const std::string& name) {
  LevelPlan plan;
  const Json root = ReadContent(name);
  if (root.is_null()) return plan;
  if (const Json* level = FindComponent(root, "SingleLevelController")) plan.coinReward = level->value("coinReward", 0);
  if (const Json* rules = FindComponent(root, "GamePlayController")) {
    plan.rightCards = static_cast<int>(rules->value("scratchCardManagers_right", Json::array()).size());
    plan.loseCards = static_cast<int>(rules->value("scratchCardManagers_lose", Json::array()).size());
    plan.painting = rules->value("isPaintingLevel", false);
    plan.creative = rules->value("isCreativeLevel", false);
  }
  CollectTails(root, "LevelController/" + root["name"].get<std::string>(), plan);
  return plan;
}

LevelPlan ReadPlan(int level) { return ReadPlan("StageLevel/Level_" + std::to_string(level)); }

// The special levels' templates, in the order of the game scene's list.
std::vector<std::string> SpecialLevels() {
  std::vector<std::string> names;
  std::function<void(const Json&)> visit = [&](const Json& object) {
    if (const Json* levels = FindComponent(object, "LevelController"))
      for (const Json& entry : levels->value("ListLevelSpecials", Json::array())) names.push_back(entry["Prefab"]);
    for (const Json& child : object.value("children", Json::array())) visit(child);
  };
  const Json scene = ReadContent("scenes/Game");
  for (const Json& root : scene.value("objects", Json::array())) visit(root);
  return names;
}

// Starts level `level` from the home screen of a returning player, rubs `cards`,
// lifts the finger and dumps the state four seconds later.
// With `held`, the state is also dumped into it just before the finger lifts.
Json PlayLevel(int level, const std::string& cards, const std::string& name, Json* held = nullptr) {
  FlowRun run(name);
  run.SeedSettings([level](engine::StoredSettings& s) { flow::ReturningPlayer(s, flow::ProgressAt(level)); });
  EXPECT_EQ(run.Play("wait 7\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1\n"
                     "DUMP start\n" +
                     cards + (held ? "DUMP held\n" : "") +
                     "release\n"
                     "wait 4\n"
                     "DUMP end\n"),
            0)
      << run.Output();
  if (held) *held = run.Dump("held");
  Json start = run.Dump("start");
  EXPECT_EQ(start["level"], "StageLevel/Level_" + std::to_string(level));
  return run.Dump("end");
}

// Every figure plays something, and a figure with an ending plays its chain's last, looping animation.
void ExpectFiguresSettled(const Json& end, const std::map<std::string, std::set<std::string>>& tails) {
  std::set<std::string> seen;
  for (const Json& figure : end["figures"]) {
    const std::string path = figure["path"];
    seen.insert(path);
    ASSERT_TRUE(figure["animation"].is_string()) << path << " plays nothing";
    auto tail = tails.find(path);
    if (tail == tails.end()) continue;
    EXPECT_TRUE(tail->second.count(figure["animation"].get<std::string>()))
        << path << " plays " << figure["animation"] << ", not the end of its chain";
  }
  for (const auto& [path, names] : tails) EXPECT_TRUE(seen.count(path)) << path << " is not in the dump";
}

// The faces the figures wear at the end: after a win every figure that has a happy face shows it
// (none keeps crying through its dance); after a loss none smiles.
void ExpectFaces(const Json& end, const LevelPlan& plan, bool win) {
  for (const Json& figure : end["figures"]) {
    const std::string path = figure["path"];
    bool happy = false;
    for (const auto& [slot, shown] : figure["attachments"].items())
      if (shown.is_string() && shown.get<std::string>().ends_with("_happy")) happy = true;
    auto has = plan.hasHappyFace.find(path);
    if (win && has != plan.hasHappyFace.end() && has->second) {
      EXPECT_TRUE(happy) << path << " does not smile at the end of a win: " << figure["attachments"];
    }
    if (!win) {
      EXPECT_FALSE(happy) << path << " smiles at the end of a loss";
    }
  }
}

// The finger held down and swept over the skins (right or not), row by row; a release follows.
std::string PaintSkins(const LevelPlan& plan, bool right) {
  std::string lines;
  for (const SkinArea& area : plan.skins) {
    if (area.Right != right) continue;
    lines += "press " + std::to_string(static_cast<int>(area.Left)) + " " + std::to_string(static_cast<int>(area.Top)) +
             "\n";
    bool rightwards = true;
    for (float y = area.Top + 30; y < area.Top + area.Height; y += 60, rightwards = !rightwards)
      for (float x = 0; x <= area.Width; x += 60)
        lines += "move " + std::to_string(static_cast<int>(area.Left + (rightwards ? x : area.Width - x))) + " " +
                 std::to_string(static_cast<int>(y)) + "\n";
  }
  return lines;
}

std::string ScratchEach(const std::string& group, int count, double fraction) {
  std::string lines;
  for (int i = 0; i < count; ++i)
    lines += "scratch card:" + group + ":" + std::to_string(i) + " " + std::to_string(fraction) + "\n";
  return lines;
}

// Starts special level `index` directly, rubs `cards` in one stroke, lifts the
// finger and dumps the state four seconds later.
Json PlaySpecialLevel(int index, const std::string& cards, const std::string& name) {
  FlowRun run(name);
  EXPECT_EQ(run.Play("wait 7\n"
                     "DUMP start\n" +
                         cards +
                         "release\n"
                         "wait 4\n"
                         "DUMP end\n",
                     "--today 2026-12-22 --start-level special:" + std::to_string(index)),
            0)
      << run.Output();
  const Json start = run.Dump("start");
  EXPECT_EQ(start["level"], "special:" + std::to_string(index));
  EXPECT_EQ(start["isOver"], false);
  return run.Dump("end");
}

}  // namespace

// One way a level ends, tried on every level of a kind that can end so.
struct Ending {
  const char* Name;
  bool Special;
  bool Win;
  size_t AtLeast;  // levels that must end so
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.Name; }

class LevelEndings : public testing::TestWithParam<Ending> {};

// A win rubs the right areas (or paints the right skins back) and pays coins; a
// loss uncovers a lose area (every one, on a special or creative level, and on a
// creative main level one alone does not end it). Four seconds later
// each figure has settled on its chain's looping end; on a main level after a
// win every figure with a happy face wears it, and after a loss none smiles.
TEST_P(LevelEndings, EveryLevelEndsSoAndItsFiguresReact) {
  const Ending& e = GetParam();
  const std::vector<std::string> specials = e.Special ? SpecialLevels() : std::vector<std::string>();
  const int count = e.Special ? static_cast<int>(specials.size()) : LevelLimit();
  size_t played = 0;
  for (int index = 0; index < count; ++index) {
    const int level = index + 1;
    SCOPED_TRACE(e.Special ? "special level " + std::to_string(index) + " (" + specials[index] + ")"
                           : "level " + std::to_string(level));
    const LevelPlan plan = e.Special ? ReadPlan(specials[index]) : ReadPlan(level);
    std::string play;
    if (e.Win) {
      if (plan.painting) {
        ASSERT_FALSE(plan.skins.empty());
      } else {
        ASSERT_GT(plan.rightCards, 0);
      }
      EXPECT_GT(plan.coinReward, 0) << "a win pays no coins";
      play = plan.painting ? PaintSkins(plan, true) : ScratchEach("right", plan.rightCards, 0.8);
    } else {
      if (!e.Special && plan.loseCards == 0) continue;  // a main level need not be losable
      ASSERT_GT(plan.loseCards, 0);
      if (!e.Special && plan.creative && plan.loseCards > 1) {
        const Json one =
            PlayLevel(level, ScratchEach("lose", 1, 0.5), std::string(e.Name) + "-one-" + std::to_string(index));
        EXPECT_EQ(one["isOver"], false) << "one lose area alone ends a creative level";
      }
      play = ScratchEach("lose", e.Special || plan.creative ? plan.loseCards : 1, 0.5);
    }
    ++played;
    const std::string run = std::string(e.Name) + "-" + std::to_string(index);
    const Json end = e.Special ? PlaySpecialLevel(index, play, run) : PlayLevel(level, play, run);
    EXPECT_EQ(end["isOver"], true);
    EXPECT_EQ(end["isWin"], e.Win);
    ExpectFiguresSettled(end, e.Win ? plan.winTails : plan.loseTails);
    if (!e.Special) ExpectFaces(end, plan, e.Win);
  }
  EXPECT_GE(played, e.AtLeast);
}

// Main levels: eight at least, of which levels 3, 5 and 8 at least can be lost.
INSTANTIATE_TEST_SUITE_P(Endings, LevelEndings,
                         testing::Values(Ending{"MainWin", false, true, 8}, Ending{"MainLoss", false, false, 3},
                                         Ending{"SpecialWin", true, true, 4}, Ending{"SpecialLoss", true, false, 4}),
                         [](const testing::TestParamInfo<Ending>& test) { return std::string(test.param.Name); });

TEST(Levels, StartLevelPlaysTheNamedLevelAtOnceAndNamesOnesThatAreNotThere) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {{"main:3", true},           {"special:0", true}, {"main:0", false},  {"special:-1", false},
                        {"level:2", false},         {"main:", false},    {"main:2x", false}, {"main", false},
                        {"special:9999999", false}, {"", false}};
  for (const Case& c : cases) {
    std::string program = "rubout", option = "--start-level", value = c.text;
    char* argv[] = {program.data(), option.data(), value.data()};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const app::ParsedOptions parsed = app::ParseOptions(3, argv);
    testing::internal::GetCapturedStdout();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(parsed.ExitCode < 0, c.accepted) << c.text << ": " << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("--start-level"), std::string::npos) << error;
    }
  }

  // A main level by its number, without touching the stored progress.
  FlowRun run("start-level");
  ASSERT_EQ(run.Play("wait 7\nDUMP main\n", "--today 2026-12-22 --start-level main:3"), 0) << run.Output();
  const Json main = run.Dump("main");
  EXPECT_EQ(main["level"], "StageLevel/Level_3");
  EXPECT_EQ(main["stage"], "InGame");
  EXPECT_EQ(main["isStart"], true);
  EXPECT_EQ(main["gameData"]["LevelIndex"], 1);

  // Levels the game does not have: said in the log, and the game starts as usual.
  for (const std::string& missing : {"main:" + std::to_string(LevelLimit() + 1), std::string("special:99")}) {
    ASSERT_EQ(run.Play("wait 7\nDUMP missing\n", "--today 2026-12-22 --start-level " + missing), 0) << run.Output();
    EXPECT_NE(run.Log().find("start level " + missing + ": no such level"), std::string::npos) << run.Log();
    EXPECT_EQ(run.Dump("missing")["levelType"], "Main") << missing;
  }
}

TEST(Levels, EveryPaintingLevelIsLostByPaintingTheSkinThatMustStayUnpainted) {
  const int limit = LevelLimit();
  int painting = 0;
  for (int level = 1; level <= limit; ++level) {
    const LevelPlan plan = ReadPlan(level);
    if (!plan.painting) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    ++painting;
    Json held;
    const Json end = PlayLevel(level, PaintSkins(plan, false), "paint-lose-" + std::to_string(level), &held);
    EXPECT_EQ(held["character"]["weapon"], nullptr) << "the painter's brush paints, not the rubbing tool";
    ASSERT_TRUE(held["painter"].is_array());
    EXPECT_GT(held["painter"][1]["painted"].get<int>(), 0);
    EXPECT_EQ(end["isOver"], true);
    EXPECT_EQ(end["isWin"], false);
    ASSERT_TRUE(end["painter"].is_array());
    for (const Json& skin : end["painter"]) EXPECT_EQ(skin["mode"], "Stamp");
  }
  EXPECT_GE(painting, 2);
}
