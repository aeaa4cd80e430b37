// Where the ads sit on the screens a new player meets, on the five screen
// shapes the game is made for, with the banner, the MREC and the native ads
// loading as the default services load them (no interstitial or app-open ad,
// so nothing covers the screens): no button under the banner, which is never
// wider than the screen; a popup with the MREC up leaves it clear; every
// label's text fits its box; the buttons that play a video first carry the
// video mark; the rate-us popup's Later refuses as a low rating does; the
// purchase sheet names the product.
#include <algorithm>

#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

const char* const Shapes[] = {"1080x1920", "1080x2400", "1536x2048", "720x1280", "2400x1080"};

std::string BannerAds() { return std::string("--services ") + RUBOUT_SOURCE_DIR + "/tests/app/banner_ads.json"; }

struct Box {
  double X, Y, W, H;
};
Box BoxOf(const Json& rect) { return {rect["x"], rect["y"], rect["width"], rect["height"]}; }
bool Overlap(const Box& a, const Box& b) {
  return a.W > 0 && a.H > 0 && b.W > 0 && b.H > 0 && a.X < b.X + b.W && b.X < a.X + a.W && a.Y < b.Y + b.H &&
         b.Y < a.Y + a.H;
}
bool Under(const std::string& path, const std::string& prefix) { return path.rfind(prefix, 0) == 0; }

// A screen of the tour: its dump's name, the objects that make it (the widgets the player
// can press there), and whether it is a popup that must leave the MREC clear.
struct Screen {
  const char* Name;
  const char* Root;
  bool Popup;
};
const Screen Tour[] = {
    {"home", "Canvas/Home/", false},
    {"settings", "Canvas/SettingsPopup/", true},
    {"shop", "Canvas/Shop/", false},
    {"room", "Canvas/CollectionRoom/", false},
    {"levels", "Canvas/LevelSelector/", false},
    {"special", "Canvas/SpecialSelector/", false},
    {"noads", "Canvas/RemoveAds/", true},
    {"sheet", "PurchaseSheet/", true},
    {"level", "Canvas/HUD/", false},
    {"fail", "Canvas/ResultButtonsFail/", false},
    {"win", "Canvas/ResultButtons/", false},
    {"rate", "Canvas/RateUs/", true},
    {"bonus", "BonusRound/", false},
    {"offer", "Canvas/SpecialOffer/", true},
};

// Every screen of the tour, each dumped with the banner's and the MREC's rectangles, for a
// player at level 3 who has played the first special level: the menus from home, then
// level 3 lost, replayed and won, the rate-us popup turned down with Later, levels 4 and 5
// won, the bonus round after the fifth turned down and level 6 won, up to the special offer.
std::string TourScript() {
  auto shot = [](const std::string& name) {
    return "DUMP " + name + "\n" + flow::Inspect("AdScreen/Banner", name + "-banner") +
           flow::Inspect("AdScreen/MREC", name + "-mrec");
  };
  const std::string win = "scratch card:right:0 0.8\nrelease\nwait 4\n";
  return "wait 7\n" + shot("home") +
         // The first settings opening starts the MREC's load; the second shows it.
         "tap action:UISettings.Show\nwait 0.5\ntap action:UISettings.Hide\nwait 2\n"
         "tap action:UISettings.Show\nwait 0.5\n" +
         shot("settings") +
         "tap action:UISettings.Hide\nwait 0.5\n"
         "tap action:Shop.Show\nwait 1\n" +
         shot("shop") +
         "tap action:Shop.Hide\nwait 0.5\n"
         "tap action:CollectionRoom.Show\nwait 1\n" +
         shot("room") +
         "tap action:CanvasGroup.Close\nwait 0.5\n"
         "tap action:StageController.GetBackToLevelSelector\nwait 1.5\n" +
         shot("levels") +
         "tap action:StageController.GetBackHome\nwait 1\n"
         "tap action:StageController.ShowLevelSpecialSelector\nwait 1.5\n" +
         shot("special") +
         "tap Canvas/SpecialSelector/Panel/Home\nwait 1\n"
         "tap action:UIRemoveAds.Show\nwait 0.5\n" +
         shot("noads") + "tap action:UIRemoveAds.Purchase\nwait 0.5\n" + shot("sheet") +
         "store cancel\nwait 0.5\n"
         "tap action:UIRemoveAds.Hide\nwait 0.5\n"
         "tap action:StageController.StartGame\nwait 2\n" +
         shot("level") + "scratch card:lose:0 0.6\nrelease\nwait 3\n" + shot("fail") +
         "tap action:StageController.Restart\nwait 2\n" + win + shot("win") +
         "tap action:StageController.Next\nwait 1.5\n" + shot("rate") + "tap Canvas/RateUs/Panel/Later\nwait 2.5\n" +
         win + "tap action:StageController.Next\nwait 2\n" + win + "tap action:StageController.Next\nwait 2\n" +
         shot("bonus") + "tap action:BonusRound.Skip\nwait 2\n" + win + "tap action:StageController.Next\nwait 1.5\n" +
         shot("offer") + flow::Inspect("Canvas/SpecialOffer/NativeAd", "offer-native");
}

void SeedPlayerAtLevel3(engine::StoredSettings& s) {
  flow::ReturningPlayer(s, R"({"LevelIndex":3,"Levels":[1,2],"ListLevelSpecialPlayed":[0],"Coin":350})");
}

class AdLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(AdLayout, NoButtonUnderTheBannerNoPopupUnderTheMrecAndEveryLabelFits) {
  const std::string shape = GetParam();
  const int screenWidth = std::stoi(shape.substr(0, shape.find('x')));
  FlowRun run(std::string("adlayout-") + shape);
  run.SeedSettings(SeedPlayerAtLevel3);
  // A tour that stops early still has its earlier screens checked.
  EXPECT_EQ(run.Play(TourScript(), "--today 2026-12-22 --seed 7 --screen " + shape + " " + BannerAds()), 0)
      << run.Output();
  int bannersSeen = 0, mrecsSeen = 0;
  for (const Screen& screen : Tour) {
    SCOPED_TRACE(std::string(screen.Name) + " at " + shape);
    const Json dump = run.Dump(screen.Name);
    if (!dump.is_object()) {
      ADD_FAILURE() << "no dump of the screen";
      continue;
    }
    const Json banner = run.Dump(std::string(screen.Name) + "-banner");
    const Json mrec = run.Dump(std::string(screen.Name) + "-mrec");
    bool reached = false;
    for (const Json& t : dump["texts"]) reached = reached || Under(t["path"], screen.Root);
    EXPECT_TRUE(reached) << "the tour did not reach the screen";
    if (dump["ads"]["banner"] == "shown") {
      ++bannersSeen;
      const Box band = BoxOf(banner["rect"]);
      EXPECT_LE(band.W, screenWidth) << "the banner is wider than the screen";
      for (const Json& w : dump["widgets"]) {
        if (w["interactable"] && w.contains("rect") && Under(w["path"], screen.Root)) {
          EXPECT_FALSE(Overlap(BoxOf(w["rect"]), band)) << w["path"] << " lies under the banner";
        }
      }
    }
    if (screen.Popup && dump["ads"]["mrec"] == "shown") {
      ++mrecsSeen;
      const Box ad = BoxOf(mrec["rect"]);
      for (const Json& w : dump["widgets"]) {
        if (w.contains("rect") && Under(w["path"], screen.Root)) {
          EXPECT_FALSE(Overlap(BoxOf(w["rect"]), ad)) << w["path"] << " lies under the MREC";
        }
      }
      for (const Json& t : dump["texts"]) {
        if (Under(t["path"], screen.Root)) {
          EXPECT_FALSE(Overlap(BoxOf(t["rect"]), ad)) << t["path"] << " lies under the MREC";
        }
      }
    }
    // Every label drawn, the screen's and whatever else shows with it (the ads' own
    // pictures excepted: their look is the network's).
    for (const Json& t : dump["texts"]) {
      if (!Under(t["path"], "AdScreen")) {
        EXPECT_EQ(t["face"], "display") << t["path"] << " is not in the game's face";
      }
      const Box box = BoxOf(t["rect"]);
      EXPECT_LE(t["size"][0].get<double>(), box.W + 0.5)
          << t["path"] << " \"" << t["text"].get<std::string>() << "\" is wider than its box";
      EXPECT_LE(t["size"][1].get<double>(), box.H + 0.5)
          << t["path"] << " \"" << t["text"].get<std::string>() << "\" is taller than its box";
    }
  }
  EXPECT_GE(bannersSeen, 10) << "the banner was not up on most screens";
  // The special offer's native ad sits above the banner: one ad never hides another.
  const Json offerNative = run.Dump("offer-native");
  ASSERT_TRUE(offerNative["activeInHierarchy"]) << "the offer's native ad frame did not show";
  EXPECT_FALSE(Overlap(BoxOf(offerNative["rect"]), BoxOf(run.Dump("offer-banner")["rect"])))
      << "the offer's native ad lies under the banner";
  // The purchase sheet names the product as the player knows it, not by its store id.
  std::vector<std::string> sheet;
  const Json sheetDump = run.Dump("sheet");
  for (const Json& t : sheetDump["texts"])
    if (Under(t["path"], "PurchaseSheet/")) sheet.push_back(t["text"]);
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Remove ads"), sheet.end());
  for (const std::string& line : sheet) EXPECT_EQ(line.find("noads"), std::string::npos) << line;
  // The settings popup has room above the MREC on the phones of the stage's width and the
  // tablet; on the small phone and sideways the MREC stays hidden while it is open.
  const bool roomForBoth = shape == "1080x1920" || shape == "1080x2400" || shape == "1536x2048";
  EXPECT_EQ(run.Dump("settings")["ads"]["mrec"] == "shown", roomForBoth);
  EXPECT_EQ(run.Dump("rate")["ads"]["mrec"], "hidden") << "the rate-us popup keeps the MREC up";
  EXPECT_GE(mrecsSeen, roomForBoth ? 1 : 0);
  // 300 points at the local network's density (2.625) are 787 px: wider than the small phone.
  if (shape == "720x1280") {
    for (const Screen& screen : Tour) EXPECT_EQ(run.Dump(screen.Name)["ads"]["mrec"], "hidden") << screen.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(FiveShapes, AdLayout, ::testing::ValuesIn(Shapes),
                         [](const ::testing::TestParamInfo<const char*>& shape) {
                           return std::string("s") + shape.param;
                         });

// Each button that plays a video before it acts shows the video mark on its face.
TEST(AdLayout, EveryVideoButtonCarriesTheVideoMark) {
  FlowRun run("adlayout-marks");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  const char* const buttons[] = {"Canvas/HUD/Hint", "Canvas/HUD/Skip", "Canvas/ResultButtonsFail/NextByAds",
                                 "Canvas/ResultButtons/Bonus", "Canvas/SpecialOffer/Panel/Play"};
  std::string script = "wait 7\n";
  for (int i = 0; i < 5; ++i)
    script += flow::Inspect(buttons[i], std::to_string(i) + "-button") +
              flow::Inspect(std::string(buttons[i]) + "/VideoMark", std::to_string(i) + "-mark");
  ASSERT_EQ(run.Play(script), 0) << run.Output();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(buttons[i]);
    const Json button = run.Dump(std::to_string(i) + "-button");
    const Json mark = run.Dump(std::to_string(i) + "-mark");
    EXPECT_TRUE(mark["active"]);
    const Box face = BoxOf(button["rect"]), badge = BoxOf(mark["rect"]);
    EXPECT_TRUE(Overlap(face, badge)) << "the mark is off the button";
    EXPECT_LT(badge.W * badge.H, face.W * face.H / 3) << "the mark covers the button";
  }
}

// Later closes the popup as the lowest rating does: asked once, stored as answered, no
// review prompt, and the game goes on to the next level.
TEST(AdLayout, RateUsLaterRefusesAsALowRatingDoes) {
  struct Case {
    const char* Button;
    const char* Name;
  };
  for (const Case& c : {Case{"Canvas/RateUs/Panel/Later", "later"}, Case{"Canvas/RateUs/Panel/Star1", "onestar"}}) {
    SCOPED_TRACE(c.Button);
    FlowRun run(std::string("adlayout-rate-") + c.Name);
    run.SeedSettings(flow::ReturningPlayerAtLevel3);
    const std::string script =
        "wait 7\ntap action:StageController.StartGame\nwait 2\nscratch card:right:0 0.8\n"
        "release\nwait 4\ntap action:StageController.Next\nwait 1.5\nDUMP asked\ntap " +
        std::string(c.Button) + "\nwait 2.5\nDUMP after\n";
    ASSERT_EQ(run.Play(script, "--today 2026-12-22 --for-testing"), 0) << run.Output();
    const Json asked = run.Dump("asked"), after = run.Dump("after");
    ASSERT_EQ(asked["popups"], Json::array({"UIRateUs"}));
    EXPECT_TRUE(after["popups"].empty());
    EXPECT_EQ(after["settings"]["RateUs"], 1);
    EXPECT_TRUE(after["flags"]["isRated"]);
    EXPECT_EQ(after["level"], "StageLevel/Level_4");
    EXPECT_EQ(run.FindEvent("services.jsonl", "review.request"), nullptr) << "a refusal asked for a review";
  }
}

}  // namespace
