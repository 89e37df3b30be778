/*
 * Harms a finished save in chosen and random ways, starts the store on the result, and checks that
 * values come back as they were or not at all, and that a loss is told. Finished() writes the save
 * once and keeps its bytes with a map of its pages and rows, in which the harms find their
 * targets. StartOn() lays the harmed bytes out as a file and opens the process-wide Store on it
 * twice, and Changed() judges what was kept. Other tests cut a commit short in a forked process or
 * make files of older forms. The Store is closed before a file is replaced.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>

#include "drive/saves.h"
#include "engine/store/save_digest.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The first is what the finished save holds, as the first test asserts. The second differs from
// it, so that reading 777 back proves that the later write arrived.
constexpr int kCoins = 12345, kEarned = 777;

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the next
// statement, and the store can open the file at once.
void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The save of a player who has finished the course, as the store writes it.
struct Fixture {
  // The members describe the same file: offsets in places count from the start of bytes, and page
  // numbers in map count from 1.
  std::string bytes;
  Store::Values whole;
  PageMap map;
  std::map<std::string, RowPlace> places;
};

// Built at the first call and shared by the tests, which must therefore harm a copy of the bytes.
// The Store is closed before the bytes are read, so that they are those of a finished file, and
// the folder may go afterwards since only copies are kept.
const Fixture& Finished() {
  static const Fixture made = [] {
    const TempFolder folder;
    const fs::path file = folder / "save.db";
    Store::Open(file);
    WriteFinishedSave();
    if (!Store::Commit()) throw std::runtime_error("cannot write the fixture");
    Store::Close();
    const std::string bytes = BytesOf(file);
    return Fixture{bytes, StoreFile(file).ReadAll(), MapPages(file), PlacesOfRows(bytes, kPageSize)};
  }();
  return made;
}

/// What one start of the game made of a file.
struct Start {
  bool told = false;
  Store::Values kept;
  /// Coins earned in that start read back at the next, which finds the file whole.
  bool coinsStick = false;
};

// Plays two starts on one file. Without a journal none lies beside the save, while an empty or cut
// one is written as given. Calls must not overlap, as they share the one Store.
Start StartOn(const fs::path& folder, const std::string& bytes, const std::optional<std::string>& journal = {}) {
  // A file set aside or a journal left by the round before would otherwise be found by this start.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "save.db";
  Put(file, bytes);
  if (journal) Put(folder / "save.db-journal", *journal);
  Start start;
  Store::Open(file);
  // Both answers are taken before the coins are set and before the second opening, which would
  // replace them with its own.
  start.told = Store::Salvaged().has_value();
  start.kept = Store::All();
  Store::SetInt("CoinCountSave", kEarned);
  const bool committed = Store::Commit();
  Store::Open(file);
  // A second salvage would mean that the first start left a file that is not whole, so it counts
  // as a failure even if the coins read right.
  start.coinsStick = committed && !Store::Salvaged() && Store::GetInt("CoinCountSave") == kEarned;
  Store::Close();
  return start;
}

/// The keys whose values came back otherwise than in any of the readings that the file may rightly give.
std::vector<std::string> Changed(const Store::Values& kept, std::initializer_list<const Store::Values*> rightly) {
  // A key that is missing from kept is not reported, since a loss is counted elsewhere. A key that
  // none of the readings holds is reported, as damage may have invented it.
  std::vector<std::string> changed;
  for (const auto& [key, value] : kept) {
    const bool right = std::ranges::any_of(rightly, [&](const Store::Values* reading) {
      const auto was = reading->find(key);
      return was != reading->end() && was->second == value;
    });
    if (!right) changed.push_back(key);
  }
  return changed;
}

// Gives the offset in the whole file, not in the page. With pages of 4096 bytes, page 3 is
// searched from offset 8192, and a text that begins at 12288 or later is refused.
std::size_t At(const std::string& bytes, std::string_view text, std::size_t page, std::size_t pageSize = kPageSize) {
  const std::size_t at = bytes.find(text, (page - 1) * pageSize);
  // The search runs on to the end of the file, so a hit on a later page has to be told from one on
  // the page asked for.
  if (at == std::string::npos || at >= page * pageSize)
    throw std::runtime_error(fmt::format("no {} on page {}", text, page));
  return at;
}

/// A key whose row lies on that page, away from its first and last.
std::string KeyOn(const Fixture& fixture, int page) {
  std::vector<std::string> keys;
  for (const auto& [key, pages] : fixture.map.pagesOf) {
    // The first page of a key is the one with its row, and any others are overflow pages. The map
    // also lists the digests' rows, which are not among the values and are passed over here.
    if (pages.front() == page && fixture.whole.contains(key)) keys.push_back(key);
  }
  // A page without such a key makes at() throw, rather than letting a harm do nothing unnoticed.
  return keys.at(keys.size() / 2);
}

// A harm applied to the bare bytes of the file. The fixture tells where to strike and stays as it
// was.
struct Damage {
  std::string name;
  std::function<void(std::string& bytes, const Fixture& fixture)> apply;
};

const std::vector<Damage> kDamages{
    {"a bit of the coins' first letter",
     [](std::string& bytes, const Fixture& fixture) {
       // The lowest bit turns C, 0x43, into B, 0x42, so the row now reads as BoinCountSave and the
       // coins seem to be missing.
       bytes[At(bytes, "CoinCountSave", fixture.map.pagesOf.at("CoinCountSave").front())] ^= 0x01;
     }},
    {"a bit in the middle of the coins' key",
     [](std::string& bytes, const Fixture& fixture) {
       // Offset 6 is the u, 0x75, which becomes q, 0x71: the key reads CoinCoqntSave and still
       // begins as its neighbours expect.
       bytes[At(bytes, "CoinCountSave", fixture.map.pagesOf.at("CoinCountSave").front()) + 6] ^= 0x04;
     }},
    {"a bit of the stage list's first letter",
     [](std::string& bytes, const Fixture& fixture) {
       bytes[At(bytes, "MaxClearStageSave", fixture.map.pagesOf.at("MaxClearStageSave").front())] ^= 0x01;
     }},
    {"a bit of the first letter of a key on the root page",
     [](std::string& bytes, const Fixture& fixture) {
       // The root is struck too because a row there also parts the pages below it, so its key
       // matters to more than its own value.
       bytes[At(bytes, KeyOn(fixture, fixture.map.root), fixture.map.root)] ^= 0x01;
     }},
    {"a bit in the middle of a key on the root page",
     [](std::string& bytes, const Fixture& fixture) {
       const std::string key = KeyOn(fixture, fixture.map.root);
       bytes[At(bytes, key, fixture.map.root) + key.size() / 2] ^= 0x02;
     }},
    {"the coins' key repeated",
     [](std::string& bytes, const Fixture& fixture) {
       // A longer key on the coins' page becomes theirs: its record shrinks by the difference, which the page counts
       // as fragments, so that the file holds two rows of coins, the false one with another value.
       const std::string coins = "CoinCountSave";
       // The row must share the coins' page, as only that page's count of fragments is put right
       // below.
       const int page = fixture.map.pagesOf.at(coins).front();
       for (const auto& [key, pages] : fixture.map.pagesOf) {
         // Rows with overflow pages are passed over, as their value does not lie in one piece. A
         // key of at most 50 bytes has the type 2 * 50 + 13 = 113 at most, which fits the single
         // byte that is rewritten below.
         if (pages.size() > 1 || pages.front() != page || key.size() <= coins.size() || key.size() > 50) continue;
         const std::size_t at = At(bytes, key, page), shorter = key.size() - coins.size();
         // Before the key lie four bytes: the size of the record, the size of its header, the
         // key's type and the value's type. A record of 24 bytes with a key of 20 so has a value
         // of 24 - 3 - 20 = 1 byte.
         const auto valueSize = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at - 4]) - 3 - key.size());
         // With a key of 20 bytes the record shrinks by 7, from 24 to 17, which is 3 of header, 13
         // of key and 1 of value.
         bytes[at - 4] = static_cast<char>(bytes[at - 4] - shorter);
         // SQLite gives a text of n bytes the type 2n + 13, so the 13 letters of the coins' key
         // make 39.
         bytes[at - 2] = static_cast<char>(coins.size() * 2 + 13);
         // The zeros fill what the shorter key leaves free, so the length stays the same and no
         // other cell of the page moves.
         bytes.replace(at, key.size() + valueSize,
                       coins + bytes.substr(at + key.size(), valueSize) + std::string(shorter, '\0'));
         // Byte 7 of a leaf's header counts its fragmented free bytes. Without this the page's
         // sums would not add up, and the damage would be found by that rather than by the
         // repeated key.
         bytes[(page - 1) * kPageSize + 7] = static_cast<char>(bytes[(page - 1) * kPageSize + 7] + shorter);
         return;
       }
       throw std::runtime_error("no key to repeat the coins with");
     }},
};

// The store is closed even after a failed assertion, and before the folder, a member, is removed.
class StartCheck : public testing::Test {
 protected:
  void TearDown() override { Store::Close(); }
  TempFolder folder;
};

TEST_F(StartCheck, DamageThatKeepsTheTreeWholeIsToldAndNoValueComesBackChanged) {
  const Fixture& fixture = Finished();
  // Makes sure that the fixture holds the coins the harms aim at, and not a default.
  ASSERT_EQ(fixture.whole.at("CoinCountSave"), Store::Value(kCoins));
  for (const Damage& damage : kDamages) {
    std::string bytes = fixture.bytes;
    damage.apply(bytes, fixture);
    const Start start = StartOn(folder / "player", bytes);
    EXPECT_TRUE(start.told) << damage.name;
    const std::vector<std::string> changed = Changed(start.kept, {&fixture.whole});
    // The text after an expectation is built only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(changed.empty()) << damage.name << ": " << changed.size() << " changed, the first " << changed.front();
    EXPECT_TRUE(start.coinsStick) << damage.name;
  }
}

TEST_F(StartCheck, RandomDamageIsToldWheneverAValueWouldBeLostOrChangedAndNoneComesBackChanged) {
  const Fixture& fixture = Finished();
  const std::size_t pages = fixture.bytes.size() / kPageSize;
  // The seed is fixed, so a failing round fails again in the next run.
  std::mt19937 random(25);
  constexpr int kRounds = 600;
  int told = 0, untold = 0, changed = 0, sticking = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::string bytes = fixture.bytes;
    const std::size_t page = random() % pages;
    // The four kinds of damage take turns, 150 rounds of each: a page zeroed, a page of noise, 1
    // to 16 bytes overwritten, and a single bit turned.
    switch (round % 4) {
      case 0: std::fill_n(bytes.begin() + page * kPageSize, kPageSize, '\0'); break;
      case 1:
        for (std::size_t at = 0; at < kPageSize; ++at) bytes[page * kPageSize + at] = static_cast<char>(random());
        break;
      case 2:
        for (int count = 1 + random() % 16; count > 0; --count)
          bytes[random() % bytes.size()] = static_cast<char>(random());
        break;
      default: bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
    }
    const Start start = StartOn(folder / "player", bytes);
    told += start.told;
    // Damage may go untold where it touched nothing that counts, such as free space, so only an
    // untold start whose values differ is a failure.
    untold += !start.told && start.kept != fixture.whole;
    changed += static_cast<int>(Changed(start.kept, {&fixture.whole}).size());
    sticking += start.coinsStick;
  }
  std::cout << kRounds << " rounds: " << told << " told, " << untold << " lost or changed untold, " << changed
            << " values changed\n";
  EXPECT_EQ(untold, 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(sticking, kRounds) << "coins earned after the start stick across a restart";
}

/// The pages, counted from 0, that hold rows or overflow pages of the digests and none of the game's rows, of the copy
/// whose keys start so.
std::vector<std::size_t> DigestsAlone(const Fixture& fixture, char start) {
  // Maps a page, counted from 1, to whether the rows seen on it so far are all of the wanted copy.
  std::map<int, bool> alone;
  for (const auto& [key, pages] : fixture.map.pagesOf) {
    const bool own = key.front() == start;
    // One foreign row makes a page false for good, whichever row comes first. The right side is
    // evaluated before the left one makes its entry, so contains() still tells whether the page is
    // new.
    for (const int page : pages) alone[page] = alone.contains(page) ? alone[page] && own : own;
  }
  std::vector<std::size_t> pages;
  // The map is in order, so the list ascends and its front is the earliest such page, which the
  // cut of the file relies on.
  for (const auto& [page, only] : alone) {
    if (only) pages.push_back(page - 1);
  }
  if (pages.empty()) throw std::runtime_error("no page holds digests alone");
  return pages;
}

/// The keys of the rows of both copies of the digests.
std::vector<std::string> DigestKeys(const Fixture& fixture) {
  std::vector<std::string> keys;
  for (const auto& [key, place] : fixture.places) {
    // One copy's keys begin below the printable letters and the other's above them, so in the
    // order of keys they lie at opposite ends of the game's rows.
    if (key.front() == '\x01' || key.front() == '\x7f') keys.push_back(key);
  }
  return keys;
}

// Unlike Damage, this goes through Damaged, which is asked afterwards whether a lost value's row
// was still whole.
struct Harm {
  std::string name;
  std::function<void(Damaged& damaged, const Fixture& fixture)> apply;
};

const std::vector<Harm> kHarms{
    {"every page that holds only digests zeroed",
     [](Damaged& damaged, const Fixture& fixture) {
       for (const char copy : {'\x01', '\x7f'}) {
         for (const std::size_t page : DigestsAlone(fixture, copy)) damaged.Fill(page, [] { return '\0'; });
       }
     }},
    {"the first copy's own pages zeroed, and the file cut before the last copy's own",
     [](Damaged& damaged, const Fixture& fixture) {
       for (const std::size_t page : DigestsAlone(fixture, '\x01')) damaged.Fill(page, [] { return '\0'; });
       damaged.CutAt(DigestsAlone(fixture, '\x7f').front());
     }},
    {"the first leaf and the last page zeroed",
     [](Damaged& damaged, const Fixture& fixture) {
       // The map counts pages from 1 and Damaged from 0, hence the subtraction here and in the
       // harms below.
       damaged.Fill(fixture.map.leaves.front() - 1, [] { return '\0'; });
       damaged.Fill(damaged.Pages() - 1, [] { return '\0'; });
     }},
    {"two neighbouring leaves swapped",
     [](Damaged& damaged, const Fixture& fixture) {
       const std::size_t leaf = fixture.map.leaves.at(fixture.map.leaves.size() / 2);
       // The leaf's number, counted from 1, is also the index from 0 of the page after it: for
       // leaf 12 the indices 11 and 12 are swapped, which are pages 12 and 13.
       damaged.Swap(leaf - 1, leaf);
     }},
    {"the root swapped with a leaf",
     [](Damaged& damaged, const Fixture& fixture) {
       damaged.Swap(fixture.map.root - 1, fixture.map.leaves.at(fixture.map.leaves.size() / 2) - 1);
     }},
    {"a leaf written over the root",
     [](Damaged& damaged, const Fixture& fixture) {
       // The root's own content is gone after this, while the leaf's lies in the file twice.
       damaged.Put(fixture.map.root - 1, fixture.map.leaves.at(fixture.map.leaves.size() / 2) - 1);
     }},
    {"a byte changed in both copies' digests of the same rows",
     [](Damaged& damaged, const Fixture& fixture) {
       for (const std::string& key : DigestKeys(fixture)) {
         // Choosing by the end of the key hits the same share in both copies, so that neither can
         // stand in for the other.
         if (!key.ends_with("0002")) continue;
         const std::size_t at = (fixture.places.at(key).valueBegin + fixture.places.at(key).valueEnd) / 2;
         // Turning a bit changes the byte whatever it was, which writing a fixed one might not.
         damaged.Set(at, static_cast<char>(damaged.bytes[at] ^ 0x20));
       }
     }},
    {"every digest of both copies zeroed in place",
     [](Damaged& damaged, const Fixture& fixture) {
       for (const std::string& key : DigestKeys(fixture)) {
         const RowPlace& place = fixture.places.at(key);
         // Only the values are cleared. The keys and the sizes of the records stay, so the tree is
         // still in order and just the digests are wrong.
         for (std::size_t at = place.valueBegin; at < place.valueEnd; ++at) damaged.Set(at, '\0');
       }
     }},
};

TEST_F(StartCheck, DamageToTheDigestsOrToWherePagesLieCostsNoValueWhoseRowIsStillWholeAndIsToldOnlyWhereOneWasLost) {
  const Fixture& fixture = Finished();
  for (const Harm& harm : kHarms) {
    Damaged damaged(fixture.bytes, kPageSize);
    harm.apply(damaged, fixture);
    const Start start = StartOn(folder / "player", damaged.bytes);
    const std::vector<std::string> changed = Changed(start.kept, {&fixture.whole});
    EXPECT_TRUE(changed.empty()) << harm.name << ": " << changed.size() << " changed, the first " << changed.front();
    std::size_t lost = 0, lostWhole = 0;
    // A value may be missing only if its row was harmed. Telling must follow the loss exactly:
    // harm to digests alone, which costs nothing, must not alarm the player.
    for (const auto& [key, value] : fixture.whole) {
      if (start.kept.contains(key)) continue;
      ++lost;
      lostWhole += damaged.StillWhole(fixture.places.at(key));
    }
    EXPECT_EQ(lostWhole, 0U) << harm.name << ": values lost, though their rows are whole";
    EXPECT_EQ(start.told, lost > 0) << harm.name << ": " << lost << " values lost";
    EXPECT_TRUE(start.coinsStick) << harm.name;
    std::cout << harm.name << ": " << lost << " values lost, " << lostWhole << " of them whole, "
              << (start.told ? "told" : "not told") << "\n";
  }
}

/// The commit of a start after a finished save: many values change, many are added, and the coins go up.
void CommitMuch() {
  // Goes over a copy, since SetInt changes the values that All() gives. What is changed depends on
  // the values alone, so each run from the same file makes the same commit.
  for (const auto& [key, value] : Store::Values(Store::All())) {
    if (const int* number = std::get_if<int>(&value); number && key.size() % 2 == 0) Store::SetInt(key, *number + 1);
  }
  for (int i = 0; i < 300; ++i) Store::SetInt(fmt::format("AddedSave{}", i), i);
  // The coins' key has 13 letters, and the loop above takes only even lengths, so they become
  // 12346 here and nowhere else.
  Store::SetInt("CoinCountSave", kCoins + 1);
  Store::Commit();
}

/// Ends the process at the given write into a store file, as a copy or a backup taken at that moment would find it.
class CutAtWrite {
 public:
  // Must come before the store opens its file, because SQLite takes the default file system at
  // that moment. It changes the default for the whole process, so only a forked child calls it.
  static void Install(int writes) {
    left = writes;
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real functions except for opening, which is where the files' own
    // functions can be replaced.
    vfs = *real;
    vfs.zName = "cut-at-write";
    vfs.xOpen = Open;
    sqlite3_vfs_register(&vfs, /*makeDflt=*/1);
  }

 private:
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = real->xOpen(real, name, file, flags, outFlags);
    // Only the database itself is watched. Writes to the journal pass uncounted, so a cut falls
    // between writes of the pages.
    if (result == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && file->pMethods) {
      methods = *file->pMethods;
      realWrite = methods.xWrite;
      methods.xWrite = Write;
      file->pMethods = &methods;
    }
    return result;
  }
  static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at) {
    // With 0 the process ends before the first write, with 3 after three have gone through. _exit
    // closes no connection, so nothing rolls the commit back and the journal stays.
    if (left-- == 0) _exit(0);
    return realWrite(file, bytes, size, at);
  }

  // SQLite calls plain functions and keeps pointers to these tables, so the state is static and
  // outlives the connections.
  static inline int left = 0;
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_io_methods methods{};
  static inline int (*realWrite)(sqlite3_file*, const void*, int, sqlite3_int64) = nullptr;
};

TEST_F(StartCheck, ACopyTakenInTheMiddleOfACommitWithoutItsWholeJournalIsToldWhereAValueWouldBeLost) {
  const Fixture& fixture = Finished();
  const fs::path original = folder / "original" / "save.db";
  fs::create_directories(original.parent_path());
  Put(original, fixture.bytes);
  Store::Open(original);
  CommitMuch();
  // The one commit that runs to its end gives the values which a cut one may rightly show beside
  // the old ones.
  const Store::Values after = Store::All();
  Store::Close();

  int told = 0, cases = 0;
  for (int writes = 0;; ++writes) {
    Put(original, fixture.bytes);
    // A journal left by the child before would be rolled back into the fresh copy.
    fs::remove(original.string() + "-journal");
    // The Store is closed here, so no open connection is carried into the child.
    const pid_t writer = fork();
    if (writer == 0) {
      CutAtWrite::Install(writes);
      Store::Open(original);
      CommitMuch();
      // Tells the parent that the commit ran through, and keeps the child from going on with the
      // tests.
      _exit(1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 1) break;  // The commit finished before that write.
    const std::string bytes = BytesOf(original), journal = BytesOf(original.string() + "-journal");
    // Pages are overwritten only after their old content is in the journal, so each cut must leave
    // one.
    ASSERT_FALSE(journal.empty()) << writes;
    for (const bool cut : {false, true}) {
      const std::string name = fmt::format("at write {}, its journal {}", writes, cut ? "cut in half" : "deleted");
      const Start start =
          StartOn(folder / "player", bytes, cut ? std::optional(journal.substr(0, journal.size() / 2)) : std::nullopt);
      ++cases;
      told += start.told;
      // An untold start must show one commit or the other entirely. A told one may mix them, but
      // each value must still come from one of the two.
      if (!start.told) {
        EXPECT_TRUE(start.kept == fixture.whole || start.kept == after) << name << ": a value was lost unseen";
      }
      const std::vector<std::string> changed = Changed(start.kept, {&fixture.whole, &after});
      EXPECT_TRUE(changed.empty()) << name << ": " << changed.size() << " changed, the first " << changed.front();
      EXPECT_TRUE(start.coinsStick) << name;
    }
  }
  // Each cut gives two cases, so more than 10 means at least six writes, enough to show that the
  // cuts fell inside the commit.
  EXPECT_GT(cases, 10);
  std::cout << cases << " copies, " << told << " told\n";
}

}  // namespace

namespace {

// Throws with the statement as its text, so that a preparation that failed cannot pass for a
// tested case.
void Exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
}

TEST_F(StartCheck, ASaveOfAnOlderVersionIsCleanedAtItsFirstStartSoThatNoOldCoinCountComesBack) {
  // Written as a version that kept freed space did: the coins change hands between pages again and again, as keys
  // before them come and go, and each move leaves an old count behind.
  const fs::path file = folder / "save.db";
  WriteValues(file, Numbered(1500));
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // With secure_delete off, SQLite leaves deleted content in the file. The pattern's ? stands for
  // either first byte of the digests' keys, so both copies go.
  Exec(db, "PRAGMA secure_delete = OFF; PRAGMA user_version = 0; DELETE FROM prefs WHERE key GLOB '?store *'");
  std::set<int> held;
  int coins = 0;
  for (int round = 1; round <= 30; ++round) {
    coins = 1000 * round + 7;
    std::string sql = fmt::format("BEGIN; REPLACE INTO prefs VALUES ('CoinCountSave', {});", coins);
    // Gives 0, 15, 30, 45 or 60 rows of 300 letters. Their keys, such as Co0007, sort before
    // CoinCountSave and push it on to other pages.
    for (int i = 0; i < 15 * (round % 5); ++i) {
      sql += fmt::format("REPLACE INTO prefs VALUES ('Co{:04}', '{}');", i, std::string(300, 'x'));
    }
    Exec(db, sql + "COMMIT");
    held.insert(MapPages(file).pagesOf.at("CoinCountSave").front());
    // The digit in the pattern spares the coins, whose third letter is an i.
    Exec(db, "DELETE FROM prefs WHERE key GLOB 'Co[0-9]*'");
    held.insert(MapPages(file).pagesOf.at("CoinCountSave").front());
  }
  sqlite3_close(db);
  ASSERT_GT(held.size(), 3U) << "the coins moved";

  const Store::Values whole = StoreFile(file).ReadAll();
  // The first start cleans the file, and the second shows that what it left opens whole as well.
  for (int start = 1; start <= 2; ++start) {
    Store::Open(file);
    ASSERT_EQ(Store::All(), whole) << start;
    ASSERT_FALSE(Store::Salvaged()) << start;
    Store::Close();
  }
  const std::string cleaned = BytesOf(file);
  const std::size_t pages = cleaned.size() / kPageSize;
  for (const int page : held) {
    if (static_cast<std::size_t>(page) > pages) continue;  // Cleaning left the file shorter.
    std::string bytes = cleaned;
    // Page 1 holds SQLite's header and schema. Losing it forces a salvage, and losing a page that
    // once held the coins leaves the search open to old counts.
    for (const int lost : {1, page}) std::fill_n(bytes.begin() + (lost - 1) * kPageSize, kPageSize, '\0');
    const fs::path copy = folder / fmt::format("lost {}", page) / "save.db";
    fs::create_directories(copy.parent_path());
    Put(copy, bytes);
    Store::Open(copy);
    // The default is the right count, so coins that are lost pass, and only an older count fails.
    EXPECT_EQ(Store::GetInt("CoinCountSave", coins), coins) << "page " << page << " lost";
    Store::Close();
  }
}

/// Gives the file the digests as the version before kept them: three bytes of each, in two rows that go on in overflow
/// pages and have no check of their own, made here from the rows of digests that this version wrote.
void WriteAsThePreviousVersion(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key GLOB '\x01store check *'", -1, &rows, nullptr);
  std::string older;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    // A share of 23 bytes holds digests at 11 and 15. At 19 the loop ends, since 19 + 4 is not
    // below 23, and the last four bytes are left out. Of each four the first is dropped.
    const std::string share(static_cast<const char*>(sqlite3_column_blob(rows, 0)), sqlite3_column_bytes(rows, 0));
    // After the share's place, tag and count, four bytes a digest; then the checksum.
    for (std::size_t at = 11; at + 4 < share.size(); at += 4) older += share.substr(at + 1, 3);
  }
  sqlite3_finalize(rows);
  // Only now, as the rows were still being read above. The pattern takes both copies.
  Exec(db, "DELETE FROM prefs WHERE key GLOB '?store check *'");
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?, ?)", -1, &put, nullptr);
  for (const char* key : {"\x01store digests", "\x7fstore digests"}) {
    sqlite3_bind_text(put, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_text(put, 2, older.data(), static_cast<int>(older.size()), SQLITE_STATIC);
    sqlite3_step(put);
    // Without the reset the statement could not be bound again for the second copy.
    sqlite3_reset(put);
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
}

TEST_F(StartCheck, ASaveOfThePreviousVersionOpensWholeAndUntoldAlsoWhereTheOverflowPagesOfItsDigestsAreZeroed) {
  const Fixture& fixture = Finished();
  for (const bool zeroed : {false, true}) {
    const fs::path file = folder / (zeroed ? "zeroed" : "whole") / "save.db";
    fs::create_directories(file.parent_path());
    Put(file, fixture.bytes);
    WriteAsThePreviousVersion(file);
    const PageMap map = MapPages(file);
    ASSERT_EQ(map.pagesOf.at("\x01store digests").size(), 2U) << "each copy goes on in one overflow page";
    if (zeroed) {
      std::string bytes = BytesOf(file);
      for (const char* key : {"\x01store digests", "\x7fstore digests"}) {
        // The last page of each key is its overflow page. The row's own page stays, so the game's
        // rows beside it are unharmed.
        std::fill_n(bytes.begin() + (map.pagesOf.at(key).back() - 1) * kPageSize, kPageSize, '\0');
      }
      Put(file, bytes);
    }
    Store::Open(file);
    EXPECT_EQ(Store::All(), fixture.whole) << zeroed;
    EXPECT_FALSE(Store::TroubledAtOpen()) << zeroed;
    Store::Close();
    // Its digests were written again in this version's form, which the next start reads.
    const PageMap again = MapPages(file);
    // The old key must be gone and the new form's first share present, or the next start would
    // still depend on the old digests.
    EXPECT_FALSE(again.pagesOf.contains("\x01store digests")) << zeroed;
    EXPECT_TRUE(again.pagesOf.contains(std::string(SaveDigest::kCopies[0]) + "0000")) << zeroed;
    EXPECT_EQ(StoreFile(file).ReadAll(), fixture.whole) << zeroed;
  }
}

}  // namespace
