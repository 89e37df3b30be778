#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "drive/saves.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void Run(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error("cannot run " + sql);
}

std::size_t Short(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

/// A save like that of a player who has finished the course, as the store writes it, with two long texts that go on in
/// overflow pages. A later commit by an SQLite that leaves given-back pages as they were deletes a run of keys, so that
/// stale copies of rows lie in the file too, some of them of keys that are gone.
struct Fixture {
  std::size_t pageSize;
  std::string bytes;
  Store::Values whole;
  PageMap map;
};

const Fixture& Finished(std::size_t pageSize) {
  static std::map<std::size_t, Fixture> made;
  if (made.contains(pageSize)) return made.at(pageSize);
  const TempFolder folder;
  const fs::path file = folder / "save.db";
  Run(file, fmt::format("PRAGMA page_size = {}; PRAGMA user_version = 0", pageSize));
  Store::Open(file);
  WriteFinishedSave();
  WriteAdListOfEveryAd();
  std::string notes;
  for (int line = 0; notes.size() < 3 * pageSize; ++line)
    notes += fmt::format("{{\"line\": {}, \"seen\": false}}\n", line);
  Store::SetText("UpdateNotesSave", notes);
  for (int i = 0; i < 1000; ++i) Store::SetInt(fmt::format("GoneSave{}", i), i);
  if (!Store::Commit()) throw std::runtime_error("cannot write the fixture");
  Store::Close();
  // The digests of the rows go too, and the mark of a file written with freed space zeroed, as an older version would
  // have left the file.
  Run(file,
      "PRAGMA secure_delete = OFF; PRAGMA user_version = 0; "
      "DELETE FROM prefs WHERE key GLOB 'GoneSave*' OR key GLOB '?store digests'");
  return made[pageSize] = {pageSize, BytesOf(file), StoreFile(file).ReadAll(), MapPages(file)};
}

/// One way of damaging the file: it changes the bytes and names the pages that it touched.
struct Damage {
  std::string name;
  std::function<std::set<int>(std::string& bytes, const Fixture& fixture)> apply;
};

std::set<int> Zero(std::string& bytes, std::size_t pageSize, int page) {
  std::fill_n(bytes.begin() + (page - 1) * pageSize, pageSize, '\0');
  return {page};
}

const std::vector<Damage> kDamages{
    {"the header zeroed",
     [](std::string& bytes, const Fixture&) {
       std::fill_n(bytes.begin(), 100, '\0');
       return std::set<int>{};
     }},
    {"page 1 zeroed", [](std::string& bytes, const Fixture& fixture) { return Zero(bytes, fixture.pageSize, 1); }},
    {"the root page zeroed",
     [](std::string& bytes, const Fixture& fixture) { return Zero(bytes, fixture.pageSize, fixture.map.root); }},
    {"an interior page zeroed",
     [](std::string& bytes, const Fixture& fixture) {
       // With the store's page size the root is the only one.
       const std::vector<int>& below = fixture.map.interiors;
       return Zero(bytes, fixture.pageSize, below.empty() ? fixture.map.root : below.at(below.size() / 2));
     }},
    {"two leaves zeroed",
     [](std::string& bytes, const Fixture& fixture) {
       const int first = fixture.map.leaves.at(2), second = fixture.map.leaves.at(fixture.map.leaves.size() - 3);
       Zero(bytes, fixture.pageSize, first);
       Zero(bytes, fixture.pageSize, second);
       return std::set<int>{first, second};
     }},
    {"the cell pointers of a leaf scrambled",
     [](std::string& bytes, const Fixture& fixture) {
       // Every pointer still leads to a whole row, but not in key order, and a few lead into the middle of rows.
       const int leaf = fixture.map.leaves.at(fixture.map.leaves.size() / 3);
       const std::size_t start = (leaf - 1) * fixture.pageSize, cells = Short(bytes, start + 3);
       std::vector<std::string> pointers;
       for (std::size_t cell = 0; cell < cells; ++cell) pointers.push_back(bytes.substr(start + 8 + 2 * cell, 2));
       std::mt19937 random(5);
       std::ranges::shuffle(pointers, random);
       for (std::size_t cell = 0; cell < cells; ++cell) {
         if (cell % 7 == 3) pointers[cell][1] = static_cast<char>(pointers[cell][1] + 1 + random() % 9);
         bytes.replace(start + 8 + 2 * cell, 2, pointers[cell]);
       }
       return std::set<int>{leaf};
     }},
    {"a few random bytes on two pages",
     [](std::string& bytes, const Fixture& fixture) {
       // In the parts of the pages that lead to the rows: a byte changed inside a row's value leaves a value of the
       // same shape, which no reader can tell from the right one, since the file keeps no checksums.
       std::mt19937 random(11);
       std::set<int> touched;
       for (const int page : {fixture.map.leaves.at(1), fixture.map.leaves.at(fixture.map.leaves.size() - 2)}) {
         const std::size_t start = (page - 1) * fixture.pageSize, rows = Short(bytes, start + 5);
         for (int byte = 0; byte < 6; ++byte) bytes[start + random() % rows] = static_cast<char>(random());
         touched.insert(page);
       }
       return touched;
     }},
    {"the file cut in the middle of a page",
     [](std::string& bytes, const Fixture& fixture) {
       const int pages = static_cast<int>(bytes.size() / fixture.pageSize), cut = pages / 2;
       bytes.resize(cut * fixture.pageSize + fixture.pageSize / 2);
       std::set<int> touched;
       for (int page = cut + 1; page <= pages; ++page) touched.insert(page);
       return touched;
     }},
    {"byte 18 raised",
     [](std::string& bytes, const Fixture&) {
       bytes[18] = static_cast<char>(0xfe);
       return std::set<int>{};
     }},
};

/// What differs from the untouched file: a value that came back changed or from nowhere, or one whose pages were all
/// left whole that did not come back as it was.
std::vector<std::string> Faults(const Fixture& fixture, const Store::Values& kept, const std::set<int>& touched) {
  std::vector<std::string> faults;
  for (const auto& [key, value] : kept) {
    const auto was = fixture.whole.find(key);
    if (was == fixture.whole.end() || was->second != value) faults.push_back("changed: " + key);
  }
  for (const auto& [key, value] : fixture.whole) {
    const std::vector<int>& pages = fixture.map.pagesOf.at(key);
    const bool untouched = std::ranges::none_of(pages, [&](int page) { return touched.contains(page); });
    if (untouched && !kept.contains(key)) faults.push_back(fmt::format("lost from page {}: {}", pages.front(), key));
  }
  return faults;
}

class Salvage : public testing::TestWithParam<std::size_t> {
 protected:
  void TearDown() override { Store::Close(); }

  TempFolder folder;
  fs::path file = folder / "save.db";
};

TEST_P(Salvage, EveryValueOnAWholePageComesBackAsItWasAndNoneComesBackChanged) {
  const Fixture& fixture = Finished(GetParam());
  ASSERT_GT(fixture.whole.size(), 1300U);
  ASSERT_EQ(fixture.whole.at("CoinCountSave"), Store::Value(12345));
  ASSERT_GT(fixture.map.pagesOf.at("UpdateNotesSave").size(), 2U) << "the notes go on in overflow pages";
  ASSERT_EQ(fixture.map.interiors.empty(), GetParam() == kPageSize) << "small pages make a tree of three levels";

  for (const Damage& damage : kDamages) {
    std::string bytes = fixture.bytes;
    const std::set<int> touched = damage.apply(bytes, fixture);
    const fs::path copy = folder / damage.name / "save.db";
    fs::create_directory(copy.parent_path());
    Put(copy, bytes);
    Store::Open(copy);

    const Store::Values kept = Store::All();
    const std::vector<std::string> faults = Faults(fixture, kept, touched);
    EXPECT_TRUE(faults.empty()) << damage.name << ", " << faults.size() << " faults, the first: " << faults.front();
    ASSERT_TRUE(Store::Salvaged()) << damage.name << " is damage";
    EXPECT_EQ(Store::Salvaged()->keptValues, kept.size()) << damage.name;
    EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None) << damage.name;
    EXPECT_EQ(StoreFile(copy).ReadAll(), kept) << damage.name << ": the fresh file holds what was kept";
    EXPECT_EQ(BytesOf(Store::Salvaged()->damagedFile), bytes) << damage.name;
    Store::Close();
  }
}

TEST_P(Salvage, AnyOneByteOfTheHeaderChangedLosesNothing) {
  const Fixture& fixture = Finished(GetParam());
  for (std::size_t at = 0; at < 100; ++at) {
    for (const char value : {'\0', '\xff', static_cast<char>(fixture.bytes[at] ^ 0x10)}) {
      if (value == fixture.bytes[at]) continue;
      std::string bytes = fixture.bytes;
      bytes[at] = value;
      Put(file, bytes);
      Store::Open(file);
      EXPECT_EQ(Store::All(), fixture.whole) << "byte " << at << " set to " << int(static_cast<unsigned char>(value));
      Store::Close();
      for (const fs::directory_entry& entry : fs::directory_iterator(folder / "")) fs::remove(entry.path());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PageSizes, Salvage, testing::Values(kPageSize, 512),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
