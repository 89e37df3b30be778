#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

/// The server's state, in SQLite. Every failure throws a `std::runtime_error`.
class Database {
 public:
  using Row = std::vector<std::string>;

  /// `file` may be ":memory:".
  explicit Database(const std::string& file);

  /// Runs one statement with `arguments` bound to its "?" marks, and gives its rows as text.
  std::vector<Row> Run(const char* sql, const std::vector<std::string>& arguments = {});

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
};
