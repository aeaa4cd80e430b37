// Checks on the generated level art as committed under content/sprites/levels:
// every layout entry has its sprite, figures hang from parts that exist, and
// no area the player is asked to rub (or may rub) sits on or near a figure
// whose rubbing voids the try.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/SpriteFile.h"
#include "engine/render/Texture.h"
#include "tools/artgen/ArtGroups.h"

namespace artgen {
namespace {

constexpr int StageWidth = 1080, StageHeight = 1920;
const std::filesystem::path Content = std::filesystem::path(RUBOUT_SOURCE_DIR) / "content";

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> LevelFolders() {
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(Content / "sprites/levels"))
    if (std::filesystem::exists(entry.path() / "layout.json")) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  return folders;
}

// The folders of every main level's art, as the generator names them.
std::vector<std::filesystem::path> MainLevelFolders() {
  std::vector<std::filesystem::path> folders;
  for (const auto& sets : {HomeLevelArt(), OutdoorLevelArt(), AdventureLevelArt()})
    for (const ArtSet& set : sets) folders.push_back(Content / "sprites" / set.Folder());
  return folders;
}

// The stage pixels a part covers (alpha over a half), placed by its layout position and pivot.
std::vector<bool> StageMask(const nlohmann::json& part, std::string& error) {
  std::string png = (Content / part["sprite"].get<std::string>()).string();
  auto texture = engine::Texture::LoadPng(png, error);
  if (!texture) return {};
  engine::SpriteSettings settings;
  if (std::filesystem::exists(png + ".json") &&
      !engine::ParseSpriteSettings(ReadText(png + ".json"), png + ".json", settings, error))
    return {};
  int w = texture->Width(), h = texture->Height();
  double pivotX = part["position"][0].get<double>() * 100 + StageWidth / 2.0;
  double pivotY = StageHeight / 2.0 - part["position"][1].get<double>() * 100;
  int left = static_cast<int>(std::lround(pivotX - settings.Pivot.X * w));
  int top = static_cast<int>(std::lround(pivotY - (1 - settings.Pivot.Y) * h));
  std::vector<bool> mask(static_cast<size_t>(StageWidth) * StageHeight, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = left + x, sy = top + (h - 1 - y);  // texture rows are bottom first
      if (sx < 0 || sy < 0 || sx >= StageWidth || sy >= StageHeight) continue;
      if (texture->GetPixel(x, y).A > 127) mask[static_cast<size_t>(sy) * StageWidth + sx] = true;
    }
  return mask;
}

// Distance in pixels from every stage pixel to the nearest covered one (a 3-4 chamfer, within ~6 %).
std::vector<int> DistanceTo(const std::vector<bool>& mask) {
  const int far = 1 << 28;
  std::vector<int> d(mask.size());
  for (size_t i = 0; i < mask.size(); ++i) d[i] = mask[i] ? 0 : far;
  auto at = [&](int x, int y) -> int& { return d[static_cast<size_t>(y) * StageWidth + x]; };
  for (int y = 0; y < StageHeight; ++y)
    for (int x = 0; x < StageWidth; ++x) {
      int& v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + 3);
      if (y > 0) v = std::min(v, at(x, y - 1) + 3);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
      if (x + 1 < StageWidth && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
    }
  for (int y = StageHeight - 1; y >= 0; --y)
    for (int x = StageWidth - 1; x >= 0; --x) {
      int& v = at(x, y);
      if (x + 1 < StageWidth) v = std::min(v, at(x + 1, y) + 3);
      if (y + 1 < StageHeight) v = std::min(v, at(x, y + 1) + 3);
      if (x + 1 < StageWidth && y + 1 < StageHeight) v = std::min(v, at(x + 1, y + 1) + 4);
      if (x > 0 && y + 1 < StageHeight) v = std::min(v, at(x - 1, y + 1) + 4);
    }
  for (int& v : d) v /= 3;
  return d;
}

TEST(LevelArt, EveryLayoutEntryHasItsSpriteAndItsParent) {
  for (const auto& folder : LevelFolders()) {
    auto layout = nlohmann::json::parse(ReadText(folder / "layout.json"));
    std::set<std::string> names;
    for (const auto& part : layout["parts"]) names.insert(part["name"].get<std::string>());
    bool hasRight = false;
    for (const auto& part : layout["parts"]) {
      std::string name = part["name"];
      EXPECT_TRUE(std::filesystem::exists(Content / part["sprite"].get<std::string>()))
          << folder.filename() << ": " << name;
      if (part.contains("parent")) {
        EXPECT_TRUE(names.count(part["parent"])) << folder.filename() << ": " << name;
      }
      hasRight = hasRight || part["role"] == "right";
    }
    EXPECT_TRUE(hasRight) << folder.filename() << " has nothing to rub out";
  }
}

// The finger rubs every card under it, so a right area must keep clear of the
// fail figures by a finger's margin, and a lose or side area must not share pixels with them.
TEST(LevelArt, RubbedAreasKeepOffTheFailFiguresFromLevelNine) {
  constexpr int RightMargin = 60;
  // Levels 1 to 8 were drawn before this rule and sit closer.
  const std::set<std::string> drawnBefore = {"rain", "key", "flower", "cat", "alarm", "bird", "icecream", "fishing"};
  std::vector<std::filesystem::path> folders = MainLevelFolders();
  const size_t everyLevel = folders.size();
  std::erase_if(folders, [&](const auto& folder) { return drawnBefore.count(folder.filename().string()) > 0; });
  ASSERT_EQ(folders.size(), everyLevel - drawnBefore.size()) << "a level drawn before the rule is missing";
  ASSERT_GE(folders.size(), 12u);
  for (const auto& folder : folders) {
    ASSERT_TRUE(std::filesystem::exists(folder / "layout.json")) << folder;
    auto layout = nlohmann::json::parse(ReadText(folder / "layout.json"));
    std::vector<bool> fail(static_cast<size_t>(StageWidth) * StageHeight, false);
    bool anyFail = false;
    std::string error;
    for (const auto& part : layout["parts"]) {
      if (part["role"] != "fail") continue;
      std::vector<bool> mask = StageMask(part, error);
      ASSERT_FALSE(mask.empty()) << error;
      for (size_t i = 0; i < mask.size(); ++i) fail[i] = fail[i] || mask[i];
      anyFail = true;
    }
    if (!anyFail) continue;
    std::vector<int> distance = DistanceTo(fail);
    for (const auto& part : layout["parts"]) {
      std::string role = part["role"];
      if (role != "right" && role != "lose" && role != "secondary") continue;
      if (part.contains("group")) continue;  // a side figure's own parts are judged by its area
      std::vector<bool> mask = StageMask(part, error);
      ASSERT_FALSE(mask.empty()) << error;
      int nearest = 1 << 28;
      for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) nearest = std::min(nearest, distance[i]);
      int needed = role == "right" ? RightMargin : 1;
      EXPECT_GE(nearest, needed) << folder.filename().string() << ": " << role << " area "
                                 << part["name"].get<std::string>() << " comes within " << nearest
                                 << " px of a fail figure";
    }
  }
}

// What erasing uncovers stays out of sight until then: every pixel of a reveal part lies under
// something drawn above it (a figure's touch silhouette is drawn invisible and hides nothing,
// nor do the faces and the ending pieces, which are not in the picture at the start).
TEST(LevelArt, AnswersHideWhollyUnderTheirCovers) {
  for (const auto& folder : LevelFolders()) {
    auto layout = nlohmann::json::parse(ReadText(folder / "layout.json"));
    std::string error;
    std::map<std::string, std::vector<bool>> masks;  // each part's, made once
    auto maskOf = [&](const nlohmann::json& part) -> const std::vector<bool>& {
      auto found = masks.find(part["name"]);
      if (found == masks.end()) found = masks.emplace(part["name"], StageMask(part, error)).first;
      return found->second;
    };
    for (const auto& reveal : layout["parts"]) {
      if (reveal["role"] != "reveal") continue;
      const std::vector<bool>& hidden = maskOf(reveal);
      ASSERT_FALSE(hidden.empty()) << error;
      std::vector<bool> cover(hidden.size(), false);
      for (const auto& part : layout["parts"]) {
        const std::string role = part["role"], name = part["name"];
        if (part["order"] <= reveal["order"] || role == "face" || role == "ending" || name.ends_with("_area")) continue;
        const std::vector<bool>& mask = maskOf(part);
        ASSERT_FALSE(mask.empty()) << error;
        for (size_t i = 0; i < mask.size(); ++i)
          if (mask[i]) cover[i] = true;
      }
      int showing = 0;
      for (size_t i = 0; i < hidden.size(); ++i) showing += hidden[i] && !cover[i];
      // A few rim pixels where a cover and what it hides share an edge are not a view of it.
      EXPECT_LE(showing, 50) << folder.filename().string() << ": " << reveal["name"].get<std::string>() << " shows "
                             << showing << " px past what covers it";
    }
  }
}

// Level 6's bird sits wholly inside its cage where the level places it: nothing of it past the
// outer bars (x 330 and 750, 12 px thick) and above its floor.
TEST(LevelArt, TheCagedBirdStaysInsideItsCage) {
  auto layout = nlohmann::json::parse(ReadText(Content / "sprites/levels/bird/layout.json"));
  auto level = nlohmann::json::parse(ReadText(Content / "StageLevel/Level_6.json"));
  // The level puts the bird's skeleton (its body's joint) where it likes; its parts follow.
  double shiftX = 0, shiftY = 0;
  for (const auto& object : level["children"])
    if (object["name"] == "bird")
      for (const auto& part : layout["parts"])
        if (part["name"] == "bird_body") {
          shiftX = object["transform"]["position"][0].get<double>() - part["position"][0].get<double>();
          shiftY = object["transform"]["position"][1].get<double>() - part["position"][1].get<double>();
        }
  std::string error;
  int outside = 0, inside = 0;
  for (auto part : layout["parts"]) {
    if (part.value("group", "") != "bird" || part["role"] != "figure") continue;
    part["position"][0] = part["position"][0].get<double>() + shiftX;
    part["position"][1] = part["position"][1].get<double>() + shiftY;
    std::vector<bool> mask = StageMask(part, error);
    ASSERT_FALSE(mask.empty()) << error;
    for (size_t i = 0; i < mask.size(); ++i) {
      if (!mask[i]) continue;
      const int x = static_cast<int>(i % StageWidth), y = static_cast<int>(i / StageWidth);
      const bool in = x >= 324 && x <= 756 && y < 1240;  // not past the outer bars
      (in ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 10000);
  EXPECT_EQ(outside, 0) << outside << " px of the bird poke out of the cage";
}

}  // namespace
}  // namespace artgen

namespace artgen {

// The tutorial hand reads on any picture: a light hand inside a dark outline,
// both opaque, with its fingertip on the sprite's centre (where the hand walks the line).
TEST(LevelArt, TheTutorialHandIsLightInsideADarkOutlineWithItsTipAtTheCentre) {
  std::string error;
  auto hand = engine::Texture::LoadPng((Content / "sprites/ui/tutorial_hand.png").string(), error);
  ASSERT_TRUE(hand) << error;
  int light = 0, dark = 0;
  for (int y = 0; y < hand->Height(); ++y)
    for (int x = 0; x < hand->Width(); ++x) {
      const engine::Color32 c = hand->GetPixel(x, y);
      if (c.A < 250) continue;
      const int luma = (c.R * 3 + c.G * 6 + c.B) / 10;
      light += luma > 200 ? 1 : 0;
      dark += luma < 80 ? 1 : 0;
    }
  EXPECT_GT(light, 3000) << "the hand's light fill shows on a dark sky";
  EXPECT_GT(dark, 3000) << "its dark outline shows on a white cloud";
  // Just below the centre lies the fingertip's light fill; well above it, nothing.
  EXPECT_EQ(hand->GetPixel(hand->Width() / 2 - 20, hand->Height() / 2 - 20).A, 255);
  EXPECT_EQ(hand->GetPixel(hand->Width() / 2, hand->Height() - 20).A, 0) << "the hand is not centred on itself";
}

}  // namespace artgen
