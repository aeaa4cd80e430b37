// The services the game starts on its own: analytics with its dependency check
// and the one remote fetch of a run, the leaderboard sign-in, and the in-app
// review after a high rating. Each runs against the local services, set as a
// services file would set them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/GlobalController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/LeaderboardController.h"
#include "sdk/CallbackQueue.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalPlatform.h"

namespace {

// The fixed step of each simulated frame, so delays in the service settings turn into frame
// counts: a wait of 0.5 s passes in 30 frames.
constexpr float Frame = 1.0f / 60.0f;

// A world with the stored settings, the callback queue and the local services
// of `services` (merged over the shipped defaults), and one scene object
// carrying the components under test.
class ServicesWorld {
 public:
  // Builds the world in dependency order: the settings get the folder first, then the callback
  // queue is added, because each local service takes a reference to it. `services` is JSON text
  // that overrides only the keys it names.
  explicit ServicesWorld(const std::string& services) {
    folder = (std::filesystem::temp_directory_path() / "rubout-services-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so from here on `folder` holds the real, unique path
    // and every test has its own files.
    if (!mkdtemp(folder.data())) ADD_FAILURE() << "cannot create a temporary folder";
    std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
    const std::string defaults(std::istreambuf_iterator<char>(in), {});
    sdk::ServiceConfig::LoadResult loaded = sdk::ServiceConfig::Load("services.json", defaults, "test", services);
    EXPECT_TRUE(loaded.Config) << loaded.Error;
    world = std::make_unique<engine::World>();
    world->AddSystem<engine::StoredSettings>(folder);
    auto& callbacks = world->AddSystem<sdk::CallbackQueue>(*world);
    // EXPECT_TRUE records a failed load but does not leave the constructor, so an empty result
    // falls back to a default config and the world is still built.
    const sdk::ServiceConfig config = loaded.Config.value_or(sdk::ServiceConfig());
    world->AddSystem<sdk::LocalAnalytics>(config, callbacks);
    world->AddSystem<sdk::LocalRemoteConfig>(config, callbacks);
    world->AddSystem<sdk::LocalReview>(config, callbacks);
    world->AddSystem<sdk::LocalLeaderboard>(config, callbacks);
    core = &world->Scenes().ActiveScene().CreateObject("Core");
  }
  ~ServicesWorld() {
    // The world goes before its folder, so the systems are destroyed while their files still
    // exist.
    world.reset();
    std::filesystem::remove_all(folder);
  }

  engine::World& World() { return *world; }
  engine::SceneObject& Core() { return *core; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Tick(Frame);
  }
  // Reads the whole file. One that was never written gives an empty string, in which every search
  // ends in npos.
  std::string File(const std::string& name) const {
    std::ifstream in(std::filesystem::path(folder) / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string folder;
  std::unique_ptr<engine::World> world;
  // Owned by the scene inside `world`, so it is valid only as long as the world is.
  engine::SceneObject* core = nullptr;
};

TEST(AnalyticsStart, AFetchThatSucceedsIsAppliedOnTheNextFrameOnceForTheRun) {
  ServicesWorld w(R"({"analytics": {"fetchSeconds": 1, "remote": {"inter_ads_interval": 45,
                                                                   "switch_app_inter_capping": 9.7}}})");
  auto& analytics = w.Core().AddComponent<game::AnalyticsController>();
  w.Frames(1);
  // The capture begins after the first frame, so the searches below look at what is logged from
  // Init on.
  engine::Log::Capture log;
  analytics.Init();
  w.Frames(2);
  EXPECT_EQ(analytics.dependencyStatus, "available");
  EXPECT_NE(w.File("analytics.jsonl").find("\"event\":\"app_open\""), std::string::npos);
  EXPECT_TRUE(log.Contains("Fetching data..."));

  // The fetch completes after a second of its own; the values are applied one frame later.
  int frames = 0;
  while (!analytics.fetchDone && frames++ < 120) w.Frames(1);
  // The loop gives up after 120 frames, twice the one-second fetch, so a fetch that never
  // completes fails here instead of hanging the test.
  ASSERT_TRUE(analytics.fetchDone);
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains("Call fetch done"));
  // fetchDone hands the result over: completion sets it, and the following frame applies the
  // values and clears it again.
  EXPECT_FALSE(analytics.Applied());
  w.Frames(1);
  ASSERT_TRUE(analytics.Applied());
  EXPECT_FALSE(analytics.fetchDone);
  EXPECT_EQ(analytics.Applied()->InterAdsInterval, 45);
  // The served 9.7 is cut to 9, not rounded to 10.
  EXPECT_EQ(analytics.Applied()->SwitchAppInterCapping, 9);  // an integer reading
  EXPECT_EQ(analytics.Applied()->CollapAdsLevels, 3);        // not on the server: the default
  // No second fetch in this run.
  w.Frames(180);
  const std::string services = w.File("services.jsonl");
  // The first and the last match being at the same place means the name was logged only once. The
  // closing quote in the pattern keeps longer event names from matching.
  EXPECT_EQ(services.find("remote.fetch\""), services.rfind("remote.fetch\""));
}

TEST(AnalyticsStart, EveryFailedFetchIsLoggedAndLeavesTheCadenceAlone) {
  struct Case {
    const char* fetch;
    const char* taskLine;
    const char* statusLine;  // null: none
  };
  // The task's outcome and the fetch status are separate: "invalid" and "pending" complete the
  // task like a success, yet must still apply nothing.
  const Case cases[] = {
      {"throttled", "Fetch encountered an error.", "Fetch throttled until "},
      {"error", "Fetch encountered an error.", "Fetch failed for unknown reason"},
      {"faulted", "Fetch encountered an error.", "Fetch failed for unknown reason"},
      {"invalid", "Fetch completed successfully!", nullptr},
      {"pending", "Fetch completed successfully!", "Latest Fetch call still pending."},
      {"canceled", "Fetch canceled.", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fetch);
    // The raw string stops just after an opening quote; the case's word follows, then the closing
    // quote and both braces, giving for example "fetch": "throttled"}}. With fetchSeconds at 0,
    // ten frames are enough for the outcome.
    ServicesWorld w(
        std::string(R"({"analytics": {"fetchSeconds": 0, "remote": {"inter_ads_interval": 45}, "fetch": ")") + c.fetch +
        "\"}}");
    auto& analytics = w.Core().AddComponent<game::AnalyticsController>();
    w.Frames(1);
    engine::Log::Capture log;
    analytics.Init();
    w.Frames(10);
    EXPECT_TRUE(log.Contains(c.taskLine));
    if (c.statusLine) {
      EXPECT_TRUE(log.Contains(c.statusLine));
    }
    EXPECT_FALSE(log.Contains("Call fetch done"));
    EXPECT_FALSE(analytics.Applied());
  }
}

TEST(AnalyticsStart, WithoutItsDependenciesAnalyticsSendsNoAppOpenAndFetchesNothing) {
  ServicesWorld w(R"({"analytics": {"dependency": "unavailableUpdaterequired"}})");
  auto& analytics = w.Core().AddComponent<game::AnalyticsController>();
  w.Frames(1);
  engine::Log::Capture log;
  analytics.Init();
  // Two simulated seconds leave time for a wrongly started fetch to show up in the files.
  w.Frames(120);
  EXPECT_EQ(analytics.dependencyStatus, "unavailableUpdaterequired");
  EXPECT_TRUE(log.Contains("unavailableUpdaterequired"));
  EXPECT_EQ(w.File("analytics.jsonl").find("app_open"), std::string::npos);
  EXPECT_EQ(w.File("services.jsonl").find("remote.fetch"), std::string::npos);
  EXPECT_FALSE(analytics.Applied());
}

TEST(LeaderboardSignIn, ASuccessfulSignInStoresLoggedAndOpensTheScreenAFailedOneDoesNeither) {
  for (bool signIn : {true, false}) {
    SCOPED_TRACE(signIn ? "signed in" : "refused");
    ServicesWorld w(std::string(R"({"leaderboard": {"signIn": )") + (signIn ? "true" : "false") +
                    R"(, "signInSeconds": 0.5}})");
    auto& global = w.Core().AddComponent<game::GlobalController>();
    w.Core().AddComponent<game::LeaderboardController>();
    // 45 frames are 0.75 s, past the half-second sign-in. Nothing here asks for it: adding the
    // controller and ticking is enough.
    w.Frames(45);
    auto* settings = w.World().FindSystem<engine::StoredSettings>();
    // A refusal must leave the key absent, which GetInt with its default of 0 could not tell from
    // a stored 0.
    EXPECT_EQ(settings->HasKey("Logged"), signIn);
    if (signIn) {
      EXPECT_EQ(settings->GetInt("Logged", 0), 1);
    }
    global.ShowLeaderboard();
    w.Frames(1);
    EXPECT_EQ(w.World().FindSystem<sdk::LocalLeaderboard>()->ScreenOpen(), signIn);
  }
}

TEST(RateGame, AHighRatingAsksForTheReviewAndLaunchesItUnlessTheRequestFails) {
  for (bool available : {true, false}) {
    SCOPED_TRACE(available ? "available" : "unavailable");
    ServicesWorld w(std::string(R"({"review": {"available": )") + (available ? "true" : "false") + "}}");
    auto& global = w.Core().AddComponent<game::GlobalController>();
    w.Frames(1);
    global.RateGame();
    w.Frames(3);
    // The rating is stored in both cases; only the prompt depends on whether the review is
    // available.
    EXPECT_EQ(w.World().FindSystem<engine::StoredSettings>()->GetInt("RateGame", 0), 1);
    EXPECT_EQ(w.World().FindSystem<sdk::LocalReview>()->PromptOpen(), available);
    EXPECT_NE(w.File("services.jsonl").find(available ? "review.launch" : "review.requestfailed"), std::string::npos);
  }
}

}  // namespace
