// The ads of a normal build, end to end: the real game against the local ad
// networks, each run told by a --services file what the networks do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/FlowRun.h"

namespace {

using flow::FlowRun;
using flow::Inspect;
using flow::Json;
using flow::Widget;

// The ads.jsonl events whose name starts with `prefix`.
std::vector<Json> EventsStarting(const FlowRun& run, const std::string& prefix) {
  std::vector<Json> found;
  // rfind with position 0 can match only at the start, so this is a starts-with test. The prefix
  // "mediation.rewarded.load" therefore also takes in "mediation.rewarded.loaded"; a caller that
  // needs one exact event compares the name again.
  for (const Json& e : run.Events("ads.jsonl"))
    if (e["event"].get<std::string>().rfind(prefix, 0) == 0) found.push_back(e);
  return found;
}

bool HasEvent(const FlowRun& run, const std::string& file, const std::string& name) {
  return run.FindEvent(file, name) != nullptr;
}

// Builds the object a dump holds under ads.fullscreen while an ad covers the game. Comparing whole
// objects checks network, format and placement at once. App-open ads and the second network's
// interstitial are expected with an empty placement, and with no ad up the dump holds null
// instead.
Json FullScreen(const std::string& network, const std::string& format, const std::string& placement) {
  return {{"network", network}, {"format", format}, {"placement", placement}};
}

// Services in which the start-up scene shows no app-open ad, so the game scene
// comes once the 6-second bar is full.
const char* NoAppOpen = R"({"second": {"appOpen": {"failLoads": -1}}})";

// Level 1 won with its one right card, then three seconds for the result screen.
const char* WinLevel =
    "scratch card:right:0 0.8\n"
    "release\n"
    "wait 3\n";

TEST(RewardedAds, HintAndSkipPlayAVideoAndGrantTheirRewardOnlyWhenItHasPlayed) {
  FlowRun run("ads-rewarded");
  ASSERT_EQ(run.PlayWithServices("{}",
                                 "wait 2\n"
                                 "DUMP aoa\n"
                                 "ad close\n"
                                 "wait 1.5\n"
                                 "DUMP game\n"
                                 "tap action:GameUIController.WatchAdsHint\n"
                                 "wait 1\n"
                                 "DUMP hint-video\n"
                                 "wait 6\n"
                                 "DUMP hint-granted\n"
                                 "wait 5\n"
                                 "tap action:StageController.WatchAdsSkipLevel\n"
                                 "wait 3\n"
                                 "ad close\n"  // before its reward time: no skip
                                 "wait 4\n"
                                 "DUMP skip-closed-early\n"
                                 "tap action:StageController.WatchAdsSkipLevel\n"
                                 "wait 10\n"
                                 "DUMP skipped\n"),
            0)
      << run.Output();

  const Json aoa = run.Dump("aoa");
  EXPECT_EQ(aoa["scene"], "Splash");
  EXPECT_EQ(aoa["ads"]["fullscreen"], FullScreen("second", "appopen", ""));
  EXPECT_EQ(aoa["ads"]["secondShowingAOA"], true);
  const Json game = run.Dump("game");
  EXPECT_EQ(game["scene"], "Game");  // the start-up scene went on when the ad closed
  EXPECT_EQ(game["ads"]["fullscreen"], nullptr);
  EXPECT_EQ(game["ads"]["banner"], "shown");

  const Json video = run.Dump("hint-video");
  EXPECT_EQ(video["ads"]["fullscreen"], FullScreen("mediation", "rewarded", "Hint"));
  EXPECT_EQ(video["ads"]["isRewardShowing"], true);
  EXPECT_NE(Widget(video, "GameUIController.WatchAdsHint"), nullptr);  // no hint yet
  const Json granted = run.Dump("hint-granted");
  EXPECT_EQ(Widget(granted, "GameUIController.WatchAdsHint"), nullptr);  // the hint is shown, its button gone

  const Json early = run.Dump("skip-closed-early");
  EXPECT_EQ(early["ads"]["fullscreen"], nullptr);
  EXPECT_EQ(early["currentLevelIndex"], 1);
  const Json skipped = run.Dump("skipped");
  EXPECT_EQ(skipped["currentLevelIndex"], 2);
  EXPECT_EQ(skipped["level"], "StageLevel/Level_2");

  // Every paid impression reaches analytics twice and attribution once.
  nlohmann::ordered_json params;
  std::ifstream analytics(run.Data() / "analytics.jsonl");
  for (std::string line; std::getline(analytics, line) && params.is_null();)
    if (auto e = nlohmann::ordered_json::parse(line); e["event"] == "ad_impression") params = e["params"];
  ASSERT_FALSE(params.is_null()) << "no ad_impression";
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency",
                                            "country", "value"}));
  EXPECT_EQ(params["ad_platform"], "max");
  EXPECT_EQ(params["ad_source"], "AppLovin");
  EXPECT_EQ(params["country"], "US");
  EXPECT_TRUE(HasEvent(run, "analytics.jsonl", "ad_impression_abi"));
  const Json* revenue = run.FindEvent("attribution.jsonl", "ad_revenue");
  ASSERT_NE(revenue, nullptr);
  EXPECT_EQ((*revenue)["params"]["mediationNetwork"], "applovinmax");
  EXPECT_EQ((*revenue)["params"]["ad_platform"], "applovin");
  int rewards = 0;
  for (const Json& e : run.Events("ads.jsonl")) rewards += e["event"] == "mediation.rewarded.reward";
  EXPECT_EQ(rewards, 2);  // the hint and the second skip, not the video closed early
}

TEST(RewardedAds, BonusCoinsAtTheResultAndTheMrecThatComesWithIt) {
  FlowRun run("ads-bonus");
  ASSERT_EQ(run.PlayWithServices(NoAppOpen, std::string("wait 7\n") + WinLevel +
                                                "DUMP result\n"
                                                "tap action:StageController.WatchAdsEarnX\n"
                                                "wait 1\n"
                                                "DUMP video\n"
                                                "wait 8\n"
                                                "DUMP rewarded\n"
                                                "tap action:StageController.Next\n"
                                                "wait 2\n"
                                                "DUMP next\n"),
            0)
      << run.Output();
  const Json result = run.Dump("result");
  EXPECT_EQ(result["ads"]["mrec"], "shown");
  EXPECT_EQ(run.Dump("video")["ads"]["fullscreen"], FullScreen("mediation", "rewarded", "BonusCoin"));
  bool earned = false;
  for (const Json& e : run.Events("analytics.jsonl"))
    earned = earned || (e["event"] == "earn_virtual_currency" && e["params"]["source"] == "x5watchads");
  EXPECT_TRUE(earned);
  // Level 1 pays 25 at the win and the video the rest of 125; its button is used up.
  const Json rewarded = run.Dump("rewarded");
  EXPECT_EQ(rewarded["gameData"]["Coin"], 125);
  const Json* bonus = Widget(rewarded, "StageController.WatchAdsEarnX");
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ((*bonus)["interactable"], false);
  const Json next = run.Dump("next");
  EXPECT_EQ(next["level"], "StageLevel/Level_2");
  EXPECT_EQ(next["ads"]["mrec"], "hidden");    // the game screen settled
  EXPECT_EQ(next["ads"]["interShowTime"], 0);  // a collected bonus asks for no interstitial on the way out
}

TEST(Interstitials, LevelEndsAskUnderTheCadenceAndTheSecondRequestShows) {
  FlowRun run("ads-level-end");
  ASSERT_EQ(run.PlayWithServices(NoAppOpen,
                                 std::string("wait 7\n") + WinLevel +
                                     "tap action:StageController.Restart\n"
                                     "wait 2\n"
                                     "DUMP restarted\n" +
                                     WinLevel +
                                     "tap action:StageController.Next\n"
                                     "wait 0.5\n"
                                     "DUMP next\n"
                                     "press 540 670\nrelease\n"  // on the ad, over the Next button: nothing happens
                                     "wait 6\n"
                                     "DUMP after\n"),
            0)
      << run.Output();
  const Json restarted = run.Dump("restarted");
  EXPECT_EQ(restarted["ads"]["interShowTime"], 1);  // the first request, well inside the gap
  EXPECT_EQ(restarted["ads"]["fullscreen"], nullptr);
  const Json next = run.Dump("next");
  EXPECT_EQ(next["ads"]["interShowTime"], 3);  // the second request passes whatever the gap
  EXPECT_EQ(next["ads"]["fullscreen"], FullScreen("mediation", "interstitial", "NextLevel"));
  EXPECT_GT(next["ads"]["lastTimeShowAd"].get<double>(), 0);
  const Json after = run.Dump("after");
  EXPECT_EQ(after["ads"]["fullscreen"], nullptr);  // closed by itself after 5 seconds
  EXPECT_EQ(after["stage"], "InGame");
  EXPECT_NE(run.FindEvent("ads.jsonl", "mediation.interstitial.clicked"), nullptr);  // the press was the ad's
}

// Return-to-app requests, made at chosen moments, walk the cadence table with
// the 20-second gap the game starts with.
TEST(Interstitials, ReturningToTheAppFollowsTheGapFromTheLastShownAd) {
  FlowRun run("ads-cadence");
  // A failed remote fetch: the gaps stay those the game starts with.
  ASSERT_EQ(run.PlayWithServices(R"({"second": {"appOpen": {"failLoads": -1}}, "analytics": {"fetch": "error"}})",
                                 "wait 10\n"
                                 "foreground\n"
                                 "DUMP at10\n"
                                 "wait 5\n"
                                 "foreground\n"
                                 "DUMP at15\n"
                                 "ad close\n"
                                 "wait 9\n"
                                 "foreground\n"
                                 "DUMP at25\n"
                                 "wait 11\n"
                                 "foreground\n"
                                 "DUMP at36\n"),
            0)
      << run.Output();
  struct Step {
    const char* dump;
    int interShowTime;
    bool shows;
  };
  for (const Step& s : {Step{"at10", 1, false}, Step{"at15", 3, true}, Step{"at25", 4, false}, Step{"at36", 3, true}}) {
    SCOPED_TRACE(s.dump);
    const Json ads = run.Dump(s.dump)["ads"];
    EXPECT_EQ(ads["interShowTime"], s.interShowTime);
    EXPECT_EQ(ads["fullscreen"], s.shows ? FullScreen("mediation", "interstitial", "SwitchApp") : Json(nullptr));
  }
  EXPECT_NEAR(run.Dump("at15")["ads"]["lastTimeShowAd"].get<double>(), 15.0, 0.1);
  EXPECT_EQ(run.Dump("at15")["ads"]["timeShowSwitchAppAds"], 20);
}

// Time in the background is no game time: 20 s away do not count toward the
// return-to-app gap (20 s here), the game time after coming back does.
TEST(Interstitials, TimeInTheBackgroundDoesNotCountTowardTheReturnToAppGap) {
  FlowRun run("ads-background");
  ASSERT_EQ(run.PlayWithServices(R"({"second": {"appOpen": {"failLoads": -1}}, "analytics": {"fetch": "error"}})",
                                 "wait 10\n"
                                 "foreground\nforeground\n"  // the second request shows at once
                                 "DUMP shown\n"
                                 "ad close\n"
                                 "wait 1\n"
                                 "background\n"
                                 "wait 20\n"
                                 "foreground\n"
                                 "DUMP back\n"
                                 "wait 20\n"
                                 "foreground\n"
                                 "DUMP later\n"),
            0)
      << run.Output();
  const double shownAt = run.Dump("shown")["ads"]["lastTimeShowAd"];
  EXPECT_NEAR(shownAt, 10.0, 0.1);
  const Json back = run.Dump("back");
  EXPECT_LT(back["time"].get<double>() - shownAt, 1.5);  // the clock held away
  EXPECT_EQ(back["ads"]["fullscreen"], nullptr);
  EXPECT_EQ(run.Dump("later")["ads"]["fullscreen"], FullScreen("mediation", "interstitial", "SwitchApp"));
}

TEST(Interstitials, AnAppOpenAdOnScreenDropsTheRequestAndAMissingAdKeepsTheGap) {
  FlowRun run("ads-dropped");
  ASSERT_EQ(run.PlayWithServices(R"({"mediation": {"interstitial": {"loadSeconds": 1000}}})",
                                 "wait 2\n"
                                 "foreground\n"
                                 "DUMP aoa\n"
                                 "ad close\n"
                                 "wait 1\n"
                                 "foreground\nforeground\n"
                                 "DUMP second\n"
                                 "wait 20\n"
                                 "foreground\n"
                                 "DUMP later\n"),
            0)
      << run.Output();
  EXPECT_EQ(run.Dump("aoa")["ads"]["interShowTime"], 0);  // dropped, not counted
  const Json second = run.Dump("second")["ads"];
  EXPECT_EQ(second["interShowTime"], 3);  // passed the test, but nothing was loaded to show
  EXPECT_EQ(second["fullscreen"], nullptr);
  EXPECT_EQ(second["lastTimeShowAd"], 0);
  EXPECT_EQ(run.Dump("later")["ads"]["fullscreen"], nullptr);
}

TEST(Interstitials, WhenTheMediationAdFailsToShowTheSecondNetworksStandByInterstitialShows) {
  FlowRun run("ads-fallback");
  ASSERT_EQ(run.PlayWithServices(
                R"({"mediation": {"interstitial": {"failDisplay": true}}, "second": {"appOpen": {"failLoads": -1}}})",
                "wait 8\nforeground\nforeground\nwait 0.1\nDUMP fallback\n"),
            0)
      << run.Output();
  const Json ads = run.Dump("fallback")["ads"];
  EXPECT_EQ(ads["fullscreen"], FullScreen("second", "interstitial", ""));
  EXPECT_EQ(ads["isInterShowing"], false);  // cleared by the display failure
  EXPECT_NE(run.FindEvent("ads.jsonl", "mediation.interstitial.displayfailed"), nullptr);
}

TEST(AppOpenAds, EachRegionGetsItsNetworksAdAndTheGameGoesOnWhenItCloses) {
  struct Case {
    const char* region;
    const char* network;
    const char* otherAppOpenLoads;  // the network that must not load app-open ads here
  };
  for (const Case& c :
       {Case{"US", "second", "mediation.appopen.load"}, Case{"RU", "mediation", "second.appopen.load"}}) {
    SCOPED_TRACE(c.region);
    FlowRun run(std::string("ads-aoa-") + c.region);
    ASSERT_EQ(run.PlayWithServices("{}", "wait 2\nDUMP aoa\nad close\nwait 1\nDUMP after\n",
                                   std::string("--today 2026-12-22 --region ") + c.region),
              0)
        << run.Output();
    const Json aoa = run.Dump("aoa");
    EXPECT_EQ(aoa["scene"], "Splash");
    EXPECT_EQ(aoa["ads"]["fullscreen"], FullScreen(c.network, "appopen", ""));
    EXPECT_EQ(run.Dump("after")["scene"], "Game");
    EXPECT_TRUE(EventsStarting(run, c.otherAppOpenLoads).empty());
  }
}

TEST(AdGates, TestBuildsAndRemovedAdsShowOnlyWhatTheFacadeAllows) {
  FlowRun testing("ads-testing");
  ASSERT_EQ(testing.PlayWithServices("{}",
                                     "wait 7\n"
                                     "DUMP start\n"
                                     "tap action:GameUIController.WatchAdsHint\n"
                                     "DUMP hint\n",
                                     "--today 2026-12-22 --for-testing"),
            0)
      << testing.Output();
  const Json start = testing.Dump("start");
  EXPECT_EQ(start["scene"], "Game");  // no app-open ad: the bar ran out
  EXPECT_EQ(start["ads"]["banner"], "none");
  EXPECT_EQ(start["ads"]["mrec"], "none");
  EXPECT_EQ(start["ads"]["native"]["level"], false);  // not even requested
  EXPECT_EQ(testing.Dump("hint")["ads"]["fullscreen"], nullptr);
  EXPECT_EQ(Widget(testing.Dump("hint"), "GameUIController.WatchAdsHint"), nullptr);  // granted at once
  EXPECT_TRUE(EventsStarting(testing, "second.native.load").empty());

  FlowRun removed("ads-removed");
  removed.SeedSettings([](engine::StoredSettings& s) {
    s.SetInt("Data163920210421", 0);
    s.SetInt("PlayerEntered", 1);
    s.SetString("com.rubout.game.gamestats", R"({"NoAds": true})");
  });
  ASSERT_EQ(removed.PlayWithServices("{}",
                                     "wait 8\n"
                                     "DUMP home\n"
                                     "tap action:StageController.StartGame\n"
                                     "wait 2\n"
                                     "tap action:GameUIController.WatchAdsHint\n"
                                     "wait 1\n"
                                     "DUMP hint\n"),
            0)
      << removed.Output();
  const Json home = removed.Dump("home");
  EXPECT_EQ(home["scene"], "Game");
  EXPECT_EQ(home["ads"]["banner"], "hidden");  // created, never shown
  EXPECT_TRUE(EventsStarting(removed, "mediation.banner.show").empty());
  EXPECT_TRUE(EventsStarting(removed, "second.appopen.show").empty());
  EXPECT_EQ(removed.Dump("hint")["ads"]["fullscreen"], FullScreen("mediation", "rewarded", "Hint"));
}

TEST(Consent, RefusedInTheGdprRegionTheMediationNetworkLoadsNothing) {
  struct Case {
    const char* services;
    bool loads;
  };
  for (const Case& c : {Case{R"({"mediation": {"gdpr": true, "consent": false}})", false},
                        Case{R"({"mediation": {"gdpr": true, "consent": true}})", true},
                        Case{R"({"mediation": {"gdpr": false, "consent": false}})", true}}) {
    SCOPED_TRACE(c.services);
    FlowRun run("ads-consent");
    ASSERT_EQ(run.PlayWithServices(c.services, "wait 9\ntap action:GameUIController.WatchAdsHint\nwait 1\nDUMP end\n"),
              0)
        << run.Output();
    int loads = 0;
    for (const Json& e : EventsStarting(run, "mediation.")) {
      const std::string name = e["event"];
      loads += name.ends_with(".load") || name.ends_with(".create") || name.ends_with(".loaded");
    }
    EXPECT_EQ(loads > 0, c.loads) << loads << " loads";
    const Json end = run.Dump("end");
    EXPECT_EQ(end["ads"]["fullscreen"].is_null(), !c.loads);
    EXPECT_EQ(end["ads"]["banner"], c.loads ? "shown" : "none");
  }
}

// An interstitial request asks for a load when nothing is loaded; that load is
// held back like every other until the network has started and, in the GDPR
// region, until the user consents. Nothing shows, and nothing stays "showing".
TEST(Consent, AnInterstitialRequestLoadsNothingBeforeTheStartOrWithoutConsent) {
  for (const char* services :
       {R"({"mediation": {"gdpr": true, "consent": false}, "second": {"appOpen": {"failLoads": -1}}})",
        R"({"mediation": {"initSeconds": 60}, "second": {"appOpen": {"failLoads": -1}}})"}) {
    SCOPED_TRACE(services);
    FlowRun run("ads-gated-load");
    ASSERT_EQ(run.PlayWithServices(
                  services,
                  "wait 9\n"
                  "foreground\nforeground\n"  // the second request passes the cadence: nothing loaded, so a load
                  "wait 12\n"
                  "foreground\n"  // past the gap: an ad would show if one had loaded
                  "DUMP asked\n"
                  "wait 6\n"
                  "DUMP later\n"),
              0)
        << run.Output();
    EXPECT_EQ(run.Dump("asked")["ads"]["interShowTime"], 3);
    for (const char* dump : {"asked", "later"}) {
      SCOPED_TRACE(dump);
      EXPECT_EQ(run.Dump(dump)["ads"]["fullscreen"], nullptr);
      EXPECT_EQ(run.Dump(dump)["ads"]["isInterShowing"], false);
    }
    EXPECT_TRUE(EventsStarting(run, "mediation.interstitial.load").empty());
    EXPECT_TRUE(EventsStarting(run, "mediation.interstitial.show").empty());
  }
}

// Rectangles of `inspect`, in script pixels from the top left.
struct ScreenRect {
  double x, y, width, height;
  bool Overlaps(const ScreenRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

ScreenRect RectOf(const Json& inspected) {
  const Json& r = inspected["rect"];
  return {r["x"], r["y"], r["width"], r["height"]};
}

// The full-screen ad's close button lies clear of every HUD button on every screen
// shape, so a tap meant for it never lands on the Hint button once the ad is gone.
TEST(FullScreenAds, TheCloseButtonSitsWhereNoHudWidgetIsOnEveryScreenShape) {
  const std::vector<std::string> hud = {"Level", "CoinBox",      "Sound",       "Music", "Haptic", "Hint",
                                        "Skip",  "SpecialRight", "SpecialLeft", "NoAds", "Shop",   "Levels"};
  for (const char* screen : {"1080x1920", "1080x2400", "1536x2048", "720x1280", "2400x1080"}) {
    SCOPED_TRACE(screen);
    FlowRun run(std::string("ads-close-") + screen);
    std::string script = "wait 4\n" + Inspect("AdScreenFullScreen/Close", "close") + "ad close\nwait 5\n";
    for (const std::string& widget : hud) script += Inspect("Canvas/HUD/" + widget, widget);
    ASSERT_EQ(run.PlayWithServices(R"({"second": {"appOpen": {"showSeconds": 600}}})", script,
                                   std::string("--today 2026-12-22 --screen ") + screen),
              0)
        << run.Output();
    const Json close = run.Dump("close");
    ASSERT_TRUE(close["activeInHierarchy"]) << "the close button did not show";
    const ScreenRect button = RectOf(close);
    int checked = 0;
    for (const std::string& widget : hud) {
      const Json w = run.Dump(widget);
      if (!w["activeInHierarchy"]) continue;
      ++checked;
      EXPECT_FALSE(button.Overlaps(RectOf(w))) << widget << " lies under the close button";
    }
    EXPECT_GE(checked, 10);  // the level's HUD was up
  }
}

// A tap in the frame after a full-screen ad closed by itself was meant for the
// ad: it reaches nothing under it (here the HUD's Hint button, which would start
// a rewarded video); one a frame later is the game's.
TEST(FullScreenAds, ATapInTheFrameAfterAnAdClosesItselfReachesNothingUnderIt) {
  const char* services = R"({"second": {"appOpen": {"failLoads": -1}}})";
  const std::string showAd = "wait 9\nforeground\nforeground\nDUMP shown\n";
  FlowRun probe("ads-close-frame-probe");
  ASSERT_EQ(probe.PlayWithServices(services, showAd + "wait 7\n"), 0) << probe.Output();
  const Json* hidden = probe.FindEvent("ads.jsonl", "mediation.interstitial.hidden");
  ASSERT_NE(hidden, nullptr);
  const long closingFrames =
      std::lround(((*hidden)["t"].get<double>() - probe.Dump("shown")["time"].get<double>()) * 60);

  for (long extra : {0L, 1L}) {
    SCOPED_TRACE(extra ? "a frame later" : "in the frame after the close");
    FlowRun run("ads-close-frame");
    ASSERT_EQ(run.PlayWithServices(services, showAd + "frames " + std::to_string(closingFrames + extra) +
                                                 "\nDUMP closed\npress 960 120\nrelease\nwait 1\n"),
              0)
        << run.Output();
    EXPECT_EQ(run.Dump("closed")["ads"]["fullscreen"], nullptr);
    bool hinted = false;
    for (const Json& e : EventsStarting(run, "rewarded show")) hinted = hinted || e["params"]["placement"] == "Hint";
    EXPECT_EQ(hinted, extra == 1);
  }
}

TEST(Mrec, SitsTenPointsAboveTheBannerSpaceAtTheBottomOfTheSafeArea) {
  struct Case {
    bool tablet;
    double y;
  };
  for (const Case& c : {Case{false, 690}, Case{true, 650}}) {
    SCOPED_TRACE(c.tablet);
    FlowRun run("ads-mrec");
    ASSERT_EQ(
        run.PlayWithServices(std::string(R"({"mediation": {"density": 2, "safeArea": [1080, 2000], "tablet": )") +
                                 (c.tablet ? "true" : "false") + R"(}, "second": {"appOpen": {"failLoads": -1}}})",
                             "wait 7\n", "--today 2026-12-22 --screen 1080x2400"),
        0)
        << run.Output();
    const std::vector<Json> created = EventsStarting(run, "mediation.mrec.create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_DOUBLE_EQ(created[0]["params"]["x"].get<double>(), 120);
    EXPECT_DOUBLE_EQ(created[0]["params"]["y"].get<double>(), c.y);
  }
}

// The MREC that comes with the result screen covers none of its buttons, after
// a loss and after a win, on every screen shape. Where the buttons leave it no
// room (a phone held sideways, or an MREC wider than a small phone) it stays
// hidden; where there is room it shows.
TEST(Mrec, LeavesEveryResultButtonInSight) {
  const std::vector<std::string> fail = {"ResultButtonsFail/NextByAds", "ResultButtonsFail/TryAgain",
                                         "ResultButtonsFail/Home"};
  const std::vector<std::string> win = {"ResultButtons/Reward", "ResultButtons/Next", "ResultButtons/Replay",
                                        "ResultButtons/Bonus", "ResultButtons/Home"};
  struct Case {
    const char* size;
    double density;
    bool shown;
  };
  for (const Case& c : {Case{"1080x1920", 2.625, true}, Case{"1080x2400", 2.625, true}, Case{"1536x2048", 2.625, true},
                        Case{"720x1280", 2.625, false}, Case{"720x1280", 2, true}, Case{"2400x1080", 2.625, false}}) {
    SCOPED_TRACE(std::string(c.size) + " at density " + std::to_string(c.density));
    FlowRun run("ads-mrec-result");
    run.SeedSettings(flow::ReturningPlayerAtLevel3);
    // Canvas/ResultButtons/Next is inspected as ResultButtons-Next.
    const auto name = [](std::string button) {
      std::replace(button.begin(), button.end(), '/', '-');
      return button;
    };
    const auto inspect = [&](const std::vector<std::string>& buttons) {
      std::string lines;
      for (const std::string& b : buttons) lines += Inspect("Canvas/" + b, name(b));
      return lines;
    };
    const std::string services = R"({"mediation": {"gdpr": false, "density": )" + std::to_string(c.density) +
                                 R"(}, "second": {"appOpen": {"failLoads": -1}}})";
    ASSERT_EQ(run.PlayWithServices(services,
                                   "wait 9\n"
                                   "tap action:StageController.StartGame\n"
                                   "wait 1\n"
                                   "scratch card:lose:0 0.5\n"
                                   "release\n"
                                   "wait 3\n"
                                   "DUMP lost\n" +
                                       inspect(fail) +
                                       "tap action:StageController.Restart\n"
                                       "wait 1\n"
                                       "scratch card:right:0 0.8\n"
                                       "release\n"
                                       "wait 4\n"
                                       "DUMP won\n" +
                                       inspect(win),
                                   std::string("--today 2026-12-22 --screen ") + c.size),
              0)
        << run.Output();
    const std::vector<Json> created = EventsStarting(run, "mediation.mrec.create");
    ASSERT_EQ(created.size(), 1u);
    const Json& at = created[0]["params"];
    const ScreenRect mrec{at["x"].get<double>() * c.density, at["y"].get<double>() * c.density, 300 * c.density,
                          250 * c.density};
    for (const auto& [dump, buttons] : {std::pair{"lost", &fail}, std::pair{"won", &win}}) {
      SCOPED_TRACE(dump);
      const bool shown = run.Dump(dump)["ads"]["mrec"] == "shown";
      EXPECT_EQ(shown, c.shown);
      if (!shown) continue;
      for (const std::string& b : *buttons)
        EXPECT_FALSE(mrec.Overlaps(RectOf(run.Dump(name(b))))) << b << " lies under the MREC";
    }
  }
}

TEST(LoadRetries, ARewardedAdThatNeverLoadsIsRetriedWithDoublingWaitsUpTo64Seconds) {
  FlowRun run("ads-backoff");
  ASSERT_EQ(
      run.PlayWithServices(R"({"mediation": {"rewarded": {"failLoads": -1, "loadSeconds": 0, "failMessage": "No Fill"}},
                              "second": {"appOpen": {"failLoads": -1}}})",
                           "wait 200\n"),
      0)
      << run.Output();
  std::vector<double> loads;
  for (const Json& e : EventsStarting(run, "mediation.rewarded.load"))
    if (e["event"] == "mediation.rewarded.load") loads.push_back(e["t"].get<double>());
  ASSERT_GE(loads.size(), 8u);
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < std::size(waits); ++i)
    EXPECT_NEAR(loads[i + 1] - loads[i], waits[i], 0.05) << "after failure " << i + 1;
  // Each failure is reported to analytics, those of the start-up scene too
  // (analytics lives on the core object).
  int reported = 0;
  for (const Json& e : run.Events("analytics.jsonl"))
    reported += e["event"] == "ad_reward_failed" && e["params"]["errormsg"] == "No Fill";
  EXPECT_EQ(reported, static_cast<int>(loads.size()));
}

TEST(SilentServices, NetworksThatNeverCallBackLeaveTheGamePlayable) {
  FlowRun run("ads-silent");
  ASSERT_EQ(run.PlayWithServices(R"({"mediation": {"initSeconds": 86400}, "second": {"initSeconds": 86400}})",
                                 "wait 7\n"
                                 "DUMP start\n"
                                 "tap action:GameUIController.WatchAdsHint\n"
                                 "wait 1\n"
                                 "DUMP hint\n" +
                                     std::string(WinLevel) + "DUMP won\n"),
            0)
      << run.Output();
  EXPECT_EQ(run.Dump("start")["scene"], "Game");  // the bar ran out, the game came
  const Json hint = run.Dump("hint");
  EXPECT_EQ(hint["ads"]["fullscreen"], nullptr);
  EXPECT_NE(Widget(hint, "GameUIController.WatchAdsHint"), nullptr);  // nothing granted
  EXPECT_EQ(run.Dump("won")["isWin"], true);
}

TEST(BadServices, ABrokenFileStopsTheStartNamingTheKey) {
  FlowRun run("ads-bad");
  EXPECT_EQ(run.PlayWithServices(R"({"mediation": {"rewarded": {"loadSecond": 1}}})", "wait 1\n"), 2);
  EXPECT_NE(run.Output().find("mediation.rewarded.loadSecond: unknown key"), std::string::npos) << run.Output();
  EXPECT_EQ(run.PlayWithServices(R"({"second": {"native": {"images": [[1200]]}}})", "wait 1\n"), 2);
  EXPECT_NE(run.Output().find("second.native.images: expected a list of [width, height]"), std::string::npos)
      << run.Output();
  // A delay no local store could mean (it would take the payment and never deliver).
  EXPECT_EQ(run.PlayWithServices(R"({"store": {"resultSeconds": 1e308}})", "wait 1\n"), 2);
  EXPECT_NE(run.Output().find("store.resultSeconds: expected a number from 0 to 86400"), std::string::npos)
      << run.Output();

  // A broken defaults file in a content folder is named the same way.
  const auto content = run.Dir() / "content";
  std::filesystem::create_directories(content / "config");
  std::filesystem::create_symlink(std::filesystem::path(RUBOUT_SOURCE_DIR) / "content" / "scenes", content / "scenes");
  std::ofstream(content / "config" / "services.json") << R"({"mediation": {"consent": "yes"}})";
  EXPECT_EQ(run.Play("wait 1\n", "--content-dir " + content.string()), 2);
  EXPECT_NE(run.Output().find("services.json: mediation.consent: expected true or false"), std::string::npos)
      << run.Output();
}

}  // namespace
