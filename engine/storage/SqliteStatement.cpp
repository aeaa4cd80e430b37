/*
 * Carries one SQLite statement from compiling through repeated bind-and-run cycles to finalizing,
 * and runs parameterless SQL directly.
 */
#include "engine/storage/SqliteStatement.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

void SqliteStatement::BindText(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away before Run.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::Run() {
  const int result = sqlite3_step(statement);
  const bool ok = result == SQLITE_DONE || result == SQLITE_ROW;
  // Copied before the reset and clearing below, since later calls on the connection may replace
  // the message.
  if (!ok) error = sqlite3_errmsg(sqlite3_db_handle(statement));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

std::string ExecuteSql(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
  std::string text = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return text;
}

}  // namespace engine
