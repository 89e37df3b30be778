#pragma once

#include <chrono>
#include <cstdint>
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

  enum class Access {
    Write,
    /// Reads a file that another program may be writing, without taking a lock, creating a file or writing anything,
    /// and leaves a journal beside it alone: it reads the last whole commit, and what it reads while the other writes
    /// the file itself fails its checks.
    LookOnly,
  };

  /// The header's count of the commits that changed the file, which every program that writes it raises.
  using Changes = std::uint32_t;

  /// Opens the file, creating it if there is none and it is opened to be written. A write waits that long for another
  /// program that holds the file.
  explicit StoreFile(const std::filesystem::path& path, Access access = Access::Write,
                     std::chrono::milliseconds wait = {});

  /// Every row, once the file has passed its integrity check and the rows are those that the last commit's digests
  /// list. Another program that holds the file is waited for that long.
  Store::Values ReadAll(std::chrono::milliseconds wait = std::chrono::seconds(3));
  /// Rewrites a file of a version that left old copies of rows in freed space, so that none is left for a salvage to
  /// find, and marks it as written with freed space zeroed, with the digests of `values`, which it holds. Does nothing
  /// to a file that is marked already, and leaves the mark off where the rewrite fails.
  void CleanOnce(const Store::Values& values);
  /// Writes the digests of `values` again where `ReadAll` found some of them lost, as damage confined to them leaves
  /// the rows whole.
  void MendDigests(const Store::Values& values);
  /// Makes each of `keys` on disk what it is in `values`, all or nothing. Where another program has changed the file
  /// since it had `seen` changes (by default as this connection last read or wrote it), or where that is not known,
  /// every row is made what `values` holds instead, and the file is left to be cleaned at the next start, since the
  /// other program may have left old rows in freed space.
  void Write(const std::set<std::string>& keys, const Store::Values& values, std::optional<Changes> seen = {});
  /// Writes every row as `Write` does where another program has changed the file since it had `expected` changes, and
  /// nothing otherwise.
  void WriteIfChanged(const Store::Values& values, Changes expected);
  /// The file's count of changes as this connection last read or wrote it.
  std::optional<Changes> Seen() const { return seen; }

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
  /// Bytes of the header as the file holds them, zeros past its end. They are read through SQLite's own handle, since
  /// opening the file apart and closing it would drop every lock that this process holds on it.
  std::string Header(std::size_t at, std::size_t size) const;
  /// Whether the file's header asks for a newer writer than SQLite is: it would then only read the file, and every
  /// commit would fail although the disk allows it. No version of the store wrote such a header, so it is damage.
  bool RefusesWriters() const;
  /// The file's count of changes, while this connection holds a lock on it.
  Changes ReadChanges() const;
  /// The error number of the system's last failed operation on the file, or 0.
  int LastSystemError() const;
  void Put(const std::set<std::string>& keys, const Store::Values& values, std::optional<Changes> expected,
           bool onlyIfChanged);

  std::chrono::milliseconds writeWait;
  std::optional<int> version;  ///< As `ReadAll` found it.
  std::optional<Changes> seen;
  bool cleaned = false;  ///< By `CleanOnce`, through this connection.
  /// Why the system would not open the file for writing, where SQLite fell back to reading it only.
  int readOnlyBecause = 0;
  bool digestsWanted = false;  ///< `ReadAll` found some digests lost, or in an older version's form.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
};
