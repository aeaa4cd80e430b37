#pragma once
// The game's stored settings: a typed key-value store (ints, floats, strings)
// kept in memory and written to <data folder>/settings.db, a SQLite file with
// one table:
//   CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
// where type is 'int', 'float' or 'string'.
//
// Every write is visible at once to readers; nothing reaches the disk until
// Flush (or a normal shutdown, which flushes). A file that is not a settings
// database is moved aside, never overwritten. Main thread only.
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/FrameSystem.h"

struct sqlite3;

namespace engine {

class StoredSettings : public FrameSystem {
 public:
  using SettingValue = std::variant<int, float, std::string>;
  struct Entry {
    std::string Key;
    std::string Type;  // "int", "float" or "string"
    SettingValue Value;
  };

  // Opens or creates <dataFolder>/settings.db (and the folder) and loads every row.
  explicit StoredSettings(const std::string& dataFolder);
  // Flushes what is still pending.
  ~StoredSettings() override;
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  // The store of the current world, or null when there is no world or no store.
  static StoredSettings* Find();

  // The stored value, or the default when the key is absent or holds another type.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  // A set replaces the key's value whatever type it had.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Commits every pending write and delete in one durable transaction. On a
  // failure the SQLite message is logged and everything stays pending.
  void Flush();
  bool HasPendingWrites() const { return clearPending || !pendingKeys.empty(); }

  // Every stored value, sorted by key.
  std::vector<Entry> Entries() const;
  const std::string& FilePath() const { return filePath; }

 private:
  void Set(const std::string& key, SettingValue value);
  // Opens the file, moving aside one that is not a settings database, and
  // returns its rows; false when no valid file could be opened.
  bool Open(std::map<std::string, SettingValue>& rows);
  // Opens the file as it is; returns what is wrong with it, or an empty string.
  std::string Connect(std::map<std::string, SettingValue>& rows);
  bool MoveAside(const std::string& reason) const;
  bool WritePending();
  void Close();

  std::string folder;
  std::string filePath;
  sqlite3* db = nullptr;
  std::map<std::string, SettingValue> values;
  std::set<std::string> pendingKeys;  // set or deleted since the last flush
  bool clearPending = false;          // DeleteAll since the last flush
};

}  // namespace engine
