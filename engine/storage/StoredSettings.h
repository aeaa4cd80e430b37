#pragma once
// The game's stored settings: a typed key-value store (ints, floats, strings)
// kept in memory and written to <data folder>/settings.db, a SQLite file with
// one table:
//   CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
// where type is 'int', 'float' or 'string'. A row whose type does not fit its
// value (written by another program) is read as what its value holds: text or
// a blob as a string, a number as an int or a float.
//
// Every write is visible at once to readers; nothing reaches the disk until
// Flush (or a normal shutdown, which flushes). Main thread only.
//
// The stored progress is never lost to a fault of the moment:
// - A file is moved aside (to settings.db.corrupt-<time>) only when it is
//   proven damaged: not a SQLite database, not a settings table, or failing
//   its integrity check (at start, or when a save meets the damage). Nothing
//   is repaired inside it: it is kept as it is, and the rows that still read
//   (all of them, when only an index is damaged) go into a fresh file.
// - A folder where the file goes, or a link to nothing, is left as it is: the
//   run plays on without saving.
// - A file that cannot be read now (locked by another program, no permission,
//   an I/O error) is waited for briefly, then read as it is when it has no
//   unmerged write-ahead log; otherwise the run plays on without saving.
// - A file that reads but cannot be written (another program holds it, a
//   read-only folder, a full disk) keeps the changes in memory; the flush and
//   the frames after it try again without waiting; the log says so once.
// - No run writes a key over a stored value it never read: when a file that
//   could not be read at start becomes readable, what it holds wins, and the
//   keys it held are not written by this run.
#include <chrono>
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

  // The stored value whatever its type, or null when the key is absent.
  const SettingValue* ValueOf(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);

  // Commits every pending write and delete in one durable transaction, so
  // changes made together reach the disk together. It never waits for another
  // program that holds the file: on a failure the SQLite message is logged
  // once, everything stays pending, and the end of a frame tries again (every
  // half second) until it is written. Only the start and the shutdown wait.
  void Flush();
  // At the end of a frame: the retry of a flush that could not write.
  void Step(FramePhase phase) override;
  bool HasPendingWrites() const { return !pendingKeys.empty(); }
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
  // Checks the file's integrity; of a damaged file, reads the rows that still read.
  Problem CheckIntegrity(Rows& rows);
  // Opens the file again for a flush and takes what it holds; false (logged)
  // when it still cannot be written.
  bool Reopen();
  // `keepsRows`: the rows that still read go on into the fresh file.
  bool MoveAside(const std::string& reason, bool keepsRows) const;
  // Takes the rows of a file first read after start: a stored value this run
  // never read wins over the change made in memory.
  void Adopt(const Rows& rows);
  bool WritePending();
  // How long SQLite waits for another program's lock from now on.
  void SetBusyWait(int waitMs);
  void LogSaveFailure(const std::string& why);
  void Close();

  std::string folder;
  std::string filePath;
  sqlite3* db = nullptr;
  Access access = Access::Unread;
  Rows values;
  Rows readFromFile;                  // what the file held when this run read it
  std::set<std::string> pendingKeys;  // set or deleted since the last flush
  std::set<std::string> frozenKeys;   // held by the file, never read by this run: not written
  bool saveFailureLogged = false;     // one log line per run of failing saves
  int lastWriteCode = 0;              // SQLite code of the last failed write
  int busyWaitMs = 0;                 // how long SQLite waits for another program's lock
  bool retryPending = false;          // a flush could not write: the frame tries again
  std::chrono::steady_clock::time_point retryAt;
};

}  // namespace engine
