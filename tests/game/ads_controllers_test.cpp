// The ad controllers against the local ad networks in a small world: how a
// native ad frame fits its picture, how the native slots hand their ads over,
// and when each network's app-open ad may show.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/services/GoogleAdsController.h"
#include "game/services/MAXAdsController.h"
#include "game/services/NativeAdsObject.h"
#include "sdk/CallbackQueue.h"
#include "sdk/ads/SecondNetworkSdk.h"
#include "sdk/local/AdScreen.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/LocalSecondNetwork.h"

namespace {

using game::NativeAdsObject;
using sdk::FullScreenFormat;
using Dimension = NativeAdsObject::Dimension;

// Returns the whole services.json from the source tree, so the tests run against the settings that
// ship with the game. A file that can't be opened gives an empty string here, with no failure
// reported at this point.
std::string DefaultsText() {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A native ad with pictures of the given sizes, counting its registrations.
class PictureAd : public sdk::NativeAd {
 public:
  // The float sizes are cut to whole pixels, since a texture takes integer dimensions. An empty
  // list makes an ad without pictures, which the frame tests use as a case of its own.
  explicit PictureAd(std::vector<engine::Vec2> sizes) {
    for (engine::Vec2 s : sizes)
      pictures.push_back(std::make_shared<engine::Texture>(static_cast<int>(s.X), static_cast<int>(s.Y)));
  }
  std::vector<std::shared_ptr<engine::Texture>> GetImageTextures() const override { return pictures; }
  // The comma expression counts the call and then returns true, so a registration succeeds
  // whatever objects are passed. Both overrides raise the same counter: a total of 2 stands for
  // one picture call and one ad-choices call only if each was made once.
  bool RegisterImageGameObjects(const std::vector<engine::SceneObject*>&) override { return ++registered, true; }
  bool RegisterAdChoicesLogoGameObject(engine::SceneObject&) override { return ++registered, true; }
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  int registered = 0;
};

// The world the ad controllers live in, with the local networks configured by `overrides`.
struct AdsWorld {
  // Builds the world in dependency order: the queue, the config and the ad screen exist before the
  // two local networks that are constructed from them, and the controllers come last, when all the
  // systems are in place. The overrides must yield a valid config, because the load result is
  // dereferenced at once.
  explicit AdsWorld(const std::string& overrides = "{}", const std::string& region = "US") {
    folder = (std::filesystem::temp_directory_path() / "rubout-ads-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, so from here on folder holds the real
    // directory name, which the settings and the destructor both use.
    if (!mkdtemp(folder.data())) ADD_FAILURE() << "no temporary folder";
    world.GetDevice().Region = region;
    world.AddSystem<engine::StoredSettings>(folder);
    world.AddSystem<engine::Input>();
    world.AddSystem<engine::TaskScheduler>(world);
    auto& queue = world.AddSystem<sdk::CallbackQueue>(world);
    config = *sdk::ServiceConfig::Load("services.json", DefaultsText(), "test.json", overrides).Config;
    screen = &world.AddSystem<sdk::AdScreen>(world);
    world.AddSystem<sdk::LocalMediation>(config, queue, *screen);
    world.AddSystem<sdk::LocalSecondNetwork>(config, queue, *screen);
    engine::SceneObject& core = world.Scenes().ActiveScene().CreateObject("GameCore");
    global = &core.AddComponent<game::GlobalController>();
    max = &core.AddComponent<game::MAXAdsController>();
    second = &core.AddComponent<game::GoogleAdsController>();
  }
  ~AdsWorld() { std::filesystem::remove_all(folder); }

  void Seconds(double s) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number doesn't lose one. Seconds(1.6) gives 96 ticks and Seconds(0.1) gives 6.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) world.Tick(1.0f / 60.0f);
  }

  // A selector cell: a canvas with a background box, a picture and a no-ad cover.
  NativeAdsObject& Frame(const std::string& name, engine::Vec2 box = {600, 400}) {
    // The fields of the frame are wired by hand, as no scene file fills them in. Its canvas field
    // is left alone, so a test that needs it must set it. The scene owns the objects, and the
    // returned reference is good as long as the cell exists.
    engine::SceneObject& root = world.Scenes().ActiveScene().CreateObject(name);
    root.AddComponent<engine::Canvas>();
    auto child = [&](const std::string& n, engine::SceneObject& parent, engine::Vec2 size) -> engine::SceneObject& {
      engine::SceneObject& o = world.Scenes().ActiveScene().CreateObject(n, &parent);
      o.AddComponent<engine::RectTransform>().SizeDelta = size;
      return o;
    };
    engine::SceneObject& bg = child("Bg", root, box);
    auto& frame = root.AddComponent<NativeAdsObject>();
    frame.bg = &bg.AddComponent<engine::Image>();
    frame.image = &child("Picture", bg, box).AddComponent<engine::RawImage>();
    frame.adchoice = &child("AdChoices", bg, {40, 40}).AddComponent<engine::Image>();
    frame.noAdCover = &child("NoAd", bg, box);
    return frame;
  }

  std::string folder;
  engine::World world;
  sdk::ServiceConfig config;
  sdk::AdScreen* screen = nullptr;
  game::GlobalController* global = nullptr;
  game::MAXAdsController* max = nullptr;
  game::GoogleAdsController* second = nullptr;
};

// Reads the laid-out rectangle rather than SizeDelta, so the result is the size the graphic really
// takes up.
engine::Vec2 SizeOf(const engine::Graphic& g) {
  const engine::Rect r = g.GetRectTransform()->GetRect();
  return {r.Width, r.Height};
}

TEST(NativeAdsObject, FitsThePictureToItsBoxAsItsModeSays) {
  struct Case {
    Dimension fit;
    engine::Vec2 box, limit, picture, fitted;
  };
  const Case cases[] = {
      {Dimension::Both, {600, 400}, {}, {1200, 628}, {600, 314}},         // wider than the box
      {Dimension::Both, {600, 400}, {}, {500, 500}, {400, 400}},          // square
      {Dimension::Width, {600, 400}, {0, 200}, {800, 400}, {400, 200}},   // W / r = 300 > 200
      {Dimension::Width, {600, 400}, {0, 0}, {800, 400}, {600, 300}},     // no bound
      {Dimension::Height, {600, 400}, {0, 0}, {4000, 400}, {4000, 400}},  // no bound however wide
      {Dimension::Height, {600, 400}, {1000, 0}, {4000, 400}, {1000, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.fit) << " " << c.picture.X << "x" << c.picture.Y);
    const engine::Vec2 got = NativeAdsObject::FittedSize(c.fit, c.box, c.limit, c.picture);
    EXPECT_NEAR(got.X, c.fitted.X, 0.5);
    EXPECT_NEAR(got.Y, c.fitted.Y, 0.5);
  }
}

TEST(NativeAdsObject, DrawsTenUnitsInsideTheFittedBoxAndShowsItsCoverWithoutAnAd) {
  AdsWorld w;
  NativeAdsObject& frame = w.Frame("Cell");
  w.Seconds(0.1);
  frame.Parse(nullptr);
  EXPECT_TRUE(frame.noAdCover->ActiveSelf());
  auto ad = std::make_shared<PictureAd>(std::vector<engine::Vec2>{{1200, 628}});
  frame.Parse(ad);
  EXPECT_FALSE(frame.noAdCover->ActiveSelf());
  EXPECT_EQ(frame.image->Texture.Asset, ad->pictures[0]);
  EXPECT_NEAR(SizeOf(*frame.image).X, 580, 0.5);
  EXPECT_NEAR(SizeOf(*frame.image).Y, 294, 0.5);
  EXPECT_NEAR(SizeOf(*frame.bg).Y, 314, 0.5);  // the box takes the fitted size
  EXPECT_EQ(ad->registered, 2);                // the picture and the ad-choices mark
  NativeAdsObject& kept = w.Frame("Kept");
  kept.keepBgSize = true;
  kept.Parse(ad);
  EXPECT_NEAR(SizeOf(*kept.bg).Y, 400, 0.5);

  // An ad without pictures takes the whole frame away, canvas and all.
  NativeAdsObject& empty = w.Frame("Empty");
  empty.canvas = empty.GetSceneObject().GetComponent<engine::Canvas>();
  empty.Parse(std::make_shared<PictureAd>(std::vector<engine::Vec2>{}));
  EXPECT_FALSE(empty.GetSceneObject().ActiveSelf());
}

// Drawing an ad empties the selector slot, so two cells never share one ad. The cell that comes
// too early gets its cover straight away and isn't filled later by itself here: the test parses it
// again once the slot has refilled.
TEST(NativeSlots, ADrawnSelectorAdLeavesItsSlotTheNextFrameGetsTheCoverAndTheSlotRefills) {
  AdsWorld w;
  NativeAdsObject& first = w.Frame("First");
  NativeAdsObject& second = w.Frame("Second");
  w.Seconds(1.6);  // initialised, every slot loaded
  // An assertion rather than an expectation, because the steps below mean nothing if the slot was
  // empty from the start.
  ASSERT_TRUE(w.second->HasNativeAd(game::NativeAdSlot::LevelSelector));
  w.second->ParseNativeAdToLevelSelector(first);
  EXPECT_TRUE(first.ShowsAd());
  EXPECT_FALSE(w.second->HasNativeAd(game::NativeAdSlot::LevelSelector));
  w.second->ParseNativeAdToLevelSelector(second);
  EXPECT_FALSE(second.ShowsAd());
  EXPECT_TRUE(second.noAdCover->ActiveSelf());
  w.Seconds(1.1);  // the request made when the first was drawn has come back
  EXPECT_TRUE(w.second->HasNativeAd(game::NativeAdSlot::LevelSelector));
  w.second->ParseNativeAdToLevelSelector(second);
  EXPECT_TRUE(second.ShowsAd());
  // The other slots were not touched.
  EXPECT_TRUE(w.second->HasNativeAd(game::NativeAdSlot::SpecialSelector));
  EXPECT_TRUE(w.second->HasNativeAd(game::NativeAdSlot::SpecialPopup));
}

// The frame is handed over at 0.2 s, before the ad has loaded, and is parsed only that once. At
// 1.6 s it shows the ad, so the controller must have kept the frame and filled it on its own. A
// frame passed this way therefore has to outlive the wait.
TEST(NativeSlots, ALevelStartedBeforeItsAdArrivedIsFilledTheFrameAfterTheAdLoads) {
  AdsWorld w;
  NativeAdsObject& frame = w.Frame("LevelFrame");
  w.Seconds(0.2);
  w.second->ParseNativeAdsObject(frame);
  EXPECT_FALSE(frame.ShowsAd());
  w.Seconds(1.4);
  EXPECT_TRUE(frame.ShowsAd());
  EXPECT_TRUE(w.second->HasNativeAd(game::NativeAdSlot::Level));  // the level's ad stays referenced
}

TEST(NativeSlots, AfterAdsAreRemovedNoNativeAdIsDrawnAnywhereAndTheLoadedOnesStay) {
  AdsWorld w;
  auto& data = w.world.Scenes().ActiveScene().CreateObject("Data").AddComponent<game::DataController>();
  NativeAdsObject& level = w.Frame("LevelFrame");
  NativeAdsObject& cell = w.Frame("Cell");
  w.Seconds(0.2);
  w.second->ParseNativeAdsObject(level);  // the level started before its ad arrived
  data.Stats.NoAds = true;                // bought during the level
  w.Seconds(1.4);
  EXPECT_FALSE(level.ShowsAd());
  w.second->ParseNativeAdTo(game::NativeAdSlot::Level, cell);
  w.second->ParseNativeAdToLevelSelector(cell);
  EXPECT_FALSE(cell.ShowsAd());
  for (game::NativeAdSlot slot : {game::NativeAdSlot::Level, game::NativeAdSlot::LevelSelector})
    EXPECT_TRUE(w.second->HasNativeAd(slot)) << game::GoogleAdsController::SlotName(slot);
}

TEST(AppOpenAds, TheSecondNetworkWaitsForMediationFullScreenAdsAndTheirThreeSecondsAfter) {
  AdsWorld w;
  w.Seconds(1.6);
  // The showing flags are set by hand, with no mediation ad on the screen, so each refusal comes
  // from the flag alone.
  w.max->isInterShowing = true;
  EXPECT_FALSE(w.second->ShowAOAAdIfAvailable(nullptr));
  w.max->isInterShowing = false;
  w.max->isRewardShowing = true;
  EXPECT_FALSE(w.second->ShowAOAAdIfAvailable(nullptr));
  w.max->isRewardShowing = false;
  bool closed = false;
  ASSERT_TRUE(w.second->ShowAOAAdIfAvailable([&] { closed = true; }));
  EXPECT_FALSE(w.second->ShowAOAAdIfAvailable(nullptr));  // its own ad is up
  w.screen->CloseFullScreen();
  // The close callback is checked only after six more frames, not directly after the ad is closed.
  w.Seconds(0.1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(w.second->isShowingAOAAd);
}

// The wait is counted from the closing of the interstitial. At 2.5 s the app-open ad is still
// refused; 0.6 s more makes 3.1 s, just past the limit, and it shows.
TEST(AppOpenAds, TheMediationNetworkWaitsThreeSecondsAfterAnInterstitialCloses) {
  AdsWorld w("{}", "RU");
  w.Seconds(1.6);
  w.max->ShowInter("NextLevel", false);  // the first request waits for the gap,
  w.max->ShowInter("NextLevel", false);  // the second shows
  ASSERT_TRUE(w.screen->FullScreen());
  EXPECT_FALSE(w.max->ShowAOA(nullptr));
  w.screen->CloseFullScreen();
  w.Seconds(2.5);
  EXPECT_FALSE(w.max->ShowAOA(nullptr));
  w.Seconds(0.6);
  bool closed = false;
  ASSERT_TRUE(w.max->ShowAOA([&] { closed = true; }));
  // The format proves that the screen now holds the app-open ad and not the interstitial from
  // before.
  EXPECT_EQ(w.screen->FullScreen()->Format, "appopen");
  w.screen->CloseFullScreen();
  w.Seconds(0.1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(w.max->isShowingAOA);
}

// Another network takes a role by implementing its interface: the mediation
// controller falls back on whatever stand-by interstitial is registered, and
// waits for whatever app-open ad is on screen.
class OtherNetwork : public engine::Component, public game::StandbyInterstitial, public game::AppOpenAdNetwork {
 public:
  int StandbyShown = 0;
  bool AppOpenOnScreen = false;
  void ShowInterstitialAd() override { ++StandbyShown; }
  bool IsShowingAOAAd() const override { return AppOpenOnScreen; }
  bool ShowAOAAdIfAvailable(std::function<void()>) override { return false; }
};

TEST(AdRoles, TheMediationControllerReachesTheOtherRolesWhoeverServesThem) {
  AdsWorld w(R"({"mediation": {"interstitial": {"failDisplay": true}}})");
  w.world.Destroy(*w.second);  // the second network is gone; another serves its roles
  auto& other = w.world.Scenes().ActiveScene().CreateObject("OtherNetwork").AddComponent<OtherNetwork>();
  w.Seconds(1.6);
  other.AppOpenOnScreen = true;
  w.max->ShowInter("NextLevel", false);
  EXPECT_EQ(w.max->interShowTime, 0);  // dropped while the other network's app-open ad is up
  other.AppOpenOnScreen = false;
  w.max->ShowInter("NextLevel", false);
  w.max->ShowInter("NextLevel", false);  // the second request shows, and fails to display
  w.Seconds(0.1);
  EXPECT_EQ(other.StandbyShown, 1);
  EXPECT_FALSE(w.max->isInterShowing);
}

// With failLoads at -1 no rewarded ad loads in the twelve seconds run here, and the request made
// after two of them must not pay out later either.
TEST(RewardedAds, WithNothingLoadedTheActionNeverRunsAndATestBuildRunsItAtOnce) {
  AdsWorld w(R"({"mediation": {"rewarded": {"failLoads": -1}}})");
  w.Seconds(2);
  int rewards = 0;
  w.global->ShowRewardedVideo([&] { ++rewards; }, "Hint");
  w.Seconds(10);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(w.screen->FullScreen());
  w.global->ForTesting = true;
  w.global->ShowRewardedVideo([&] { ++rewards; }, "Hint");
  // No frame runs between the call and this check, so the action ran inside ShowRewardedVideo. A
  // count of exactly 1 also shows that the earlier request was not paid along with it.
  EXPECT_EQ(rewards, 1);
}

// The failure count starts at 1 while the array starts at 0, hence the offset. Five failures wait
// 32 seconds and six wait 64; the seventh would double to 128 but stays at 64. Powers of two are
// exact in a float, so plain equality holds.
TEST(LoadRetries, TheWaitDoublesFromTwoSecondsUpTo64) {
  const float waits[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int failures = 1; failures <= 8; ++failures)
    EXPECT_EQ(game::MAXAdsController::RetryDelay(failures), waits[failures - 1]) << failures;
}

// Two failed interstitial loads in a row: the controller loads again 2 s after
// the first and 4 s after the second, so the ad is ready 2 + 4 s of waiting and
// two loads of 1 s later than on a network that never fails. (The rewarded
// retries are followed through the whole game in the app tests.)
TEST(LoadRetries, AFailedInterstitialLoadIsTriedAgainAfterTheGrowingWait) {
  // Seconds of game time until the interstitial is ready; -1 when it is not in 30 s.
  auto readyAfter = [](int failLoads) {
    AdsWorld w(R"({"mediation": {"interstitial": {"failLoads": )" + std::to_string(failLoads) + "}}}");
    const sdk::MediationSdk& network = *w.world.FindSystem<sdk::MediationSdk>();
    for (int step = 1; step <= 300; ++step) {
      w.Seconds(0.1);
      if (network.IsReady(FullScreenFormat::Interstitial, w.max->adUnitIdInter)) return step * 0.1;
    }
    return -1.0;
  };
  const double first = readyAfter(0);
  ASSERT_GT(first, 0);
  EXPECT_NEAR(readyAfter(2) - first, 8, 0.25);
}

}  // namespace
