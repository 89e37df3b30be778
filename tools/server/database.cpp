/*
 * Wraps one SQLite connection, which is closed with the object. Each call of `Run` prepares,
 * binds, steps and finalizes one statement, and turns errors into exceptions.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

Database::Database(const std::string& file) : db(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite may hand out a connection even when opening fails, so it is owned before the check.
  db.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error("cannot open the database " + file);
  sqlite3_busy_timeout(opened, 2000);  // Two games, each with its own server, may share the file.
  // SQLite leaves foreign keys off for a new connection, and the cascading deletes depend on them.
  Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<std::string>& arguments) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr);
  if (!statement) throw std::runtime_error(sqlite3_errmsg(db.get()));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const std::string& argument : arguments) {
    // Marks count from 1. The text is not copied, so `arguments` must outlive the statement, as it
    // does here.
    sqlite3_bind_text64(statement, ++index, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  std::vector<Row> rows;
  int result = 0;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // NULL becomes an empty string. The explicit length keeps zero bytes inside a text.
      row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
  if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db.get()));
  return rows;
}
