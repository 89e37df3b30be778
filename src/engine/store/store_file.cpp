#include "engine/store/store_file.h"

#include "engine/store/save_digest.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

/// The header's user version, which says that the file was written with freed space zeroed. Files of older versions
/// have 0 there and are cleaned once.
constexpr int kCleanVersion = 1;

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return TextAt(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// The header bytes at which SQLite reads the versions of the format needed to write and to read the file, and at
/// which it counts the commits that changed it.
constexpr std::size_t kWriteVersionAt = 18, kChangesAt = 24;
constexpr int kLatestVersion = 2;

/// The file as a URI that tells SQLite to take no lock and to leave alone any journal beside it, which is another
/// program's to roll back.
std::string LookOnlyUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char byte : path.string()) {
    if (std::isalnum(static_cast<unsigned char>(byte)) ||
        std::string_view("/._-~").find(byte) != std::string_view::npos) {
      uri += byte;
    } else {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path, Access access, std::chrono::milliseconds wait)
    : writeWait(wait), db(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = access == Access::LookOnly ? sqlite3_open_v2(LookOnlyUri(path).c_str(), &opened,
                                                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                                : sqlite3_open(path.c_str(), &opened);
  db.reset(opened);
  if (result != SQLITE_OK) Fail();
  sqlite3_busy_timeout(db.get(), static_cast<int>(wait.count()));
  // SQLite reads a file that the system will not open for writing, whatever the reason, and later says only that it
  // is read-only. Nothing holds the file yet, so opening it here costs no lock.
  if (access == Access::Write && sqlite3_db_readonly(db.get(), "main") == 1) {
    const int handle = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    readOnlyBecause = handle < 0 ? errno : 0;
    if (handle >= 0) close(handle);
  }
}

Store::Values StoreFile::ReadAll(std::chrono::milliseconds wait) {
  sqlite3_busy_timeout(db.get(), static_cast<int>(wait.count()));
  // One read, so that the check, the rows and the count of changes are of one version of the file.
  Run("BEGIN");
  // The full check, since the quick one passes keys out of order and keys found twice.
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!Step(check) || TextAt(check.get(), 0) != "ok") {
    // The check counts a page that the system would not give as a fault of the file's.
    if (const int error = LastSystemError()) {
      throw Error(std::string("a read failed: ") + std::strerror(error), Cause::ReadFailed);
    }
    throw Error("the file fails its integrity check: " + TextAt(check.get(), 0), Cause::Damage);
  }
  if (RefusesWriters()) throw Error("the file's header asks for a newer writer", Cause::Damage);

  Store::Values values;
  // A file whose first commit never finished has no table yet.
  if (Step(Prepare("SELECT 1 FROM sqlite_master"))) {
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  version = ReadVersion();
  seen = ReadChanges();
  Run("COMMIT");
  const SaveDigest::Verdict verdict = SaveDigest::Check(values, version >= kCleanVersion);
  if (verdict == SaveDigest::Verdict::Damaged) throw Error("the rows differ from their digests", Cause::Damage);
  digestsWanted = verdict == SaveDigest::Verdict::WantsWriting;
  // A commit inside a frame must not wait.
  sqlite3_busy_timeout(db.get(), static_cast<int>(writeWait.count()));
  return values;
}

void StoreFile::CleanOnce(const Store::Values& values) {
  if (version.value_or(ReadVersion()) >= kCleanVersion) return;
  Run("PRAGMA secure_delete = ON");
  Run("VACUUM");
  cleaned = true;
  // Marks it, in one commit with the digests that a file so marked must hold. The rewrite was one change.
  Write({}, values, seen ? std::optional(*seen + 1) : std::nullopt);
}

void StoreFile::MendDigests(const Store::Values& values) {
  if (digestsWanted) Write({}, values);
}

void StoreFile::Write(const std::set<std::string>& keys, const Store::Values& values, std::optional<Changes> expected) {
  Put(keys, values, expected ? expected : seen, false);
}

void StoreFile::WriteIfChanged(const Store::Values& values, Changes expected) { Put({}, values, expected, true); }

void StoreFile::Put(const std::set<std::string>& keys, const Store::Values& values, std::optional<Changes> expected,
                    bool onlyIfChanged) {
  // Zeroes what a commit frees, so that no stale copy of a row is left behind for a salvage to weigh against the live
  // one.
  Run("PRAGMA secure_delete = ON");
  // Only looking, it takes no writer's lock unless another program has changed the file.
  Run(onlyIfChanged ? "BEGIN" : "BEGIN IMMEDIATE");
  try {
    const bool fresh = !Step(Prepare("SELECT 1 FROM sqlite_master"));
    const Changes changes = ReadChanges();
    const bool changedElsewhere = expected != changes;
    if (onlyIfChanged && !changedElsewhere) {
      Run("COMMIT");
      seen = changes;
      return;
    }
    Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    std::set<std::string> every;
    if (changedElsewhere) {
      Run("DELETE FROM prefs");
      for (const auto& [key, value] : values) every.insert(key);
    }
    const Statement put = Prepare("REPLACE INTO prefs VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
    const auto step = [this](const Statement& statement, const std::string& key, const Store::Value* value) {
      Bind(statement.get(), 1, key);
      if (value) std::visit([&](const auto& held) { Bind(statement.get(), 2, held); }, *value);
      Step(statement);
      sqlite3_reset(statement.get());
    };
    // The digests first, so that in a fresh file the first copy's rows keep the first leaf, far from the last's.
    const Store::Values digests = SaveDigest::Of(values, PageSize());
    const Statement overwrite =
        Prepare("INSERT INTO prefs VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    for (const auto& [key, digest] : digests) step(overwrite, key, &digest);
    EraseOtherDigests(digests);
    for (const std::string& key : changedElsewhere ? every : keys) {
      const auto found = values.find(key);
      step(found == values.end() ? erase : put, key, found == values.end() ? nullptr : &found->second);
    }
    // Only a file that held nothing, or one just cleaned, is known to keep no old rows in freed space: an older
    // version's stays unmarked until a start cleans it, and so does one that another program has written.
    if (fresh || cleaned) {
      Run(fmt::format("PRAGMA user_version = {}", kCleanVersion).c_str());
    } else if (changedElsewhere) {
      Run("PRAGMA user_version = 0");
    }
    Run("COMMIT");
    seen = changes + 1;
    digestsWanted = false;
  } catch (const Error&) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

Store::Trouble StoreFile::TroubleOf(int result, int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Store::Trouble::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return Store::Trouble::NoPermission;
    default: break;
  }
  switch (result & 0xff) {
    case SQLITE_FULL: return Store::Trouble::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Store::Trouble::NoPermission;
    default: return Store::Trouble::Unwritable;
  }
}

StoreFile::Cause StoreFile::CauseOf(int result) {
  switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Cause::Busy;
    // What a file's own bytes can make SQLite say; a statement of ours that fails on a whole file of ours is one of
    // them too, such as a schema without the table.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE: return Cause::Damage;
    default: return Cause::System;
  }
}

StoreFile::Error StoreFile::SystemError(const std::string& what, std::error_code error) {
  return Error(what + ": " + error.message(), Cause::System, TroubleOf(SQLITE_IOERR, error.value()));
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  return {statement, sqlite3_finalize};
}

bool StoreFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
  return result == SQLITE_ROW;
}

void StoreFile::Run(const char* sql) { Step(Prepare(sql)); }

void StoreFile::EraseOtherDigests(const Store::Values& digests) {
  // The rows of each copy past its last one now, and an older version's.
  const Statement erase = Prepare("DELETE FROM prefs WHERE key > ? AND key < ? OR key IN (?, ?)");
  const std::string older[] = {std::string(SaveDigest::kOlderKeys[0]), std::string(SaveDigest::kOlderKeys[1])};
  for (const std::string_view copy : SaveDigest::kCopies) {
    const std::string end = std::string(copy) + '\x7f';
    Bind(erase.get(), 1, std::prev(digests.lower_bound(end))->first);
    Bind(erase.get(), 2, end);
    Bind(erase.get(), 3, older[0]);
    Bind(erase.get(), 4, older[1]);
    Step(erase);
    sqlite3_reset(erase.get());
  }
}

std::size_t StoreFile::PageSize() {
  const Statement size = Prepare("PRAGMA page_size");
  return Step(size) ? sqlite3_column_int(size.get(), 0) : 4096;
}

int StoreFile::ReadVersion() {
  const Statement version = Prepare("PRAGMA user_version");
  return Step(version) ? sqlite3_column_int(version.get(), 0) : 0;
}

std::string StoreFile::Header(std::size_t at, std::size_t size) const {
  std::string bytes(size, '\0');
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods) {
    // A file shorter than that reads as zeros.
    if (file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), static_cast<sqlite3_int64>(at)) != SQLITE_OK)
      std::ranges::fill(bytes, '\0');
  }
  return bytes;
}

bool StoreFile::RefusesWriters() const {
  return static_cast<unsigned char>(Header(kWriteVersionAt, 1)[0]) > kLatestVersion;
}

StoreFile::Changes StoreFile::ReadChanges() const {
  Changes changes = 0;
  for (const char byte : Header(kChangesAt, sizeof changes)) changes = changes << 8 | static_cast<unsigned char>(byte);
  return changes;
}

int StoreFile::LastSystemError() const {
  int error = 0;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error);
  return error;
}

void StoreFile::Fail() const {
  const int result = sqlite3_extended_errcode(db.get());
  // The system's error number is kept for opening and reading; the file keeps the one of its last failed operation.
  int systemError = sqlite3_system_errno(db.get());
  if (systemError == 0) systemError = LastSystemError();
  if ((result & 0xff) == SQLITE_READONLY && readOnlyBecause != 0) {
    throw Error(std::string("the file cannot be opened for writing: ") + std::strerror(readOnlyBecause), Cause::System,
                TroubleOf(SQLITE_CANTOPEN, readOnlyBecause));
  }
  // SQLite reports a read that the system failed with EIO as a malformed file, although no byte of it was seen.
  // Only an error of the file's own: one of its journal's, such as a folder in its place, passes once that is gone.
  const bool readFailed =
      LastSystemError() != 0 && (CauseOf(result) == Cause::Damage || (result & 0xff) == SQLITE_IOERR);
  const Cause cause = readFailed ? Cause::ReadFailed : CauseOf(result);
  throw Error(sqlite3_errmsg(db.get()), cause, TroubleOf(result, systemError));
}
