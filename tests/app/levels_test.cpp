// Every main level, played through the real flow: rubbing its right areas wins
// it and rubbing its lose area loses it, and four seconds later each animated
// figure has reached the looping end of the chain its level authored.
#include <map>
#include <set>

#include "engine/render/Texture.h"
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

const std::string DataKey = "com.rubout.game.gamedata";

// What a level's template says about its cards and its figures' endings.
// A paintable skin's place on a 1080 x 1920 screen, in script coordinates.
struct SkinArea {
  bool Right = false;
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

struct LevelPlan {
  int rightCards = 0;
  int loseCards = 0;
  // A painting level is won by painting its right skins back, and lost by painting the others.
  bool painting = false;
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
  const auto texture = renderer ? engine::Texture::LoadPng(std::string(RUBOUT_SOURCE_DIR) + "/content/" +
                                                               renderer->value("sprite", std::string()), error)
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
  for (const Json& child : object["children"])
    CollectTails(child, path + "/" + child["name"].get<std::string>(), plan);
}

LevelPlan ReadPlan(int level) {
  const std::string file = std::string(RUBOUT_SOURCE_DIR) + "/content/StageLevel/Level_" + std::to_string(level) + ".json";
  std::ifstream in(file);
  EXPECT_TRUE(in.good()) << "cannot read " << file;
  LevelPlan plan;
  if (!in) return plan;
  const Json root = Json::parse(in);
  if (const Json* rules = FindComponent(root, "GamePlayController")) {
    plan.rightCards = static_cast<int>(rules->value("scratchCardManagers_right", Json::array()).size());
    plan.loseCards = static_cast<int>(rules->value("scratchCardManagers_lose", Json::array()).size());
    plan.painting = rules->value("isPaintingLevel", false);
  }
  CollectTails(root, "LevelController/" + root["name"].get<std::string>(), plan);
  return plan;
}

int LevelLimit() {
  FlowRun run("levels-limit");
  EXPECT_EQ(run.Play("wait 7\nDUMP limit\n"), 0) << run.Output();
  return run.Dump("limit").value("levelLimit", 0);
}

// Starts level `level` from the home screen of a returning player, rubs `cards`,
// lifts the finger and dumps the state four seconds later.
// With `held`, the state is also dumped into it just before the finger lifts.
Json PlayLevel(int level, const std::string& cards, const std::string& name, Json* held = nullptr) {
  FlowRun run(name);
  run.SeedSettings([level](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);
    s.SetInt("PlayerEntered", 1);
    Json played = Json::array();
    for (int i = 1; i < level; ++i) played.push_back(i);
    s.SetString(DataKey, Json{{"LevelIndex", level}, {"Levels", played}}.dump());
  });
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
    if (win && has != plan.hasHappyFace.end() && has->second)
      EXPECT_TRUE(happy) << path << " does not smile at the end of a win: " << figure["attachments"];
    if (!win) EXPECT_FALSE(happy) << path << " smiles at the end of a loss";
  }
}

// The finger held down and swept over the skins (right or not), row by row; a release follows.
std::string PaintSkins(const LevelPlan& plan, bool right) {
  std::string lines;
  for (const SkinArea& area : plan.skins) {
    if (area.Right != right) continue;
    lines += "press " + std::to_string(static_cast<int>(area.Left)) + " " + std::to_string(static_cast<int>(area.Top)) + "\n";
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

}  // namespace

TEST(Levels, EveryMainLevelIsWonByRubbingItsRightAreasAndItsFiguresCelebrate) {
  const int limit = LevelLimit();
  ASSERT_GE(limit, 8);
  for (int level = 1; level <= limit; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelPlan plan = ReadPlan(level);
    if (plan.painting) {
      ASSERT_FALSE(plan.skins.empty());
    } else {
      ASSERT_GT(plan.rightCards, 0);
    }
    const std::string play = plan.painting ? PaintSkins(plan, true) : ScratchEach("right", plan.rightCards, 0.8);
    const Json end = PlayLevel(level, play, "win-" + std::to_string(level));
    EXPECT_EQ(end["isOver"], true);
    EXPECT_EQ(end["isWin"], true);
    ExpectFiguresSettled(end, plan.winTails);
    ExpectFaces(end, plan, true);
  }
}

TEST(Levels, EveryMainLevelWithALoseAreaIsLostByUncoveringItAndItsFiguresReact) {
  const int limit = LevelLimit();
  int losable = 0;
  for (int level = 1; level <= limit; ++level) {
    const LevelPlan plan = ReadPlan(level);
    if (plan.loseCards == 0) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    ++losable;
    const Json end = PlayLevel(level, ScratchEach("lose", 1, 0.5), "lose-" + std::to_string(level));
    EXPECT_EQ(end["isOver"], true);
    EXPECT_EQ(end["isWin"], false);
    ExpectFiguresSettled(end, plan.loseTails);
    ExpectFaces(end, plan, false);
  }
  EXPECT_GE(losable, 3);  // levels 3, 5 and 8 at least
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
