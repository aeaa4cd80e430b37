/*
 * Checks a settings store that keeps typed values in memory and saves them to a SQLite file,
 * including how it treats files that are foreign, locked or damaged. A test prepares the file
 * first, through raw bytes or a separate SQLite connection, then opens a store on the folder and
 * compares what it returns with what that separate connection or the raw bytes show on disk. A log
 * capture has to exist before the store action whose messages it checks, since opening a store can
 * already log. Stores sit in inner scopes where closing them is part of the scenario: the
 * destructor writes pending changes, and the next store reads them back. The fixture supplies the
 * temporary folder, a simulated crash and the list of files moved aside.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a wrong path shows up as a failed
// comparison and not as an error here.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces the whole content of an existing file. The temporary stream closes at the end of the
// statement, so the bytes are in the file when the function returns.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The same seed gives the same bytes, so a test can build the expected content again instead of
// keeping the first copy.
std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 engine(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(engine() & 0xff);
  return bytes;
}

// Runs SQL on the file through a connection of its own, as another program
// would; returns every row, columns joined by '|'.
std::vector<std::string> QueryFile(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  // Opening creates a missing file, so the same helper also makes the databases that tests start
  // from.
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  auto collect = [](void* out, int count, char** values, char**) {
    std::string row;
    // SQLite passes a null pointer for an SQL NULL, which must not reach std::string. A row ('a',
    // NULL) becomes "a|NULL".
    for (int i = 0; i < count; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  char* error = nullptr;
  // On failure sqlite3_exec allocates the message, which sqlite3_free releases; on success the
  // pointer stays null and freeing it does nothing.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &rows, &error), SQLITE_OK) << (error ? error : "") << " in " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

// quote() keeps storage classes apart: the integer 7 prints as 7, the text 7 as '7'. Keys sort by
// byte value, so upper case comes before lower case and expected lists must follow that: "Coin",
// "IsSoundOn", "doc".
std::vector<std::string> DiskRows(const std::string& path) {
  return QueryFile(path, "SELECT key, type, quote(value) FROM settings ORDER BY key");
}

class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "storage-XXXXXX";
    // mkdtemp replaces the X's inside the buffer it is given, so afterwards pattern holds the real
    // folder name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    file = folder + "/settings.db";
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    // Stores local to a test body are already destroyed when TearDown runs, so no store writes
    // into the folder after its removal.
    fs::remove_all(folder);
  }

  // The files moved aside in the data folder.
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 can match only at the start of the name, which makes this a prefix
      // test.
      if (name.rfind("settings.db.corrupt-", 0) == 0) names.push_back(name);
    }
    // Directory order is unspecified. After sorting, a database comes before its own "-wal" and
    // "-shm" companions, because a name sorts ahead of longer names that begin with it; tests rely
    // on this to take aside[0] as the database.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs `body` on a store in a child process that then dies by SIGKILL, as a
  // crash would: the store is never destroyed.
  void CrashAfter(const std::function<void(StoredSettings&)>& body) const {
    // Call this before the test opens a store of its own: a SQLite connection must not be carried
    // across a fork. Failed expectations inside `body` stay in the child's memory and do not reach
    // the parent, so results have to be checked on the file afterwards.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      body(*new StoredSettings(folder));
      // SIGKILL cannot be handled, so no destructor or exit handler gets a chance to write pending
      // changes.
      raise(SIGKILL);
    }
    int status = 0;
    // Waiting for the child also ensures that its file locks are gone before the caller opens the
    // file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not die by SIGKILL";
  }

  // The store opens a moved-aside file as empty and works as usual afterwards.
  void ExpectEmptyAndUsable() {
    {
      StoredSettings settings(folder);
      EXPECT_TRUE(settings.Entries().empty());
      settings.SetInt("after", 7);
      settings.Flush();
    }
    // The first store is closed by now, so the value can only come from the file.
    StoredSettings reopened(folder);
    EXPECT_EQ(reopened.GetInt("after"), 7);
  }

  // Both are set in SetUp. The store receives just the folder; `file` is the path it is expected
  // to derive from it, which the first test compares with FilePath().
  std::string folder;
  std::string file;
};

TEST_F(StoredSettingsTest, GettersReturnTheDefaultWhenAbsentOrOfAnotherType) {
  StoredSettings settings(folder);
  EXPECT_EQ(settings.FilePath(), file);
  EXPECT_EQ(settings.GetInt("IsSoundOn", 1), 1);
  EXPECT_EQ(settings.GetInt("IsSoundOn"), 0);
  EXPECT_EQ(settings.GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(settings.GetString("LastLogin", "never"), "never");
  EXPECT_EQ(settings.GetString("LastLogin"), "");
  EXPECT_FALSE(settings.HasKey("IsSoundOn"));

  settings.SetInt("count", 3);
  settings.SetFloat("volume", 0.25f);
  settings.SetString("doc", "{}");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // A key answers through the getter of its own type, and the other two must return the default
  // passed in. The int 3 is thus not converted for GetFloat, which gives -1.0f.
  const Case cases[] = {
      {"count", 3, -1.0f, "x"},
      {"volume", -1, 0.25f, "x"},
      {"doc", -1, -1.0f, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(settings.HasKey(c.key));
    EXPECT_EQ(settings.GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(settings.GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(settings.GetString(c.key, "x"), c.asString);
  }

  // A set may change a key's type.
  settings.SetString("count", "three");
  EXPECT_EQ(settings.GetInt("count", -1), -1);
  EXPECT_EQ(settings.GetString("count"), "three");

  settings.DeleteKey("volume");
  EXPECT_FALSE(settings.HasKey("volume"));
  EXPECT_EQ(settings.GetFloat("volume", 9.0f), 9.0f);

  // Three keys were set and "volume" was deleted, which leaves two; "count" appears once, with its
  // new type.
  const auto entries = settings.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Key, "count");
  EXPECT_EQ(entries[0].Type, "string");
  EXPECT_EQ(std::get<std::string>(entries[0].Value), "three");
  EXPECT_EQ(entries[1].Key, "doc");
}

TEST_F(StoredSettingsTest, WritesAreVisibleAtOnceAndReachTheDiskOnlyOnFlush) {
  StoredSettings settings(folder);
  settings.SetInt("RateUs", 1);
  settings.SetString("LastLogin", "01/02/2024 00:00:00");
  EXPECT_EQ(settings.GetInt("RateUs"), 1);
  EXPECT_TRUE(settings.HasPendingWrites());
  // The query succeeds with no rows, so the table must exist as soon as the store is constructed,
  // before the first flush.
  EXPECT_TRUE(DiskRows(file).empty());

  settings.Flush();
  EXPECT_FALSE(settings.HasPendingWrites());
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"LastLogin|string|'01/02/2024 00:00:00'", "RateUs|int|1"}));

  settings.DeleteKey("RateUs");
  EXPECT_FALSE(settings.HasKey("RateUs"));
  // A deletion waits for the flush just as a set does: the key is gone from memory while both rows
  // are still on disk.
  EXPECT_EQ(DiskRows(file).size(), 2u);
  settings.Flush();
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"LastLogin|string|'01/02/2024 00:00:00'"}));
}

TEST_F(StoredSettingsTest, FileUsesTheSharedSchemaAndWriteAheadLog) {
  { StoredSettings settings(folder); }
  // SQLite keeps the text of the CREATE statement, so this comparison is exact down to the spacing
  // between the columns.
  EXPECT_EQ(QueryFile(file, "SELECT sql FROM sqlite_master WHERE name = 'settings'"),
            (std::vector<std::string>{"CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"}));
  // WAL mode is recorded in the database file itself, which is why a separate connection sees it
  // after the store has closed.
  EXPECT_EQ(QueryFile(file, "PRAGMA journal_mode"), (std::vector<std::string>{"wal"}));
}

TEST_F(StoredSettingsTest, ValuesSurviveARestart) {
  const std::string json = R"({"ChestKey":0,"Coin":120,"Levels":[1,2,3],"DecoItemIDs":["0,3,5"],"Name":"é ✓"})";
  {
    StoredSettings settings(folder);
    settings.SetInt("min", INT_MIN);
    settings.SetInt("max", INT_MAX);
    // SQLite stores reals as 64-bit doubles, which hold any float exactly, so the values can be
    // compared with == after the round trip.
    settings.SetFloat("tenth", 0.1f);
    settings.SetFloat("negative", -3.5e-12f);
    settings.SetString("doc", json);
    settings.SetString("empty", "");
    settings.SetInt("changes", 1);
    settings.SetInt("gone", 1);
    settings.Flush();
    // The second flush works on rows already in the file: one changes its type from int to string,
    // the other has to disappear.
    settings.SetString("changes", "now text");
    settings.DeleteKey("gone");
    settings.Flush();
  }
  StoredSettings settings(folder);
  EXPECT_EQ(settings.GetInt("min"), INT_MIN);
  EXPECT_EQ(settings.GetInt("max"), INT_MAX);
  EXPECT_EQ(settings.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(settings.GetFloat("negative"), -3.5e-12f);
  EXPECT_EQ(settings.GetString("doc"), json);
  // GetString alone could not tell an empty value from a missing key when the default is also
  // empty, hence HasKey and the "x" default.
  EXPECT_TRUE(settings.HasKey("empty"));
  EXPECT_EQ(settings.GetString("empty", "x"), "");
  EXPECT_EQ(settings.GetString("changes"), "now text");
  EXPECT_FALSE(settings.HasKey("gone"));
  // Eight keys were set and "gone" was deleted, leaving seven; "changes" counts once although it
  // was set twice.
  EXPECT_EQ(settings.Entries().size(), 7u);
}

TEST_F(StoredSettingsTest, FlushedWritesSurviveAKillAndUnflushedOnesDoNot) {
  CrashAfter([](StoredSettings& settings) {
    settings.SetString("com.rubout.gamedata", R"({"Coin":50})");
    settings.SetInt("LoginDay", 3);
    settings.Flush();
    settings.SetInt("LoginDay", 4);
    settings.SetInt("unflushed", 1);
  });
  StoredSettings settings(folder);
  EXPECT_EQ(settings.GetString("com.rubout.gamedata"), R"({"Coin":50})");
  // The flush stored 3, and the later 4 existed only in the killed process.
  EXPECT_EQ(settings.GetInt("LoginDay"), 3);
  EXPECT_FALSE(settings.HasKey("unflushed"));
}

TEST_F(StoredSettingsTest, NormalShutdownKeepsUnflushedWrites) {
  {
    StoredSettings settings(folder);
    settings.SetInt("AppOpenCount", 2);
    settings.Flush();
    settings.SetInt("AppOpenCount", 3);
    // Deleting a key that does not exist must not spoil the write made at shutdown, which also
    // carries the new AppOpenCount.
    settings.DeleteKey("never-set");
  }
  StoredSettings settings(folder);
  EXPECT_EQ(settings.GetInt("AppOpenCount"), 3);
}

TEST_F(StoredSettingsTest, FileThatIsNotADatabaseIsMovedAsideWithItsCompanions) {
  const std::string garbage = RandomBytes(8192, 1);
  const std::string log = RandomBytes(600, 2);
  WriteBytes(file, garbage);
  WriteBytes(file + "-wal", log);
  Log::Capture capture;
  {
    StoredSettings settings(folder);
    EXPECT_TRUE(settings.Entries().empty());
  }
  // The database and its log move together (SQLite may have added a -shm beside them).
  const auto aside = AsideFiles();
  ASSERT_GE(aside.size(), 2u);
  // The damaged bytes must arrive unchanged, so opening the store may not write to the file before
  // moving it.
  EXPECT_EQ(ReadBytes(folder + "/" + aside[0]), garbage);
  // The companion keeps its suffix at the very end, after the new database name, so the moved pair
  // still fits SQLite's naming of a database and its log.
  EXPECT_EQ(ReadBytes(folder + "/" + aside[0] + "-wal"), log);
  EXPECT_FALSE(fs::exists(file + "-wal"));
  // One line naming the file, the reason and where it went.
  ASSERT_EQ(capture.Lines().size(), 1u);
  const std::string& line = capture.Lines()[0];
  EXPECT_NE(line.find(file), std::string::npos) << line;
  EXPECT_NE(line.find("not a database"), std::string::npos) << line;
  EXPECT_NE(line.find(folder + "/" + aside[0]), std::string::npos) << line;
  ExpectEmptyAndUsable();
  // ExpectEmptyAndUsable opened the replacement twice, and neither opening may move another file
  // aside.
  EXPECT_EQ(AsideFiles(), aside);
}

TEST_F(StoredSettingsTest, DatabaseOfAnotherShapeIsMovedAside) {
  struct Case {
    const char* name;
    const char* sql;
    const char* reason;
  };
  const Case cases[] = {
      {"missing table", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('a', 1);",
       "has no settings table"},
      {"other columns", "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('a', 1);",
       "columns (key, value)"},
      {"extra column",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, stamp);"
       "INSERT INTO settings VALUES('a', 'int', 1, 0);",
       "columns (key, type, value, stamp)"},
      {"key not primary", "CREATE TABLE settings(key TEXT, type TEXT NOT NULL, value);", "not the primary key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is rebuilt for each case so that the count of files moved aside starts from zero.
    fs::remove_all(folder);
    fs::create_directories(folder);
    QueryFile(file, c.sql);
    // Taken after QueryFile has closed its connection and before the store opens the file, so it
    // is the exact content that must turn up aside.
    const std::string original = ReadBytes(file);
    Log::Capture capture;
    { StoredSettings settings(folder); }
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(folder + "/" + aside[0]), original);
    EXPECT_TRUE(capture.Contains(c.reason)) << (capture.Lines().empty() ? "no log line" : capture.Lines()[0]);
    EXPECT_TRUE(capture.Contains(aside[0]));
    ExpectEmptyAndUsable();
  }
}

TEST_F(StoredSettingsTest, SecondMoveAsideInTheSameSecondKeepsTheFirst) {
  WriteBytes(file, RandomBytes(4096, 3));
  { StoredSettings settings(folder); }
  // Overwrites the new database that the first store left under the same name, which forces a
  // second move.
  WriteBytes(file, RandomBytes(4096, 4));
  { StoredSettings settings(folder); }
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(folder + "/" + aside[0]), ReadBytes(folder + "/" + aside[1])};
  // The order of the two names need not be the order in which the files were moved, so the
  // contents are compared as sorted lists.
  std::sort(contents.begin(), contents.end());
  std::vector<std::string> expected = {RandomBytes(4096, 3), RandomBytes(4096, 4)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(contents, expected);
}

TEST_F(StoredSettingsTest, RowWhoseTypeDoesNotFitItsValueIsReadAsWhatItHolds) {
  // Another program may have written the stored progress in a row of the
  // wrong type: it is read as what the value holds, not skipped (a skipped
  // progress row is saved over with a new game).
  QueryFile(
      file,
      "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
      "INSERT INTO settings VALUES"
      "('text-as-int', 'int', '{\"LevelIndex\":7}'), ('real-as-int', 'int', 1.5), ('huge-int', 'int', 9999999999),"
      "('null-int', 'int', NULL), ('number-as-string', 'string', 7), ('blob-string', 'string', x'7b7d00ff'),"
      "('bool', 'bool', 1), ('upper', 'INT', 2), ('whole-float', 'float', 2), ('good', 'int', -4),"
      "('text', 'string', 'hi');");
  // Taken before the store opens, to show later that reading mismatched rows does not rewrite
  // them.
  const std::vector<std::string> before = DiskRows(file);
  struct Case {
    const char* key;
    std::optional<StoredSettings::SettingValue> value;  // none: skipped
  };
  // The value column has no declared type, so SQLite keeps what was inserted, and that decides the
  // result: 1.5 under 'int' reads as a float, 7 under 'string' as an int. 9999999999 exceeds the
  // int limit of 2147483647 and NULL holds nothing, so both are skipped. The blob contains a zero
  // byte, which is why its expected string is built with an explicit length of 4.
  const Case cases[] = {
      {"text-as-int", std::string(R"({"LevelIndex":7})")},
      {"real-as-int", 1.5f},
      {"huge-int", std::nullopt},
      {"null-int", std::nullopt},
      {"number-as-string", 7},
      {"blob-string", std::string("{}\0\xff", 4)},
      {"bool", 1},
      {"upper", 2},
      {"whole-float", 2.0f},
      {"good", -4},
      {"text", std::string("hi")},
  };
  {
    Log::Capture capture;
    StoredSettings settings(folder);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      const StoredSettings::SettingValue* value = settings.ValueOf(c.key);
      ASSERT_EQ(value != nullptr, c.value.has_value());
      if (value) {
        EXPECT_EQ(*value, *c.value);
      }
    }
    EXPECT_TRUE(capture.Contains("'text-as-int': its type is int but its value is text; read as string"));
    EXPECT_TRUE(capture.Contains("'huge-int': its type is int but its value is an integer out of range; skipped"));
    EXPECT_TRUE(
        capture.Contains("'bool': its type 'bool' is not int, float or string, and its value is an integer; "
                         "read as int"));
    // Of the eleven rows, 'good', 'text' and 'whole-float' give no message: an integer 2 under
    // 'float' counts as fitting and reads as 2.0f. 'upper' is among the eight, since type names
    // are matched with case.
    EXPECT_EQ(capture.Lines().size(), 8u);  // one for each row not read as its type says
    // Makes the store write when it closes, so the comparison below covers a real save beside the
    // mismatched rows.
    settings.SetInt("after", 1);
  }
  EXPECT_TRUE(AsideFiles().empty());
  // The rows stay in the file as they were until the game sets them.
  std::vector<std::string> after = before;
  // "after" goes to the front because it sorts before "blob-string", the first of the older keys.
  after.insert(after.begin(), "after|int|1");
  EXPECT_EQ(DiskRows(file), after);
}

TEST_F(StoredSettingsTest, ReadsAndWritesADatabaseOfTheCommandLineTool) {
  if (std::system("command -v sqlite3 > /dev/null 2>&1") != 0) GTEST_SKIP() << "the sqlite3 tool is not installed";
  // The SQL stands inside double quotes for the shell, so the quotes within the JSON need a
  // backslash that survives the C++ literal as well.
  const std::string seed = "sqlite3 '" + file +
                           "' \"CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                           "INSERT INTO settings VALUES('Data163920210421', 'int', 0), ('IsMusicOn', 'int', 0),"
                           "('speed', 'float', 1.5), ('com.rubout.gamestats', 'string', '{\\\"NoAds\\\":true}');\"";
  ASSERT_EQ(std::system(seed.c_str()), 0) << seed;
  {
    StoredSettings settings(folder);
    EXPECT_EQ(settings.GetInt("Data163920210421", 1), 0);
    EXPECT_EQ(settings.GetInt("IsMusicOn", 1), 0);
    EXPECT_EQ(settings.GetFloat("speed"), 1.5f);
    EXPECT_EQ(settings.GetString("com.rubout.gamestats"), R"({"NoAds":true})");
    settings.SetInt("IsMusicOn", 1);
    settings.Flush();
  }
  // pclose as the deleter closes the pipe even when a failed assertion leaves the test early.
  std::unique_ptr<FILE, int (*)(FILE*)> tool(
      popen(("sqlite3 '" + file + "' \"SELECT value FROM settings WHERE key = 'IsMusicOn'\"").c_str(), "r"), pclose);
  ASSERT_TRUE(tool);
  char line[64] = {};
  ASSERT_NE(fgets(line, sizeof line, tool.get()), nullptr);
  EXPECT_STREQ(line, "1\n");
}

TEST_F(StoredSettingsTest, FailedFlushIsLoggedAndRetried) {
  StoredSettings settings(folder);
  settings.SetInt("kept", 1);
  settings.Flush();
  // The trigger refuses one key and lets others through, so a save can fail halfway. It fires on
  // INSERT, so the test counts on the store saving an existing key by way of INSERT too.
  QueryFile(file,
            "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'kept' "
            "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

  settings.SetInt("kept", 2);
  settings.SetString("doc", "{}");  // written before "kept" fails, then rolled back
  {
    Log::Capture capture;
    settings.Flush();
    EXPECT_TRUE(capture.Contains("disk says no"));
  }
  EXPECT_TRUE(settings.HasPendingWrites());
  // The failed save leaves memory ahead of the file: the game goes on with 2 while the disk still
  // holds 1.
  EXPECT_EQ(settings.GetInt("kept"), 2);
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"kept|int|1"}));  // nothing half-written
  {
    Log::Capture capture;  // said once, not at every save
    settings.Flush();
    EXPECT_TRUE(capture.Lines().empty());
  }

  // With the trigger gone, the next flush has to write both waiting changes although neither is
  // set again.
  QueryFile(file, "DROP TRIGGER refuse");
  Log::Capture capture;
  settings.Flush();
  EXPECT_TRUE(capture.Contains("works again"));
  EXPECT_FALSE(settings.HasPendingWrites());
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"doc|string|'{}'", "kept|int|2"}));
}

TEST_F(StoredSettingsTest, FileLockedByAnotherProgramIsNotMovedAside) {
  QueryFile(file,
            "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
            "INSERT INTO settings VALUES('Coin', 'int', 40);");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // This file is not in WAL mode, so an exclusive transaction blocks readers as well, and the
  // store cannot even load the rows.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Log::Capture capture;
    StoredSettings settings(folder);
    EXPECT_TRUE(capture.Contains("locked"));
    EXPECT_FALSE(settings.HasKey("Coin"));
    settings.SetInt("LoginDay", 2);
    // The lock has to go before the scope ends, because the store's destructor is what gets
    // LoginDay into the file.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  EXPECT_TRUE(AsideFiles().empty());
  StoredSettings settings(folder);
  // Coin was absent from the store's memory during the locked run, yet its row must remain beside
  // the newly written LoginDay.
  EXPECT_EQ(settings.GetInt("Coin"), 40);
  EXPECT_EQ(settings.GetInt("LoginDay"), 2);
}

TEST_F(StoredSettingsTest, SavesNeverWaitForAnotherProgramAndAreWrittenWhenItLetsGo) {
  StoredSettings settings(folder);
  settings.SetInt("IsSoundOn", 1);
  settings.Flush();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The store has already put the file in WAL mode, where this blocks other writers but not
  // readers; that is why DiskRows still works below while the lock is held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Log::Capture capture;
    const auto start = std::chrono::steady_clock::now();
    // The loop sets 0, 1, 0, 1, 0, so 0 is the value that must reach the disk once the lock is
    // released.
    for (int toggle = 0; toggle < 5; ++toggle) {
      settings.SetInt("IsSoundOn", toggle % 2);
      settings.Flush();
    }
    // Changes made together are written together.
    settings.SetInt("Coin", 50);
    settings.SetString("doc", R"({"Coin":50})");
    settings.Flush();
    settings.Step(FramePhase::EndOfFrame);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(300)) << "six saves and a frame waited for the other program";
    EXPECT_EQ(capture.Lines().size(), 1u) << "said once";
    EXPECT_TRUE(capture.Contains("database is locked"));
  }
  EXPECT_TRUE(settings.HasPendingWrites());
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"IsSoundOn|int|1"}));

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // A frame some time later writes what waited, with no save asked for.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  Log::Capture capture;
  settings.Step(FramePhase::EndOfFrame);
  EXPECT_FALSE(settings.HasPendingWrites());
  EXPECT_TRUE(capture.Contains("works again"));
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"Coin|int|50", "IsSoundOn|int|0", "doc|string|'{\"Coin\":50}'"}));
}

TEST_F(StoredSettingsTest, FolderThatCannotBeCreatedKeepsSettingsInMemory) {
  // A regular file in the path makes creating the folder fail whatever rights the test runs with,
  // which removing permissions would not do for root.
  const std::string blocker = folder + "/blocker";
  WriteBytes(blocker, "a file where the data folder should be");
  Log::Capture capture;
  StoredSettings settings(blocker + "/data");
  EXPECT_TRUE(capture.Contains(blocker));
  settings.SetInt("IsHapticOn", 0);
  EXPECT_EQ(settings.GetInt("IsHapticOn", 1), 0);
  settings.Flush();
  // With no file to write to, a flush must keep the changes pending and not report them as saved.
  EXPECT_TRUE(settings.HasPendingWrites());
  EXPECT_EQ(ReadBytes(blocker), "a file where the data folder should be");
}

// Changes one byte of `text` inside the given page of the file, as a bad
// sector or a torn write would.
void DamagePage(const std::string& file, int page, const std::string& text) {
  std::string bytes = ReadBytes(file);
  const size_t pageSize = 4096, start = (page - 1) * pageSize;
  const size_t at = bytes.find(text, start);
  // The search runs on past the page's end, so a match further along has to be rejected; the file
  // is then left unchanged.
  ASSERT_TRUE(at != std::string::npos && at < start + pageSize) << text << " is not on page " << page;
  // Flips the lowest bit of the last character: a final 'a' (0x61) becomes '`' (0x60). The length
  // stays the same, so the page keeps its structure and only the key is wrong.
  bytes[at + text.size() - 1] ^= 0x01;
  WriteBytes(file, bytes);
}

void MakeThreeSettings(const std::string& file) {
  QueryFile(file,
            "PRAGMA page_size=4096; CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
            "INSERT INTO settings VALUES('alpha', 'int', 1), ('com.rubout.game.gamedata', 'string', "
            "'{\"LevelIndex\":7}'), ('zulu', 'int', 3);");
}

int IndexPage(const std::string& file) {
  // SQLite creates this index by itself for a TEXT primary key, and rootpage is its page number
  // counted from 1. Three short rows fit on that single page. Ask before damaging the file, since
  // the query needs a readable schema.
  return std::stoi(QueryFile(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_settings_1'")[0]);
}

// The file passes its integrity check (without failing the test when it cannot be read).
bool IntegrityOk(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_stmt* check = nullptr;
  // The chain stops at the first failure, so a file too broken to open or query counts as not
  // intact. An intact database yields one row, "ok".
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one. Finalizing a null statement does nothing.
  sqlite3_finalize(check);
  sqlite3_close(db);
  return ok;
}

void ZeroPage(const std::string& file, int page) {
  std::string bytes = ReadBytes(file);
  // The file must hold at least `page` pages. A zeroed page has no valid b-tree type in its first
  // byte, so SQLite reports corruption when it reads it.
  std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\0');
  WriteBytes(file, bytes);
}

TEST_F(StoredSettingsTest, DamagedIndexKeepsTheFileAsideAndEverySettingInAFreshOne) {
  // Nothing is patched inside the damaged file: it is kept as it was, and the
  // rows, which read through the table's own pages, fill a fresh file.
  const std::function<void(const std::string&)> damages[] = {
      [](const std::string& path) { DamagePage(path, IndexPage(path), "com.rubout.game.gamedata"); },
      [](const std::string& path) { ZeroPage(path, IndexPage(path)); },
  };
  for (const auto& damage : damages) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    MakeThreeSettings(file);
    damage(file);
    // Confirms that the damage is one SQLite can detect; without it, the rest could pass on an
    // intact file.
    ASSERT_FALSE(IntegrityOk(file));
    const std::string damaged = ReadBytes(file);
    {
      Log::Capture capture;
      StoredSettings settings(folder);
      EXPECT_TRUE(capture.Contains("moved it to")) << (capture.Lines().empty() ? "" : capture.Lines()[0]);
      EXPECT_EQ(settings.FileAccess(), StoredSettings::Access::Writable);
      EXPECT_EQ(settings.GetString("com.rubout.game.gamedata"), R"({"LevelIndex":7})");
      settings.SetString("com.rubout.game.gamedata", R"({"LevelIndex":8})");
      settings.Flush();
      EXPECT_FALSE(settings.HasPendingWrites());
    }
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(folder + "/" + aside[0]), damaged);
    EXPECT_EQ(QueryFile(file, "PRAGMA integrity_check")[0], "ok");
    EXPECT_EQ(DiskRows(file),
              (std::vector<std::string>{"alpha|int|1", "com.rubout.game.gamedata|string|'{\"LevelIndex\":8}'",
                                        "zulu|int|3"}));
  }
}

TEST_F(StoredSettingsTest, DamageMetWhileSavingKeepsTheFileAsideAndEverySettingInAFreshOne) {
  MakeThreeSettings(file);
  StoredSettings settings(folder);
  settings.SetInt("alpha", 2);
  settings.Flush();
  // The index goes bad on disk while the game runs; another program's write
  // makes the store read its pages again.
  QueryFile(file, "PRAGMA wal_checkpoint(TRUNCATE)");
  ZeroPage(file, IndexPage(file));
  QueryFile(file, "CREATE TABLE other(x)");
  settings.SetInt("zulu", 4);
  {
    Log::Capture capture;
    settings.Flush();
    EXPECT_TRUE(capture.Contains("moved it to")) << (capture.Lines().empty() ? "" : capture.Lines()[0]);
  }
  EXPECT_FALSE(settings.HasPendingWrites());
  // The file with its write-ahead log and shared-memory file.
  EXPECT_EQ(AsideFiles().size(), 3u);
  EXPECT_EQ(QueryFile(file, "PRAGMA integrity_check")[0], "ok");
  // Both changes must be there: alpha was flushed before the damage, zulu was still waiting when
  // it was met.
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{
                                "alpha|int|2", "com.rubout.game.gamedata|string|'{\"LevelIndex\":7}'", "zulu|int|4"}));
}

TEST_F(StoredSettingsTest, DamagedDataPagesAreMovedAsideAndWhatStillReadsKept) {
  // Two pages of rows; the second is damaged beyond repair.
  std::string insert = "PRAGMA page_size=4096; CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);";
  // Each row carries 6 + 6 + 120 characters, so 60 rows come to 7920, more than a 4096-byte page
  // can hold. Rows on other pages can therefore outlive the loss of one.
  for (int i = 0; i < 60; ++i)
    insert +=
        "INSERT INTO settings VALUES('key" + std::to_string(100 + i) + "', 'string', '" + std::string(120, 'x') + "');";
  QueryFile(file, insert);
  const std::string before = ReadBytes(file);
  std::string bytes = before;
  // The leaf page holding the last rows: its header is wrecked.
  const size_t leaf = before.find("key159string") / 4096;
  // A leaf page's header is 8 bytes long, and 0xff in the first is no valid page type, so none of
  // its rows can be read.
  for (size_t i = 0; i < 8; ++i) bytes[leaf * 4096 + i] = '\xff';
  WriteBytes(file, bytes);
  {
    Log::Capture capture;
    StoredSettings settings(folder);
    EXPECT_TRUE(capture.Contains("moved it to")) << (capture.Lines().empty() ? "" : capture.Lines()[0]);
    EXPECT_EQ(settings.FileAccess(), StoredSettings::Access::Writable);
    EXPECT_TRUE(settings.HasKey("key100"));
    EXPECT_FALSE(settings.HasKey("key159"));
    settings.SetInt("after", 1);
  }
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The copy aside must equal the damaged bytes, so rescuing the rows may not alter the old file.
  EXPECT_EQ(ReadBytes(folder + "/" + aside[0]), bytes);
  StoredSettings settings(folder);
  EXPECT_EQ(settings.GetInt("after"), 1);
  EXPECT_EQ(settings.GetString("key100"), std::string(120, 'x'));
}

TEST_F(StoredSettingsTest, FileOpenedLaterKeepsWhatItHoldsOverChangesMadeWithoutIt) {
  {
    StoredSettings earlier(folder);
    earlier.SetInt("on-disk", 1);
    earlier.SetInt("overwritten", 1);
    earlier.Flush();
  }
  // The folder is unusable when the store starts, and usable again by the flush.
  const std::string moved = folder + "-moved";
  fs::rename(folder, moved);
  // A plain file under the folder's name keeps the store from creating the folder, so it starts
  // without a database.
  WriteBytes(folder, "");
  StoredSettings settings(folder);
  settings.SetInt("overwritten", 2);
  fs::remove(folder);
  fs::rename(moved, folder);
  settings.SetInt("new", 3);
  {
    Log::Capture capture;
    settings.Flush();
    // The store set "overwritten" without having seen the value on disk, so the file's 1 wins over
    // the 2 in memory, and the log names the key.
    EXPECT_TRUE(capture.Contains("not saved over: overwritten"));
  }
  // The refused change is dropped, not kept for a retry, so nothing is left waiting once "new" is
  // written.
  EXPECT_FALSE(settings.HasPendingWrites());
  EXPECT_EQ(settings.GetInt("on-disk"), 1);
  EXPECT_EQ(settings.GetInt("overwritten"), 1);
  // A key this run never read is not written by it, however often it is set.
  settings.SetInt("overwritten", 4);
  settings.Flush();
  EXPECT_EQ(DiskRows(file), (std::vector<std::string>{"new|int|3", "on-disk|int|1", "overwritten|int|1"}));
}

TEST(StoredSettingsFind, FindsTheStoreOfTheCurrentWorld) {
  // Needs no World to be alive at this point, so a world left over from another test in the
  // process would break it.
  EXPECT_EQ(StoredSettings::Find(), nullptr);
  std::string pattern = ::testing::TempDir() + "storage-world-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  {
    World world;
    // A world alone is not enough: Find stays null until the store has been added to it.
    EXPECT_EQ(StoredSettings::Find(), nullptr);
    StoredSettings& settings = world.AddSystem<StoredSettings>(pattern);
    EXPECT_EQ(StoredSettings::Find(), &settings);
  }
  // Destroying the world must also end the lookup, or Find would return a dangling pointer. The
  // store is closed by then, so its folder can be removed.
  EXPECT_EQ(StoredSettings::Find(), nullptr);
  fs::remove_all(pattern);
}

}  // namespace
