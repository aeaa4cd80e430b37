// The local store keeps what a player paid for as a real store does: each
// paid transaction is on disk before the game hears of it and stays there
// until the game answers Complete; unfinished ones come again at the next
// initialisation; on Android what the account owns is reported at every start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "sdk/CallbackQueue.h"
#include "sdk/local/LocalStore.h"

namespace {

namespace fs = std::filesystem;
// The overrides below spell this id out inside their JSON, so a change here must be made there too
// or the store will own a product the game does not have.
constexpr const char* NoAds = "com.rubout.game.noads";

std::string DefaultsText() {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists the payments still on disk. The error code form of the iterator makes a folder that does
// not exist an empty list instead of an exception, and rfind from position 0 is a test for the
// prefix.
std::vector<fs::path> TransactionFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().rfind("transaction-", 0) == 0) files.push_back(entry.path());
  return files;
}

// The game's side: answers as told and notes what it was handed.
struct Listener : sdk::StoreListener {
  // A test sets this to Pending before the run starts to leave a purchase unfinished.
  sdk::PurchaseProcessingResult Answer = sdk::PurchaseProcessingResult::Complete;
  std::vector<sdk::StoreProduct> Delivered;
  // Counted inside ProcessPurchase because that is the one moment that proves the order: after a
  // Complete the file is gone again.
  size_t FilesWhenDelivered = 0;
  fs::path Folder;

  void OnInitialized() override {}
  void OnInitializeFailed(sdk::InitializationFailureReason, const std::string&) override {}
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::StoreProduct& product) override {
    Delivered.push_back(product);
    FilesWhenDelivered = TransactionFiles(Folder).size();
    return Answer;
  }
  void OnPurchaseFailed(const sdk::StoreProduct&, sdk::PurchaseFailureReason) override {}
};

// One run of the game: a world with the stored settings in `dir` and a store.
struct StoreRun {
  // Starts the store and lets a second pass, so anything delivered at the start is already in the
  // listener when the constructor returns. The listener is kept by reference and must outlive the
  // run.
  StoreRun(const fs::path& dir, Listener& listener, const std::string& overrides = "{}") {
    world.AddSystem<engine::StoredSettings>(dir.string());
    queue = &world.AddSystem<sdk::CallbackQueue>(world);
    sdk::ServiceConfig::LoadResult loaded =
        sdk::ServiceConfig::Load("services.json", DefaultsText(), "test.json", overrides);
    EXPECT_TRUE(loaded.Config) << loaded.Error;
    config = *loaded.Config;
    store = &world.AddSystem<sdk::LocalStore>(config, *queue);
    // Must come before Initialize: deliveries at the start call ProcessPurchase, which counts the
    // files in this folder.
    listener.Folder = dir / "store";
    store->Initialize(listener, {{NoAds, sdk::ProductType::NonConsumable}});
    Seconds(1);
  }
  void Seconds(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) world.Tick(1.0f / 60.0f);
  }
  // Plays the player's part: ask for the product, give the dialog a few frames, press buy, then
  // wait long enough for the result to be delivered.
  void Buy() {
    store->InitiatePurchase(NoAds);
    Seconds(0.1);
    EXPECT_TRUE(store->PressBuy());
    Seconds(1.5);
  }

  engine::World world;
  sdk::CallbackQueue* queue = nullptr;
  sdk::ServiceConfig config;
  sdk::LocalStore* store = nullptr;
};

// The folder belongs to the test and not to a StoreRun, so that one test can end a run and start
// another on the same disk state.
class LocalStoreTest : public ::testing::Test {
 protected:
  LocalStoreTest()
      : dir(fs::temp_directory_path() / ("rubout-local-store-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~LocalStoreTest() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(LocalStoreTest, APaymentIsOnDiskBeforeTheGameHearsOfItAndGoesOnceAnsweredComplete) {
  Listener game;
  {
    // The inner block destroys the store before the next run begins, so what the second run knows
    // comes from the disk.
    StoreRun run(dir, game);
    run.Buy();
  }
  ASSERT_EQ(game.Delivered.size(), 1u);
  EXPECT_FALSE(game.Delivered[0].AppleRestored || game.Delivered[0].ReportedOwned) << "a sale";
  EXPECT_EQ(game.FilesWhenDelivered, 1u) << "the transaction was recorded first";
  EXPECT_TRUE(TransactionFiles(dir / "store").empty()) << "finished";

  Listener next;  // the next start delivers nothing again (iPhone: no report of what is owned)
  // The platform matters here: the product is owned by now, so a run on the default platform would
  // report it and the list would not be empty.
  StoreRun again(dir, next, R"({"store": {"platform": "IPhonePlayer"}})");
  EXPECT_TRUE(next.Delivered.empty());
}

TEST_F(LocalStoreTest, AnUnansweredOrPendingPurchaseIsDeliveredAgainAtTheNextStart) {
  for (const bool forgotten : {false, true}) {
    SCOPED_TRACE(forgotten ? "no listener any more" : "answered Pending");
    // Clears both the unfinished transactions and the recorded ownership of the case before.
    fs::remove_all(dir / "store");
    Listener game;
    game.Answer = sdk::PurchaseProcessingResult::Pending;
    {
      StoreRun run(dir, game, R"({"store": {"platform": "IPhonePlayer"}})");
      run.store->InitiatePurchase(NoAds);
      run.Seconds(0.1);
      run.store->PressBuy();
      // After the press but before the result: the payment goes through with nobody left to hear
      // of it, hence no delivery but still one file.
      if (forgotten) run.store->Forget(game);
      run.Seconds(1.5);
    }
    EXPECT_EQ(game.Delivered.size(), forgotten ? 0u : 1u);
    ASSERT_EQ(TransactionFiles(dir / "store").size(), 1u) << "kept";

    Listener next;
    // `next` answers Complete by default, so this delivery finishes the transaction and its file
    // goes.
    StoreRun again(dir, next, R"({"store": {"platform": "IPhonePlayer"}})");
    ASSERT_EQ(next.Delivered.size(), 1u);
    EXPECT_EQ(next.Delivered[0].Id, NoAds);
    EXPECT_FALSE(next.Delivered[0].AppleRestored || next.Delivered[0].ReportedOwned) << "the sale, not yet reported";
    EXPECT_TRUE(TransactionFiles(dir / "store").empty());
  }
}

TEST_F(LocalStoreTest, AndroidReportsWhatTheAccountOwnsAtEveryStartAndApplePlatformsOnlyOnARestore) {
  struct Case {
    const char* services;
    size_t reported;
  };
  // A case without a platform runs on the shipped default, which reports what is owned as Android
  // does. The second case differs from the first in the platform alone.
  const Case cases[] = {
      {R"({"store": {"owned": ["com.rubout.game.noads"]}})", 1},
      {R"({"store": {"owned": ["com.rubout.game.noads"], "platform": "IPhonePlayer"}})", 0},
      {R"({"store": {"owned": ["com.other.coins"]}})", 0},  // not a product of the game
      {"{}", 0},
  };
  // The cases can share the folder because none of them buys anything.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.services);
    Listener game;
    StoreRun run(dir, game, c.services);
    ASSERT_EQ(game.Delivered.size(), c.reported);
    if (c.reported) {
      EXPECT_TRUE(game.Delivered[0].ReportedOwned) << "not a sale";
    }
  }

  // Bought here: owned from then on, in the store's folder.
  Listener buyer;
  {
    StoreRun run(dir, buyer, R"({"store": {"platform": "IPhonePlayer"}})");
    run.Buy();
  }
  Listener later;
  // The configuration lists nothing as owned here, so the report can come from the folder alone.
  StoreRun again(dir, later);
  ASSERT_EQ(later.Delivered.size(), 1u);
  EXPECT_TRUE(later.Delivered[0].ReportedOwned);
}

TEST_F(LocalStoreTest, AFileThatIsNoTransactionIsLeftAloneWithALogLine) {
  fs::create_directories(dir / "store");
  // The stream is a temporary, closed at the end of the statement, so the cut-off JSON is on disk
  // before the store looks.
  std::ofstream(dir / "store" / "transaction-x.json") << "{\"transaction\":";
  // Capturing must begin before the run, since the file is read while StoreRun is being
  // constructed.
  engine::Log::Capture log;
  Listener game;
  StoreRun run(dir, game);
  EXPECT_TRUE(game.Delivered.empty());
  EXPECT_TRUE(log.Contains("transaction-x.json is not a transaction")) << "named";
  EXPECT_TRUE(fs::exists(dir / "store" / "transaction-x.json"));
}

}  // namespace
