#include "engine/storage/StoredSettings.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FileSlot.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// These words are also what the type column stores, so renaming one would make KnownType reject
// rows already saved under it.
const char* const TypeNames[] = {"int", "float", "string"};  // in the order of SettingValue's alternatives

// How long the start (and the shutdown) waits for another program that holds
// the file. Saves in between do not wait: a save is tried at once, and what
// another program keeps from the file stays pending for the end of a frame to
// try again, once every RetryInterval.
constexpr int StartWaitMs = 2000;
constexpr std::chrono::milliseconds RetryInterval{500};

// Companion files SQLite keeps beside a database; they travel with it when it is moved aside.
const char* const Companions[] = {"-wal", "-shm", "-journal"};

// The text is fetched before its byte count because fetching it may convert the value and change
// its length. SQL NULL becomes an empty string, and using the count keeps zero bytes inside a
// text.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// How an SQLite failure counts: damage is proven only by the file itself.
StoredSettings::Fault FaultOf(int code) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
  // which is SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StoredSettings::Fault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoredSettings::Fault::Locked;
    default: return StoredSettings::Fault::Unreadable;
  }
}

// Takes both the code and the text from the connection, so it has to run before another call on db
// replaces them.
StoredSettings::Problem ReadError(sqlite3* db) {
  return {FaultOf(sqlite3_extended_errcode(db)), std::string("cannot be read (") + sqlite3_errmsg(db) + ")"};
}

// Counting a foreign or differently shaped database as Damaged is what sends it down the
// move-aside path in Open.
StoredSettings::Problem NotSettings(std::string text) { return {StoredSettings::Fault::Damaged, std::move(text)}; }

// What keeps an opened file from being a settings database, or no problem.
// `empty` is set when the file holds no table at all (a new file).
StoredSettings::Problem SchemaProblem(sqlite3* db, bool& empty) {
  // SQLite opens a file lazily, so this first query is usually where a file that is no database,
  // or one that is locked, shows itself.
  SqliteStatement tables(db, "SELECT count(*) FROM sqlite_master");
  if (!tables.Ok() || sqlite3_step(tables.Get()) != SQLITE_ROW) return ReadError(db);
  empty = sqlite3_column_int(tables.Get(), 0) == 0;
  if (empty) return {};

  // Ordered by cid so that the names join in declared order, which the exact comparison below
  // depends on.
  SqliteStatement columns(db, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid");
  if (!columns.Ok()) return ReadError(db);
  std::string names;
  bool keyIsPrimary = false;
  int result;
  while ((result = sqlite3_step(columns.Get())) == SQLITE_ROW) {
    const std::string name = ColumnText(columns.Get(), 0);
    // pk is 0 for a column outside the primary key, otherwise its place in that key counted from
    // 1.
    if (name == "key") keyIsPrimary = sqlite3_column_int(columns.Get(), 1) == 1;
    names += (names.empty() ? "" : ", ") + name;
  }
  // The loop also ends on an error, and a column list cut short by one must not be judged as the
  // real schema.
  if (result != SQLITE_DONE) return ReadError(db);
  if (names.empty()) return NotSettings("has no settings table");
  if (names != "key, type, value")
    return NotSettings("has a settings table with columns (" + names + ") instead of (key, type, value)");
  // INSERT OR REPLACE in WritePending finds the row to replace through this key; without it each
  // save would add another row.
  if (!keyIsPrimary) return NotSettings("has a settings table whose key column is not the primary key");
  return {};
}

// Reads a row's value as its declared type; false when the value does not fit it.
bool ReadValue(sqlite3_stmt* row, const std::string& type, StoredSettings::SettingValue& value) {
  // The value column is declared without a type, so SQLite keeps each value in the storage class
  // it was bound with, and the class has to be checked row by row.
  const int storage = sqlite3_column_type(row, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    // Compared while still 64 bits wide, so a stored 3000000000 is refused instead of turning into
    // another number when narrowed to int.
    if (number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
  }
  // A whole number is accepted as well, so a stored integer 2 reads as 2.0f.
  if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    value = static_cast<float>(sqlite3_column_double(row, 2));
    return true;
  }
  if (type == "string" && storage == SQLITE_TEXT) {
    value = ColumnText(row, 2);
    return true;
  }
  return false;
}

const char* StorageName(int storage) {
  switch (storage) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

bool KnownType(const std::string& type) {
  for (const char* name : TypeNames)
    if (type == name) return true;
  return false;
}

// A value as what it holds, whatever its row says: text (and a blob's bytes)
// as a string, a number as an int or a float. False for null and for an
// integer beyond the int range, which nothing can read without changing it.
bool ReadAsStored(sqlite3_stmt* row, StoredSettings::SettingValue& value) {
  switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (number < INT_MIN || number > INT_MAX) return false;
      value = static_cast<int>(number);
      return true;
    }
    case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row, 2)); return true;
    case SQLITE_TEXT: value = ColumnText(row, 2); return true;
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
      value = std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
      return true;
    }
    default: return false;
  }
}

// Every row of a valid settings table. A row whose type is unknown or does not
// fit its value is read as what its value holds, with a log line (the stored
// progress may sit in such a row: skipping it would let the next save write a
// new game over it); a row that cannot be read at all is skipped with a log
// line and left in the file. Reports the SQLite failure when reading stops;
// the rows read before it are kept.
StoredSettings::Problem ReadRows(sqlite3* db, const std::string& file,
                                 std::map<std::string, StoredSettings::SettingValue>& rows) {
  SqliteStatement select(db, "SELECT key, type, value FROM settings");
  if (!select.Ok()) return ReadError(db);
  int result;
  while ((result = sqlite3_step(select.Get())) == SQLITE_ROW) {
    const std::string key = ColumnText(select.Get(), 0);
    const std::string type = ColumnText(select.Get(), 1);
    StoredSettings::SettingValue value;
    if (sqlite3_column_type(select.Get(), 0) != SQLITE_TEXT) {
      Log::Warning("stored settings: " + file + ": skipped a setting whose key is not text");
      continue;
    }
    if (KnownType(type) && ReadValue(select.Get(), type, value)) {
      rows[key] = std::move(value);
      continue;
    }
    const int stored = sqlite3_column_type(select.Get(), 2);
    std::string line = "stored settings: " + file;
    line.append(": key '").append(key).append("': ");
    if (KnownType(type)) line.append("its type is ").append(type).append(" but its value is ");
    else line.append("its type '").append(type).append("' is not int, float or string, and its value is ");
    line.append(StorageName(stored));
    if (ReadAsStored(select.Get(), value)) {
      line.append("; read as ").append(TypeNames[value.index()]);
      rows[key] = std::move(value);
    } else {
      line.append(stored == SQLITE_INTEGER ? " out of range; skipped" : "; skipped");
    }
    Log::Warning(line);
  }
  if (result == SQLITE_DONE) return {};
  return ReadError(db);
}

// The first line of PRAGMA integrity_check: "ok" for a sound file.
std::string IntegrityReport(sqlite3* db) {
  // The argument 1 stops the check at the first problem, which is enough to tell a sound file from
  // a damaged one.
  SqliteStatement check(db, "PRAGMA integrity_check(1)");
  // A check that cannot run returns the SQLite message, which CheckIntegrity treats like any other
  // report that is not "ok".
  if (!check.Ok() || sqlite3_step(check.Get()) != SQLITE_ROW) return sqlite3_errmsg(db);
  return ColumnText(check.Get(), 0);
}

// "20250131-235959" in local time.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling symbolic link still counts as present and
  // its name as taken.
  return fs::exists(fs::symlink_status(path, ignored));
}

// A file with something in it (an empty write-ahead log holds nothing to merge).
bool HoldsData(const std::string& path) {
  std::error_code error;
  // A missing file sets the error and so counts as holding nothing.
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
}

}  // namespace

StoredSettings::StoredSettings(const std::string& dataFolder)
    : folder(dataFolder), filePath((fs::path(dataFolder) / "settings.db").string()) {
  // At start another program may hold the file for a moment: it is waited for.
  const Opened opened = Open(values, StartWaitMs);
  SetBusyWait(0);
  access = opened.FileAccess;
  if (access == Access::Unread) {
    Log::Error("stored settings: " + filePath + " " + opened.Why +
               "; playing on without saving, and what it holds is left as it is");
    return;
  }
  readFromFile = values;
  if (access == Access::ReadOnly) LogSaveFailure(opened.Why);
  if (opened.Recovered) {
    for (const auto& [key, value] : values) pendingKeys.insert(key);
    Flush();
  }
}

StoredSettings::~StoredSettings() {
  // The last chance to write: another program's lock is waited for, as at start.
  SetBusyWait(StartWaitMs);
  Flush();
  if (HasPendingWrites()) Log::Error("stored settings: closing " + filePath + " with unsaved changes");
  Close();
}

StoredSettings* StoredSettings::Find() {
  return World::HasCurrent() ? World::Current().FindSystem<StoredSettings>() : nullptr;
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) const {
  const auto it = values.find(key);
  const int* value = it == values.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = values.find(key);
  const float* value = it == values.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = values.find(key);
  const std::string* value = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void StoredSettings::SetInt(const std::string& key, int value) { Set(key, value); }
void StoredSettings::SetFloat(const std::string& key, float value) { Set(key, value); }
void StoredSettings::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void StoredSettings::Set(const std::string& key, SettingValue value) {
  values[key] = std::move(value);
  // A frozen key changes in memory only: as it never becomes pending here, the upsert in
  // WritePending does not touch its stored value.
  if (!frozenKeys.count(key)) pendingKeys.insert(key);
}

const StoredSettings::SettingValue* StoredSettings::ValueOf(const std::string& key) const {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

bool StoredSettings::HasKey(const std::string& key) const { return values.count(key) > 0; }

void StoredSettings::DeleteKey(const std::string& key) {
  // A pending key without an entry in values is how a delete is recorded; WritePending turns it
  // into a DELETE. Deleting an absent key marks nothing, so it causes no write.
  if (values.erase(key) > 0 && !frozenKeys.count(key)) pendingKeys.insert(key);
}

std::vector<StoredSettings::Entry> StoredSettings::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values.size());
  for (const auto& [key, value] : values) entries.push_back({key, TypeNames[value.index()], value});
  return entries;
}

void StoredSettings::Step(FramePhase phase) {
  if (phase != FramePhase::EndOfFrame || !retryPending || std::chrono::steady_clock::now() < retryAt) return;
  Flush();
}

void StoredSettings::SetBusyWait(int waitMs) {
  busyWaitMs = waitMs;
  if (db) sqlite3_busy_timeout(db, waitMs);
}

void StoredSettings::Flush() {
  if (!HasPendingWrites()) {
    retryPending = false;
    return;
  }
  retryPending = true;  // until the writes are on disk
  retryAt = std::chrono::steady_clock::now() + RetryInterval;
  if (access != Access::Writable && !Reopen()) return;
  bool written = WritePending();
  if (!written && (lastWriteCode & 0xff) == SQLITE_CORRUPT) {
    // Damaged since it was read: opened again, it is moved aside like a file
    // found damaged at start, and a fresh file takes everything this run holds.
    access = Access::ReadOnly;
    written = Reopen() && WritePending();
  }
  if (!written) return;
  pendingKeys.clear();
  retryPending = false;
  if (saveFailureLogged) Log::Info("stored settings: saving to " + filePath + " works again");
  saveFailureLogged = false;
  if (AfterWrite) AfterWrite();
}

bool StoredSettings::Reopen() {
  Close();
  Rows rows;
  const Opened opened = Open(rows, busyWaitMs);
  if (opened.FileAccess != Access::Writable) {
    Close();
    LogSaveFailure(opened.FileAccess == Access::Unread ? opened.Why
                                                       : opened.Why + "; the file is read as it was at start");
    return false;
  }
  Adopt(rows);
  // A fresh file holds nothing yet: every value this run holds goes into it.
  if (opened.Recovered)
    for (const auto& [key, value] : values) pendingKeys.insert(key);
  access = Access::Writable;
  return true;
}

void StoredSettings::Adopt(const Rows& rows) {
  const bool readAtStart = access != Access::Unread;
  std::string kept;
  for (const auto& [key, value] : rows) {
    const auto read = readFromFile.find(key);
    if (readAtStart && read != readFromFile.end() && read->second == value) continue;  // as this run read it
    const auto mine = values.find(key);
    const bool changed = pendingKeys.count(key) > 0;
    if (changed && !(mine != values.end() && mine->second == value)) kept += (kept.empty() ? "" : ", ") + key;
    values[key] = value;
    pendingKeys.erase(key);
    frozenKeys.insert(key);
  }
  readFromFile = rows;
  if (!kept.empty())
    Log::Warning("stored settings: " + filePath + " can be read now; it holds values this run never read, kept as " +
                 "stored and not saved over: " + kept);
}

void StoredSettings::LogSaveFailure(const std::string& why) {
  if (saveFailureLogged) return;
  saveFailureLogged = true;
  Log::Error("stored settings: cannot save to " + filePath + ": " + why +
             "; the changes stay in memory and are tried again until they are saved");
}

bool StoredSettings::WritePending() {
  std::string error = ExecuteSql(db, "BEGIN IMMEDIATE");
  if (error.empty()) {
    SqliteStatement upsert(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)");
    SqliteStatement remove(db, "DELETE FROM settings WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) error = sqlite3_errmsg(db);
    for (auto key = pendingKeys.begin(); error.empty() && key != pendingKeys.end(); ++key) {
      const auto it = values.find(*key);
      SqliteStatement& statement = it == values.end() ? remove : upsert;
      statement.BindText(1, *key);
      if (it != values.end()) {
        upsert.BindText(2, TypeNames[it->second.index()]);
        if (const int* number = std::get_if<int>(&it->second)) upsert.BindInt(3, *number);
        if (const float* real = std::get_if<float>(&it->second)) upsert.BindDouble(3, *real);
        if (const std::string* text = std::get_if<std::string>(&it->second)) upsert.BindText(3, *text);
      }
      if (!statement.Run()) error = statement.Error();
    }
  }
  if (error.empty()) error = ExecuteSql(db, "COMMIT");
  if (error.empty()) return true;
  const int code = sqlite3_extended_errcode(db);
  ExecuteSql(db, "ROLLBACK");  // fails harmlessly when no transaction is open
  LogSaveFailure(error);
  lastWriteCode = code;
  return false;
}

StoredSettings::Opened StoredSettings::Open(Rows& rows, int waitMs) {
  busyWaitMs = waitMs;
  rows.clear();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return {Access::ReadOnly, false, "the folder " + folder + " cannot be created (" + error.message() + ")"};
  // Opening a link to nothing would make the file wherever it points.
  if (std::string problem = FileSlotProblem(filePath); !problem.empty()) return {Access::Unread, false, problem};

  Problem problem = Connect(rows, false);
  if (!problem) {
    if (sqlite3_db_readonly(db, "main") == 1) return {Access::ReadOnly, false, "the file is read-only"};
    return {Access::Writable, false, {}};
  }
  Close();
  if (problem.Kind == Fault::Damaged) {
    // Rows that still read travel into a fresh file.
    Rows recovered = std::move(rows);
    rows.clear();
    if (!MoveAside(problem.Text, !recovered.empty())) return {Access::Unread, false, problem.Text};
    if (const Problem fresh = Connect(rows, false)) {
      Close();
      return {Access::ReadOnly, false, "a fresh file cannot be created (" + fresh.Text + ")"};
    }
    rows = std::move(recovered);
    return {Access::Writable, !rows.empty(), {}};
  }
  if (!Exists(filePath)) return {Access::ReadOnly, false, "the file " + problem.Text};
  // Not ours to judge: read the file as it stands when that shows all of it
  // (a write-ahead log still to merge would be missed).
  if (problem.Kind == Fault::Unreadable && !HoldsData(filePath + "-wal")) {
    rows.clear();
    if (!Connect(rows, true)) {
      Close();
      return {Access::ReadOnly, false, "it " + problem.Text};
    }
    Close();
  }
  rows.clear();
  return {Access::Unread, false, problem.Text};
}

StoredSettings::Problem StoredSettings::Connect(Rows& rows, bool asIs) {
  // immutable=1 promises SQLite that the file will not change, so it takes no locks and looks for
  // no write-ahead log. The parameter works only together with SQLITE_OPEN_URI.
  const std::string uri = asIs ? "file:" + filePath + "?immutable=1" : filePath;
  const int flags = asIs ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // A failed open normally still yields a handle, which holds the message. It stays in db, and
  // Open calls Close after each failed Connect.
  if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK)
    return {FaultOf(sqlite3_extended_errcode(db)), std::string("cannot be opened (") + sqlite3_errmsg(db) + ")"};
  // The limit stays with the connection, so saves wait by it too: up to 2000 ms after the open at
  // start, up to 50 ms after a reopen in Flush.
  sqlite3_busy_timeout(db, busyWaitMs);
  // Only reads until the file is known to be ours, and closing does not fold a
  // write-ahead log into it, so a foreign file is moved aside as it was.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  bool empty = false;
  Problem problem = SchemaProblem(db, empty);
  if (!problem && empty && !asIs &&
      !ExecuteSql(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)").empty())
    problem = {FaultOf(sqlite3_extended_errcode(db)), std::string("cannot be written (") + sqlite3_errmsg(db) + ")"};
  // empty stays true after the table is created, so a new file skips both the check and the
  // reading. An as-is open skips the check because its repair has to write.
  if (!problem && !empty && !asIs) problem = CheckIntegrity(rows);
  if (!problem && !empty) problem = ReadRows(db, filePath, rows);
  if (problem) return problem;
  if (asIs) return {};
  // The file has now proven to be a settings database, so closing may fold its write-ahead log in
  // again.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  SqliteStatement journal(db, "PRAGMA journal_mode=WAL");
  const bool wal = journal.Ok() && sqlite3_step(journal.Get()) == SQLITE_ROW && ColumnText(journal.Get(), 0) == "wal";
  if (!wal) Log::Warning("stored settings: " + filePath + " cannot use write-ahead logging: " + sqlite3_errmsg(db));
  // In WAL mode FULL syncs the log at each commit, so a finished save outlasts a power cut; NORMAL
  // could lose the latest ones.
  if (const std::string failed = ExecuteSql(db, "PRAGMA synchronous=FULL"); !failed.empty())
    Log::Warning("stored settings: " + filePath + ": cannot set full synchronous writes: " + failed);
  return {};
}

StoredSettings::Problem StoredSettings::CheckIntegrity(Rows& rows) {
  const std::string report = IntegrityReport(db);
  if (report == "ok") return {};
  if (FaultOf(sqlite3_extended_errcode(db)) == Fault::Locked) return ReadError(db);
  // Nothing is repaired inside a damaged file (it is the only copy there is):
  // it is kept aside as it is, and the rows read through its data pages (a
  // damaged index does not keep them from reading) go into a fresh file.
  ReadRows(db, filePath, rows);
  return {Fault::Damaged, "failed its integrity check (" + report + ")"};
}

bool StoredSettings::MoveAside(const std::string& reason, bool keepsRows) const {
  const std::string stamped = filePath + ".corrupt-" + TimeStamp();
  std::string aside = stamped;
  for (int n = 2; Exists(aside); ++n) aside = stamped + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(filePath, aside, error);
  if (error) {
    Log::Error("stored settings: " + filePath + " " + reason + ", and it cannot be moved to " + aside + ": " +
               error.message());
    return false;
  }
  for (const char* companion : Companions) {
    if (!Exists(filePath + companion)) continue;
    fs::rename(filePath + companion, aside + companion, error);
    if (error) {
      Log::Error("stored settings: cannot move " + filePath + companion + " to " + aside + companion + ": " +
                 error.message());
      return false;
    }
  }
  Log::Error(
      "stored settings: " + filePath + " " + reason + "; moved it to " + aside +
      (keepsRows ? " and carried the settings that still read into a fresh file" : " and started empty settings"));
  return true;
}

void StoredSettings::Close() {
  // sqlite3_close accepts null, so with db reset below, Close may be called again or before any
  // open.
  sqlite3_close(db);
  db = nullptr;
}

}  // namespace engine
