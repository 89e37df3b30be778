#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "engine/store/save_order.h"
#include "engine/store/save_pages.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/process.h"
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
  WriteFinishedFile(file, pageSize, [] {
    for (int i = 0; i < 1000; ++i) Store::SetInt(fmt::format("GoneSave{}", i), i);
  });
  // Without the digests of the rows, which an older version never wrote, and without the mark of a file written with
  // freed space zeroed, as an older version would have left the file.
  Run(file,
      "DELETE FROM prefs WHERE key GLOB '?store *'; PRAGMA secure_delete = OFF; PRAGMA user_version = 0; "
      "DELETE FROM prefs WHERE key GLOB 'GoneSave*'");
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
    // The player is told where a value was lost, and the damaged file is set aside either way.
    EXPECT_EQ(Store::Salvaged().has_value(), kept != fixture.whole) << damage.name;
    if (Store::Salvaged()) {
      EXPECT_EQ(Store::Salvaged()->keptValues, kept.size()) << damage.name;
    }
    EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None) << damage.name;
    EXPECT_EQ(StoreFile(copy).ReadAll(), kept) << damage.name << ": the fresh file holds what was kept";
    EXPECT_EQ(BytesOf(copy.string() + ".damaged"), bytes) << damage.name;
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

TEST_P(Salvage, AChangedDividingKeyCostsOnlyItselfAndEveryRowOfAWholeLeafStays) {
  const Fixture& fixture = Finished(GetParam());
  const std::vector<int>& coins = fixture.map.pagesOf.at("CoinCountSave");
  // The key on the root that bounds the coins' part of the tree from above, and a leaf far from both.
  const auto divider = std::ranges::find_if(fixture.whole, [&](const auto& entry) {
    return entry.first > "CoinCountSave" && fixture.map.pagesOf.at(entry.first).front() == fixture.map.root;
  });
  ASSERT_NE(divider, fixture.whole.end());
  const int zeroed = fixture.map.leaves.back();
  ASSERT_NE(zeroed, coins.front());

  for (const char bit : {'\x20', '\x01'}) {
    std::string bytes = fixture.bytes;
    const std::size_t root = (fixture.map.root - 1) * GetParam();
    const std::size_t at = bytes.find(divider->first, root);
    ASSERT_LT(at, root + GetParam());
    bytes[at] = static_cast<char>(bytes[at] ^ bit);
    Zero(bytes, GetParam(), zeroed);

    const Store::Values kept = SavePages::ReadBytes(bytes).values;
    std::vector<std::string> faults = Faults(fixture, kept, {zeroed});
    std::erase(faults, fmt::format("lost from page {}: {}", fixture.map.root, divider->first));
    EXPECT_TRUE(faults.empty()) << int(bit) << ", " << faults.size() << " faults, the first: " << faults.front();
    EXPECT_EQ(kept.at("CoinCountSave"), Store::Value(12345));
  }
}

TEST_P(Salvage, APageThatTheSystemFailsToReadCostsOnlyItsOwnRowsAndIsToldApart) {
  const Fixture& fixture = Finished(GetParam());
  const std::string_view bytes = fixture.bytes;
  const SavePages::Reading untouched = SavePages::ReadBytes(bytes);
  EXPECT_EQ(untouched.values, fixture.whole);
  EXPECT_FALSE(untouched.readFailed);

  const int leaf = fixture.map.leaves.at(fixture.map.leaves.size() / 2);
  const int overflow = fixture.map.pagesOf.at("UpdateNotesSave").at(1);
  const struct {
    std::string name;
    int page;
    int failures;  ///< How many reads of it fail before it reads again; -1 for every one.
  } cases[] = {{"page 1", 1, -1},
               {"the root", fixture.map.root, -1},
               {"a leaf", leaf, -1},
               {"an overflow page", overflow, -1},
               {"a leaf, three times", leaf, 3}};
  for (const auto& [name, page, failures] : cases) {
    int failed = 0;
    const std::uint64_t from = std::uint64_t(page - 1) * GetParam(), to = from + GetParam();
    const SavePages::Reading reading =
        SavePages::Read(bytes.size(), [&](std::uint64_t at, char* into, std::size_t count) {
          if (at < to && at + count > from && (failures < 0 || failed++ < failures))
            return std::optional<std::size_t>();
          return std::optional<std::size_t>(bytes.copy(into, count, at));
        });
    EXPECT_TRUE(reading.readFailed) << name;
    const std::set<int> lost = failures < 0 ? std::set<int>{page} : std::set<int>{};
    const std::vector<std::string> faults = Faults(fixture, reading.values, lost);
    EXPECT_TRUE(faults.empty()) << name << ", " << faults.size() << " faults, the first: " << faults.front();
  }
}

TEST(SaveOrder, AKeyIsKeptWhereEveryLongestRiseHoldsItSoAMovedOrRepeatedKeyGoes) {
  const struct {
    std::vector<std::string_view> keys;
    std::vector<bool> kept;
  } cases[] = {
      {{"a", "b", "c"}, {true, true, true}},
      {{"a", "z", "b", "c"}, {true, false, true, true}},   // One key moved: only it goes.
      {{"a", "c", "b", "d"}, {true, false, false, true}},  // Either could have moved.
      {{"a", "b", "b", "c"}, {true, false, false, true}},  // A key repeated.
      {{"d", "e", "f", "a", "b"}, {true, true, true, false, false}},
      {{}, {}},
  };
  for (const auto& [keys, kept] : cases) EXPECT_EQ(InEveryLongestRise(keys), kept) << fmt::format("{}", keys);
}

/// A save file far larger than the store writes, as a disk that went wrong or another program leaves it.
struct LargeFile {
  std::string name;
  std::function<void(const fs::path& file, const std::string& save)> make;
  /// What the start then shows, once booted.
  std::string shown;
};

TEST(SalvageBounds, AFileOfAnySizeStartsTheGameWithTheRightNoticeInBoundedMemory) {
  const TempFolder folder;
  const fs::path finished = folder / "finished";
  std::ofstream(folder / "prepare") << "save finished\n boot\n wait 1\n";
  Process prepare({BuiltProgram("brimtide-drive"), "--profile", finished, folder / "prepare"}, folder / "prepare.txt");
  ASSERT_EQ(prepare.Wait(), 0) << prepare.Output();
  const std::string save = BytesOf(finished / "save.db");
  const std::size_t values = StoreFile(finished / "save.db").ReadAll().size();
  ASSERT_GT(values, 1300U);

  const std::string nothingKept =
      "until shown damagedSaveDialog\n wait 1\n expect-text Save damaged\n expect-text nothing in it could be read\n";
  const std::vector<LargeFile> files{
      {"a sparse file of 10 GB",
       [](const fs::path& file, const std::string&) {
         fs::resize_file(file, 0);
         fs::resize_file(file, 10LL << 30);
       },
       nothingKept},
      {"1 GB of zeros",
       [](const fs::path& file, const std::string&) {
         const int handle = open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
         ASSERT_EQ(posix_fallocate(handle, 0, 1LL << 30), 0);
         close(handle);
       },
       nothingKept},
      {"200 MB of the save's pages over and over, page 1 zeroed",
       [](const fs::path& file, const std::string& save) {
         std::ofstream out(file, std::ios::binary | std::ios::trunc);
         out << std::string(kPageSize, '\0');
         const std::string_view pages = std::string_view(save).substr(kPageSize);
         for (std::size_t written = kPageSize; written < std::size_t(200) << 20; written += pages.size()) out << pages;
       },
       // Its digests find every value, so that nothing was lost and there is nothing to tell.
       "wait 1\n until hidden damagedSaveDialog within 0.1\n expect MaxClearStageSave 1000\n"},
  };
  for (const LargeFile& large : files) {
    const fs::path profile = folder / large.name;
    fs::copy(finished, profile, fs::copy_options::recursive);
    large.make(profile / "save.db", save);
    std::ofstream(folder / "script") << "boot\n " << large.shown;
    std::vector<std::string> command{BuiltProgram("brimtide-drive"), "--profile", profile, folder / "script"};
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer reserves far more address space than any limit would allow, so the limit holds only
    // without it; the notice is checked either way.
    command.insert(command.begin(), {"prlimit", fmt::format("--as={}", 1LL << 30)});
#endif
    Process game(command, folder / "game.txt");
    EXPECT_EQ(game.Wait(), 0) << large.name << "\n" << game.Output();
    fs::remove_all(profile);
  }
}

INSTANTIATE_TEST_SUITE_P(PageSizes, Salvage, testing::Values(kPageSize, 512),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
