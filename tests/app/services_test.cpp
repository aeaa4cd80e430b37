// The store and the remote configuration on the real game: the remove-ads
// popup and the store's purchase sheet, what a success, a cancel or a failure
// changes, restores by platform, the attribution event of a real purchase, and
// the remote gaps that reach the ad cadence.
#include "game/services/IAPController.h"
#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;
using flow::Widget;
namespace fs = std::filesystem;

namespace {

const std::string StatsKey = "com.rubout.game.gamestats";

// Opens the remove-ads popup from the home screen and presses Buy in it.
const char* OpenPopupAndBuy =
    "wait 7\n"
    "tap Canvas/Home/NoAds\n"
    "wait 0.5\n"
    "tap Canvas/RemoveAds/Panel/Buy\n"
    "frames 2\n";

// The dump's widget is looked up by the action it triggers, not by its path, so this covers
// whichever button leads to that action.
bool Visible(const Json& dump, const std::string& action) { return Widget(dump, action) != nullptr; }

// Runs `script` with the store (and the rest) as `services` says, over ad
// networks that show no app-open ad: the game scene comes when the 6-second
// loading bar is full.
int PlayWith(FlowRun& run, const std::string& services, const std::string& script) {
  Json merged = Json::parse(services);
  merged["second"]["appOpen"]["failLoads"] = -1;
  return run.PlayWithServices(merged.dump(), script);
}

}  // namespace

TEST(RemoveAds, BuyingRemovesTheButtonsTheBannerAndEveryLaterAdAndReportsThePurchase) {
  FlowRun run("noads-buy");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  ASSERT_EQ(PlayWith(run, "{}",
                     std::string(OpenPopupAndBuy) + "DUMP sheet\n"
                                                    "store buy\n"
                                                    "wait 1.5\n"
                                                    "DUMP bought\n"),
            0)
      << run.Output();
  Json sheet = run.Dump("sheet");
  EXPECT_TRUE(sheet["store"]["initialized"]);
  EXPECT_EQ(sheet["store"]["products"][0]["priceText"], "$2.99");
  EXPECT_FALSE(sheet["gameStats"]["NoAds"]);
  EXPECT_EQ(sheet["ads"]["banner"], "shown");  // the popup asks for it
  ASSERT_NE(run.FindEvent("purchases.jsonl", "store.sheet"), nullptr);

  Json bought = run.Dump("bought");
  EXPECT_TRUE(bought["gameStats"]["NoAds"]);
  EXPECT_FALSE(Visible(bought, "UIRemoveAds.Show")) << "the remove-ads buttons are gone";
  EXPECT_FALSE(Visible(bought, "UIRemoveAds.Purchase")) << "the popup closed";
  EXPECT_EQ(bought["ads"]["banner"], "hidden");
  const Json* purchase = run.FindEvent("attribution.jsonl", "af_purchase");
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ((*purchase)["params"], Json::parse(R"({"af_content_id":"com.rubout.game.noads","af_purchase":"1.8837",
                                                   "af_currency":"USD"})"));
  EXPECT_NE(run.Log().find("Purchasing product asychronously: 'com.rubout.game.noads'"), std::string::npos);

  // The next launch keeps it: no remove-ads button, and every ad but rewarded videos is refused.
  const size_t earlier = run.Events("ads.jsonl").size();
  ASSERT_EQ(PlayWith(run, "{}", "wait 7\nDUMP later\ntap action:StageController.StartGame\nwait 1\n"), 0)
      << run.Output();
  Json later = run.Dump("later");
  EXPECT_TRUE(later["gameStats"]["NoAds"]);
  EXPECT_FALSE(Visible(later, "UIRemoveAds.Show"));
  const std::vector<Json> requests = run.Events("ads.jsonl");
  int refused = 0;
  for (size_t i = earlier; i < requests.size(); ++i) {
    const Json& e = requests[i];
    if (e["event"] != "banner show" && e["event"] != "interstitial show" && e["event"] != "mrec show") continue;
    EXPECT_EQ(e["params"]["outcome"], "ads removed") << e.dump();
    ++refused;
  }
  EXPECT_GT(refused, 0) << "starting a level asks for ads, and each is refused";
}

TEST(RemoveAds, ACancelledOrFailedPurchaseChangesNothingAndKeepsThePopupOpen) {
  struct Case {
    const char* name;
    const char* services;  // what the store does
    const char* press;     // on its sheet
    const char* reason;
  };
  const Case cases[] = {
      {"cancel-on-sheet", "{}", "store cancel", "UserCancelled"},
      {"store-cancels", R"({"store": {"result": "cancel"}})", "store buy", "UserCancelled"},
      {"payment-fails", R"({"store": {"result": "fail"}})", "store buy", "PaymentDeclined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run(std::string("noads-") + c.name);
    run.SeedSettings(flow::ReturningPlayerAtLevel3);
    ASSERT_EQ(PlayWith(run, c.services, std::string(OpenPopupAndBuy) + c.press + "\nwait 1.5\nDUMP after\n"), 0)
        << run.Output();
    Json after = run.Dump("after");
    EXPECT_FALSE(after["gameStats"]["NoAds"]);
    EXPECT_TRUE(Visible(after, "UIRemoveAds.Purchase")) << "the popup stays open";
    EXPECT_EQ(run.FindEvent("attribution.jsonl", "af_purchase"), nullptr);
    EXPECT_NE(run.Log().find(std::string("OnPurchaseFailed: FAIL. Product: 'com.rubout.game.noads', "
                                         "PurchaseFailureReason: ") +
                             c.reason),
              std::string::npos)
        << run.Log();
  }
}

// On Apple platforms the Restore button brings an owned removal back; on
// Android the store reports it at every start (below), and Restore only logs.
TEST(RemoveAds, RestoreWorksOnApplePlatformsOnlyAndNeverGrantsAnUnknownProduct) {
  struct Case {
    const char* name;
    const char* services;
    bool noAds;
    const char* logged;
  };
  const Case cases[] = {
      {"android", R"({"store": {"owned": []}})", false,
       "RestorePurchases FAIL. Not supported on this platform. Current = Android"},
      {"iphone", R"({"store": {"platform": "IPhonePlayer", "owned": ["com.rubout.game.noads"]}})", true,
       "RestorePurchases continuing: True. If no further messages, no purchases available to restore."},
      {"unknown", R"({"store": {"platform": "OSXPlayer", "owned": ["com.other.coins"]}})", false,
       "ProcessPurchase: FAIL. Unrecognized product: 'com.other.coins'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run(std::string("restore-") + c.name);
    run.SeedSettings(flow::ReturningPlayerAtLevel3);
    ASSERT_EQ(PlayWith(run, c.services,
                       "wait 7\ntap Canvas/Home/NoAds\nwait 0.5\ntap Canvas/RemoveAds/Panel/Restore\nwait 1.5\n"
                       "DUMP after\n"),
              0)
        << run.Output();
    EXPECT_EQ(run.Dump("after")["gameStats"]["NoAds"], c.noAds);
    EXPECT_NE(run.Log().find(c.logged), std::string::npos) << run.Log();
    EXPECT_EQ(run.FindEvent("attribution.jsonl", "af_purchase"), nullptr) << "a restore is not a sale";
  }
}

// The store answers after the popup that asked is gone: Buy, close the popup,
// win the level, Next (the game scene reloads), and only then the payment goes through.
TEST(RemoveAds, APurchaseAnsweredAfterASceneReloadStillRemovesTheAds) {
  FlowRun run("noads-after-reload");
  run.SeedSettings([](engine::StoredSettings& s) {
    flow::ReturningPlayerAtLevel3(s);
    s.SetInt("RateUs", 1);  // Next goes on at once, with no rate-us request
  });
  ASSERT_EQ(PlayWith(run, R"({"store": {"resultSeconds": 12}})",
                     std::string(OpenPopupAndBuy) + "store buy\n"
                                                    "tap action:UIRemoveAds.Hide\n"
                                                    "wait 0.5\n"
                                                    "tap action:StageController.StartGame\n"
                                                    "wait 1.5\n"
                                                    "scratch card:right:0 0.9\n"
                                                    "release\n"
                                                    "wait 3.5\n"
                                                    "tap action:StageController.Next\n"
                                                    "wait 2\n"
                                                    "DUMP reloaded\n"
                                                    "wait 5\n"
                                                    "DUMP answered\n"),
            0)
      << run.Output();
  const Json reloaded = run.Dump("reloaded");
  EXPECT_EQ(reloaded["level"], "StageLevel/Level_4") << "the next level, in the reloaded scene";
  EXPECT_FALSE(reloaded["gameStats"]["NoAds"]) << "the store has not answered yet";
  EXPECT_TRUE(Visible(reloaded, "UIRemoveAds.Show"));
  Json answered = run.Dump("answered");
  EXPECT_TRUE(answered["gameStats"]["NoAds"]);
  EXPECT_EQ(answered["settings"][StatsKey], R"({"NoAds":true,"GamePlayCount":0,"TotalScore":0})") << "saved";
  EXPECT_FALSE(Visible(answered, "UIRemoveAds.Show")) << "the live screens' remove-ads buttons are gone";
  EXPECT_EQ(answered["ads"]["banner"], "hidden") << "the banner the popup asked for goes too";
  EXPECT_NE(run.FindEvent("attribution.jsonl", "af_purchase"), nullptr);
}

// The game was killed after the payment and before it saved the flag: the
// store kept the transaction in its folder and delivers it at the next start.
// The player gets the removal, the sale is reported once, and the transaction
// is finished.
TEST(RemoveAds, APaymentTheGameNeverAnsweredIsDeliveredAtTheNextStart) {
  FlowRun run("noads-unfinished");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  const fs::path transaction = run.Data() / "store" / "transaction-000001767225600000-0001.json";
  fs::create_directories(transaction.parent_path());
  std::ofstream(transaction) << R"({"transaction":"000001767225600000-0001","product":"com.rubout.game.noads"})";
  ASSERT_EQ(PlayWith(run, "{}", "frames 60\nDUMP started\n"), 0) << run.Output();
  EXPECT_TRUE(run.Dump("started")["gameStats"]["NoAds"]);
  EXPECT_FALSE(fs::exists(transaction)) << "finished once the flag was saved";
  ASSERT_EQ(run.Events("attribution.jsonl").size(), 1u) << "the sale, reported once";
  EXPECT_EQ(run.Events("attribution.jsonl")[0]["event"], "af_purchase");

  ASSERT_EQ(PlayWith(run, "{}", "frames 60\nDUMP again\n"), 0) << run.Output();
  EXPECT_TRUE(run.Dump("again")["gameStats"]["NoAds"]);
  EXPECT_EQ(run.Events("attribution.jsonl").size(), 1u) << "nothing is delivered twice";
}

// A player who paid on Android and reinstalls (a new data folder, the same
// account: the store's folder outside it) gets the removal back at the first
// start, with no sale reported; so does one whose account owns it from another
// device. On Apple platforms only a restore brings it back.
TEST(RemoveAds, OnAndroidWhatTheAccountOwnsComesBackAtStart) {
  FlowRun run("noads-reinstall");
  const std::string account = (run.Dir() / "account").string();
  const std::string services = R"({"store": {"folder": ")" + account + R"("}})";
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  ASSERT_EQ(PlayWith(run, services, std::string(OpenPopupAndBuy) + "store buy\nwait 1.5\nDUMP bought\n"), 0)
      << run.Output();
  EXPECT_TRUE(run.Dump("bought")["gameStats"]["NoAds"]);

  fs::remove_all(run.Data());  // the reinstall
  fs::create_directories(run.Data());
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  ASSERT_EQ(PlayWith(run, services, "wait 7\nDUMP reinstalled\n"), 0) << run.Output();
  Json reinstalled = run.Dump("reinstalled");
  EXPECT_TRUE(reinstalled["gameStats"]["NoAds"]);
  EXPECT_FALSE(Visible(reinstalled, "UIRemoveAds.Show"));
  EXPECT_EQ(run.FindEvent("attribution.jsonl", "af_purchase"), nullptr) << "not a sale";

  for (const std::string platform : {"Android", "IPhonePlayer"}) {
    SCOPED_TRACE(platform);
    fs::remove_all(run.Data());  // a new device whose account owns it
    fs::create_directories(run.Data());
    run.SeedSettings(flow::ReturningPlayerAtLevel3);
    ASSERT_EQ(PlayWith(run, R"({"store": {"owned": ["com.rubout.game.noads"], "platform": ")" + platform + R"("}})",
                       "wait 7\nDUMP device\n"),
              0)
        << run.Output();
    EXPECT_EQ(run.Dump("device")["gameStats"]["NoAds"], platform == "Android");
  }
}

// The Buy button is pressed although the store never started. The script has no "store buy"
// because no sheet is expected to open.
TEST(RemoveAds, AStoreThatCannotStartSellsNothingAndThePopupKeepsItsOwnPrice) {
  FlowRun run("noads-unavailable");
  run.SeedSettings(flow::ReturningPlayerAtLevel3);
  ASSERT_EQ(PlayWith(run, R"({"store": {"available": false}})", std::string(OpenPopupAndBuy) + "DUMP after\n"), 0)
      << run.Output();
  Json after = run.Dump("after");
  EXPECT_FALSE(after["store"]["initialized"]);
  EXPECT_TRUE(after["store"]["products"].empty());
  EXPECT_FALSE(after["gameStats"]["NoAds"]);
  EXPECT_EQ(run.FindEvent("purchases.jsonl", "store.sheet"), nullptr);
  EXPECT_NE(run.Log().find("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"), std::string::npos);
  // This line comes from the button press, the one above it from the start of the store. Together
  // they show that the press reached the controller and was refused there.
  EXPECT_NE(run.Log().find("BuyProductID FAIL. Not initialized."), std::string::npos);
}

TEST(RemoveAds, TheAttributedAmountIsSixtyThreeHundredthsOfThePriceInPlainDecimals) {
  const std::pair<double, const char*> cases[] = {{0.99, "0.6237"}, {2.99, "1.8837"}, {1, "0.63"},
                                                  {100, "63"},      {0, "0"},         {0.01, "0.0063"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(game::IAPController::AttributedAmount(price), text) << price;
}

TEST(RemoteConfiguration, TheFetchedGapsReachTheAdCadenceOnceAndNothingChangesWithoutAnalytics) {
  struct Case {
    const char* name;
    const char* services;
    double interGap, switchAppGap;
  };
  const Case cases[] = {
      {"fetched", R"({"analytics": {"remote": {"inter_ads_interval": 45, "switch_app_inter_capping": 12}}})", 45, 12},
      {"unavailable", R"({"analytics": {"dependency": "unavailableOther", "remote": {"inter_ads_interval": 45}}})", 20,
       20},
      {"failed", R"({"analytics": {"fetch": "error", "remote": {"inter_ads_interval": 45}}})", 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowRun run(std::string("remote-") + c.name);
    ASSERT_EQ(PlayWith(run, c.services, "frames 2\nDUMP start\nwait 12\nDUMP later\n"), 0) << run.Output();
    const Json start = run.Dump("start");
    EXPECT_EQ(start["ads"]["timeShowAds"], 20);
    const Json later = run.Dump("later");
    EXPECT_EQ(later["ads"]["timeShowAds"], c.interGap);
    EXPECT_EQ(later["ads"]["timeShowSwitchAppAds"], c.switchAppGap);
    EXPECT_EQ(later["remote"]["fetchDone"], std::string(c.name) == "fetched");
    if (std::string(c.name) == "fetched") {
      EXPECT_EQ(later["remote"]["collap_ads_levels"], 3);
    }
    int fetches = 0;
    for (const Json& e : run.Events("services.jsonl")) fetches += e["event"] == "remote.fetch";
    EXPECT_EQ(fetches, std::string(c.name) == "unavailable" ? 0 : 1) << "one fetch a run at most";
  }
}

// The leaderboard shows the player's progress: the main levels got past,
// reported at sign-in and again after each win.
TEST(Leaderboard, ReportsTheLevelsWonAsThePlayersScore) {
  FlowRun run("leaderboard-score");
  run.SeedSettings([](engine::StoredSettings& s) {
    Json levels = Json::array({1, 1});  // level 1 is listed from the start, and again by its win
    for (int level = 2; level <= 22; ++level) levels.push_back(level);
    flow::ReturningPlayer(s, Json{{"LevelIndex", 23}, {"Levels", levels}}.dump());
    s.SetInt("RateUs", 1);
  });
  ASSERT_EQ(run.Play("wait 7\n"
                     "tap action:GameUIController.ShowLeaderboard\n"
                     "INSPECT LeaderboardScreen/Panel/Line2 board\n"
                     "tap LeaderboardScreen/Panel/Close\n"
                     "wait 0.5\n"
                     "tap action:StageController.StartGame\n"
                     "wait 1.5\n"
                     "scratch card:right:0 0.8\n"
                     "release\n"
                     "wait 3\n"),
            0)
      << run.Output();
  EXPECT_EQ(run.Dump("board")["text"], "Your best: 22");
  std::vector<long long> scores;
  for (const Json& event : run.Events("services.jsonl"))
    if (event["event"] == "leaderboard.score") scores.push_back(event["params"]["score"].get<long long>());
  EXPECT_EQ(scores, (std::vector<long long>{22, 23})) << "at sign-in, then after winning level 23";
}
