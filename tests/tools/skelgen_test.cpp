// The skeleton generator: the committed figure files are exactly what it writes,
// a figure's bones sit at its parts' joints, shared slot timelines spread over
// every part, the faces its ending needs are swapped in, and mistakes are named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/skelgen/SkeletonRecipe.h"

namespace skelgen {
namespace {

const std::string Root = RUBOUT_SOURCE_DIR;

Json ReadJson(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  return in ? Json::parse(in) : Json();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Skelgen, TheCommittedSkeletonsAreWhatTheGeneratorWrites) {
  const Json figures = ReadJson(Root + "/tools/skelgen/figures.json");
  ASSERT_GE(figures.size(), 20u);
  std::set<std::string> made;
  for (const Json& recipe : figures) {
    const std::string file = recipe.at("file");
    SCOPED_TRACE(file);
    Json skeleton;
    std::string error;
    ASSERT_TRUE(BuildSkeleton(recipe, ReadJson(Root + "/tools/skelgen/rigs/" + recipe.value("rig", "") + ".json"),
                              ReadJson(Root + "/content/sprites/levels/" + recipe.value("art", "") + "/layout.json"),
                              skeleton, error))
        << error;
    EXPECT_EQ(ReadText(Root + "/content/skeletons/" + file + ".json"), SkeletonText(skeleton))
        << "content/skeletons/" << file << ".json differs from what skelgen writes: remake it";
    made.insert(file + ".json");
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Root + "/content/skeletons")) {
    if (!entry.is_regular_file()) continue;
    const std::string file = std::filesystem::relative(entry.path(), Root + "/content/skeletons").string();
    // The documented sample and the shop's character (not drawn from a level's layout) are made by hand.
    if (file.rfind("sample/", 0) == 0 || file.rfind("hero/", 0) == 0) continue;
    EXPECT_TRUE(made.count(file)) << "content/skeletons/" << file << " has no recipe in tools/skelgen/figures.json";
  }
}

// A little figure: a body at (1, 2), a head on it, a hat on the head, and a happy face for the head.
Json FixtureLayout() {
  return Json::parse(R"({"parts": [
    {"name": "tree", "sprite": "sprites/t/tree.png", "role": "prop", "position": [0, 0]},
    {"name": "kid_head", "sprite": "sprites/t/kid_head.png", "role": "figure", "group": "kid",
     "parent": "kid_body", "position": [1, 3.5]},
    {"name": "kid_head_happy", "sprite": "sprites/t/kid_head_happy.png", "role": "face", "group": "kid",
     "parent": "kid_body", "position": [1, 3.5]},
    {"name": "kid_body", "sprite": "sprites/t/kid_body.png", "role": "figure", "group": "kid", "position": [1, 2]},
    {"name": "kid_hat", "sprite": "sprites/t/kid_hat.png", "role": "figure", "group": "kid",
     "parent": "kid_head", "position": [1.25, 3.5]}]})");
}

Json FixtureRig() {
  return Json::parse(R"({"root": false,
    "faces": {"happy": ["win"], "sad": ["lose"]},
    "animations": {
      "win": {"duration": 1},
      "lose": {"duration": 1, "slots": {"*": {"color": [{"time": 0, "color": {"r": 0.5, "g": 0.5, "b": 0.5}}]}}}}})");
}

TEST(Skelgen, BonesSitAtTheJointsAndTheEndingsSwapTheFaces) {
  Json skeleton;
  std::string error;
  ASSERT_TRUE(BuildSkeleton(Json{{"file", "t/kid"}, {"figure", "kid"}}, FixtureRig(), FixtureLayout(), skeleton, error))
      << error;
  // Parents first, each bone relative to its parent.
  EXPECT_EQ(skeleton["bones"], Json::parse(R"([{"name": "body"}, {"name": "head", "parent": "body", "y": 1.5},
                                               {"name": "hat", "parent": "head", "x": 0.25}])"));
  // Slots keep the layout's order; the face is an attachment of the head's slot.
  EXPECT_EQ(skeleton["slots"][0]["name"], "head");
  EXPECT_EQ(skeleton["skins"]["default"]["head"]["head_happy"]["sprite"], "sprites/t/kid_head_happy.png");
  EXPECT_EQ(skeleton["animations"]["win"]["slots"]["head"]["attachment"][0]["name"], "head_happy");
  // No sad face was drawn: the head already wears it, so the loss leaves the attachment alone,
  // and its grey spreads over every part.
  EXPECT_FALSE(skeleton["animations"]["lose"]["slots"]["head"].contains("attachment"));
  EXPECT_EQ(skeleton["animations"]["lose"]["slots"].size(), 3u);
  EXPECT_FALSE(skeleton["animations"]["lose"]["slots"].contains("*"));
  // The text reads back as the same skeleton.
  EXPECT_EQ(Json::parse(SkeletonText(skeleton)), skeleton);
}

TEST(Skelgen, MistakesNameTheFigureAndWhatIsWrong) {
  struct Case {
    const char* Name;
    Json Recipe, Rig, Layout;
    const char* Message;
  };
  Json orphan = FixtureLayout();
  orphan["parts"][4]["parent"] = "kid_neck";
  Json rigWithUnknownFace = FixtureRig();
  rigWithUnknownFace["faces"]["happy"].push_back("cartwheel");
  const std::vector<Case> cases = {
      {"no parts",
       {{"file", "t/ghost"}, {"figure", "ghost"}},
       FixtureRig(),
       FixtureLayout(),
       "t/ghost: the layout has no parts of ghost"},
      {"missing parent", {{"file", "t/kid"}, {"figure", "kid"}}, FixtureRig(), orphan, "hangs from neck"},
      {"unknown face animation",
       {{"file", "t/kid"}, {"figure", "kid"}},
       rigWithUnknownFace,
       FixtureLayout(),
       "faces.happy names cartwheel"},
      {"rig without animations",
       {{"file", "t/kid"}, {"figure", "kid"}},
       Json{{"root", false}},
       FixtureLayout(),
       "t/kid: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Json skeleton;
    std::string error;
    EXPECT_FALSE(BuildSkeleton(c.Recipe, c.Rig, c.Layout, skeleton, error));
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace skelgen
