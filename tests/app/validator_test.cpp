// The content check on a small content folder of the test's own, with a
// fault of each kind it must name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/ContentValidator.h"

namespace fs = std::filesystem;

namespace {

// A content folder that borrows the real sprites and skeletons.
fs::path MakeContent(const std::string& name, const std::string& level) {
  fs::path root = fs::path(::testing::TempDir()) / ("rubout-validator-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "scenes");
  fs::create_directories(root / "StageLevel");
  fs::create_directory_symlink(fs::path(RUBOUT_SOURCE_DIR) / "content/sprites", root / "sprites");
  fs::create_directory_symlink(fs::path(RUBOUT_SOURCE_DIR) / "content/skeletons", root / "skeletons");
  std::ofstream(root / "scenes/Game.json") << R"({"objects": [
    {"name": "Stage", "components": [{"type": "StageController", "LevelLimit": 2}, {"type": "LevelController"}]},
    {"name": "Canvas", "children": [{"name": "Play", "components": [
      {"type": "UIButton", "onPress": [{"target": "Stage", "operation": "StageController.Fly"}]}]},
      {"name": "Levels", "components": [{"type": "LevelSelectorUI", "levelAvatars": ["sprites/levels/rain/thumb.png"]}]}]}
  ]})";
  std::ofstream(root / "StageLevel/Level_1.json") << level;
  std::ofstream(root / "StageLevel/Level_3.json") << level;  // past LevelLimit 2
  return root;
}

// Searches by substring, so a test pins the telling part of a message and not its full wording. An
// empty report mentions nothing.
bool Mentions(const app::ContentReport& report, const std::string& fragment) {
  return std::any_of(report.Problems.begin(), report.Problems.end(),
                     [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
}

}  // namespace

TEST(ContentValidator, NamesEveryFaultWithItsFileAndField) {
  fs::path content = MakeContent("faults", R"({"name": "Level_1", "components": [
      {"type": "SingleLevelController"}, {"type": "GamePlayController", "finish": "Nowhere"}],
    "children": [
      {"name": "Girl", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "skeletons/sample/girl", "animationName": "idle"},
        {"type": "SpineAnimController", "SkeletonData": "Girl"},
        {"type": "SetAnimEnd", "spineAnim": "Girl", "animWin": "win", "animEnd": "cartwheel"}]},
      {"name": "Cloud", "components": [{"type": "SpriteRenderer", "sprite": "sprites/missing.png"}]},
      {"name": "Ghost", "components": [{"type": "Teleporter"}]}
    ]})");
  app::ContentReport report = app::ValidateContent(content.string());
  EXPECT_EQ(report.Scenes, 1);
  EXPECT_EQ(report.Levels, 1);
  for (const char* fault : {"StageLevel/Level_2: missing level template",      // LevelLimit 2, one file
                            "no operation \"StageController.Fly\"",            // a button bound to nothing
                            "SetAnimEnd.animEnd: no animation \"cartwheel\"",  // an ending naming a missing animation
                            "sprites/missing.png",                             // a missing asset
                            "Teleporter",                                      // an unknown component type
                            "Nowhere",                                         // a reference to no object
                            "levelAvatars has 1 thumbnail(s) for 2 main levels",  // a level without its thumbnail
                            "LevelLimit is 2, so StageLevel/Level_3.json is never played"})  // a level left out
    EXPECT_TRUE(Mentions(report, fault)) << "no problem mentions " << fault;
  for (const std::string& problem : report.Problems) {
    if (problem.find("Level_1") != std::string::npos) {
      EXPECT_NE(problem.find("StageLevel/Level_1.json"), std::string::npos) << problem;
    }
  }
  EXPECT_FALSE(Mentions(report, "\"win\"")) << "an animation the skeleton has is fine";

  // One level alone, as a save of it being authored is checked: its own faults, not the other level's.
  app::ContentReport one = app::ValidateLevel(content.string(), {game::LevelType::Main, 1});
  EXPECT_EQ(one.Levels, 1);
  EXPECT_TRUE(Mentions(one, "SetAnimEnd.animEnd: no animation \"cartwheel\""));
  EXPECT_FALSE(Mentions(one, "Level_2"));
  for (const game::LevelChoice missing :
       {game::LevelChoice{game::LevelType::Main, 3}, game::LevelChoice{game::LevelType::Special, 0}})
    EXPECT_TRUE(Mentions(app::ValidateLevel(content.string(), missing),
                         missing.Type == game::LevelType::Main ? "no main level 3" : "no special level 0"));
  fs::remove_all(content);
}

TEST(ContentValidator, TheGamesOwnContentHasNoProblems) {
  app::ContentReport report = app::ValidateContent(RUBOUT_SOURCE_DIR "/content");
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(report.Problems.empty()) << report.Problems.front();
  // These are lower bounds, so adding levels does not break the test.
  EXPECT_GE(report.Levels, 6);
  EXPECT_GE(report.SpecialLevels, 3);
}

// A hint that cannot be seen or never blinks, a tutorial hand that cannot walk and a catcher
// that catches nothing are named; the well-made ones next to them are not.
TEST(ContentValidator, NamesHintsHandsAndCatchersThatCannotWork) {
  const std::string level = R"({"name": "Level_1", "components": [
      {"type": "SingleLevelController", "hint": "HINT"},
      {"type": "GamePlayController", "scratchCardManagers_right": ["Cloud"]}],
    "children": [
      {"name": "Cloud", "transform": {"position": [1, 2, 0]}, "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/levels/rain/cloud.png"}, {"type": "ScratchCard"}]},
      {"name": "Bare", "active": false, "transform": {"position": [-4, -6, 0]}, "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/ui/hint_marker.png"}]},
      {"name": "Good", "active": false, "transform": {"position": [1, 2, 0]}, "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/ui/hint_marker.png"}, {"type": "Hint", "enabled": false}]},
      {"name": "Line", "components": [{"type": "LineRenderer", "points": [{"x": 0, "y": 0}, {"x": 2, "y": 0}]}]},
      {"name": "StuckHand", "components": [{"type": "Tutorial", "lineRenderer": "Line"}]},
      {"name": "WalkingHand", "components": [{"type": "Tutorial", "lineRenderer": "Line", "currentWaypoint": 1}]},
      {"name": "Pile", "components": [{"type": "CollisionHandle", "collisionName": "coin"}]},
      {"name": "Net", "components": [{"type": "CollisionHandle", "collisionName": "fish", "isFade": true}]}
    ]})";
  auto validate = [&](const std::string& hint, const std::string& name) {
    std::string text = level;
    text.replace(text.find("HINT"), 4, hint);
    fs::path content = MakeContent(name, text);
    app::ContentReport report = app::ValidateContent(content.string());
    fs::remove_all(content);
    return report;
  };
  const app::ContentReport bare = validate("Bare", "bare-hint");
  for (const char* fault :
       {"Bare has no Hint component, so it never blinks", "Bare sits on no right area",
        "StuckHand: Tutorial: the hand starts on point 0", "Pile: CollisionHandle.isFade: off, so coin"})
    EXPECT_TRUE(Mentions(bare, fault)) << "no problem mentions " << fault;
  EXPECT_FALSE(Mentions(bare, "WalkingHand"));
  EXPECT_FALSE(Mentions(bare, "Net"));
  const app::ContentReport good = validate("Good", "good-hint");
  EXPECT_FALSE(Mentions(good, "SingleLevelController.hint")) << "a blinking hint on the right area is fine";
}

TEST(ContentValidator, NamesABrokenShopCellTemplate) {
  fs::path content = MakeContent("cells", R"({"name": "Level_1", "components": [{"type": "SingleLevelController"}]})");
  fs::create_directories(content / "prefabs");
  std::ofstream(content / "prefabs/Cell.json") << R"({"name": "Cell", "components": [
      {"type": "UIButton", "onPress": [{"target": ".", "operation": "ShopItem.Sell"}]}]})";
  std::ofstream(content / "scenes/Game.json") << R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Shop", "components": [{"type": "Shop", "shopItemPrefab": "prefabs/Cell.json"}]},
      {"name": "Room", "components": [{"type": "CollectionRoom"}]}]}]})";
  app::ContentReport report = app::ValidateContent(content.string());
  for (const char* fault : {"prefabs/Cell.json: the cell has no ShopItem", "no operation \"ShopItem.Sell\"",
                            "Canvas/Room: CollectionRoom.decoItemPrefab: no cell template"})
    EXPECT_TRUE(Mentions(report, fault)) << "no problem mentions " << fault;
  fs::remove_all(content);
}

namespace {

// A copy of the game's own content, the scene and the level templates rewritten by `edit`
// (file name relative to the content folder, and its text).
fs::path CopyContent(const std::string& name, const std::function<void(const std::string&, std::string&)>& edit) {
  const fs::path source = fs::path(RUBOUT_SOURCE_DIR) / "content";
  fs::path root = fs::path(::testing::TempDir()) / ("rubout-validator-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  for (const char* shared :
       {"sprites", "skeletons", "prefabs", "config", "sounds", "effects", "animators", "SpecialLevel"})
    fs::create_directory_symlink(source / shared, root / shared);
  for (const char* folder : {"scenes", "StageLevel"}) {
    fs::create_directories(root / folder);
    for (const auto& entry : fs::directory_iterator(source / folder)) {
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      edit(std::string(folder) + "/" + entry.path().filename().string(), text);
      std::ofstream(root / folder / entry.path().filename()) << text;
    }
  }
  return root;
}

// The object at `path` (names from a root of the scene, or from the template's root down).
nlohmann::json& ObjectAt(nlohmann::json& document, const std::vector<std::string>& path) {
  nlohmann::json* at = &document;
  for (const std::string& name : path) {
    nlohmann::json& children = at->contains("objects") ? (*at)["objects"] : (*at)["children"];
    for (nlohmann::json& child : children)
      if (child["name"] == name) at = &child;
  }
  return *at;
}

// Sets a vector of the object's rect transform (its anchoredPosition or sizeDelta).
void SetRect(std::string& text, const std::vector<std::string>& path, const char* member, double x, double y) {
  nlohmann::json document = nlohmann::json::parse(text);
  nlohmann::json& object = ObjectAt(document, path);
  ASSERT_EQ(object["name"], path.back());
  for (nlohmann::json& component : object["components"])
    if (component["type"] == "RectTransform") component[member] = {{"x", x}, {"y", y}};
  text = document.dump(2);
}

}  // namespace

// A native ad frame moved onto the sleeper of level 5 and the HUD's remove-ads button moved
// onto its levels button are named at every screen shape the game is made for.
TEST(ContentValidator, NamesNativeFramesOnFiguresAndHudWidgetsOnEachOther) {
  const fs::path content = CopyContent("frames", [](const std::string& file, std::string& text) {
    if (file == "StageLevel/Level_5.json")  // the frame's centre on the sleeper's area, at (1.225, -3.675)
      SetRect(text, {"NativeAd", "AdCanvas", "Frame"}, "anchoredPosition", 122, -367);
    if (file == "scenes/Game.json")  // NoAds half a step up the left column, onto Levels
      SetRect(text, {"Canvas", "HUD", "NoAds"}, "anchoredPosition", 40, -520);
  });
  app::ContentReport report = app::ValidateContent(content.string());
  for (const char* shape : {"1080x1920", "1080x2400", "1536x2048", "720x1280", "2400x1080"}) {
    EXPECT_TRUE(Mentions(report, std::string("Level_5/NativeAd: the native ad frame lies on the fail area "
                                             "Validation/Level_5/man_area at ") +
                                     shape))
        << shape;
    EXPECT_TRUE(Mentions(report, std::string("Canvas/HUD/Levels overlaps Canvas/HUD/NoAds at ") + shape) ||
                Mentions(report, std::string("Canvas/HUD/NoAds overlaps Canvas/HUD/Levels at ") + shape))
        << shape;
  }
  EXPECT_FALSE(Mentions(report, "Level_4/NativeAd")) << "a frame clear of the picture's areas is fine";
  fs::remove_all(content);
}

// What the banner covers the player can neither see nor rub: level 2's dog put back where
// it lay by the bottom edge is named on the shapes where the banner reaches it (a tablet's
// taller banner, a small phone, a phone held sideways) and on no other.
TEST(ContentValidator, NamesAreasUnderTheBanner) {
  const fs::path content = CopyContent("banner", [](const std::string& file, std::string& text) {
    if (file != "StageLevel/Level_2.json") return;
    const std::string raised = R"("position": [-2.405, -6.13, 0])";
    const size_t at = text.find(raised);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, raised.size(), R"("position": [-2.405, -7.33, 0])");
  });
  app::ContentReport report = app::ValidateContent(content.string());
  const std::string problem = "Level_2/dog: the secondary area lies under the banner's band at ";
  for (const char* shape : {"1536x2048", "720x1280", "2400x1080"})
    EXPECT_TRUE(Mentions(report, problem + shape)) << shape;
  for (const char* shape : {"1080x1920", "1080x2400"}) EXPECT_FALSE(Mentions(report, problem + shape)) << shape;
  EXPECT_FALSE(Mentions(report, "Level_3/")) << "the other levels' areas are clear of it";
  fs::remove_all(content);
}

// A painting level's skins are what the player paints there: level 22's flower moved up under the
// HUD and its wasp down onto the banner are named as its right and lose areas.
TEST(ContentValidator, NamesPaintingSkinsUnderTheHudAndTheBanner) {
  const fs::path content = CopyContent("skins", [](const std::string& file, std::string& text) {
    if (file != "StageLevel/Level_22.json") return;
    nlohmann::json level = nlohmann::json::parse(text);
    ObjectAt(level, {"flower"})["transform"]["position"] = {0.0, 7.5, 0};
    ObjectAt(level, {"wasp"})["transform"]["position"] = {2.4, -8.6, 0};
    text = level.dump(2);
  });
  app::ContentReport report = app::ValidateContent(content.string());
  EXPECT_TRUE(Mentions(report, "Level_22/flower: the right area lies under Canvas/HUD/"));
  EXPECT_TRUE(Mentions(report, "Level_22/wasp: the lose area lies under the banner's band at 1080x1920"));
  EXPECT_FALSE(Mentions(report, "Level_22/flower_guide")) << "a guide is only a picture";
  EXPECT_FALSE(Mentions(report, "Level_21/")) << "the other painting level's skins are clear";
  fs::remove_all(content);
}

// The game decides which HUD widgets a level shows: the skip button and the
// special-level button in its left placement, grown over the whole screen, lie
// on every main level (the left placement only where a level asks for it) and on
// no special level, and the two placements of the special-level button never meet.
TEST(ContentValidator, NamesOnlyTheHudWidgetsTheGameShowsWithEachLevel) {
  const fs::path content = CopyContent("hud-per-level", [](const std::string& file, std::string& text) {
    if (file != "scenes/Game.json") return;
    SetRect(text, {"Canvas", "HUD", "Skip"}, "sizeDelta", 4000, 4000);
    SetRect(text, {"Canvas", "HUD", "SpecialLeft"}, "sizeDelta", 4000, 4000);
  });
  app::ContentReport report = app::ValidateContent(content.string());
  EXPECT_TRUE(Mentions(report, "Level_5/")) << "a main level shows the skip button";
  EXPECT_TRUE(Mentions(report, "lies under Canvas/HUD/Skip at 1080x1920"));
  EXPECT_FALSE(Mentions(report, "lies under Canvas/HUD/SpecialLeft")) << "no level asks for the left placement";
  EXPECT_FALSE(Mentions(report, "Special_")) << "a special level shows neither button";
  EXPECT_TRUE(Mentions(report, "Canvas/HUD/Skip overlaps Canvas/HUD/SpecialLeft at 1080x1920"));
  EXPECT_FALSE(Mentions(report, "SpecialLeft overlaps Canvas/HUD/SpecialRight"));
  EXPECT_FALSE(Mentions(report, "SpecialRight overlaps Canvas/HUD/SpecialLeft"));
  fs::remove_all(content);
}
