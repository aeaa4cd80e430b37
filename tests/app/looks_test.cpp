// The game as a player sees it, measured on screenshots of headless runs: each
// level's hint shows and blinks, titles and labels stand out from what lies
// behind them, the loss has its own backdrop, the special offer shows the
// level's picture, and backgrounds fill tall phones and tablets.
#include "tests/app/FlowRun.h"
#include "tests/app/Screenshots.h"

using flow::FlowRun;
using flow::Json;
using flow::LevelLimit;
using shots::Shot;

namespace {

// Starts main level `level` for a returning player (test build: videos granted at once),
// then plays `lines`; "SHOT name" takes a screenshot to the run's folder.
void PlayLevel(FlowRun& run, int level, const std::string& lines, const std::string& screen = "1080x1920") {
  run.SeedSettings([level](engine::StoredSettings& s) { flow::ReturningPlayer(s, flow::ProgressAt(level)); });
  // The game scene comes once the start-up bar is full (6 s with quiet ads).
  std::string script = "wait 7\ntap action:StageController.StartGame\nwait 1.5\n";
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);)
    script +=
        (line.rfind("SHOT ", 0) == 0 ? "screenshot " + (run.Dir() / (line.substr(5) + ".png")).string() : line) + "\n";
  EXPECT_EQ(run.Play(script, "--today 2026-12-22 --for-testing --screen " + screen), 0) << run.Output();
}

Shot Load(const FlowRun& run, const std::string& name) { return Shot((run.Dir() / (name + ".png")).string()); }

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

bool HasRightCards(int level) {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/StageLevel/Level_" + std::to_string(level) + ".json");
  if (!in) return false;
  const Json root = Json::parse(in);
  for (const Json& c : root["components"])
    if (c["type"] == "GamePlayController")
      return c.contains("scratchCardManagers_right") && !c["scratchCardManagers_right"].empty();
  return false;
}

// A granted hint is seen at once, fades out over half a second and comes back: the blink,
// measured in the square its marker covers on a 540 x 960 screen (the start camera shows
// the 10.8 x 19.2 stage, 50 pixels a unit, centred). One run plays every level, each
// skipped (the test build grants the video at once) once its hint has been seen.
TEST(Looks, EveryLevelsHintShowsAndBlinks) {
  // The rubbing levels, which come first (the painting levels after them have no cards to hint at).
  const int levels = LevelLimit();
  int limit = 0;
  while (limit < levels && !LevelObject(limit + 1, "Hint").is_null() && HasRightCards(limit + 1)) ++limit;
  ASSERT_GE(limit, 20);
  std::string lines;
  for (int level = 1; level <= limit; ++level) {
    const std::string n = std::to_string(level);
    lines += "SHOT before-" + n + "\ntap action:GameUIController.WatchAdsHint\nframes 1\nSHOT shown-" + n +
             "\nwait 0.5\nSHOT faded-" + n + "\nwait 0.5\nSHOT back-" + n +
             "\ntap action:StageController.WatchAdsSkipLevel\nwait 1.5\n";
  }
  FlowRun run("hints");
  PlayLevel(run, 1, lines, "540x960");
  for (int level = 1; level <= limit; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string n = std::to_string(level);
    const Json hint = LevelObject(level, "Hint");
    ASSERT_TRUE(hint.is_object());
    const double x = hint["transform"]["position"][0], y = hint["transform"]["position"][1];
    const double half =
        90 * hint["transform"].value("scale", Json::array({1}))[0].get<double>();  // 360 px at 100 a unit
    const shots::Box box{static_cast<int>(270 + x * 50 - half), static_cast<int>(480 - y * 50 - half),
                         static_cast<int>(270 + x * 50 + half), static_cast<int>(480 - y * 50 + half)};
    const Shot before = Load(run, "before-" + n);
    const int shown = shots::ChangedPixels(before, Load(run, "shown-" + n), box);
    const int faded = shots::ChangedPixels(before, Load(run, "faded-" + n), box);
    const int back = shots::ChangedPixels(before, Load(run, "back-" + n), box);
    const int area = (box.X1 - box.X0) * (box.Y1 - box.Y0);
    EXPECT_GT(shown - faded, area / 5) << "shown " << shown << ", faded " << faded << " of " << area;
    EXPECT_GT(back - faded, area / 5) << "back " << back << ", faded " << faded << " of " << area;
  }
}

namespace {

Json GameScene() {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/scenes/Game.json");
  EXPECT_TRUE(in.good());
  return in ? Json::parse(in) : Json();
}

const Json* Component(const Json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const Json& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// An interface object's rectangle on a 1080 x 1920 screen (canvas units are pixels there),
// top-down like the screenshot: x0, y0, x1, y1. Null path parts give nothing.
struct Area {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
bool FindArea(const Json& scene, const std::string& path, Area& area, const Json** found) {
  std::istringstream parts(path);
  std::string name;
  const Json* level = &scene["objects"];
  const Json* object = nullptr;
  double x0 = 0, y0 = 0, x1 = 1080, y1 = 1920;  // y up while resolving
  while (std::getline(parts, name, '/')) {
    object = nullptr;
    for (const Json& candidate : *level)
      if (candidate["name"] == name) object = &candidate;
    if (!object) return false;
    if (const Json* rect = Component(*object, "RectTransform")) {
      auto v = [&](const char* key, double fx, double fy) {
        if (!rect->contains(key)) return std::pair<double, double>{fx, fy};
        const Json& d = (*rect)[key];
        return std::pair<double, double>{d.value("x", fx), d.value("y", fy)};
      };
      auto [minX, minY] = v("anchorMin", 0.5, 0.5);
      auto [maxX, maxY] = v("anchorMax", 0.5, 0.5);
      auto [pivotX, pivotY] = v("pivot", 0.5, 0.5);
      auto [posX, posY] = v("anchoredPosition", 0, 0);
      auto [sizeX, sizeY] = v("sizeDelta", 0, 0);
      const double ax0 = x0 + (x1 - x0) * minX, ax1 = x0 + (x1 - x0) * maxX;
      const double ay0 = y0 + (y1 - y0) * minY, ay1 = y0 + (y1 - y0) * maxY;
      const double w = ax1 - ax0 + sizeX, h = ay1 - ay0 + sizeY;
      const double px = ax0 + (ax1 - ax0) * pivotX + posX, py = ay0 + (ay1 - ay0) * pivotY + posY;
      x0 = px - w * pivotX, x1 = x0 + w, y0 = py - h * pivotY, y1 = y0 + h;
    }
    static const Json none = Json::array();
    level = object->contains("children") ? &(*object)["children"] : &none;
  }
  if (!object) return false;
  area = {x0, 1920 - y1, x1, 1920 - y0};
  if (found) *found = object;
  return true;
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
  return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

// The contrast of a label's letters against what lies right around them: the median of the
// pixels 3 px beside its letter pixels that are not letter themselves (the outline, or the
// picture when there is none). Returns 0 when too few letter pixels show.
double LabelContrast(const Shot& shot, const Area& area, engine::Color32 fill) {
  std::vector<double> around;
  int letters = 0;
  const int dx[] = {3, -3, 0, 0}, dy[] = {0, 0, 3, -3};
  for (int y = static_cast<int>(area.Y0) + 3; y < static_cast<int>(area.Y1) - 3; ++y)
    for (int x = static_cast<int>(area.X0) + 3; x < static_cast<int>(area.X1) - 3; ++x) {
      if (!Near(shot.At(x, y), fill, 16)) continue;
      ++letters;
      for (int i = 0; i < 4; ++i) {
        engine::Color32 c = shot.At(x + dx[i], y + dy[i]);
        if (!Near(c, fill, 60)) around.push_back(shots::Luminance(c));
      }
    }
  if (letters < 150 || around.empty()) return 0;
  std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
  const double lf = shots::Luminance(fill), lb = around[around.size() / 2];
  return (std::max(lf, lb) + 0.05) / (std::min(lf, lb) + 0.05);
}

}  // namespace

// Titles and button labels read on any picture: at least 3 : 1 against what lies behind the
// letters for large text (60 canvas units and up), 4.5 : 1 for smaller text, measured on the HUD
// of a level, the win screen and the loss screen.
TEST(Looks, TitlesAndLabelsStandOutFromWhatLiesBehindThem) {
  const Json scene = GameScene();
  FlowRun win("contrast-win"), lose("contrast-lose");
  PlayLevel(win, 1, "SHOT hud\nscratch card:right:0 0.8\nrelease\nwait 3\nSHOT win\n");
  PlayLevel(lose, 3, "scratch card:lose:0 0.6\nrelease\nwait 3\nSHOT lose\n");
  struct Case {
    const FlowRun* Run;
    const char* Shot;
    const char* Path;
  };
  const Case cases[] = {
      {&win, "hud", "Canvas/HUD/Level"},
      {&win, "hud", "Canvas/HUD/CoinBox/Coin"},
      {&win, "win", "Canvas/ResultLabel/Win"},
      {&win, "win", "Canvas/ResultButtons/Next/Label"},
      {&win, "win", "Canvas/ResultButtons/Replay/Label"},
      {&lose, "lose", "Canvas/ResultLabel/Fail"},
      {&lose, "lose", "Canvas/ResultButtonsFail/NextByAds/Label"},
      {&lose, "lose", "Canvas/ResultButtonsFail/TryAgain/Label"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    Area area;
    const Json* object = nullptr;
    ASSERT_TRUE(FindArea(scene, c.Path, area, &object));
    const Json* text = Component(*object, "Text");
    ASSERT_TRUE(text);
    const Json color = text->contains("color") ? (*text)["color"] : Json::object();
    const engine::Color32 fill(static_cast<uint8_t>(std::lround(color.value("r", 1.0) * 255)),
                               static_cast<uint8_t>(std::lround(color.value("g", 1.0) * 255)),
                               static_cast<uint8_t>(std::lround(color.value("b", 1.0) * 255)));
    const double needed = text->value("fontSize", 40) >= 60 ? 3.0 : 4.5;
    const double contrast = LabelContrast(Load(*c.Run, c.Shot), area, fill);
    EXPECT_GE(contrast, needed) << "contrast " << contrast;
  }
}

// The loss has a look of its own: its backdrop cools the picture (more blue than red), while the
// win's sunburst warms it.
TEST(Looks, TheLossScreenIsNotTheWinsSunburst) {
  FlowRun win("backdrop-win"), lose("backdrop-lose");
  PlayLevel(win, 3, "SHOT start\nscratch card:right:0 0.8\nrelease\nwait 3\nSHOT end\n");
  PlayLevel(lose, 3, "SHOT start\nscratch card:lose:0 0.6\nrelease\nwait 3\nSHOT end\n");
  Area cover;
  ASSERT_TRUE(FindArea(GameScene(), "Canvas/ResultLabel/ResultCover", cover, nullptr));
  // The mean blue-minus-red of the backdrop's square, after the ending less before it.
  auto coolingOf = [&](const FlowRun& run) {
    const Shot before = Load(run, "start"), after = Load(run, "end");
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(cover.Y0); y < static_cast<int>(cover.Y1); y += 4)
      for (int x = static_cast<int>(cover.X0); x < static_cast<int>(cover.X1); x += 4) {
        engine::Color32 a = before.At(x, y), b = after.At(x, y);
        sum += (b.B - b.R) - (a.B - a.R);
        ++count;
      }
    return sum / count;
  };
  const double lost = coolingOf(lose), won = coolingOf(win);
  EXPECT_GT(lost, 15) << "the loss backdrop shifts blue-minus-red by " << lost;
  EXPECT_LT(won, 0) << "the win backdrop shifts blue-minus-red by " << won;
}

// The special-level offer shows the offered level's picture as it starts (its thumbnail), not a
// bare background.
TEST(Looks, TheSpecialOfferShowsTheLevelsPicture) {
  FlowRun run("offer");
  PlayLevel(
      run, 6,
      "scratch card:right:0 0.8\nrelease\nwait 3\ntap action:StageController.Next\nwait 1.5\nSHOT offer\nDUMP offer\n");
  const Json dump = run.Dump("offer");
  const int special = dump.value("currentLevelSpecialIndex", -1);
  ASSERT_GE(special, 0);
  const Json scene = GameScene();
  std::string folder;
  for (const Json& object : scene["objects"])
    if (const Json* levels = Component(object, "LevelController")) {
      const std::string avatar = (*levels)["ListLevelSpecials"][special]["Avatar"];
      folder = avatar.substr(0, avatar.rfind('/'));
    }
  ASSERT_FALSE(folder.empty());
  Area picture;
  ASSERT_TRUE(FindArea(scene, "Canvas/SpecialOffer/Panel/Picture", picture, nullptr));
  // Shown whole, its aspect kept, in the middle of its rectangle.
  const double height = picture.Y1 - picture.Y0, width = height * 360 / 640;
  const double left = (picture.X0 + picture.X1 - width) / 2;
  const Shot offer = Load(run, "offer");
  auto matches = [&](const std::string& sprite) {
    const Shot source(std::string(RUBOUT_SOURCE_DIR) + "/content/" + sprite);
    // The stage's share of a background that bleeds past it.
    const double sx0 = (source.Width() - source.Height() * 1080.0 / 1920) / 2;
    const double sw = source.Width() - 2 * sx0;
    int same = 0, all = 0;
    for (int j = 1; j < 20; ++j)
      for (int i = 1; i < 20; ++i) {
        const double u = i / 20.0, v = j / 20.0;
        const engine::Color32 shown =
            offer.At(static_cast<int>(left + u * width), static_cast<int>(picture.Y0 + v * height));
        const engine::Color32 drawn = source.At(static_cast<int>(sx0 + u * sw), static_cast<int>(v * source.Height()));
        same += Near(shown, drawn, 40);
        ++all;
      }
    return static_cast<double>(same) / all;
  };
  const double shownPicture = matches(folder + "/thumbnail.png"), bare = matches(folder + "/background.png");
  EXPECT_GT(shownPicture, 0.8) << folder;
  EXPECT_GT(shownPicture, bare + 0.05) << folder << ": the offer looks more like the bare background";
}

// The picture goes on past the stage on a tall phone (above and below) and on a tablet
// (left and right) instead of flat bars, and the play area stays where it is.
TEST(Looks, BackgroundsBleedToFillTallPhonesAndTablets) {
  FlowRun phone("bleed-phone"), tall("bleed-tall"), tablet("bleed-tablet");
  PlayLevel(phone, 1, "SHOT start\n");
  PlayLevel(tall, 1, "SHOT start\n", "1080x2400");
  PlayLevel(tablet, 1, "SHOT start\n", "1536x2048");
  // The mean colour difference between two rows (or columns) a few pixels apart across the stage's edge.
  auto seam = [](const Shot& shot, bool rows, int outside, int inside, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) {
      engine::Color32 a = rows ? shot.At(i, outside) : shot.At(outside, i);
      engine::Color32 b = rows ? shot.At(i, inside) : shot.At(inside, i);
      sum += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
    }
    return sum / (3.0 * (to - from));
  };
  const Shot tallShot = Load(tall, "start"), tabletShot = Load(tablet, "start");
  // 1080 x 2400: the stage's 1920 rows sit in the middle, 240 rows above and below.
  EXPECT_LT(seam(tallShot, true, 236, 244, 200, 880), 12) << "top";
  EXPECT_LT(seam(tallShot, true, 2164, 2156, 0, 1080), 12) << "bottom";
  // 1536 x 2048: the whole stage height shows, 1152 columns wide in the middle.
  EXPECT_LT(seam(tabletShot, false, 188, 196, 700, 2000), 12) << "left";
  EXPECT_LT(seam(tabletShot, false, 1348, 1340, 700, 2000), 12) << "right";
  // The play area of the tall phone is the phone's, shifted by the 240 rows above it.
  // The HUD's button columns keep to the screen's corners, so they are left out.
  const Shot phoneShot = Load(phone, "start");
  int differ = 0;
  for (int y = 700; y < 1500; y += 2)
    for (int x = 240; x < 840; x += 2) differ += !Near(phoneShot.At(x, y), tallShot.At(x, y + 240), 24);
  EXPECT_LT(differ, 400 * 300 / 50) << "pixels of the play area moved";
}
