// What `tap` and the dump's `interactable` say of a widget match what a
// player's finger would find: a widget under the fade cover, a full-screen ad
// or a popup takes no tap, the dump says so and `tap` fails naming what is in
// the way; the dump's `level` and `popups` follow the screen.
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

// `interactable` of the dump's widget at `path`; null when the dump lists none there.
Json InteractableAt(const Json& dump, const std::string& path) {
  for (const Json& w : dump["widgets"])
    if (w["path"] == path) return w["interactable"];
  return nullptr;
}

const std::string Skip = "Canvas/HUD/Skip";

// Plays `script`, whose last line is a tap that cannot reach its widget: the
// script stops there (exit 2) and the log says `why`.
void ExpectTapRefused(FlowRun& run, const std::string& script, const std::string& why,
                      const std::string& arguments = "--today 2026-12-22") {
  EXPECT_EQ(run.Play(script, arguments), 2) << run.Output();
  EXPECT_NE(run.Log().find(why), std::string::npos) << run.Log();
}

}  // namespace

TEST(TapReach, AWidgetUnderTheCoverOfALevelsStartTakesNoTapUntilTheCoverGoes) {
  FlowRun run("tap-cover");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  // Play starts the level behind the cover; it fades out over the level's first 0.4 s.
  const std::string start = "wait 7\ntap action:StageController.StartGame\nframes 24\nDUMP covered\n";
  ASSERT_EQ(run.Play(start + "wait 1\nDUMP uncovered\n"), 0) << run.Output();
  const Json covered = run.Dump("covered");
  ASSERT_EQ(covered["level"], "StageLevel/Level_3");
  EXPECT_EQ(InteractableAt(covered, Skip), false);
  EXPECT_EQ(InteractableAt(run.Dump("uncovered"), Skip), true);

  for (const std::string& tap : {"tap " + Skip, std::string("tap action:StageController.WatchAdsSkipLevel")}) {
    SCOPED_TRACE(tap);
    ExpectTapRefused(run, start + tap + "\n", "line 5: tap:");
    EXPECT_NE(run.Log().find("Canvas/Cover"), std::string::npos) << run.Log();
  }
}

TEST(TapReach, UnderAFullScreenAdNothingTakesATap) {
  FlowRun run("tap-ad");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  const std::string services = std::string("--services ") + RUBOUT_SOURCE_DIR + "/tests/app/rewarded_ads.json";
  // The hint's rewarded video covers the level.
  const std::string underAd =
      "wait 7\ntap action:StageController.StartGame\nwait 3\ntap action:GameUIController.WatchAdsHint\n"
      "wait 1\nDUMP ad\n";
  ASSERT_EQ(run.Play(underAd, services), 0) << run.Output();
  const Json ad = run.Dump("ad");
  ASSERT_NE(ad["ads"]["fullscreen"], nullptr);
  EXPECT_EQ(ad["ads"]["fullscreenClosable"], false);
  EXPECT_EQ(InteractableAt(ad, Skip), false);
  ExpectTapRefused(run, underAd + "tap " + Skip + "\n", "a full-screen ad is on screen", services);

  // Once its close button shows, the ad says so and a tap on the button closes it.
  ASSERT_EQ(
      run.Play(underAd + "wait 1.5\nDUMP closable\ntap AdScreenFullScreen/Close\nwait 0.5\nDUMP closed\n", services), 0)
      << run.Output();
  EXPECT_EQ(run.Dump("closable")["ads"]["fullscreenClosable"], true);
  EXPECT_EQ(run.Dump("closed")["ads"]["fullscreen"], nullptr);
  EXPECT_EQ(run.Dump("closed")["ads"]["fullscreenClosable"], false);
  EXPECT_EQ(InteractableAt(run.Dump("closed"), Skip), true);
}

TEST(TapReach, APopupCoversTheScreenBehindItAndTheDumpListsIt) {
  FlowRun run("tap-popup");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  const std::string open = "wait 7\ntap Canvas/Home/NoAds\nwait 1\nDUMP open\n";
  ASSERT_EQ(run.Play(open + "tap action:UIRemoveAds.Hide\nwait 1\nDUMP closed\n"), 0) << run.Output();
  const Json opened = run.Dump("open");
  EXPECT_EQ(opened["popups"], Json::parse(R"(["UIRemoveAds"])"));
  EXPECT_EQ(InteractableAt(opened, "Canvas/Home/Play"), false);
  EXPECT_EQ(InteractableAt(opened, "Canvas/RemoveAds/Panel/Close"), true);
  const Json closed = run.Dump("closed");
  EXPECT_EQ(closed["popups"], Json::array());
  EXPECT_EQ(InteractableAt(closed, "Canvas/Home/Play"), true);

  ExpectTapRefused(run, open + "tap Canvas/Home/Play\n", "it lies under Canvas/RemoveAds");
}

TEST(TapReach, AfterGoingHomeNoLevelIsLoaded) {
  FlowRun run("tap-home");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  ASSERT_EQ(
      run.Play(
          "wait 7\ntap action:StageController.StartGame\nwait 1\nDUMP level\n"
          "scratch card:right:0 0.9\nrelease\nwait 4\ntap action:StageController.GetBackHome\nwait 1\nDUMP home\n"),
      0)
      << run.Output();
  EXPECT_EQ(run.Dump("level")["level"], "StageLevel/Level_3");
  const Json home = run.Dump("home");
  EXPECT_EQ(home["stage"], "Home");
  EXPECT_EQ(home["level"], nullptr);
  EXPECT_EQ(home["cards"], nullptr);
}
