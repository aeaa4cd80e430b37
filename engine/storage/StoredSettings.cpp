#include "engine/storage/StoredSettings.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const TypeNames[] = {"int", "float", "string"};  // in the order of SettingValue's alternatives

// Companion files SQLite keeps beside a database; they travel with it when it is moved aside.
const char* const Companions[] = {"-wal", "-shm", "-journal"};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::string ReadError(sqlite3* db) { return std::string("cannot be read (") + sqlite3_errmsg(db) + ")"; }

// What keeps an opened file from being a settings database, or an empty string.
// `empty` is set when the file holds no table at all (a new file).
std::string SchemaProblem(sqlite3* db, bool& empty) {
  SqliteStatement tables(db, "SELECT count(*) FROM sqlite_master");
  if (!tables.Ok() || sqlite3_step(tables.Get()) != SQLITE_ROW) return ReadError(db);
  empty = sqlite3_column_int(tables.Get(), 0) == 0;
  if (empty) return {};

  SqliteStatement columns(db, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid");
  if (!columns.Ok()) return ReadError(db);
  std::string names;
  bool keyIsPrimary = false;
  int result;
  while ((result = sqlite3_step(columns.Get())) == SQLITE_ROW) {
    const std::string name = ColumnText(columns.Get(), 0);
    if (name == "key") keyIsPrimary = sqlite3_column_int(columns.Get(), 1) == 1;
    names += (names.empty() ? "" : ", ") + name;
  }
  if (result != SQLITE_DONE) return ReadError(db);
  if (names.empty()) return "has no settings table";
  if (names != "key, type, value")
    return "has a settings table with columns (" + names + ") instead of (key, type, value)";
  if (!keyIsPrimary) return "has a settings table whose key column is not the primary key";

  SqliteStatement unknown(db,
                          "SELECT count(*) FROM settings WHERE type IS NULL OR type NOT IN ('int', 'float', 'string')");
  if (!unknown.Ok() || sqlite3_step(unknown.Get()) != SQLITE_ROW) return ReadError(db);
  if (const int count = sqlite3_column_int(unknown.Get(), 0); count > 0)
    return "has " + std::to_string(count) + " settings of an unknown type (not int, float or string)";
  return {};
}

// Reads a row's value as its declared type; false when the value does not fit it.
bool ReadValue(sqlite3_stmt* row, const std::string& type, StoredSettings::SettingValue& value) {
  const int storage = sqlite3_column_type(row, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
  }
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

// Every row of a valid settings table; a row whose value does not match its
// type is skipped with a log line. Returns the SQLite message when reading fails.
std::string ReadRows(sqlite3* db, const std::string& file, std::map<std::string, StoredSettings::SettingValue>& rows) {
  SqliteStatement select(db, "SELECT key, type, value FROM settings");
  if (!select.Ok()) return ReadError(db);
  int result;
  while ((result = sqlite3_step(select.Get())) == SQLITE_ROW) {
    const std::string key = ColumnText(select.Get(), 0);
    const std::string type = ColumnText(select.Get(), 1);
    StoredSettings::SettingValue value;
    if (sqlite3_column_type(select.Get(), 0) != SQLITE_TEXT) {
      Log::Warning("stored settings: " + file + ": skipped a setting whose key is not text");
    } else if (!ReadValue(select.Get(), type, value)) {
      const int stored = sqlite3_column_type(select.Get(), 2);
      std::string line = "stored settings: " + file;
      line.append(": skipped key '").append(key).append("': its type is ").append(type);
      line.append(" but its value is ").append(StorageName(stored));
      if (type == "int" && stored == SQLITE_INTEGER) line.append(" out of range");
      Log::Warning(line);
    } else {
      rows[key] = std::move(value);
    }
  }
  return result == SQLITE_DONE ? std::string() : ReadError(db);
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
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

StoredSettings::StoredSettings(const std::string& dataFolder)
    : folder(dataFolder), filePath((fs::path(dataFolder) / "settings.db").string()) {
  Open(values);
}

StoredSettings::~StoredSettings() {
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
  pendingKeys.insert(key);
}

bool StoredSettings::HasKey(const std::string& key) const { return values.count(key) > 0; }

void StoredSettings::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) pendingKeys.insert(key);
}

void StoredSettings::DeleteAll() {
  values.clear();
  pendingKeys.clear();
  clearPending = true;
}

std::vector<StoredSettings::Entry> StoredSettings::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values.size());
  for (const auto& [key, value] : values) entries.push_back({key, TypeNames[value.index()], value});
  return entries;
}

void StoredSettings::Flush() {
  if (!HasPendingWrites()) return;
  if (!db) {
    // The file could not be opened before; try again, keeping what is in memory
    // ahead of what the file holds.
    std::map<std::string, SettingValue> rows;
    if (!Open(rows)) {
      Log::Error("stored settings: cannot save to " + filePath + "; the changes stay in memory");
      return;
    }
    if (!clearPending)
      for (auto& [key, value] : rows)
        if (!pendingKeys.count(key)) values.emplace(key, std::move(value));
  }
  if (WritePending()) {
    pendingKeys.clear();
    clearPending = false;
  }
}

bool StoredSettings::WritePending() {
  std::string error = ExecuteSql(db, "BEGIN IMMEDIATE");
  if (error.empty() && clearPending) error = ExecuteSql(db, "DELETE FROM settings");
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
  ExecuteSql(db, "ROLLBACK");  // fails harmlessly when no transaction is open
  Log::Error("stored settings: cannot save to " + filePath + ": " + error +
             "; the changes stay in memory and are retried at the next flush");
  return false;
}

bool StoredSettings::Open(std::map<std::string, SettingValue>& rows) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("stored settings: cannot create the folder " + folder + ": " + error.message());
    return false;
  }
  std::string problem = Connect(rows);
  if (problem.empty()) return true;
  const int code = sqlite3_errcode(db);
  Close();
  rows.clear();
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
    // Another program holds the file: it is not ours to move.
    Log::Error("stored settings: " + filePath + " " + problem + "; settings are kept in memory until it can be opened");
    return false;
  }
  if (!MoveAside(problem)) return false;
  problem = Connect(rows);
  if (problem.empty()) return true;
  Close();
  rows.clear();
  Log::Error("stored settings: cannot create " + filePath + ": " + problem);
  return false;
}

std::string StoredSettings::Connect(std::map<std::string, SettingValue>& rows) {
  if (sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return std::string("cannot be opened (") + sqlite3_errmsg(db) + ")";
  sqlite3_busy_timeout(db, 1000);
  // Only reads until the file is known to be ours, and closing does not fold a
  // write-ahead log into it, so a foreign file is moved aside as it was.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  bool empty = false;
  std::string problem = SchemaProblem(db, empty);
  if (problem.empty() && empty) {
    if (const std::string failed =
            ExecuteSql(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
        !failed.empty())
      problem = "cannot be written (" + failed + ")";
  }
  if (problem.empty()) problem = ReadRows(db, filePath, rows);
  if (!problem.empty()) return problem;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  SqliteStatement journal(db, "PRAGMA journal_mode=WAL");
  const bool wal = journal.Ok() && sqlite3_step(journal.Get()) == SQLITE_ROW && ColumnText(journal.Get(), 0) == "wal";
  if (!wal) Log::Warning("stored settings: " + filePath + " cannot use write-ahead logging: " + sqlite3_errmsg(db));
  if (const std::string failed = ExecuteSql(db, "PRAGMA synchronous=FULL"); !failed.empty())
    Log::Warning("stored settings: " + filePath + ": cannot set full synchronous writes: " + failed);
  return {};
}

bool StoredSettings::MoveAside(const std::string& reason) const {
  const std::string stamped = filePath + ".corrupt-" + TimeStamp();
  std::string aside = stamped;
  for (int n = 2; Exists(aside); ++n) aside = stamped + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(filePath, aside, error);
  if (error) {
    Log::Error("stored settings: " + filePath + " " + reason + ", and it cannot be moved to " + aside + ": " +
               error.message() + "; settings are kept in memory only");
    return false;
  }
  for (const char* companion : Companions) {
    if (!Exists(filePath + companion)) continue;
    fs::rename(filePath + companion, aside + companion, error);
    if (error) {
      Log::Error("stored settings: cannot move " + filePath + companion + " to " + aside + companion + ": " +
                 error.message() + "; settings are kept in memory only");
      return false;
    }
  }
  Log::Error("stored settings: " + filePath + " " + reason + "; moved it to " + aside + " and started empty settings");
  return true;
}

void StoredSettings::Close() {
  sqlite3_close(db);
  db = nullptr;
}

}  // namespace engine
