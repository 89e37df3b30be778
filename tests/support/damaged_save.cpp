/*
 * Builds save files, damages them in known places and works out which rows must survive. MapPages
 * asks SQLite which pages hold each key, and WriteAndDamage uses that map to overwrite leaves and
 * return the untouched rows. PlacesOfRows goes further and reads the raw bytes, giving for each
 * row the exact ranges it depends on; Damaged keeps track of changes to a copy of the file, so
 * that StillWhole can test those ranges against them. The writers go through the global Store and
 * close it again, which leaves the file free for the direct access that follows.
 */
#include "support/damaged_save.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>

#include "drive/saves.h"
#include "engine/store/save_format.h"
#include "engine/store/store_file.h"

namespace fs = std::filesystem;

PageMap MapPages(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const auto rows = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& take) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) take(statement);
    sqlite3_finalize(statement);
  };
  const auto text = [](sqlite3_stmt* row, int column) {
    // The length comes from SQLite and not from a terminating zero, so text that contains a zero
    // byte is kept in full.
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                       sqlite3_column_bytes(row, column));
  };
  std::vector<std::string> keys;
  rows("SELECT key FROM prefs ORDER BY key", [&](sqlite3_stmt* row) { keys.push_back(text(row, 0)); });
  struct Page {
    int number, cells;
    bool leaf;
  };
  std::map<std::string, Page> pages;
  std::map<std::string, int> overflows;
  // dbstat gives one row per page with its path from the root. The paths are the keys of both maps
  // here, because they encode which child or cell a page belongs to.
  rows("SELECT path, pageno, pagetype, ncell FROM dbstat WHERE name = 'prefs'", [&](sqlite3_stmt* row) {
    const std::string type = text(row, 2);
    if (type == "overflow") {
      overflows[text(row, 0)] = sqlite3_column_int(row, 1);
    } else {
      pages[text(row, 0)] = {sqlite3_column_int(row, 1), sqlite3_column_int(row, 3), type == "leaf"};
    }
  });
  sqlite3_close(db);

  // In key order an interior page's rows lie between the pages below it: child 0, row 0, child 1, ... the last child.
  PageMap map;
  // Counts the rows handed out so far. The walk meets rows in key order, the same order as keys,
  // so the next key always names the row in hand.
  std::size_t next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& path) {
    const Page& page = pages.at(path);
    const auto take = [&](int cell) {
      std::vector<int>& on = map.pagesOf[keys.at(next++)];
      on.push_back(page.number);
      // Overflow pages carry the path of their page, the cell and a running number, in
      // hexadecimal: the first one for cell 2 of page /000/ is /000/002+000000. The loop ends at
      // the first number that is missing.
      for (int part = 0; overflows.contains(fmt::format("{}{:03x}+{:06x}", path, cell, part)); ++part) {
        on.push_back(overflows.at(fmt::format("{}{:03x}+{:06x}", path, cell, part)));
      }
    };
    if (page.leaf) {
      map.leaves.push_back(page.number);
      for (int cell = 0; cell < page.cells; ++cell) take(cell);
      return;
    }
    (path == "/" ? map.root : map.interiors.emplace_back()) = page.number;
    for (int cell = 0; cell < page.cells; ++cell) {
      visit(fmt::format("{}{:03x}/", path, cell));
      take(cell);
    }
    // An interior page has one child more than it has rows. With 3 cells the children are 000 to
    // 003, and this visits the last.
    visit(fmt::format("{}{:03x}/", path, page.cells));
  };
  visit("/");
  // Too few rows would shift or drop keys without a sign. Too many already fail in keys.at.
  if (next != keys.size()) throw std::runtime_error("the page statistics do not account for every key");
  return map;
}

std::string BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int UserVersion(const fs::path& file) {
  constexpr std::size_t kUserVersionAt = 60;
  const std::string bytes = BytesOf(file);
  int version = 0;
  // The number is stored with its highest byte first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258. A file
  // that ends before offset 60, or does not exist, gives 0.
  for (std::size_t at = kUserVersionAt; at < kUserVersionAt + 4 && at < bytes.size(); ++at)
    version = version << 8 | static_cast<unsigned char>(bytes[at]);
  return version;
}

void WriteFinishedFile(const fs::path& file, std::size_t pageSize, const std::function<void()>& more) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // The page size can be chosen only before the database has content, so it is set on a new file
  // before Store opens it. Writing user_version creates the first page and thereby fixes the size.
  const int result = sqlite3_exec(db, fmt::format("PRAGMA page_size = {}; PRAGMA user_version = 0", pageSize).c_str(),
                                  nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error("cannot start the fixture");
  Store::Open(file);
  WriteFinishedSave();
  WriteAdListOfEveryAd();
  std::string notes;
  // Text of at least three pages cannot fit into one, so the file is sure to contain a row with
  // overflow pages.
  for (int line = 0; notes.size() < 3 * pageSize; ++line) {
    notes += fmt::format("{{\"line\": {}, \"seen\": false}}\n", line);
  }
  Store::SetText("UpdateNotesSave", notes);
  if (more) more();
  if (!Store::Commit()) throw std::runtime_error("cannot write the fixture");
  Store::Close();
}

void WriteValues(const fs::path& file, const Store::Values& values) {
  Store::Open(file);
  for (const auto& [key, value] : values) {
    std::visit(
        [&key]<class T>(const T& kept) {
          if constexpr (std::same_as<T, int>) Store::SetInt(key, kept);
          if constexpr (std::same_as<T, float>) Store::SetFloat(key, kept);
          if constexpr (std::same_as<T, std::string>) Store::SetText(key, kept);
        },
        value);
  }
  if (!Store::Commit()) throw std::runtime_error("cannot write the fixture");
  Store::Close();
}

Store::Values WriteAndDamage(const fs::path& file, const Store::Values& values, std::initializer_list<int> leaves) {
  WriteValues(file, values);
  // Has to be read before the damage is done; the lost rows are then taken out of this full copy.
  Store::Values whole = StoreFile(file).ReadAll();
  const PageMap map = MapPages(file);
  std::set<int> damaged;
  for (const int leaf : leaves) damaged.insert(map.leaves.at(leaf));

  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (const int page : damaged) {
    std::string noise(kPageSize, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    // SQLite counts pages from 1, so page 3 begins at 2 * kPageSize.
    bytes.seekp(std::streamoff(page - 1) * kPageSize);
    bytes.write(noise.data(), std::ssize(noise));
  }
  std::erase_if(whole, [&](const auto& entry) {
    // One damaged page is enough to lose a row, even if it holds just a part of a long text.
    return std::ranges::any_of(map.pagesOf.at(entry.first), [&](int page) { return damaged.contains(page); });
  });
  return whole;
}

Store::Values Numbered(int count) {
  Store::Values values;
  for (int i = 0; i < count; ++i) values.emplace("key" + std::to_string(i), i);
  // Text lengths repeat after 700: the text at 650 has 650 characters, the one at 700 none and the
  // one at 750 has 50. Empty texts are thus among the values too.
  for (int i = 0; i < count; i += 50) values.emplace("text" + std::to_string(i), std::string(i % 700, 'x'));
  return values;
}

std::map<std::string, RowPlace> PlacesOfRows(const std::string& bytes, std::size_t pageSize) {
  std::map<std::string, RowPlace> places;
  const std::size_t pages = bytes.size() / pageSize;
  // Pages are counted from 0 here. The first is passed over, since it begins with the file header
  // and not with a page header.
  for (std::size_t page = 1; page < pages; ++page) {
    const std::string_view content = std::string_view(bytes).substr(page * pageSize, pageSize);
    const auto header = SaveFormat::HeaderOf(content, 0);
    if (!header || (header->type != SaveFormat::kIndexLeaf && !header->Interior())) continue;
    for (std::size_t cell = 0; cell < header->cellCount; ++cell) {
      const std::size_t pointer = header->pointers + 2 * cell, at = header->Cell(content, cell).value();
      // In an interior page a cell starts with the 4-byte number of its child page, which has to
      // be skipped to reach the payload size.
      SaveFormat::Cursor cursor(content, at + (header->Interior() ? 4 : 0));
      const std::uint64_t size = cursor.Varint().value(), local = SaveFormat::LocalSize(size, pageSize);
      const std::size_t payloadAt = cursor.at;
      std::string payload(cursor.Take(local).value());
      // A row depends on more than its own cell: the page's type byte, its cell count at bytes 3
      // and 4 and the cell's pointer are needed to find it. The ends of the ranges are exclusive.
      RowPlace place{{{page, 0, 1}, {page, 3, 5}, {page, pointer, pointer + 2}, {page, at, cursor.at}}};
      if (local < size) {
        place.ranges.emplace_back(page, cursor.at, cursor.at + 4);
        for (std::uint64_t next = cursor.Number(4).value(); next != 0;) {
          const std::string_view overflow = std::string_view(bytes).substr((next - 1) * pageSize, pageSize);
          // An overflow page gives 4 bytes to the number of the next one. With pages of 4096, a
          // remainder of 5000 bytes takes 4092 from one page and 908 from the next.
          const std::size_t part = std::min<std::size_t>(size - payload.size(), pageSize - 4);
          place.ranges.emplace_back(next - 1, 0, 4 + part);
          payload += overflow.substr(4, part);
          next = SaveFormat::Cursor(overflow, 0).Number(4).value();
        }
      }
      const SaveFormat::Record row = SaveFormat::RecordOf(payload).value();
      const std::size_t valueSize = std::visit(
          []<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) return value.size();
            return std::size_t(0);
          },
          row.value);
      // The value's place is counted back from the end of the payload. For a text of 5 characters
      // on page 2, with pages of 4096 and 40 bytes of payload at 3000, it runs from 11227 to
      // 11232.
      place.valueEnd = page * pageSize + payloadAt + local;
      place.valueBegin = place.valueEnd - std::min<std::size_t>(valueSize, local);
      places[row.key] = place;
    }
  }
  return places;
}

Damaged::Damaged(const std::string& untouched, std::size_t pageSize)
    : untouched(untouched), bytes(untouched), pageSize(pageSize) {
  // origin tells for each position in the file which untouched page it now shows; at first that is
  // the page itself.
  for (std::size_t page = 0; page < untouched.size() / pageSize; ++page) origin.emplace_back(page);
}

void Damaged::Fill(std::size_t page, const std::function<char()>& byte) {
  for (std::size_t at = page * pageSize; at < (page + 1) * pageSize; ++at) bytes[at] = byte();
  // Noise stands for no page, so a row that depends on this one is whole only if a copy of the
  // page exists elsewhere.
  origin[page].reset();
}

void Damaged::Put(std::size_t page, std::size_t from) {
  // Copies from the untouched bytes and not from the current ones, which is why Swap can put two
  // pages one after the other without saving the first.
  bytes.replace(page * pageSize, pageSize, untouched, from * pageSize, pageSize);
  origin[page] = from;
}

void Damaged::Swap(std::size_t first, std::size_t second) {
  Put(first, second);
  Put(second, first);
}

void Damaged::CutAt(std::size_t page) {
  bytes.resize(page * pageSize);
  // Shortened together with the bytes, so that StillWhole does not look for pages beyond the end.
  origin.resize(page);
}

void Damaged::Set(std::size_t at, char value) {
  bytes[at] = value;
  changed.insert(at);
}

bool Damaged::StillWhole(const RowPlace& place) const {
  return std::ranges::all_of(place.ranges, [&](const auto& range) {
    const auto& [page, begin, end] = range;
    for (std::size_t at = 0; at < origin.size(); ++at) {
      // A page may stand in several positions, and one intact copy will do: if page 5 was also put
      // at 7, a byte changed inside the range at 5 does no harm.
      if (origin[at] != page) continue;
      // changed is ordered, so the first changed byte at or after the start of the range settles
      // it: if that one lies past the end, none lies within.
      const auto first = changed.lower_bound(at * pageSize + begin);
      if (first == changed.end() || *first >= at * pageSize + end) return true;
    }
    return false;
  });
}
