#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

constexpr int kReadWaitMs = 1000;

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

/// The bytes of a file, read as the pages of an SQLite database, without trusting any of them.
class RawPages {
 public:
  explicit RawPages(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    pageSize = Short(kPageSizeAt) == 1 ? kLargestPage : Short(kPageSizeAt);
    if (pageSize < kSmallestPage || (pageSize & (pageSize - 1)) != 0) pageSize = 0;
  }

  /// The first key of each page that looks like one of the table's. Nothing here is trusted: the keys are only places
  /// from which SQLite reads, and it checks every row that it reads.
  std::vector<std::string> FirstKeys() const {
    std::vector<std::string> keys;
    for (std::size_t start = 0; pageSize > 0 && start < bytes.size(); start += pageSize) {
      const std::size_t header = start + (start == 0 ? kFileHeaderSize : 0);
      const unsigned type = Byte(header);
      if (type != kIndexLeaf && type != kIndexInterior) continue;
      const std::size_t cells = Short(header + 3), pointers = header + (type == kIndexLeaf ? 8 : 12);
      for (std::size_t cell = 0; cell < cells && cell < pageSize / 2; ++cell) {
        std::size_t at = start + Short(pointers + 2 * cell) + (type == kIndexInterior ? 4 : 0);
        Varint(at);  // The size of the row.
        const std::size_t record = at, headerSize = Varint(at), serialType = Varint(at);
        const bool isText = serialType >= 13 && serialType % 2 == 1;
        const std::size_t begin = record + headerSize;
        if (!isText || headerSize >= pageSize || begin >= std::min(start + pageSize, bytes.size())) continue;
        keys.push_back(bytes.substr(begin, std::min((serialType - 13) / 2, start + pageSize - begin)));
        break;
      }
    }
    return keys;
  }

 private:
  static constexpr std::size_t kFileHeaderSize = 100, kPageSizeAt = 16;
  static constexpr std::size_t kSmallestPage = 512, kLargestPage = 65536;
  static constexpr unsigned kIndexInterior = 2, kIndexLeaf = 10;

  unsigned Byte(std::size_t at) const { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0; }
  std::size_t Short(std::size_t at) const { return Byte(at) << 8 | Byte(at + 1); }

  std::size_t Varint(std::size_t& at) const {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
      const unsigned part = Byte(at++);
      if (i == 8) return value << 8 | part;
      value = value << 7 | (part & 0x7f);
      if ((part & 0x80) == 0) break;
    }
    return value;
  }

  std::string bytes;
  std::size_t pageSize = 0;
};

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path) : path(path), db(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  db.reset(opened);
  if (result != SQLITE_OK) Fail();
}

Store::Values StoreFile::ReadAll() {
  sqlite3_busy_timeout(db.get(), kReadWaitMs);
  const Statement check = Prepare("PRAGMA quick_check(1)");
  if (!Step(check) || TextAt(check.get(), 0) != "ok") throw Error("the file fails its integrity check", false);

  Store::Values values;
  // A file whose first commit never finished has no table yet.
  if (Step(Prepare("SELECT 1 FROM sqlite_master"))) {
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  sqlite3_busy_timeout(db.get(), 0);  // A commit runs inside a frame and must not wait.
  return values;
}

Store::Values StoreFile::Salvage() {
  sqlite3_busy_timeout(db.get(), kReadWaitMs);
  // Lets SQLite read a file that is shorter than its header says. Nothing is written through this connection.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  Store::Values kept;
  // From both ends inwards, and then from a key on every page that the reads from the ends could not reach past.
  const bool damaged = ReadOn(kept, nullptr, true);
  if (damaged && ReadOn(kept, nullptr, false)) {
    for (const std::string& key : RawPages(path).FirstKeys()) {
      if (kept.contains(key)) continue;
      ReadOn(kept, &key, true);
      ReadOn(kept, &key, false);
    }
  }
  sqlite3_busy_timeout(db.get(), 0);
  return kept;
}

bool StoreFile::ReadOn(Store::Values& kept, const std::string* start, bool upward) {
  const char* sql = upward ? (start ? "SELECT key, value FROM prefs WHERE key >= ? ORDER BY key"
                                    : "SELECT key, value FROM prefs ORDER BY key")
                           : (start ? "SELECT key, value FROM prefs WHERE key < ? ORDER BY key DESC"
                                    : "SELECT key, value FROM prefs ORDER BY key DESC");
  sqlite3_stmt* opened = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql, -1, &opened, nullptr) != SQLITE_OK) return true;
  const Statement rows(opened, sqlite3_finalize);
  if (start) Bind(rows.get(), 1, *start);
  for (int result; (result = sqlite3_step(rows.get())) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) return true;
    // What lies beyond a row that was kept has been read from there.
    if (!kept.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1)).second) return false;
  }
  return false;
}

void StoreFile::Write(const std::set<std::string>& keys, const Store::Values& values) {
  Run("BEGIN IMMEDIATE");
  try {
    Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    const Statement put = Prepare("REPLACE INTO prefs VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      const Statement& statement = found == values.end() ? erase : put;
      Bind(statement.get(), 1, key);
      if (found != values.end()) std::visit([&](const auto& value) { Bind(put.get(), 2, value); }, found->second);
      Step(statement);
      sqlite3_reset(statement.get());
    }
    Run("COMMIT");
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

StoreFile::Error StoreFile::SystemError(const std::string& what, std::error_code error) {
  return Error(what + ": " + error.message(), false, TroubleOf(SQLITE_IOERR, error.value()));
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

void StoreFile::Fail() const {
  const int result = sqlite3_extended_errcode(db.get());
  // The system's error number is kept for opening and reading; the file keeps the one of its last failed write.
  int systemError = sqlite3_system_errno(db.get());
  if (systemError == 0) sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &systemError);
  throw Error(sqlite3_errmsg(db.get()), (result & 0xff) == SQLITE_BUSY, TroubleOf(result, systemError));
}
