#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/store/store.h"

struct sqlite3;

/// The SQLite file behind the store. Every operation throws `StoreFile::Error` when it fails.
class StoreFile {
 public:
  /// What a failure says about the file.
  enum class Cause {
    Busy,    ///< Another program holds the file, which says nothing about its health.
    Damage,  ///< The file is not a whole SQLite file of ours.
    System,  ///< The system kept it from being read or written: permission, a journal in the way.
    /// The system gave an error in place of some of its bytes, as for a bad block: a disk that may fail again, which
    /// nothing is written to until the next start.
    ReadFailed,
  };

  struct Error : std::runtime_error {
    Error(const std::string& what, Cause cause, Store::Trouble trouble = Store::Trouble::Unwritable)
        : runtime_error(what), cause(cause), trouble(trouble) {}
    Cause cause;
    Store::Trouble trouble;
  };

  /// Opens the file, creating it if there is none.
  explicit StoreFile(const std::filesystem::path& path);

  /// Every row, once the file has passed its integrity check and the rows are those that the last commit's digests
  /// list. Another program that holds the file is waited for that long.
  Store::Values ReadAll(std::chrono::milliseconds wait = std::chrono::seconds(1));
  /// Rewrites a file of a version that left old copies of rows in freed space, so that none is left for a salvage to
  /// find, and marks it as written with freed space zeroed, with the digests of `values`, which it holds. Does nothing
  /// to a file that is marked already.
  void CleanOnce(const Store::Values& values);
  /// Writes the digests of `values` again where `ReadAll` found some of them lost, as damage confined to them leaves
  /// the rows whole.
  void MendDigests(const Store::Values& values);
  /// Makes each of `keys` on disk what it is in `values`, all or nothing, with the digests of all of `values`.
  void Write(const std::set<std::string>& keys, const Store::Values& values);

  /// What an SQLite result code and the system's error number that caused it mean for the player.
  static Store::Trouble TroubleOf(int result, int systemError);
  /// Whether a failure with that SQLite result code says that the file is damaged, rather than kept from being read.
  static Cause CauseOf(int result);
  /// The error for a failed operation on the file system.
  static Error SystemError(const std::string& what, std::error_code error);

 private:
  using Statement = std::unique_ptr<struct sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  void Run(const char* sql);
  [[noreturn]] void Fail() const;
  /// Deletes the rows of digests that `digests`, the rows of them just written, do not take the place of.
  void EraseOtherDigests(const Store::Values& digests);
  std::size_t PageSize();
  /// The header's user version, which says what the version that wrote the file keeps in it.
  int ReadVersion();
  /// The error number of the system's last failed operation on the file, or 0.
  int LastSystemError() const;

  std::filesystem::path path;
  std::optional<int> version;  ///< As `ReadAll` found it.
  bool digestsWanted = false;  ///< `ReadAll` found some digests lost, or in an older version's form.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
};
