#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/store/store.h"

struct sqlite3;

/// The SQLite file behind the store. Every operation throws `StoreFile::Error` when it fails.
class StoreFile {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& what, bool busy) : runtime_error(what), busy(busy) {}
    bool busy;  ///< Another program holds the file, which says nothing about its health.
  };

  /// Opens the file, creating it if there is none.
  explicit StoreFile(const std::filesystem::path& path);

  Store::Values ReadAll();
  /// Makes each of `keys` on disk what it is in `values`, all or nothing.
  void Write(const std::set<std::string>& keys, const Store::Values& values);

 private:
  using Statement = std::unique_ptr<struct sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  void Run(const char* sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
};
