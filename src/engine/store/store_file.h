#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/store/store.h"

struct sqlite3;

/// The SQLite file behind the store. Every operation throws `StoreFile::Error` when it fails.
class StoreFile {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& what, bool busy, Store::Trouble trouble = Store::Trouble::Unwritable)
        : runtime_error(what), busy(busy), trouble(trouble) {}
    bool busy;  ///< Another program holds the file, which says nothing about its health.
    Store::Trouble trouble;
  };

  /// Opens the file, creating it if there is none.
  explicit StoreFile(const std::filesystem::path& path);

  Store::Values ReadAll();
  /// Every row that can still be read from a damaged file; a damaged page costs only the rows that it holds.
  Store::Values Salvage();
  /// Makes each of `keys` on disk what it is in `values`, all or nothing.
  void Write(const std::set<std::string>& keys, const Store::Values& values);

  /// What an SQLite result code and the system's error number that caused it mean for the player.
  static Store::Trouble TroubleOf(int result, int systemError);
  /// The error for a failed operation on the file system.
  static Error SystemError(const std::string& what, std::error_code error);

 private:
  using Statement = std::unique_ptr<struct sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  void Run(const char* sql);
  [[noreturn]] void Fail() const;
  /// Reads rows from `start` on, in key order or against it, until the end, a row already kept, or damage.
  bool ReadOn(Store::Values& kept, const std::string* start, bool upward);

  std::filesystem::path path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
};
