/*
 * Drives the game's core layer through GameTestWorld: a test puts settings in place with Store,
 * starts the game on a chosen date with Launch, runs frames with Tick, then compares records,
 * settings, log lines and the lines of ads.jsonl. A second Launch on the same GameTestWorld reads
 * what the first one left in the settings, which is how persistence is checked. Store has to come
 * before the Launch meant to read it, and a Log::Capture has to exist before the step whose
 * messages it looks for. GameState and the singletons belong to a world, while the engine::Screen
 * size is static, so tests that change it put the default back. The ad and start-up tests add
 * fakes to the scene that hold callbacks until the test fires them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/JsonRecord.h"
#include "engine/tween/TweenManager.h"
#include "game/core/AdNetworks.h"
#include "game/core/DontDestroyController.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/LoginDate.h"
#include "game/core/RewardedVideo.h"
#include "game/core/Singleton.h"
#include "game/ui/SplashController.h"
#include "game/ui/UIProgress.h"
#include "tests/game/GameTestWorld.h"

using game::GameState;

using namespace game;
using gametest::Catalogue;
using gametest::GameTestWorld;

namespace {

// These keys also serve as prefixes: a document that is set aside goes under its key followed by
// ".reset-" or ".corrupt-" and a further suffix, so the tests find the copies by prefix.
const std::string DataKey = "com.rubout.game.gamedata";
const std::string StatsKey = "com.rubout.game.gamestats";

// Adds the offset to a day number instead of to the day of the month, so it can cross month and
// year ends: Day(0) is 12/22/2026 and Day(14) is 01/05/2027.
engine::Date Day(int offset) { return engine::Date::FromDayNumber(engine::Date{2026, 12, 22}.DayNumber() + offset); }

// Keys as a run of this version before would have left them, with a progress document.
void StoreProgress(GameTestWorld& game, const std::string& document) {
  game.Store([&](engine::StoredSettings& s) {
    // With this key at 0 the launch loads the stored document. Without it the launch would take
    // the document for one of an earlier version, set it aside and start a new game.
    s.SetInt(DataController::DataResetKey, 0);
    s.SetString(DataKey, document);
  });
}

// Returns whole key names, in the order Entries gives them, so a caller can read a copy back
// through the returned name.
std::vector<std::string> KeysStartingWith(engine::StoredSettings& settings, const std::string& prefix) {
  std::vector<std::string> keys;
  // rfind with position 0 can match at the start of the key only, so the comparison is a plain
  // "starts with" test.
  for (const auto& entry : settings.Entries())
    if (entry.Key.rfind(prefix, 0) == 0) keys.push_back(entry.Key);
  return keys;
}

}  // namespace

// ---- Save data: first launch and the stored document ----

TEST(SaveData, FirstLaunchStartsANewGameAndWritesOnlyTheLoginKeys) {
  // BeforeCore is set before Launch because it has to run ahead of the load. Values left from it
  // after the launch would mean that loading skipped a field.
  GameTestWorld game;
  // Flags the other way round from their stored defaults: loading must set each.
  game.BeforeCore = [] {
    GameState::Current().IsHapticOn = GameState::Current().IsSoundOn = GameState::Current().IsMusicOn = false;
    GameState::Current().IsRated = GameState::Current().IsTutDone = true;
    GameState::Current().LoginDay = 4;
  };
  game.Launch(Day(0));

  engine::StoredSettings& s = game.Settings();
  // The fallback of 99 tells a stored 0 from a missing key. A fallback of 0 would pass even if the
  // launch had written nothing.
  EXPECT_EQ(s.GetInt(DataController::DataResetKey, 99), 0);
  EXPECT_EQ(s.GetString("LastLogin"), "12/22/2026 00:00:00");
  EXPECT_FALSE(GameState::Current().IsDailyShown);
  // BeforeCore left 4 here, so -1 must come from the load. A first launch does not advance the
  // counter, which is why the key below stays absent too.
  EXPECT_EQ(GameState::Current().LoginDay, -1);
  EXPECT_FALSE(s.HasKey("LoginDay"));
  EXPECT_TRUE(GameState::Current().IsHapticOn);
  EXPECT_TRUE(GameState::Current().IsSoundOn);
  EXPECT_TRUE(GameState::Current().IsMusicOn);
  EXPECT_FALSE(GameState::Current().IsRated);
  EXPECT_FALSE(GameState::Current().IsTutDone);
  EXPECT_FALSE(s.HasKey(DataKey)) << "the progress document is written at the first save only";
  EXPECT_FALSE(s.HasKey(StatsKey));
  EXPECT_FALSE(game.Data().Stats.NoAds);
}

// Loading leaves a new game at level 0, and the first frame raises it to 1. Tests that save
// progress therefore run a Tick first, or they would store the level as the load left it.
TEST(SaveData, FirstFrameRaisesTheSavedLevelToOneAndSavesTheNewGameDocument) {
  GameTestWorld game;
  game.Launch(Day(0));
  EXPECT_EQ(game.Data().Data.LevelIndex, 0);
  game.Tick();
  EXPECT_EQ(game.Data().Data.LevelIndex, 1);
  EXPECT_EQ(GameState::Current().CurrentLevelIndex, 1);

  game.Data().SaveData();
  EXPECT_FALSE(game.Settings().HasPendingWrites()) << "a save flushes the store at once";
  // Comparing the whole text pins the member names, their order and their types: DecoItemIDs holds
  // strings such as "0", while DecoItemInUseIDs holds numbers. A renamed member would lose the
  // progress players already have stored.
  EXPECT_EQ(game.Settings().GetString(DataKey),
            R"({"ChestKey":0,"Coin":0,"BestScore":0,"LevelCycleCount":0,"LevelIndex":1,"Levels":[1],)"
            R"("SkinID":0,"WeaponID":0,"LastUnlockItemByLevel":-1,"SkinIDs":[0],"SkinUnlockProgress":[0,0],)"
            R"("WeaponIDs":[],"WeaponUnlockProgress":[0,0],"DecoItemInUseIDs":[0],"DecoItemIDs":["0"],)"
            R"("ListLevelSpecialPlayed":[]})");
}

// Progress and statistics are two documents with a save call each, so both calls are needed before
// the relaunch. The second Launch builds new records, and the values found there must have come
// from the settings.
TEST(SaveData, SavedProgressAndStatsComeBackOnTheNextLaunch) {
  GameTestWorld game;
  game.Launch(Day(0));
  game.Tick();
  game.Data().Data.Coin = 340;
  game.Data().Data.Levels = {1, 2, 2, 3};
  game.Data().Stats.NoAds = true;
  game.Data().SaveData();
  game.Data().SaveStats();

  game.Launch(Day(0));
  EXPECT_EQ(game.Data().Data.Coin, 340);
  EXPECT_EQ(game.Data().Data.Levels, (std::vector<int>{1, 2, 2, 3}));
  EXPECT_TRUE(game.Data().Stats.NoAds);
}

// The launch finds a document but no reset key, so it starts from new-game values, copies the
// document to a ".reset-" key and sets the reset key to 0. The original stays under its own key
// until a save replaces it.
TEST(SaveData, TheDataResetKeyIgnoresProgressOfAnEarlierVersionAndKeepsItAside) {
  const std::string earlier = R"({"Coin":500,"LevelIndex":9})";
  GameTestWorld game;
  game.Store([&](engine::StoredSettings& s) { s.SetString(DataKey, earlier); });
  // Has to be in place before Launch, since the message is logged during the load.
  engine::Log::Capture log;
  game.Launch(Day(0));
  EXPECT_EQ(game.Data().Data.Coin, 0);
  EXPECT_EQ(game.Data().Data.Levels, std::vector<int>{1});
  EXPECT_EQ(game.Settings().GetString(DataKey), earlier) << "replaced only at the first save";
  const std::vector<std::string> aside = KeysStartingWith(game.Settings(), DataKey + ".reset-");
  // ASSERT stops the test here if there is no copy, because aside[0] is read next.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(log.Contains(DataKey + ": this version starts a new game; the document is kept aside as " + aside[0]));

  // The first save replaces the document; the copy stays.
  game.Tick();
  game.Data().SaveData();
  // This launch finds the reset key at 0 and loads normally, so it makes no second copy and leaves
  // the first one alone.
  game.Launch(Day(0));
  EXPECT_EQ(game.Settings().GetString(aside[0]), earlier);
  EXPECT_EQ(KeysStartingWith(game.Settings(), DataKey + ".reset-").size(), 1u);
}

// The first launch ignores the document but leaves it under its key, as nothing is saved in
// between. The second launch finds the reset key at 0 and loads the 500 coins, which shows that
// the key alone decides.
TEST(SaveData, TheDataResetKeyDoneOnceStaysDone) {
  GameTestWorld game;
  game.Store([](engine::StoredSettings& s) { s.SetString(DataKey, R"({"Coin":500,"LevelIndex":9})"); });
  game.Launch(Day(0));
  game.Launch(Day(0));  // the key now reads 0: the stored document loads
  EXPECT_EQ(game.Data().Data.Coin, 500);
}

// Rows another program wrote in types the game does not write: the progress
// in them is read, and the reset key counts by its value.
TEST(SaveData, ProgressAndTheResetKeyReadWhateverTheirRowType) {
  const std::string document = R"({"Coin":1234,"LevelIndex":7,"Levels":[1,2,3,4,5,6]})";
  struct Case {
    const char* name;
    std::string rows;
  };
  // Quoted as an SQL text literal. The JSON contains no single quote, so it needs no escaping.
  const std::string doc = "'" + document + "'";
  const Case cases[] = {
      {"progress in a blob",
       "('Data163920210421', 'int', 0), ('" + DataKey + "', 'string', CAST(" + doc + " AS BLOB))"},
      {"progress in an int row", "('Data163920210421', 'int', 0), ('" + DataKey + "', 'int', " + doc + ")"},
      {"reset key as text", "('Data163920210421', 'string', '0'), ('" + DataKey + "', 'string', " + doc + ")"},
      {"reset key as a float", "('Data163920210421', 'float', 0.0), ('" + DataKey + "', 'string', " + doc + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestWorld game;
    // An empty edit is enough to leave settings.db behind with its settings table, which the
    // INSERT below relies on.
    game.Store([](engine::StoredSettings&) {});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.Folder() + "/settings.db").c_str(), &db), SQLITE_OK);
    // Written with plain SQL because StoredSettings would choose the row type itself. Here the
    // type column, the SQLite value or both differ from what the game writes.
    EXPECT_EQ(sqlite3_exec(db, ("INSERT INTO settings VALUES " + c.rows).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before Launch, so that the game opens the database with no other connection on it.
    sqlite3_close(db);

    game.Launch(Day(0));
    EXPECT_EQ(game.Data().Data.LevelIndex, 7);
    EXPECT_EQ(game.Data().Data.Coin, 1234);
    // The prefix with a trailing dot matches both ".reset-" and ".corrupt-" copies but not the
    // document's own key, so an empty result means that nothing was set aside.
    EXPECT_TRUE(KeysStartingWith(game.Settings(), DataKey + ".").empty());
    game.Tick();
    // Saving over the odd row must leave one that loads again: 1234 + 10 gives the 1244 expected
    // after the relaunch.
    game.Data().Data.Coin += 10;
    game.Data().SaveData();
    game.Launch(Day(0));
    EXPECT_EQ(game.Data().Data.Coin, 1244);
    EXPECT_EQ(game.Data().Data.LevelIndex, 7);
  }
}

// A missing or empty Levels list is filled with 1 up to LevelIndex - 1: level 5 gives 1, 2, 3, 4
// and level 1 gives an empty list. A non-empty list is taken as it stands, so [1,3] keeps its gap.
TEST(SaveData, FinishedLevelsAreRebuiltFromTheLevelIndexWhenAbsent) {
  struct Case {
    const char* document;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {R"({"LevelIndex":5})", {1, 2, 3, 4}},
      {R"({"LevelIndex":5,"Levels":[]})", {1, 2, 3, 4}},
      {R"({"LevelIndex":5,"Levels":[1,3]})", {1, 3}},
      {R"({"LevelIndex":1})", {}},
  };
  for (const Case& c : cases) {
    GameTestWorld game;
    StoreProgress(game, c.document);
    game.Launch(Day(0));
    EXPECT_EQ(game.Data().Data.Levels, c.levels) << c.document;
  }
}

// Lists shorter than the catalogue are padded at the end, which keeps each stored entry at its
// item's index: with five skins [0,2,1] becomes [0,2,1,0,0]. Decoration slots are padded with the
// text "0", meaning that item 0 is unlocked.
TEST(SaveData, ProgressListsGrowToTheCatalogueAndReachItsRecords) {
  GameTestWorld game;
  StoreProgress(game, R"({"SkinUnlockProgress":[0,2,1],"WeaponUnlockProgress":[1],"DecoItemIDs":["0,2"]})");
  Catalogue catalogue;
  catalogue.Skins = 5;
  catalogue.Weapons = 3;
  catalogue.DecoSlots = 3;
  // Gives skin 1 a total of 3, so its stored progress of 2 lies within 0 to 3 and is not lowered
  // when the progress is checked against the catalogue.
  catalogue.Author = [](AssetController& assets) { assets.ListSkinItemData[1].UCTotal = 3; };
  game.Launch(Day(0), catalogue);

  const GameData& data = game.Data().Data;
  EXPECT_EQ(data.SkinUnlockProgress, (std::vector<int>{0, 2, 1, 0, 0}));
  EXPECT_EQ(data.WeaponUnlockProgress, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(data.DecoItemIDs, (std::vector<std::string>{"0,2", "0", "0"}));
  EXPECT_EQ(data.DecoItemInUseIDs, (std::vector<int>{0, 0, 0}));
  // The catalogue records show the saved progress by index, so entry 1 of the list must appear on
  // skin 1 and not just in the data.
  EXPECT_EQ(game.Assets().SkinItem(1)->UCCurrent(), 2);
  EXPECT_EQ(game.Assets().SkinItem(2)->UCCurrent(), 1);
  EXPECT_EQ(game.Assets().WeaponItem(0)->UCCurrent(), 1);
  // Slot 1 had no stored text. Its padded "0" is parsed like a stored one and yields item 0.
  EXPECT_EQ(game.Assets().ListUnlockedDecoItems.at(1), std::vector<int>{0});
}

// One bad part does not cost the slot its other items: "0,x,2" gives 0 and 2, and the log names
// both the slot and the part that was skipped.
TEST(SaveData, DecorationIdTextGivesTheSlotsUnlockedItemsInOrder) {
  GameTestWorld game;
  StoreProgress(game, R"({"DecoItemIDs":["0,3,5","0,x,2"]})");
  Catalogue catalogue;
  catalogue.DecoSlots = 2;
  engine::Log::Capture log;
  game.Launch(Day(0), catalogue);
  EXPECT_EQ(game.Assets().ListUnlockedDecoItems.at(0), (std::vector<int>{0, 3, 5}));
  EXPECT_EQ(game.Assets().ListUnlockedDecoItems.at(1), (std::vector<int>{0, 2}));
  EXPECT_TRUE(log.Contains("DecoItemIDs[1]: 'x' is not an item number"));
}

// Four stored skins meet a catalogue of two, and two stored slots meet a catalogue of one. The
// extra entries must neither be cut from the saved lists nor be used to index catalogue records
// that do not exist.
TEST(SaveData, AShrunkCatalogueKeepsTheStoredEntriesAndDoesNotCrash) {
  GameTestWorld game;
  StoreProgress(game, R"({"SkinUnlockProgress":[0,1,1,1],"DecoItemIDs":["0","0,1"]})");
  Catalogue catalogue;
  catalogue.Skins = 2;
  catalogue.DecoSlots = 1;
  engine::Log::Capture log;
  game.Launch(Day(0), catalogue);
  EXPECT_EQ(game.Data().Data.SkinUnlockProgress.size(), 4u);
  EXPECT_EQ(game.Data().Data.DecoItemIDs.size(), 2u);
  EXPECT_TRUE(log.Contains("DecoItemIDs[1]: the catalogue has no such decoration slot"));
}

TEST(SaveData, AnUnreadableDocumentIsKeptAsideAndTheGameStartsNew) {
  // Each entry fails as a whole document. The last one has balanced brackets, so its depth is the
  // only thing wrong with it, and reading it must end in an error instead of a stack overflow.
  const std::string documents[] = {
      "{\"Coin\":12,",                                                           // cut short
      "[1,2,3]",                                                                 // not an object
      R"({"Coin":12,"Levels":[[[1]})",                                           // malformed deep inside
      "{\"Levels\":" + std::string(80000, '[') + std::string(80000, ']') + "}",  // nested past any reader's stack
  };
  for (const std::string& document : documents) {
    GameTestWorld game;
    game.Store([&](engine::StoredSettings& s) {
      s.SetInt(DataController::DataResetKey, 0);
      s.SetString(DataKey, document);
      // The statistics are cut short as well, to show that the two documents fail and are set
      // aside independently, each under its own key.
      s.SetString(StatsKey, "{\"NoAds\":tru");
    });
    engine::Log::Capture log;
    game.Launch(Day(0));

    // Only the first 40 characters go into the trace, as the nested document is over 160000
    // characters long.
    SCOPED_TRACE(document.substr(0, 40));
    EXPECT_EQ(game.Data().Data.Coin, 0);
    EXPECT_EQ(game.Data().Data.SkinIDs, std::vector<int>{0});
    EXPECT_EQ(game.Data().Data.SkinUnlockProgress.size(), 2u);
    EXPECT_FALSE(game.Data().Stats.NoAds);
    EXPECT_TRUE(log.Contains(DataKey + ": the stored document cannot be read"));
    EXPECT_TRUE(log.Contains(StatsKey + ": the stored document cannot be read"));

    const std::vector<std::string> aside = KeysStartingWith(game.Settings(), DataKey + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(log.Contains(aside[0])) << "the log names where it went";
    ASSERT_EQ(KeysStartingWith(game.Settings(), StatsKey + ".corrupt-").size(), 1u);

    // The copy survives the first save and the next launch; the statistics,
    // not saved since, are not kept aside a second time.
    game.Tick();
    game.Data().SaveData();
    game.Launch(Day(0));
    // By now the main key holds the newly saved game, so this copy is the one place where the
    // player's original text can still be found.
    EXPECT_EQ(game.Settings().GetString(aside[0]), document);
    EXPECT_EQ(KeysStartingWith(game.Settings(), DataKey + ".corrupt-").size(), 1u);
    EXPECT_EQ(KeysStartingWith(game.Settings(), StatsKey + ".corrupt-").size(), 1u);
  }
}

// Damage is handled per member: those that read are restored, the others get a new-game value or
// are rebuilt. One bad element spoils its whole list, so [0,"one"] makes SkinIDs bad and not just
// its second entry.
TEST(SaveData, MembersThatReadAreRestoredAndOnlyTheBadOnesStartNew) {
  struct Case {
    const char* document;
    const char* badNames;  // as the log line lists them
    int coin;
    std::vector<int> levels;
    std::vector<int> skins;
  };
  const Case cases[] = {
      {R"({"Coin":"plenty","LevelIndex":7,"Levels":[1,2,3,4,5,6],"SkinIDs":[0,2]})",
       "Coin",
       0,
       {1, 2, 3, 4, 5, 6},
       {0, 2}},
      {R"({"Coin":40,"LevelIndex":7,"Levels":[1,2,3,4,5,6],"SkinIDs":[0,"one"]})",
       "SkinIDs",
       40,
       {1, 2, 3, 4, 5, 6},
       {0}},
      // A bad Levels list is rebuilt from the saved level, as an absent one is.
      {R"({"Coin":"x","LevelIndex":7,"Levels":[1,true],"SkinIDs":{}})",
       "Coin, Levels, SkinIDs",
       0,
       {1, 2, 3, 4, 5, 6},
       {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    GameTestWorld game;
    StoreProgress(game, c.document);
    engine::Log::Capture log;
    game.Launch(Day(0));
    const GameData& data = game.Data().Data;
    EXPECT_EQ(data.LevelIndex, 7);
    EXPECT_EQ(data.Coin, c.coin);
    EXPECT_EQ(data.Levels, c.levels);
    EXPECT_EQ(data.SkinIDs, c.skins);
    // The bad members are joined with a comma and a space into a single message, which is why the
    // third case expects "Coin, Levels, SkinIDs".
    EXPECT_TRUE(log.Contains(DataKey + ": stored members " + c.badNames + " cannot be read"));
    const std::vector<std::string> aside = KeysStartingWith(game.Settings(), DataKey + ".corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy is the complete original text, including the members that did load, because the
    // next save will overwrite the main key.
    EXPECT_EQ(game.Settings().GetString(aside[0]), c.document);
  }
}

// These documents are well formed and their types are right, but some numbers are impossible. They
// are repaired during the load, with a log line that quotes the stored value.
TEST(SaveData, StoredNumbersOutOfRangeAreRepaired) {
  struct Case {
    const char* document;
    int levelIndex;
    std::vector<int> levels;
    const char* logged;
  };
  // After a removal the list is 1 to LevelIndex - 1 plus whatever valid entries remain, without
  // repeats. For level 4 and [9,0,2,9] the rebuilt 1, 2, 3 already holds 2, so only a single 9 is
  // added.
  const Case cases[] = {
      // Entries of 0 or less are dropped, the rest kept.
      {R"({"LevelIndex":4,"Levels":[1,0,2,-5,3]})",
       4,
       {1, 2, 3},
       "removed the stored entries outside 1 to 100000 (0, -5)"},
      {R"({"LevelIndex":3,"Levels":[0]})", 3, {1, 2}, "(0)"},
      {R"({"LevelIndex":3,"Levels":[1,2,2147483647]})", 3, {1, 2}, "(2147483647)"},
      // A list with bad entries lost its low levels too: it is rebuilt from the
      // saved level, and its valid entries (a level opened early) are kept once.
      {R"({"LevelIndex":7,"Levels":[-1,0,3]})", 7, {1, 2, 3, 4, 5, 6}, "(-1, 0); the list is rebuilt"},
      {R"({"LevelIndex":4,"Levels":[9,0,2,9]})", 4, {1, 2, 3, 9}, "(0)"},
      // A saved level beyond any level the game counts to does not fill memory.
      {R"({"LevelIndex":2147483647})", GameData::MaxLevel, {}, "LevelIndex: the stored 2147483647 is outside"},
      {R"({"LevelIndex":-8,"Levels":[1]})", 1, {1}, "LevelIndex: the stored -8 is outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    GameTestWorld game;
    StoreProgress(game, c.document);
    engine::Log::Capture log;
    game.Launch(Day(0));
    // The frame runs before the comparison because it takes part in setting the level: it raises a
    // level of 0 to 1.
    game.Tick();
    const GameData& data = game.Data().Data;
    EXPECT_EQ(data.LevelIndex, c.levelIndex);
    // The empty list in the table is only a filler for this case. The expected list would be 1 to
    // MaxLevel - 1, so its length is compared instead.
    if (c.levelIndex == GameData::MaxLevel) {
      EXPECT_EQ(data.Levels.size(), static_cast<size_t>(GameData::MaxLevel - 1));
    } else {
      EXPECT_EQ(data.Levels, c.levels);
    }
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST(SaveData, AFinishedLevelsListLongerThanTheLevelsThereAreIsRebuilt) {
  // Five million entries of 3: no game writes that (each level is finished
  // once), and it would send the next win back to level 4.
  std::string levels;
  // Only the first entry goes without a comma, giving "3,3,3" and so on. Each 3 is a valid level,
  // so the range check alone would let the list through and the number of entries has to give it
  // away.
  for (int i = 0; i < 5000000; ++i) levels += i ? ",3" : "3";
  GameTestWorld game;
  StoreProgress(game, R"({"LevelIndex":7,"Coin":1234,"Levels":[)" + levels + "]}");
  engine::Log::Capture log;
  game.Launch(Day(0));
  EXPECT_EQ(game.Data().Data.Levels, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(game.Data().Data.Coin, 1234);
  EXPECT_TRUE(log.Contains("Levels: the stored list holds 5000000 entries, more than there are levels"));
}

// Unlock progress is held between 0 and the item's total, so no price made
// from it wraps (a stored -21474837 once priced a skin at -2147483296 coins,
// and buying it gave the player every coin an int holds).
TEST(SaveData, StoredUnlockProgressIsHeldToItsItemsRange) {
  // Entry 1 is below the range, entry 2 is above its total of 3, and entry 3 is the smallest int,
  // whose negation does not fit an int. For the weapons, the largest int meets a total of 2.
  GameTestWorld game;
  StoreProgress(game, R"({"Coin":1000,"SkinUnlockProgress":[0,-21474837,9,-2147483648,5],)"
                      R"("WeaponUnlockProgress":[2147483647,1,-1]})");
  Catalogue catalogue;
  catalogue.Skins = 3;
  catalogue.Weapons = 2;
  // The totals must be on the records before the progress is checked, because each item's own
  // UCTotal is the upper bound.
  catalogue.Author = [](AssetController& assets) {
    for (ShopItemData& skin : assets.ListSkinItemData) {
      skin.UnlockBy = UnlockConditions::VideoReward;
      skin.ValueInCoin = 100;
      skin.UCTotal = 3;
    }
    assets.ListWeaponItemData[0].UCTotal = 2;
  };
  engine::Log::Capture log;
  game.Launch(Day(0), catalogue);

  const GameData& data = game.Data().Data;
  // Entries 3 and 4 name skins the catalogue lacks: only the lower bound holds.
  EXPECT_EQ(data.SkinUnlockProgress, (std::vector<int>{0, 0, 3, 0, 5}));
  EXPECT_EQ(data.WeaponUnlockProgress, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(log.Contains("SkinUnlockProgress[1]: the stored -21474837 is outside 0 to 3; repaired to 0"));
  EXPECT_TRUE(log.Contains("WeaponUnlockProgress[0]: the stored 2147483647 is outside 0 to 2; repaired to 2"));
  const ShopItemData& skin = *game.Assets().SkinItem(1);
  // Repaired to 0 of 3, the skin has three videos left at 100 coins each, so it costs 300. With
  // the stored -21474837 the remainder would be 21474840 and the product 2147484000, which is past
  // the int limit of 2147483647 and wraps to -2147483296.
  EXPECT_EQ(skin.CoinPrice(), 300);
  EXPECT_EQ(skin.VideosRemaining(), 3);
  // The stored 9 was held at the total of 3, and progress equal to the total counts as unlocked.
  // The repair must not take away an item the player already had.
  EXPECT_TRUE(game.Assets().SkinItem(2)->IsUnlocked());
}

// A flag stored as 1 or 0 (the stored-data form) counts like true or false:
// a player who paid for the removal of ads keeps it.
TEST(SaveData, AStoredNoAdsFlagOfOneOrZeroCounts) {
  for (const auto& [stored, noAds] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"true", true}}) {
    SCOPED_TRACE(stored);
    GameTestWorld game;
    // No reset key is stored here, yet the statistics still load: the reset concerns the progress
    // document alone, so a paid removal of ads outlives it.
    game.Store([&](engine::StoredSettings& s) {
      // The value is pasted without quotes, so the document holds the JSON number 1 or 0 or the
      // literal true, and never a string.
      s.SetString(StatsKey, std::string(R"({"NoAds":)") + stored + R"(,"GamePlayCount":4})");
    });
    engine::Log::Capture log;
    game.Launch(Day(0));
    EXPECT_EQ(game.Data().Stats.NoAds, noAds);
    EXPECT_EQ(game.Data().Stats.GamePlayCount, 4);
    EXPECT_TRUE(KeysStartingWith(game.Settings(), StatsKey + ".corrupt-").empty()) << "nothing is kept aside";
  }
}

// A change of several steps that each save (a purchase) reaches the disk in
// one commit at the end of the outermost transaction, with every step in it.
TEST(SaveData, ATransactionHoldsItsSavesAndCommitsThemOnceAtItsEnd) {
  GameTestWorld game;
  game.Launch(Day(0));
  game.Tick();
  DataController& data = game.Data();
  // Parses what the settings hold at the moment of the call, not the records in memory. The "{}"
  // fallback keeps the parse valid if the key is absent.
  auto stored = [&] { return nlohmann::json::parse(game.Settings().GetString(DataKey, "{}")); };
  data.Data.Coin = 900;
  data.SaveData();
  {
    // The transaction ends when this object leaves its scope, so the braces decide when the commit
    // happens. Anything that belongs to the purchase has to come before the closing brace.
    DataController::Transaction purchase(data);
    data.Data.Coin -= 300;
    data.SaveData();
    {
      // A nested transaction, as when one saving step calls another. Its end must not commit, or a
      // crash before the outer end could leave half a purchase on disk.
      DataController::Transaction inner(data);
      data.Data.SkinIDs.push_back(2);
      data.SaveData();
    }
    EXPECT_EQ(stored()["Coin"], 900) << "nothing before the outermost end";
    data.Data.SkinID = 2;  // changed after the last save, still part of the purchase
    data.Stats.GamePlayCount = 7;
    data.SaveStats();
    // The saves above only marked the documents as due. Nothing was handed to the settings, so
    // there is nothing for them to flush yet.
    EXPECT_FALSE(game.Settings().HasPendingWrites()) << "not even in memory";
  }
  EXPECT_FALSE(game.Settings().HasPendingWrites()) << "flushed";
  // 900 - 300 gives 600. The documents are written from the records as they are at the outermost
  // end, which is how the SkinID set after the last save gets in as well.
  EXPECT_EQ(stored()["Coin"], 600);
  EXPECT_EQ(stored()["SkinIDs"], nlohmann::json::parse("[0, 2]"));
  EXPECT_EQ(stored()["SkinID"], 2);
  EXPECT_EQ(nlohmann::json::parse(game.Settings().GetString(StatsKey, "{}"))["GamePlayCount"], 7);

  // Changed in memory without a save. The empty transaction below must not turn that into a write,
  // so the stored value stays at 600.
  data.Data.Coin = 1;
  { DataController::Transaction nothingSaved(data); }
  EXPECT_EQ(stored()["Coin"], 600) << "a transaction without saves writes nothing";
}

// A sum that does not fit stops at the end of the range: 2147483600 + 100 would be 2147483700 and
// becomes 2147483647. A negative balance is allowed, so -50 + 20 gives -30 and not 0.
TEST(SaveData, AddingCoinsNeverWrapsAtTheEndsOfTheIntRange) {
  EXPECT_EQ(GameData::AddCoins(2147483600, 100), 2147483647);
  // The smallest int is spelled as a subtraction because the literal 2147483648 does not fit an
  // int before the minus sign is applied.
  EXPECT_EQ(GameData::AddCoins(-2147483600, -100), -2147483647 - 1);
  EXPECT_EQ(GameData::AddCoins(-50, 20), -30);
  EXPECT_EQ(GameData::AddCoins(10, 25), 35);
}

TEST(SaveData, TheLaunchBookkeepingIsOnDiskOnceTheRecordsAreLoaded) {
  GameTestWorld game;
  game.Launch(Day(0));
  EXPECT_FALSE(game.Settings().HasPendingWrites());
  // A second StoredSettings on the same folder reads what has reached the disk. The game's own
  // object could answer from memory and hide a missing flush.
  engine::StoredSettings onDisk(game.Folder());
  // The fallback is 1, so a reset key missing from the disk would fail the comparison with 0.
  EXPECT_EQ(onDisk.GetInt(DataController::DataResetKey, 1), 0);
  EXPECT_EQ(onDisk.GetString(DataController::LastLoginKey), FormatLoginDate(Day(0)));
}

TEST(SaveData, WithoutStoredSettingsTheGameStillStarts) {
  // Builds a bare world by hand instead of using GameTestWorld, so that no settings store is
  // attached to it.
  engine::World world;
  engine::Log::Capture log;
  {
    engine::World::ConstructionScope scope(world);
    engine::SceneObject& core = world.Scenes().ActiveScene().CreateObject("Core");
    core.AddComponent<AssetController>();
    core.AddComponent<DataController>();
  }
  ASSERT_NE(DataController::Instance(), nullptr);
  EXPECT_EQ(DataController::Instance()->Data.Levels, std::vector<int>{1});
  // Saving without a store has to return normally. The records stay usable in memory and the log
  // carries the reason.
  DataController::Instance()->SaveData();
  EXPECT_TRUE(log.Contains("no stored settings"));
}

// ---- Daily login ----

// One launch on Day(0), 12/22/2026, over what an earlier launch stored: a later
// day advances the counter (six wraps to zero) and writes the date back in the
// game's own form; the same day writes nothing.
TEST(DailyLogin, EachStoredDateAndDayGivesItsCountAndWhatIsWritten) {
  // Lies outside the valid range of -1 to 6 and differs from the bad values stored below, so it
  // can mean "no such key" both as input and as the read fallback.
  constexpr int None = -100;  // "LoginDay" not stored
  struct Case {
    std::string Name;
    std::string LastLogin;  // stored before the launch
    int LoginDay;           // stored before the launch
    bool DailyShown;
    // What the running game sees, and it trails the stored counter by one step: a launch on a
    // later day keeps the old value in memory and writes the next one for the following launch. A
    // stored 2 stays 2 in memory while 3 is written.
    int InMemory;
    int LoginDayAfter;
    std::string LastLoginAfter;
    std::string Logged;  // empty: no warning looked for
  };
  // Cases with DailyShown set expect the stored text to stay exactly as it was, even in another
  // form or with a future date. In the others the date is rewritten as 12/22/2026 00:00:00.
  std::vector<Case> cases = {
      {"a second launch on the same day", "12/22/2026 00:00:00", None, true, -1, None, "12/22/2026 00:00:00", ""},
      {"the same day in another device form", "12/22/2026 12:00:00 AM", None, true, -1, None, "12/22/2026 12:00:00 AM",
       ""},
      {"a date in the future counts as the same day", "01/05/2027 00:00:00", None, true, -1, None,
       "01/05/2027 00:00:00", ""},
      {"day six wraps to zero", "12/20/2026 00:00:00", 6, false, 6, 0, "12/22/2026 00:00:00", ""},
      {"an unreadable date counts as a first launch, which does not advance the counter", "21.12.26 00:00:00", 3, false,
       3, 3, "12/22/2026 00:00:00", "LastLogin: cannot read the stored date '21.12.26 00:00:00'"},
  };
  // The day before in the forms a device writes: a later day, not a first launch.
  for (const char* yesterday : {"12/21/2026 12:00:00 AM", "21.12.2026 00:00:00", "2026-12-21T00:00:00"})
    cases.push_back({yesterday, yesterday, 2, false, 2, 3, "12/22/2026 00:00:00", ""});
  // A stored day outside -1 to 6 starts the count again.
  for (int stored : {2147483647, 7, -2, -2147483647 - 1})
    cases.push_back({"stored day " + std::to_string(stored), "12/21/2026 00:00:00", stored, false, -1, 0,
                     "12/22/2026 00:00:00", "LoginDay: the stored " + std::to_string(stored) + " is outside -1 to 6"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GameTestWorld game;
    game.Store([&](engine::StoredSettings& s) {
      s.SetString("LastLogin", c.LastLogin);
      // Leaves the key out altogether for None. Writing -100 would test the out-of-range repair
      // instead of a missing counter.
      if (c.LoginDay != None) s.SetInt("LoginDay", c.LoginDay);
    });
    engine::Log::Capture log;
    game.Launch(Day(0));
    EXPECT_EQ(GameState::Current().IsDailyShown, c.DailyShown);
    EXPECT_EQ(GameState::Current().LoginDay, c.InMemory);
    // With None as the fallback, a key that was not written compares equal to the None in the
    // table.
    EXPECT_EQ(game.Settings().GetInt("LoginDay", None), c.LoginDayAfter);
    EXPECT_EQ(game.Settings().GetString("LastLogin"), c.LastLoginAfter);
    if (c.DailyShown) {
      EXPECT_EQ(game.Data().LastLogin, c.LastLoginAfter) << "the day's date in the records";
    }
    if (!c.Logged.empty()) {
      EXPECT_TRUE(log.Contains(c.Logged)) << c.Logged;
    }
  }
}

// Each launch continues from the settings the previous one left. From D+1 to D+5 four days pass,
// yet the stored counter goes only from 0 to 1; the second launch on D+5 writes nothing and reads
// that 1 into memory; D+6 then writes 2.
TEST(DailyLogin, TheCounterAdvancesOncePerLaterDayHoweverManyDaysPass) {
  struct Launch {
    int day;
    int storedAfter;  // -1: "LoginDay" not written
    int inMemory;
    bool dailyShown;
  };
  const Launch launches[] = {
      {0, -1, -1, false}, {1, 0, -1, false}, {5, 1, 0, false}, {5, 1, 1, true}, {6, 2, 1, false}};
  GameTestWorld game;
  for (const Launch& l : launches) {
    game.Launch(Day(l.day));
    EXPECT_EQ(game.Settings().GetInt("LoginDay", -1), l.storedAfter) << "day D+" << l.day;
    EXPECT_EQ(GameState::Current().LoginDay, l.inMemory) << "day D+" << l.day;
    EXPECT_EQ(GameState::Current().IsDailyShown, l.dailyShown) << "day D+" << l.day;
    EXPECT_EQ(game.Settings().GetString("LastLogin"), FormatLoginDate(Day(l.day)));
  }
}

TEST(LoginDate, WritesOneFormAndReadsItBack) {
  EXPECT_EQ(FormatLoginDate({2026, 12, 22}), "12/22/2026 00:00:00");
  EXPECT_EQ(FormatLoginDate({2027, 1, 5}), "01/05/2027 00:00:00");
  // The offsets reach into the years before and after, so the round trip crosses month and year
  // ends in both directions.
  for (int offset : {-400, -1, 0, 1, 59, 70, 365}) {
    const engine::Date date = Day(offset);
    const auto parsed = ParseLoginDate(FormatLoginDate(date));
    ASSERT_TRUE(parsed) << date.ToString();
    EXPECT_EQ(WholeDaysSince(*parsed, date), 0) << date.ToString();
    EXPECT_EQ(WholeDaysSince(*parsed, Day(offset + 3)), 3) << date.ToString();
  }
  // A time after midnight: a day has not passed until 24 hours have.
  EXPECT_EQ(WholeDaysSince(*ParseLoginDate("12/21/2026 18:00:00"), Day(0)), 0);
  EXPECT_EQ(WholeDaysSince(*ParseLoginDate("1/2/2026 3:04:05"), engine::Date{2026, 1, 3}), 0);
}

TEST(LoginDate, ReadsTheCommonDeviceForms) {
  // The 9th of March is used because 3/9 and 9.3 are valid dates in either order: mixing up day
  // and month would give the 3rd of September and fail here, not pass unnoticed. The LL suffix
  // makes the product 64-bit.
  const LocalSeconds march9 = engine::Date{2026, 3, 9}.DayNumber() * 86400LL;
  struct Case {
    const char* text;
    LocalSeconds seconds;
  };
  // Slashes mean month first, dots day first, dashes year first. On the 12-hour clock 12 AM is
  // hour 0 and 12 PM is hour 12, so 12:30:15 PM is 45015 seconds after midnight. Fractions and
  // zone suffixes are accepted but do not shift the result: +03:00 gives the same value as no
  // suffix.
  const Case cases[] = {
      {"3/9/2026 12:00:00 AM", march9},
      {"03/09/2026 00:00:00", march9},
      {"3/9/2026", march9},
      {"3/9/2026 12:00 am", march9},
      {"3/9/2026 12:30:15 PM", march9 + 12 * 3600 + 30 * 60 + 15},
      {"3/9/2026 1:05:00 PM", march9 + 13 * 3600 + 5 * 60},
      {"3/9/2026 11:59:59 PM", march9 + 86399},
      {"3/9/2026 0:00", march9},
      {"9.3.2026 00:00:00", march9},
      {"09.03.2026 13:45:00", march9 + 13 * 3600 + 45 * 60},
      {"09.03.2026", march9},
      {"2026-03-09", march9},
      {"2026-03-09T00:00:00", march9},
      {"2026-03-09 07:08:09", march9 + 7 * 3600 + 8 * 60 + 9},
      {"2026-03-09T07:08", march9 + 7 * 3600 + 8 * 60},
      {"2026-03-09T00:00:00.1234567Z", march9},
      {"2026-03-09T00:00:00+03:00", march9},
      {"2026-03-09T00:00:00-0500", march9},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseLoginDate(c.text);
    ASSERT_TRUE(parsed) << '"' << c.text << '"';
    EXPECT_EQ(*parsed, c.seconds) << '"' << c.text << '"';
  }

  // The whole text has to match one form, so a trailing space or a leftover character is refused.
  // Also refused are days the month lacks (2026 is no leap year), hour 0 or 13 with AM or PM,
  // two-digit years, mixed separators and single digits in the dashed form.
  const char* unreadable[] = {"",
                              "13/01/2026 00:00:00",
                              "02/30/2026 00:00:00",
                              "30.02.2026 00:00:00",
                              "12/22/2026 24:00:00",
                              "12/22/2026 00:60:00",
                              "12/22/2026 00:00:60",
                              "12/22/2026 00:00:00 PM",
                              "12/22/2026 13:00:00 PM",
                              "12/22/2026 12:00:00 XM",
                              "12/22/2026 00:00:00 ",
                              "12/22/26 00:00:00",
                              "12/22.2026",
                              "2026-3-9",
                              "2026-03-09T",
                              "2026-03-09T00:00:00+3",
                              "2026-03-09T00:00:00Zx",
                              "2026-02-29",
                              "Dec 22 2026"};
  for (const char* text : unreadable) EXPECT_FALSE(ParseLoginDate(text)) << '"' << text << '"';
}

// ---- GlobalController ----

TEST(GlobalController, CreationSetsTheApplicationSettingsAndTheFirstScreen) {
  GameTestWorld game;
  game.Launch(Day(0));
  EXPECT_EQ(GameState::Current().CurrentStage, StageScreen::Home);
  EXPECT_EQ(GameState::Current().StartSceneName, "Game");
  EXPECT_EQ(game.World().GetClock().TargetFrameRate, 60);
  // A lower bound only, so the tween manager is free to reserve more than was asked for.
  EXPECT_GE(engine::TweenManager::Of(game.World()).Capacity(), 2000);
  // Started after Launch on purpose: the country code is logged during the first frame, not at
  // creation.
  engine::Log::Capture log;
  game.Tick();
  EXPECT_TRUE(log.Contains("Country Code: US"));
}

TEST(GlobalController, ScreenMetricsFollowTheScreenAndTheRegion) {
  GameTestWorld game;
  game.Launch(Day(0), {}, "RU");
  // 1080 by 2160 gives a ratio of width to height of 0.5. The screen size in world units then
  // comes out as 10 high and 10 * 0.5 = 5 wide.
  engine::Screen::SetSize(1080, 2160);
  EXPECT_FLOAT_EQ(GlobalController::ScreenRatio(), 0.5f);
  EXPECT_FLOAT_EQ(GlobalController::ScreenSize().X, 5.0f);
  EXPECT_FLOAT_EQ(GlobalController::ScreenSize().Y, 10.0f);
  EXPECT_TRUE(GlobalController::IsRu());
  // The region is changed without a relaunch, so this fails if IsRu keeps its first answer instead
  // of asking the device again.
  game.World().GetDevice().Region = "UA";
  EXPECT_FALSE(GlobalController::IsRu());
  // The screen size is static and would otherwise carry over into the tests that follow.
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

TEST(GlobalController, CanvasesMatchWidthOnlyBelowTheStageRatio) {
  struct Case {
    int width, height;
    float match;
  };
  // The dividing ratio is 9:16, or 0.5625, and the ratio itself counts as 1. 1080 by 1920 is
  // exactly on it, while 1079 by 1920 is about 0.562 and already gives 0. 1080 by 2340 is about
  // 0.46, and wider screens give 1.
  const Case cases[] = {{1080, 1920, 1}, {900, 1600, 1},  {1080, 2340, 0},
                        {1079, 1920, 0}, {1200, 1920, 1}, {1920, 1080, 1}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(GlobalController::CanvasMatch(), c.match) << c.width << "x" << c.height;
  }
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

TEST(GlobalController, RatingTheGameIsRemembered) {
  GameTestWorld game;
  game.Launch(Day(0));
  GlobalController::Instance()->RateGame();
  EXPECT_TRUE(GameState::Current().IsRated);
  // The flag is kept under its own settings key and not in the progress document, so it is checked
  // there as well as in GameState.
  EXPECT_EQ(game.Settings().GetInt("RateGame", 0), 1);
}

TEST(GlobalController, SocialMissionsRaiseTheirNumber) {
  std::vector<int> raised;
  MissionSuccessEvent mission;
  mission.AddListener([&](int value) { raised.push_back(value); });
  GlobalController::LikePageInstagram(&mission);
  GlobalController::FollowTwitter(&mission);
  GlobalController::SubscribeYoutube(&mission);
  GlobalController::LikePageFacebook(&mission);
  // A caller without a mission passes null. The call has to return without raising anything, so 3
  // appears once in the list below.
  GlobalController::LikePageFacebook(nullptr);
  EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3}));
}

// ---- Singleton ----

namespace {

class Solo : public Singleton<Solo> {
 public:
  // Counts the Awake calls, so a test can tell a component that was merely added from one that was
  // woken.
  int Awakened = 0;

 protected:
  void Awake() override {
    // The base Awake does the registering. An override that left this call out would never become
    // the instance through Awake.
    Singleton<Solo>::Awake();
    ++Awakened;
  }
};

}  // namespace

TEST(Singleton, ALaterDuplicateDestroysItsOwnObjectAndTheFirstStays) {
  GameTestWorld game;
  engine::World& world = game.Open();
  EXPECT_EQ(Solo::Instance(), nullptr);
  EXPECT_FALSE(Solo::HasInstance());

  engine::SceneObject& first = world.Scenes().ActiveScene().CreateObject("First");
  Solo& original = first.AddComponent<Solo>();
  EXPECT_TRUE(Solo::HasInstance());
  engine::SceneObject& second = world.Scenes().ActiveScene().CreateObject("Second");
  // Taken before the component is added, because adding it makes the duplicate mark this object
  // for destruction. The Ref turns false once the object is gone, where the plain reference would
  // dangle.
  engine::Ref<engine::SceneObject> secondRef(second);
  second.AddComponent<Solo>();
  // Destruction takes effect at the end of a frame, so the result shows only after a Tick.
  game.Tick();

  EXPECT_FALSE(secondRef) << "the duplicate's object is destroyed";
  EXPECT_EQ(Solo::Instance(), &original);
  engine::Ref<engine::SceneObject> firstRef(first);
  EXPECT_TRUE(firstRef);

  world.Destroy(first);
  game.Tick();
  EXPECT_FALSE(Solo::HasInstance());
  EXPECT_EQ(Solo::Instance(), nullptr);
}

TEST(Singleton, AReadWithNothingRegisteredFindsTheFirstLiveComponent) {
  GameTestWorld game;
  engine::World& world = game.Open();
  engine::SceneObject& holder = world.Scenes().ActiveScene().CreateObject("Holder");
  holder.SetActive(false);  // not awoken, so not registered
  Solo& solo = holder.AddComponent<Solo>();
  EXPECT_EQ(solo.Awakened, 0);
  EXPECT_EQ(Solo::Instance(), nullptr) << "inactive components are not found";
  // Activation runs the delayed Awake, and that registers the component.
  holder.SetActive(true);
  EXPECT_EQ(Solo::Instance(), &solo);

  // Destroy gives up the registration at once, but the component lives until the end of the frame.
  // HasInstance only looks at the registration and says no, while Instance falls back to a search,
  // finds the live component and returns it.
  solo.Destroy();
  EXPECT_FALSE(Solo::HasInstance());
  EXPECT_EQ(Solo::Instance(), &solo) << "found again while it lives";
}

// A replaced level: the registered instance is on its way out (destroyed at
// the end of the frame) when its successor is created in the same frame.
TEST(Singleton, AnInstanceOnItsWayOutGivesWayToTheNextOne) {
  GameTestWorld game;
  engine::World& world = game.Open();
  engine::SceneObject& old = world.Scenes().ActiveScene().CreateObject("Old");
  old.AddComponent<Solo>();
  // Only marks the object, since no Tick follows yet. The old instance still exists when the
  // successor wakes, and if it still counted, the successor would take itself for a duplicate and
  // destroy its own object.
  world.Destroy(old);
  engine::SceneObject& next = world.Scenes().ActiveScene().CreateObject("Next");
  engine::Ref<engine::SceneObject> nextRef(next);
  Solo& successor = next.AddComponent<Solo>();
  game.Tick();
  EXPECT_TRUE(nextRef) << "the successor keeps its object";
  EXPECT_EQ(Solo::Instance(), &successor);
}

namespace {

// An interface that knows nothing of Singleton. Its protected, non-virtual destructor keeps anyone
// from deleting an object through it, as the scene owns the component.
class Greeter {
 public:
  virtual int Greet() const = 0;

 protected:
  ~Greeter() = default;
};

// Registers as itself through Singleton and is reachable as a Greeter by inheritance. The test
// asks for the interface only and never names this class when reading.
class LoudSolo : public Singleton<LoudSolo>, public Greeter {
 public:
  int Greet() const override { return 2; }
};

}  // namespace

TEST(Singleton, ALowerLayerReachesTheRegisteredImplementationOfItsInterface) {
  GameTestWorld game;
  engine::World& world = game.Open();
  // With no implementation registered the lookup gives null, so callers have to check. The same
  // holds again once the holder is destroyed at the end of the test.
  EXPECT_EQ(Registered<Greeter>(), nullptr);
  engine::SceneObject& holder = world.Scenes().ActiveScene().CreateObject("Holder");
  holder.AddComponent<LoudSolo>();
  ASSERT_NE(Registered<Greeter>(), nullptr);
  EXPECT_EQ(Registered<Greeter>()->Greet(), 2);
  world.Destroy(holder);
  game.Tick();
  EXPECT_EQ(Registered<Greeter>(), nullptr);
}

// What one run of the game keeps (the run-time state and the single
// instances) belongs to its world: the next world starts afresh.
TEST(GameState, EachWorldStartsWithItsOwnStateAndRegistrations) {
  GameTestWorld game;
  engine::World& first = game.Open();
  GameState::Current().CurrentLevelIndex = 7;
  GameState::Current().OverButtonsCount = 2;
  first.Scenes().ActiveScene().CreateObject("Holder").AddComponent<Solo>();
  ASSERT_TRUE(Solo::HasInstance());

  // Opens a second world on the same GameTestWorld. Values or registrations found after this would
  // have leaked out of the first world.
  game.Open();
  EXPECT_EQ(GameState::Current().CurrentLevelIndex, 0);
  EXPECT_EQ(GameState::Current().OverButtonsCount, 0);
  EXPECT_EQ(GameState::Current().StartSceneName, "Game");
  EXPECT_FALSE(Solo::HasInstance());
  EXPECT_EQ(Solo::Instance(), nullptr);
}

TEST(DontDestroyController, TheCoreObjectSurvivesLoadsAndASecondOneIsRemoved) {
  GameTestWorld game;
  engine::World& world = game.Open();
  // Returns a Ref and not a plain reference, because the second core is destroyed during the test
  // and the caller must still be able to ask whether it lives.
  auto makeCore = [&](const char* name) {
    engine::World::ConstructionScope scope(world);
    engine::SceneObject& core = world.Scenes().ActiveScene().CreateObject(name);
    core.AddComponent<DontDestroyController>();
    core.AddComponent<GlobalController>();
    core.AddComponent<AssetController>();
    core.AddComponent<DataController>();
    return engine::Ref<engine::SceneObject>(core);
  };
  engine::Ref<engine::SceneObject> first = makeCore("Core");
  GlobalController* global = GlobalController::Instance();
  DataController* data = DataController::Instance();
  // The object has moved from the active scene to the kept one, which is what lets it outlast a
  // scene load.
  EXPECT_EQ(first->GetScene(), &world.Scenes().KeptScene());

  engine::Ref<engine::SceneObject> second = makeCore("Core again");
  // The duplicate core brings controllers of its own. The pointers taken before show that these do
  // not replace the registered ones, not even before the frame ends.
  EXPECT_EQ(GlobalController::Instance(), global);
  EXPECT_EQ(DataController::Instance(), data);
  game.Tick();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(DontDestroyController::Instance(), first->GetComponent<DontDestroyController>());
}

// ---- The ad facade ----

namespace {

// Stands in for the ad mediation controller and records what it was asked.
class FakeMediation : public engine::Component, public AdMediation {
 public:
  // One entry per request, in order, so comparing the whole vector checks the sequence and also
  // that nothing else was asked.
  std::vector<std::string> Calls;
  bool AppOpenReady = false;
  // Holds the reward callback until the test calls it, like a network that reports the reward only
  // after the video has played.
  std::function<void()> Reward;

  void ShowBanner() override { Calls.push_back("banner show"); }
  void HideBanner() override { Calls.push_back("banner hide"); }
  void ShowMREC() override { Calls.push_back("mrec show"); }
  void HideMREC() override { Calls.push_back("mrec hide"); }
  void ShowInter(const std::string& placement, bool switchApp) override {
    Calls.push_back("inter " + placement + (switchApp ? " switch" : ""));
  }
  void ShowRewarded(std::function<void()> onRewarded, const std::string& placement) override {
    Calls.push_back("rewarded " + placement);
    Reward = std::move(onRewarded);
  }
  bool ShowAOA(std::function<void()>) override {
    Calls.push_back("aoa");
    // The request is recorded whether or not an ad is ready, so an empty Calls proves that this
    // network was never asked.
    return AppOpenReady;
  }
  bool IsShowingFullscreenAds() const override { return false; }
};

// Plays the second app-open network. An ad shows only when Ready is set, and it stays up until the
// test calls Close.
class FakeSecondNetwork : public engine::Component, public AppOpenAdNetwork {
 public:
  bool Showing = false;
  bool Ready = false;
  int Requests = 0;
  std::function<void()> OnClose;

  bool IsShowingAOAAd() const override { return Showing; }
  bool ShowAOAAdIfAvailable(std::function<void()> onClose) override {
    // Counted before the readiness check, so refused attempts are included.
    ++Requests;
    if (!Ready) return false;
    Showing = true;
    OnClose = std::move(onClose);
    return true;
  }
  void Close() {
    // Showing is cleared before the callback runs, so code reacting to the close already sees the
    // ad as gone.
    Showing = false;
    if (OnClose) OnClose();
  }
};

void AskForEveryAd(GlobalController& global, int& rewards) {
  global.ShowBanner();
  global.HideBanner();
  global.ShowMREC();
  global.HideMREC();
  global.ShowInterstitial("NextLevel", false);
  global.ShowRewardedVideo([&] { ++rewards; }, "Hint");
}

}  // namespace

TEST(AdFacade, WithoutAnAdControllerNothingShowsAndRequestsAreRecorded) {
  GameTestWorld game;
  game.Launch(Day(0));
  game.Tick();
  int rewards = 0;
  AskForEveryAd(*GlobalController::Instance(), rewards);
  EXPECT_FALSE(GlobalController::Instance()->ShowAOA([] {}));
  EXPECT_EQ(rewards, 0) << "no rewarded ad, no reward";

  const std::vector<std::string> lines = game.Lines("ads.jsonl");
  // Six requests from AskForEveryAd and one from ShowAOA. ASSERT protects the indexing below.
  ASSERT_EQ(lines.size(), 7u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["event"], "banner show");
  EXPECT_EQ(first["params"]["outcome"], "no ad controller");
  EXPECT_TRUE(first["t"].is_number());
  const auto inter = nlohmann::json::parse(lines[4]);
  EXPECT_EQ(inter["event"], "interstitial show");
  EXPECT_EQ(inter["params"]["placement"], "NextLevel");
  EXPECT_EQ(inter["params"]["switchApp"], false);
  EXPECT_EQ(nlohmann::json::parse(lines[5])["event"], "rewarded show");
  EXPECT_EQ(nlohmann::json::parse(lines[6])["params"]["shown"], false);
}

TEST(AdFacade, ATestBuildGrantsRewardsAtOnceAndShowsNoOtherAd) {
  GameTestWorld game;
  game.Launch(Day(0));
  FakeMediation& ads = game.World().Scenes().ActiveScene().CreateObject("Ads").AddComponent<FakeMediation>();
  GlobalController& global = *GlobalController::Instance();
  global.ForTesting = true;
  int rewards = 0;
  AskForEveryAd(global, rewards);
  // With an ad ready in the mediation, the false below can only come from the test-build setting.
  ads.AppOpenReady = true;
  EXPECT_FALSE(global.ShowAOA([] {}));
  EXPECT_EQ(rewards, 1);
  // The rewarded video is missing from the calls although the reward was given, so a test build
  // does not ask the network at all.
  EXPECT_EQ(ads.Calls, std::vector<std::string>{"banner hide"}) << "hiding the banner always goes through";
  EXPECT_EQ(nlohmann::json::parse(game.Lines("ads.jsonl")[0])["params"]["outcome"], "testing");
}

TEST(AdFacade, RemovedAdsStopEveryAdButRewardedVideos) {
  GameTestWorld game;
  // In this region app-open ads go to the mediation, so its Calls can show the app-open request as
  // well.
  game.Launch(Day(0), {}, "RU");
  FakeMediation& ads = game.World().Scenes().ActiveScene().CreateObject("Ads").AddComponent<FakeMediation>();
  GlobalController& global = *GlobalController::Instance();
  int rewards = 0;

  AskForEveryAd(global, rewards);
  ads.AppOpenReady = true;
  EXPECT_TRUE(global.ShowAOA([] {}));
  EXPECT_EQ(ads.Calls, (std::vector<std::string>{"banner show", "banner hide", "mrec show", "mrec hide",
                                                 "inter NextLevel", "rewarded Hint", "aoa"}));
  EXPECT_EQ(rewards, 0) << "the reward waits for the ad network";
  ads.Reward();
  EXPECT_EQ(rewards, 1);

  ads.Calls.clear();
  // Changed in the running game without a relaunch, so the facade has to look at the flag at each
  // request. Hiding still goes through, or a banner already on screen would stay there, and
  // rewarded videos are the player's own choice.
  game.Data().Stats.NoAds = true;
  AskForEveryAd(global, rewards);
  EXPECT_FALSE(global.ShowAOA([] {}));
  EXPECT_EQ(ads.Calls, (std::vector<std::string>{"banner hide", "rewarded Hint"}));
  EXPECT_EQ(nlohmann::json::parse(game.Lines("ads.jsonl").back())["params"]["outcome"], "ads removed");
}

TEST(AdFacade, ARewardArrivingAfterItsOwnerIsGoneDoesNothing) {
  GameTestWorld game;
  game.Launch(Day(0));
  engine::Scene& scene = game.World().Scenes().ActiveScene();
  FakeMediation& ads = scene.CreateObject("Ads").AddComponent<FakeMediation>();
  engine::SceneObject& cell = scene.CreateObject("Cell");
  engine::Component& owner = cell.AddComponent<FakeSecondNetwork>();  // any component will do
  int rewards = 0;

  // Ties the reward to an owner component: the callback runs only if the owner still exists when
  // the network reports. A bare callback could touch a shop cell that was destroyed while the
  // video played.
  ShowRewardedVideoFor(GlobalController::Instance(), owner, "GetShopItem", [&] { ++rewards; });
  EXPECT_EQ(ads.Calls, std::vector<std::string>{"rewarded GetShopItem"});
  EXPECT_EQ(rewards, 0) << "the reward waits for the ad network";
  ads.Reward();
  EXPECT_EQ(rewards, 1);

  ShowRewardedVideoFor(GlobalController::Instance(), owner, "GetShopItem", [&] { ++rewards; });
  game.World().Destroy(cell);
  game.Tick();  // the cell goes at the end of the frame, while the video plays
  ads.Reward();
  EXPECT_EQ(rewards, 1) << "the owner is gone: no reward";
}

TEST(AdFacade, AppOpenAdsComeFromTheSecondNetworkOutsideRussia) {
  GameTestWorld game;
  game.Launch(Day(0), {}, "US");
  engine::SceneObject& ads = game.World().Scenes().ActiveScene().CreateObject("Ads");
  FakeMediation& mediation = ads.AddComponent<FakeMediation>();
  FakeSecondNetwork& second = ads.AddComponent<FakeSecondNetwork>();
  mediation.AppOpenReady = true;
  GlobalController& global = *GlobalController::Instance();
  // The mediation has an ad ready, but the second network has none. The answer is false because
  // there is no falling back from one to the other.
  EXPECT_FALSE(global.ShowAOA([] {}));
  second.Ready = true;
  EXPECT_TRUE(global.ShowAOA([] {}));
  EXPECT_TRUE(mediation.Calls.empty());
  // Both attempts reached the second network, the refused one as well as the shown one.
  EXPECT_EQ(second.Requests, 2);
}

TEST(AdFacade, ComingBackToTheForegroundAsksForTheSwitchAppInterstitial) {
  GameTestWorld game;
  game.Launch(Day(0));
  FakeMediation& ads = game.World().Scenes().ActiveScene().CreateObject("Ads").AddComponent<FakeMediation>();
  // Going to the background asks for nothing. The single entry below comes from the return, and
  // its trailing "switch" shows that switchApp was passed as true.
  GlobalController::Instance()->OnApplicationPause(true);
  GlobalController::Instance()->OnApplicationPause(false);
  EXPECT_EQ(ads.Calls, std::vector<std::string>{"inter SwitchApp switch"});
}

// ---- The start-up scene ----

namespace {

class NamedScenes : public engine::SceneSource {
 public:
  // Accepts any scene name and carries it as the prepared data. Build casts the pointer back to
  // std::string, so the type created here and the type read there must stay the same.
  std::shared_ptr<void> Prepare(const std::string& name) override { return std::make_shared<std::string>(name); }
  void Build(const std::shared_ptr<void>& prepared, engine::Scene& into) override {
    into.CreateObject(*static_cast<std::string*>(prepared.get()) + " root");
  }
};

// Plain pointers into the start-up scene. Once the game scene has replaced it, Second is the one
// that may still be read.
struct Splash {
  SplashController* Controller = nullptr;
  UIProgress* Bar = nullptr;
  engine::Image* Fill = nullptr;
  FakeSecondNetwork* Second = nullptr;
};

// The start-up scene of a launch: the bar, two canvases and the controller,
// with the second ad network's controller when asked for. Only that one
// outlives the start-up scene.
Splash BuildSplash(GameTestWorld& game, NamedScenes& scenes, bool withSecondNetwork) {
  engine::World& world = game.World();
  // Set before any frame runs, as the controller starts loading the game scene from this source.
  // It is held by pointer, so the caller's object has to stay alive while scenes load.
  world.Scenes().SetSource(&scenes);
  engine::Scene& scene = world.Scenes().ActiveScene();
  Splash splash;
  engine::World::ConstructionScope scope(world);
  engine::SceneObject& bar = scene.CreateObject("Loading");
  splash.Fill = &bar.AddComponent<engine::Image>();
  splash.Bar = &bar.AddComponent<UIProgress>();
  // The links between the components are made by hand, and no frame may run before they are
  // complete.
  splash.Bar->fill = splash.Fill;
  engine::SceneObject& canvas = scene.CreateObject("Canvas");
  splash.Controller = &canvas.AddComponent<SplashController>();
  for (int i = 0; i < 2; ++i)
    splash.Controller->canvasScalers.emplace_back(&scene.CreateObject("Scaler").AddComponent<engine::CanvasScaler>());
  splash.Controller->loadingBar = splash.Bar;
  // Starts the bar empty, so that the time it takes to fill is the full loading time.
  splash.Fill->FillAmount = 0;
  if (withSecondNetwork) {  // a long-lived controller, like the ad controllers
    engine::SceneObject& google = scene.CreateObject("Google");
    world.Scenes().KeepAcrossLoads(google);
    splash.Second = &google.AddComponent<FakeSecondNetwork>();
  }
  return splash;
}

// Counts frames from 1 and returns -1 if the limit passes first. A check for more than 0 therefore
// means that the scene did appear.
int FramesUntilGameScene(GameTestWorld& game, int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    game.Tick();
    if (game.World().Scenes().ActiveSceneName() == "Game") return frame;
  }
  return -1;
}

}  // namespace

TEST(SplashScene, WithoutTheSecondNetworkTheGameSceneAppearsOnceLoaded) {
  GameTestWorld game;
  game.Launch(Day(0));
  NamedScenes scenes;
  BuildSplash(game, scenes, false);
  const int frames = FramesUntilGameScene(game, 30);

  EXPECT_GT(frames, 0);
  // Nothing can show an app-open ad here, so there is no reason to wait for the bar's 6 seconds.
  EXPECT_LT(frames, 5) << "long before the bar is full";
  EXPECT_EQ(game.Settings().GetInt(SplashController::AppOpenCountKey, 0), 1);
  EXPECT_EQ(GameState::Current().StartSceneName, "Splash");
  EXPECT_EQ(GameState::Current().CurrentLevelIndex, 1);
}

TEST(SplashScene, CanvasesAreMatchedToTheScreenShape) {
  GameTestWorld game;
  game.Launch(Day(0));
  NamedScenes scenes;
  engine::Screen::SetSize(1080, 2340);
  // The second network is there to keep the start-up scene alive. Without it the game scene would
  // take over at the end of the first frame, and the scalers read below would be gone.
  const Splash splash = BuildSplash(game, scenes, true);
  // 0.5 is neither of the two values CanvasMatch gives, so the 0 found later must have been
  // written by the controller.
  for (const auto& scaler : splash.Controller->canvasScalers) scaler->MatchWidthOrHeight = 0.5f;
  game.Tick();
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
  for (const auto& scaler : splash.Controller->canvasScalers) EXPECT_EQ(scaler->MatchWidthOrHeight, 0.0f);
}

TEST(SplashScene, AppOpenCountGrowsByOnePerLaunch) {
  GameTestWorld game;
  NamedScenes scenes;
  // Each pass is a new launch over the same settings, so the count has to come from the store and
  // not from memory.
  for (int launch = 1; launch <= 3; ++launch) {
    game.Launch(Day(0));
    BuildSplash(game, scenes, false);
    game.Tick();  // the game scene replaces the start-up scene at the end of it
    EXPECT_EQ(game.Settings().GetInt(SplashController::AppOpenCountKey, 0), launch);
  }
  EXPECT_EQ(game.Settings().GetInt(SplashController::AppOpenCountKey, 0), 3);
}

// At 2147483647 the count stays put. Adding one more would overflow the int.
TEST(SplashScene, AStoredOpenCountAtTheLargestIntNeverWraps) {
  GameTestWorld game;
  game.Store([](engine::StoredSettings& s) { s.SetInt(SplashController::AppOpenCountKey, 2147483647); });
  NamedScenes scenes;
  game.Launch(Day(0));
  BuildSplash(game, scenes, false);
  game.Tick();
  EXPECT_EQ(game.Settings().GetInt(SplashController::AppOpenCountKey, 0), 2147483647);
}

TEST(SplashScene, WithNoAppOpenAdTheGameSceneAppearsWhenTheBarIsFull) {
  GameTestWorld game;
  game.Launch(Day(0));
  NamedScenes scenes;
  const Splash splash = BuildSplash(game, scenes, true);
  const int frames = FramesUntilGameScene(game, 600);
  // The bar takes 6 seconds, which at 60 frames per second is 360 frames. The upper bound leaves
  // three frames for the scene change.
  EXPECT_GE(frames, 360) << "not before 6 seconds";
  EXPECT_LE(frames, 363);
  EXPECT_GT(splash.Second->Requests, 300) << "an app-open ad was tried on every frame";
  EXPECT_LE(game.Lines("ads.jsonl").size(), 2u) << "repeated requests are not recorded again";
}

TEST(SplashScene, AnAppOpenAdClosedEarlyLetsTheGameSceneInAtOnce) {
  GameTestWorld game;
  game.Launch(Day(0));
  NamedScenes scenes;
  const Splash splash = BuildSplash(game, scenes, true);
  splash.Second->Ready = true;
  game.Tick(10);
  ASSERT_TRUE(splash.Second->Showing);
  // The ad was up from the first attempt. Asking again on the other frames would raise this count
  // above 1.
  EXPECT_EQ(splash.Second->Requests, 1) << "no further attempts once one is shown";
  EXPECT_NE(game.World().Scenes().ActiveSceneName(), "Game");
  splash.Second->Close();
  const int frames = FramesUntilGameScene(game, 5);
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 3);
}

TEST(SplashScene, AnAppOpenAdStillOnScreenHoldsTheGameSceneBack) {
  GameTestWorld game;
  game.Launch(Day(0));
  NamedScenes scenes;
  const Splash splash = BuildSplash(game, scenes, true);
  splash.Second->Ready = true;
  // 420 frames are 7 seconds, one more than the bar needs. The -1 says that the game scene did not
  // appear in that time.
  EXPECT_EQ(FramesUntilGameScene(game, 420), -1) << "the bar filled while the ad was on screen";
  // Loading has finished, so the ad still on screen is the one thing holding the scene back.
  // Closing it lets the scene in within three frames.
  EXPECT_TRUE(splash.Controller->IsDoneLoading());
  splash.Second->Close();
  EXPECT_GT(FramesUntilGameScene(game, 3), 0);
}

// ---- The loading bar ----

TEST(UIProgress, FillsLinearlyShowsThePercentAndCallsBackOnce) {
  GameTestWorld game;
  engine::World& world = game.Open();
  engine::SceneObject& bar = world.Scenes().ActiveScene().CreateObject("Bar");
  engine::Image& fill = bar.AddComponent<engine::Image>();
  fill.FillAmount = 0;
  engine::Text& text = bar.AddComponent<engine::Text>();
  UIProgress& progress = bar.AddComponent<UIProgress>();
  progress.fill = &fill;
  progress.txtPercent = &text;
  std::vector<engine::SceneObject*> stars;
  for (int i = 0; i < 3; ++i) {
    stars.push_back(&world.Scenes().ActiveScene().CreateObject("Star"));
    progress.starsPass.emplace_back(stars.back());
  }
  int done = 0;
  // The arguments are the target fill, the number of stars to light, the duration in seconds and
  // the callback. Here the bar fills to 1 in one second with two of the three stars on.
  progress.SetProgress(1, 2, 1, [&] { ++done; });
  EXPECT_TRUE(stars[0]->ActiveSelf());
  EXPECT_TRUE(stars[1]->ActiveSelf());
  EXPECT_FALSE(stars[2]->ActiveSelf());

  game.Tick(30);
  EXPECT_NEAR(progress.FillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(fill.FillAmount, 0.5f, 0.02f);
  // After 30 of 60 frames the fill is about 0.5, and the rounding of the summed frame times
  // decides whether the text says 49% or 50%.
  EXPECT_TRUE(text.GetText() == "49%" || text.GetText() == "50%") << text.GetText();
  EXPECT_EQ(done, 0);
  game.Tick(30);
  EXPECT_FLOAT_EQ(progress.FillAmount(), 1.0f);
  EXPECT_EQ(text.GetText(), "100%");
  EXPECT_EQ(done, 1);
  // More frames after the end, to show that the finished fill does not call back again.
  game.Tick(30);
  EXPECT_EQ(done, 1);

  // A duration of 0 sets the fill at once instead of running a tween. The star count of 0 also
  // switches off the two stars lit before.
  progress.SetProgress(0.25f, 0, 0, [&] { ++done; });
  EXPECT_FLOAT_EQ(fill.FillAmount, 0.25f);
  EXPECT_EQ(text.GetText(), "100%") << "a jump does not touch the text";
  game.Tick(5);
  EXPECT_EQ(done, 1) << "nor run the callback";
  EXPECT_FALSE(stars[0]->ActiveSelf());
}

TEST(UIProgress, ANewFillReplacesOneStillRunning) {
  GameTestWorld game;
  engine::World& world = game.Open();
  // Neither a fill image nor a text is linked here, so this also covers a bar that has only its
  // own value to keep.
  UIProgress& progress = world.Scenes().ActiveScene().CreateObject("Bar").AddComponent<UIProgress>();
  int first = 0;
  progress.SetProgress(1, 0, 1, [&] { ++first; });
  game.Tick(30);
  // Interrupts the first fill halfway. If the old tween were left running, the 60 frames below
  // would carry the bar to 1 and run its callback.
  progress.SetProgress(0, 0, 0, nullptr);
  game.Tick(60);
  EXPECT_EQ(progress.FillAmount(), 0.0f);
  EXPECT_EQ(first, 0);
}
