#pragma once
// A prepared SQLite statement that finalizes itself. Errors are reported by
// the caller through sqlite3_errmsg of the connection.
#include <sqlite3.h>

#include <string>

namespace engine {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // False when the SQL did not compile; the connection holds the message.
  bool Ok() const { return statement != nullptr; }
  sqlite3_stmt* Get() const { return statement; }

  void BindText(int index, const std::string& text);
  void BindInt(int index, int value) { sqlite3_bind_int(statement, index, value); }
  void BindDouble(int index, double value) { sqlite3_bind_double(statement, index, value); }
  // Runs a statement that returns no rows; true on success, else Error() holds
  // the SQLite message. Resets it for the next bindings.
  bool Run();
  const std::string& Error() const { return error; }

 private:
  sqlite3_stmt* statement = nullptr;
  std::string error;
};

// Runs SQL that needs no parameters; returns an empty string or the SQLite message.
std::string ExecuteSql(sqlite3* db, const char* sql);

}  // namespace engine
