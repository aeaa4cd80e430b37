// The local ad networks behave like real ones: they take time, fail on
// demand, show full-screen ads that stay, pay and call back between frames;
// and every call and callback is a line of ads.jsonl.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/StoredSettings.h"
#include "sdk/CallbackQueue.h"
#include "sdk/local/AdScreen.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/LocalSecondNetwork.h"

namespace {

namespace fs = std::filesystem;
using sdk::FullScreenFormat;
using sdk::Json;

// Reads the whole shipped configuration into one string. The empty braces make the end-of-stream
// iterator, and a file that cannot be opened gives an empty string here, so a wrong
// RUBOUT_SOURCE_DIR shows up later, as a load error.
std::string DefaultsText() {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The ad services wired up as a game would have them, over a folder of their own. The folder name
// holds the process id and the test name, so tests run side by side do not read each other's
// ads.jsonl.
struct AdsWorld {
  // The overrides are JSON laid over the shipped defaults, so a test gives just the keys it cares
  // about. The default "{}" changes nothing.
  explicit AdsWorld(const std::string& overrides = "{}")
      : dir(fs::temp_directory_path() / ("rubout-local-ads-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // A folder left by an earlier run with the same process id would put old events in front of
    // the new ones in Lines().
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The screen size is static state that outlives a world, so it is set afresh here. Tests rely
    // on these numbers: {540, 960} is the middle of the screen.
    engine::Screen::SetSize(1080, 1920);
    // The order of the AddSystem calls matters: the queue and the ad screen must exist before the
    // two networks, which are handed references to both.
    world.AddSystem<engine::StoredSettings>(dir.string());
    input = &world.AddSystem<engine::Input>();
    queue = &world.AddSystem<sdk::CallbackQueue>(world);
    sdk::ServiceConfig::LoadResult loaded =
        sdk::ServiceConfig::Load("services.json", DefaultsText(), "test.json", overrides);
    EXPECT_TRUE(loaded.Config) << loaded.Error;
    config = *loaded.Config;
    screen = &world.AddSystem<sdk::AdScreen>(world);
    mediation = &world.AddSystem<sdk::LocalMediation>(config, *queue, *screen);
    second = &world.AddSystem<sdk::LocalSecondNetwork>(config, *queue, *screen);
  }
  ~AdsWorld() { fs::remove_all(dir); }

  // Runs the world in steps of a sixtieth of a second. Adding 0.5 rounds to the nearest frame, so
  // a product such as 5.9999 is not cut to 5: 0.9 seconds gives 54 ticks, and 1.0 / 60 gives one.
  void Seconds(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world.Tick(1.0f / 60.0f);
  }
  // The names of the ads.jsonl lines, in order.
  std::vector<std::string> Lines() const {
    // Each line is parsed as a JSON object of its own and reduced to its "event" text. When the
    // file does not exist yet the result is an empty list.
    std::vector<std::string> names;
    std::ifstream in(dir / "ads.jsonl");
    for (std::string line; std::getline(in, line);) names.push_back(Json::parse(line)["event"]);
    return names;
  }
  // For tests that care that an event was logged but not about its place or its neighbours;
  // Lines() is read anew on each call.
  bool Has(const std::string& name) const {
    for (const std::string& line : Lines())
      if (line == name) return true;
    return false;
  }

  fs::path dir;
  engine::World world;
  // These pointers borrow systems that were added to `world`. They are null until the constructor
  // body fills them in.
  engine::Input* input = nullptr;
  sdk::CallbackQueue* queue = nullptr;
  sdk::ServiceConfig config;
  sdk::AdScreen* screen = nullptr;
  sdk::LocalMediation* mediation = nullptr;
  sdk::LocalSecondNetwork* second = nullptr;
};

// Turns callbacks into words in the order they arrive, so that a single comparison checks order,
// count and the absence of anything else. Interstitial tests use it as well as rewarded ones.
struct RewardedLog {
  std::vector<std::string> seen;
  // The returned callbacks hold `this`, so the log must stay where it is for as long as the world
  // is ticked.
  sdk::FullScreenCallbacks Callbacks() {
    sdk::FullScreenCallbacks c;
    // Makes a handler that ignores the ad unit and the ad info and adds a fixed word. Keeping the
    // bare pointer is enough because the words are string literals.
    auto note = [this](const char* what) {
      return [this, what](const std::string&, const sdk::AdInfo&) { seen.push_back(what); };
    };
    c.Loaded = note("loaded");
    c.LoadFailed = [this](const std::string&, const std::string& error) { seen.push_back("failed:" + error); };
    c.Displayed = note("displayed");
    c.DisplayFailed = [this](const std::string&, const std::string& error, const sdk::AdInfo&) {
      seen.push_back("displayfailed:" + error);
    };
    c.Clicked = note("clicked");
    c.Hidden = note("hidden");
    c.RevenuePaid = note("revenue");
    c.RewardReceived = note("reward");
    return c;
  }
};

TEST(LocalMediation, InitialisesAfterItsTimeWithTheConfiguredConsent) {
  AdsWorld w(R"({"mediation": {"initSeconds": 1, "gdpr": true, "consent": false, "country": "DE"}})");
  std::optional<sdk::SdkConfiguration> got;
  w.mediation->Initialize([&](const sdk::SdkConfiguration& c) { got = c; });
  EXPECT_FALSE(got);  // never from inside the call
  // 54 frames fall short of the configured second; the 12 that follow bring it to 66 frames, or
  // 1.1 seconds.
  w.Seconds(0.9);
  EXPECT_FALSE(got);
  w.Seconds(0.2);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->IsGdprRegion);
  EXPECT_FALSE(got->HasUserConsent);
  EXPECT_EQ(got->CountryCode, "DE");
  // The same name appears twice: one line for the call and one for its answer.
  EXPECT_EQ(w.Lines(), (std::vector<std::string>{"mediation.init", "mediation.init"}));
}

TEST(LocalMediation, ARewardedAdPlaysPaysRewardsAndClosesByItself) {
  AdsWorld w(R"({"mediation": {"rewarded": {"loadSeconds": 0.5, "showSeconds": 3, "rewardAtSeconds": 2}}})");
  RewardedLog log;
  w.mediation->SetCallbacks(FullScreenFormat::Rewarded, log.Callbacks());
  w.mediation->Load(FullScreenFormat::Rewarded, "reward-unit");
  EXPECT_FALSE(w.mediation->IsReady(FullScreenFormat::Rewarded, "reward-unit"));
  w.Seconds(0.6);
  ASSERT_TRUE(w.mediation->IsReady(FullScreenFormat::Rewarded, "reward-unit"));
  w.mediation->Show(FullScreenFormat::Rewarded, "reward-unit", "Hint");
  ASSERT_TRUE(w.screen->FullScreen());
  EXPECT_TRUE(w.input->IsCaptured());
  // Halfway through the three second ad: payment comes with the display, while the reward is still
  // half a second away. The next step ends at 3.1 seconds, past both the reward at 2 and the close
  // at 3.
  w.Seconds(1.5);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue"}));
  w.Seconds(1.6);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
  EXPECT_FALSE(w.screen->FullScreen());
  EXPECT_FALSE(w.input->IsCaptured());
  EXPECT_EQ(w.Lines(),
            (std::vector<std::string>{"mediation.rewarded.load", "mediation.rewarded.loaded", "mediation.rewarded.show",
                                      "mediation.rewarded.displayed", "mediation.rewarded.revenue",
                                      "mediation.rewarded.reward", "mediation.rewarded.hidden"}));
  EXPECT_FALSE(w.mediation->IsReady(FullScreenFormat::Rewarded, "reward-unit"));  // shown once
}

TEST(LocalMediation, ARewardedAdClosedBeforeItsRewardTimeGivesNothing) {
  AdsWorld w;
  RewardedLog log;
  w.mediation->SetCallbacks(FullScreenFormat::Rewarded, log.Callbacks());
  w.mediation->Load(FullScreenFormat::Rewarded, "u");
  w.Seconds(1.1);
  // The ad loaded within 1.1 seconds because the shipped load time for rewarded ads is one second.
  w.mediation->Show(FullScreenFormat::Rewarded, "u", "SkipLevel");
  w.Seconds(1);
  EXPECT_FALSE(w.screen->CanClose());  // the close button comes after two seconds
  w.Seconds(1.5);
  ASSERT_TRUE(w.screen->CanClose());
  EXPECT_TRUE(w.screen->CloseFullScreen());
  // Long enough for a late reward to turn up if closing had not cancelled it. It also gives the
  // hidden callback the frames it needs to arrive.
  w.Seconds(10);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "hidden"}));
  EXPECT_FALSE(w.screen->CloseFullScreen());  // nothing left to close
}

TEST(LocalMediation, TheCloseButtonTakesAPressAndNothingUnderTheAdSeesThePointer) {
  AdsWorld w;
  RewardedLog log;
  w.mediation->SetCallbacks(FullScreenFormat::Interstitial, log.Callbacks());
  w.mediation->Load(FullScreenFormat::Interstitial, "u");
  w.Seconds(1.1);
  w.mediation->Show(FullScreenFormat::Interstitial, "u", "NextLevel");
  w.Seconds(2.1);
  const std::optional<engine::Rect> close = w.screen->CloseButtonRect();
  ASSERT_TRUE(close);
  // The middle of the button, worked out from its rectangle, so the test holds wherever the button
  // is placed.
  const engine::Vec2 onClose{close->X + close->Width / 2, close->Y + close->Height / 2};
  w.input->PointerDown({540, 960});  // on the ad itself: a click
  // One frame between press and release, since input is looked at when the world ticks; a press
  // and release within one frame would be a different case.
  w.Seconds(1.0 / 60);
  EXPECT_FALSE(w.input->IsHeld());  // hidden from the game
  EXPECT_FALSE(w.input->HasPosition());
  w.input->PointerUp();
  w.Seconds(2.0 / 60);
  w.input->PointerDown(onClose);
  w.Seconds(1.0 / 60);
  w.input->PointerUp();
  w.Seconds(1.0 / 60);
  EXPECT_FALSE(w.screen->FullScreen());
  EXPECT_FALSE(w.input->WasReleased());  // the press that closed the ad stays hidden to its end
  w.Seconds(2.0 / 60);
  // A single "clicked": the press on the ad counts, the press on the close button does not.
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "clicked", "hidden"}));
  w.input->PointerDown({540, 960});  // the game has the pointer again
  w.Seconds(1.0 / 60);
  EXPECT_TRUE(w.input->IsHeld());
}

TEST(LocalMediation, LoadsFailAsToldAndDisplaysFailOnDemand) {
  // `seen` holds the expected answers to three loads in a row. With failLoads at 2 the third load
  // succeeds; with -1 all three fail.
  struct Case {
    const char* overrides;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {R"({"mediation": {"interstitial": {"failLoads": 2, "failMessage": "No Fill"}}})",
       {"failed:No Fill", "failed:No Fill", "loaded"}},
      {R"({"mediation": {"interstitial": {"failLoads": -1, "failMessage": "Timeout"}}})",
       {"failed:Timeout", "failed:Timeout", "failed:Timeout"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overrides);
    // The cases share one folder name, as they belong to one test. Each world clears it at the
    // start and removes it at the end of its turn.
    AdsWorld w(c.overrides);
    RewardedLog log;
    w.mediation->SetCallbacks(FullScreenFormat::Interstitial, log.Callbacks());
    for (int i = 0; i < 3; ++i) {
      w.mediation->Load(FullScreenFormat::Interstitial, "u");
      // Waits for the answer before loading again, so there is one load under way at a time and
      // the answers line up with the attempts.
      w.Seconds(1.1);
    }
    EXPECT_EQ(log.seen, c.seen);
  }
  // Here the load succeeds and the failure comes at Show, with the same failMessage but through
  // DisplayFailed.
  AdsWorld w(R"({"mediation": {"interstitial": {"failDisplay": true, "failMessage": "Display error"}}})");
  RewardedLog log;
  w.mediation->SetCallbacks(FullScreenFormat::Interstitial, log.Callbacks());
  w.mediation->Load(FullScreenFormat::Interstitial, "u");
  w.Seconds(1.1);
  w.mediation->Show(FullScreenFormat::Interstitial, "u", "Restart");
  w.Seconds(0.1);
  EXPECT_FALSE(w.screen->FullScreen());
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "displayfailed:Display error"}));
  EXPECT_TRUE(w.Has("mediation.interstitial.displayfailed"));
}

TEST(LocalMediation, TheBannerSitsAtTheBottomCentreOfTheSafeAreaAndTheMrecWhereItWasCreated) {
  AdsWorld w(R"({"mediation": {"density": 2}})");
  // The safe area is smaller than the screen, 2000 against 2400 high, so the two cannot be
  // mistaken for each other.
  engine::Screen::SetSafeArea(1080, 2000);
  engine::Screen::SetSize(1080, 2400);
  w.mediation->CreateBanner("b");
  EXPECT_EQ(w.mediation->BannerState(), "hidden");
  w.mediation->ShowBanner("b");
  EXPECT_EQ(w.mediation->BannerState(), "hidden");  // not loaded yet
  // ShowBanner is not called again: the earlier request is remembered and takes effect once the
  // banner has loaded.
  w.Seconds(1.1);
  EXPECT_EQ(w.mediation->BannerState(), "shown");
  w.mediation->HideBanner("b");
  EXPECT_EQ(w.mediation->BannerState(), "hidden");
  // "none" means not created, which differs from "hidden", the state of a banner that exists but
  // is not on show.
  EXPECT_EQ(w.mediation->MrecState(), "none");
  w.mediation->CreateMRec("m", 120, 690);
  w.mediation->ShowMRec("m");
  w.Seconds(1.1);
  EXPECT_EQ(w.mediation->MrecState(), "shown");
  // The position comes back as it was given; the density of 2 does not scale it.
  EXPECT_EQ(w.mediation->MrecPosition(), (engine::Vec2{120, 690}));
  EXPECT_TRUE(w.Has("mediation.mrec.displayed"));
  EXPECT_TRUE(w.Has("mediation.mrec.revenue"));
  // AdsWorld resets the screen size but not the safe area, so without this the later tests in the
  // process would inherit it. The checks above use EXPECT, which lets a failed test still get
  // here.
  engine::Screen::SetSafeArea(0, 0);
  engine::Screen::SetSize(1080, 1920);
}

TEST(LocalSecondNetwork, NativeAdsCarryTheConfiguredPicturesAndRecordTheirSlot) {
  AdsWorld w(R"({"second": {"native": {"images": [[1200, 628], [600, 600]]}}})");
  std::shared_ptr<sdk::NativeAd> ad;
  w.second->LoadNativeAd(
      "n", "levelSelector", [&](std::shared_ptr<sdk::NativeAd> a) { ad = std::move(a); }, nullptr);
  w.Seconds(1.1);
  ASSERT_TRUE(ad);
  const auto images = ad->GetImageTextures();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0]->Width(), 1200);
  EXPECT_EQ(images[0]->Height(), 628);
  EXPECT_EQ(images[1]->Width(), 600);
  // Reading the textures adds no line of its own.
  EXPECT_EQ(w.Lines(), (std::vector<std::string>{"second.native.load", "second.native.loaded"}));
}

TEST(LocalSecondNetwork, AnAppOpenAdShowsOnceAndTellsWhenItCloses) {
  AdsWorld w(R"({"second": {"appOpen": {"showSeconds": 1}}})");
  std::shared_ptr<sdk::FullScreenAd> ad;
  w.second->LoadAppOpenAd("aoa", [&](std::shared_ptr<sdk::FullScreenAd> a, const std::string&) { ad = std::move(a); });
  w.Seconds(1.1);
  ASSERT_TRUE(ad);
  std::vector<std::string> seen;
  // The events are filled by position: opened, closed, failed, two that this test leaves empty,
  // then paid. Swapping two entries of the same type would still compile.
  ad->SetEvents({[&] { seen.push_back("opened"); }, [&] { seen.push_back("closed"); },
                 [&](const std::string& e) { seen.push_back("failed:" + e); }, nullptr, nullptr,
                 [&](const sdk::AdValue& v) { seen.push_back("paid:" + v.CurrencyCode); }});
  ad->Show();
  // The ad counts as used from the call to Show itself, before a single frame has passed.
  EXPECT_FALSE(ad->CanShowAd());
  w.Seconds(1.2);
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid:USD", "closed"}));
  ad->Show();  // a used ad fails to present
  w.Seconds(0.1);
  EXPECT_EQ(seen.back(), "failed:The ad has already been used.");
}

}  // namespace
