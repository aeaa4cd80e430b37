#pragma once
// The game's stored settings: a typed key-value store (ints, floats, strings)
// kept in memory and written to <data folder>/settings.db, a SQLite file with
// one table:
//   CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
// where type is 'int', 'float' or 'string'.
//
// Every write is visible at once to readers; nothing reaches the disk until
// Flush (or a normal shutdown, which flushes). Main thread only.
//
// The stored progress is never lost to a fault of the moment:
// - A file is moved aside (to settings.db.corrupt-<time>) only when it is
//   proven damaged: not a SQLite database, not a settings table, or failing
//   its integrity check. A damaged index is rebuilt in place; when that is not
//   enough, the rows that still read are carried into a fresh file.
// - A file that cannot be read now (locked by another program, no permission,
//   an I/O error) is waited for briefly, then read as it is when it has no
//   unmerged write-ahead log; otherwise the run plays on without saving.
// - A file that reads but cannot be written (read-only folder, full disk)
//   keeps the changes in memory; every flush tries again; the log says so once.
// - No run writes a key over a stored value it never read: when a file that
//   could not be read at start becomes readable, what it holds wins, and the
//   keys it held are not written by this run.
#include <functional>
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
  // Called after every flush that reached the file; where files live in
  // memory first (the browser), it copies them on to lasting storage.
  std::function<void()> AfterWrite;

  enum class Access {
    Writable,  // read, and writes reach the file
    ReadOnly,  // read, but writes stay in memory until the file can be written
    Unread,    // the file could not be read: nothing is written over it
  };
  Access FileAccess() const { return access; }

  // What is wrong with the file, as opening it found.
  enum class Fault { None, Locked, Unreadable, Damaged };
  struct Problem {
    Fault Kind = Fault::None;
    std::string Text;
    explicit operator bool() const { return Kind != Fault::None; }
  };

  // Every stored value, sorted by key.
  std::vector<Entry> Entries() const;
  const std::string& FilePath() const { return filePath; }

 private:
  using Rows = std::map<std::string, SettingValue>;
  struct Opened {
    Access FileAccess = Access::Unread;
    bool Recovered = false;  // rows carried over from a damaged file into a fresh one
    std::string Why;         // what keeps it from Writable
  };

  void Set(const std::string& key, SettingValue value);
  // Opens the file and reads its rows (see the header comment for the cases),
  // waiting up to `waitMs` for another program's lock.
  Opened Open(Rows& rows, int waitMs);
  // Opens the file as it is; `asIs` reads it without locks or repairs.
  Problem Connect(Rows& rows, bool asIs);
  // Checks the file's integrity, rebuilding a damaged index when it can.
  Problem CheckIntegrity(Rows& rows);
  // `keepsRows`: the rows that still read go on into the fresh file.
  bool MoveAside(const std::string& reason, bool keepsRows) const;
  // Takes the rows of a file first read after start: a stored value this run
  // never read wins over the change made in memory.
  void Adopt(const Rows& rows);
  bool WritePending();
  void LogSaveFailure(const std::string& why);
  void Close();

  std::string folder;
  std::string filePath;
  sqlite3* db = nullptr;
  Access access = Access::Unread;
  Rows values;
  Rows readFromFile;                 // what the file held when this run read it
  std::set<std::string> pendingKeys;  // set or deleted since the last flush
  std::set<std::string> frozenKeys;   // held by the file, never read by this run: not written
  bool clearPending = false;          // DeleteAll since the last flush
  bool saveFailureLogged = false;     // one log line per run of failing saves
  int lastWriteCode = 0;              // SQLite code of the last failed write
  int busyWaitMs = 0;                 // how long an open waits for another program's lock
};

}  // namespace engine
