/*
 * Tests the store against real files: when values reach the disk, what is kept of a damaged file,
 * and how a failed write is reported and tried again. StoreOnDisk opens the process-wide Store on
 * a file in its own folder, and OnDisk() reads that file past the Store's memory, so the two can
 * be compared. Trouble is made with permissions, links, locks, limits and killed child processes.
 * After a failure, 600 calls of EndFrame() let the next try come due. Further tests cover Pref,
 * the Profile's lock and deletion, and Peek, which reads beside a running copy.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <random>
#include <set>

#include "engine/store/pref.h"
#include "engine/store/profile.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The folder is declared before the file, whose path is made from it. Closing in TearDown comes
// before the folder is removed.
class StoreOnDisk : public testing::Test {
 protected:
  void SetUp() override { Store::Open(file); }
  void TearDown() override { Store::Close(); }
  Store::Values OnDisk() const { return StoreFile(file).ReadAll(); }

  TempFolder folder;
  fs::path file = folder / "save.db";
};

TEST_F(StoreOnDisk, SaveWritesTheWholeFrameAtItsEndAndEachValueKeepsItsKind) {
  Store::SetInt("gone", 1);
  // A frame's end writes only if a save was asked for, while Commit below writes at once.
  Store::EndFrame();
  EXPECT_TRUE(OnDisk().empty()) << "nobody asked for a save";
  Store::Commit();

  // Only asks for the save. The changes that follow in the same frame are written too, as the
  // comparison after the reopening shows.
  Store::Save();
  Store::DeleteAll();
  Store::SetInt("int", INT_MIN);
  // Must come back as a float, not as the int 2, or the comparison with the written values fails.
  Store::SetFloat("whole float", 2);
  Store::SetFloat("float", 0.09F);
  // Not a number is not taken over: the 0.09 set just before is still there at the end.
  Store::SetFloat("float", NAN);
  Store::SetText("digits", "007");
  // The length is given because the text has a zero byte in it, and the quote in the key would end
  // a text in SQL that was pieced together.
  Store::SetText("'; odd", std::string("\xff\0x", 3));
  Store::SetText("empty", "");
  EXPECT_EQ(OnDisk(), (Store::Values{{"gone", 1}}));
  Store::EndFrame();

  // A copy, since opening the file again replaces what All() gives.
  const Store::Values written = Store::All();
  Store::Open(file);
  EXPECT_EQ(Store::All(), written);
  EXPECT_EQ(Store::GetFloat("float"), 0.09F);
  // The text 007 is not turned into a number, so the default is returned.
  EXPECT_EQ(Store::GetInt("digits", -1), -1);
}

TEST_F(StoreOnDisk, ADamagedFileIsSetAsideAndNeverOverwritten) {
  std::ofstream(file) << "this is not a database";
  Store::Open(file);
  // Text that is no database still counts as a salvage, one that kept nothing.
  EXPECT_EQ(Store::Salvaged()->keptValues, 0U);
  for (int i = 0; i < 2000; ++i) Store::SetInt("key" + std::to_string(i), i);
  ASSERT_TRUE(Store::Commit());

  const auto half = fs::file_size(file) / 2;
  // Cuts the file in the middle, so that pages of its tree are missing though its header is whole.
  fs::resize_file(file, half);
  Store::Open(file);
  EXPECT_GT(Store::All().size(), 100U) << "the first half still reads";
  EXPECT_LT(Store::All().size(), 2000U);
  // Key i holds the number i, so a row pieced together from two others would show.
  for (const auto& [key, value] : Store::All()) ASSERT_EQ("key" + std::to_string(std::get<int>(value)), key);
  // The 22 bytes are the text written at the start. They must survive the second damage, which
  // therefore gets the next name.
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged"), 22U);
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged2"), half);
  EXPECT_EQ(Store::Salvaged()->damagedFile, folder / "save.db.damaged2");
}

TEST_F(StoreOnDisk, ADamagedFileIsSetAsideUnderTheFirstNameAtWhichNothingLies) {
  Store::Close();
  // The link leads nowhere, so a check that follows links would call the name free. The name is
  // taken all the same, as are those of the folder and the file below.
  fs::create_symlink(folder / "gone", folder / "save.db.damaged");
  fs::create_directory(folder / "save.db.damaged2");
  std::ofstream(folder / "save.db.damaged3") << "kept";
  for (const int start : {1, 2}) {
    std::ofstream(file) << "this is not a database";
    Store::Open(file);
    EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None) << start;
    // The first three names are taken, so the starts use damaged4 and damaged5.
    EXPECT_EQ(Store::Salvaged()->damagedFile, folder / ("save.db.damaged" + std::to_string(3 + start))) << start;
  }
  EXPECT_EQ(BytesOf(folder / "save.db.damaged3"), "kept");
  EXPECT_TRUE(fs::is_symlink(folder / "save.db.damaged"));
}

TEST_F(StoreOnDisk, ADamagedPageCostsOnlyItsOwnRowsAndTheRestGoesIntoAFreshFile) {
  Store::Close();
  // Gives back the values that should survive the loss of the listed pages.
  const Store::Values expected = WriteAndDamage(file, Numbered(4000), {0, 3, 5, 9});
  // Read before the opening, which moves the damaged file away and puts a fresh one in its place.
  const std::string damagedBytes = BytesOf(file);

  Store::Open(file);
  EXPECT_EQ(Store::All(), expected);
  // Shows that the damage was small, so that the equality above is not one of two nearly empty
  // sets.
  EXPECT_GT(expected.size(), 3000U);
  EXPECT_EQ(Store::Salvaged()->keptValues, expected.size());
  EXPECT_EQ(Store::Salvaged()->damagedFile, folder / "save.db.damaged");
  EXPECT_EQ(OnDisk(), expected) << "the fresh file is whole";
  EXPECT_EQ(BytesOf(folder / "save.db.damaged"), damagedBytes);
  EXPECT_FALSE(fs::exists(folder / "save.db.fresh"));
}

TEST_F(StoreOnDisk, ADamagedFileStaysInPlaceUntilAFreshOneCanBeWritten) {
  Store::Close();
  const Store::Values expected = WriteAndDamage(file, Numbered(2000), {2});
  const auto damagedSize = fs::file_size(file);
  // Set before the opening, so that the fresh file already fails there.
  Store::Simulate(Store::Trouble::NoPermission);
  Store::Open(file);
  EXPECT_EQ(Store::All(), expected);
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::NoPermission);
  // Names the save itself, as it has not been moved: it is still the only copy on the disk.
  EXPECT_EQ(Store::Salvaged()->damagedFile, file);
  EXPECT_EQ(fs::file_size(file), damagedSize);
  // A change made while the file cannot be written must end up in the fresh one with the salvaged
  // values.
  Store::SetInt("coins", 5);

  Store::Simulate(Store::Trouble::None);
  for (int frame = 0; frame < 600; ++frame) Store::EndFrame();
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None);
  EXPECT_EQ(Store::Salvaged()->damagedFile, folder / "save.db.damaged");
  EXPECT_EQ(fs::file_size(folder / "save.db.damaged"), damagedSize);
  EXPECT_EQ(OnDisk(), Store::All());
  EXPECT_EQ(Store::GetInt("coins"), 5);
}

TEST_F(StoreOnDisk, AFileOfAnyBytesOpensWithoutAFault) {
  Store::Close();
  WriteAndDamage(file, Numbered(1500), {});
  std::ifstream in(file, std::ios::binary);
  const std::string whole(std::istreambuf_iterator<char>(in), {});
  std::mt19937 random(3);
  for (int round = 0; round < 40; ++round) {
    std::string bytes = whole;
    // Overwrites 1, 2, 4 and so on up to 2048 bytes, as the round goes through 0 to 11. Every
    // fifth round also cuts the file to a random length.
    for (int flip = 0; flip < 1 << (round % 12); ++flip) bytes[random() % bytes.size()] = static_cast<char>(random());
    if (round % 5 == 0) bytes.resize(random() % bytes.size());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_NO_THROW(Store::Open(file)) << round;
    // Reads the file that the opening left, so a salvage that writes a broken one is caught too.
    EXPECT_NO_THROW(OnDisk()) << "what was kept reads whole, in round " << round;
  }
}

// Compared before and after a start, this shows whether a file was made, moved or set aside.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

/// Gives the process a player's rights rather than root's, which pass over every permission, until it goes; the folder
/// and all that it holds become the player's. Elsewhere than as root, the tests already have a player's rights.
class AsPlayer {
 public:
  // The folder is handed over first, as only root may do so. The group is changed before the user,
  // because without root's rights the group could no longer be set.
  explicit AsPlayer(const fs::path& folder) {
    if (!root) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // Changes a link itself. Following it would fail for the link in the journal's place that
      // leads nowhere.
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(setegid(kNobody), 0);
    EXPECT_EQ(seteuid(kNobody), 0);
  }
  AsPlayer(const AsPlayer&) = delete;
  // Only the effective rights were given up, so root can be taken back. The user comes first,
  // since setting the group needs its rights.
  ~AsPlayer() {
    if (!root) return;
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  // Asked once, before the rights change. In the destructor the same question would give the
  // player's number, and root would not be restored.
  const bool root = geteuid() == 0;
};

/// Another program's connection to the save.
sqlite3* holder = nullptr;

TEST(StoreUnreadable, ASaveThatTheSystemKeepsFromBeingReadIsLeftAsItIsAndReadsWholeOnceItCan) {
  using enum Store::Trouble;
  // Each case names what stands in the way, how it is cleared, the trouble that a commit must
  // report, and whether the values can be read meanwhile.
  const struct {
    std::string name;
    std::function<void(const fs::path&)> cause, remedy;
    Store::Trouble trouble;
    bool readable = true;
  } cases[] = {
      {"a folder in the journal's place",
       [](const fs::path& folder) { fs::create_directory(folder / "save.db-journal"); },
       [](const fs::path& folder) { fs::remove(folder / "save.db-journal"); }, Unreadable},
      {"a journal that may not be read",
       [](const fs::path& folder) {
         std::ofstream(folder / "save.db-journal") << std::string(600, 'j');
         fs::permissions(folder / "save.db-journal", fs::perms::none);
       },
       [](const fs::path& folder) { fs::permissions(folder / "save.db-journal", fs::perms::owner_all); }, Unreadable},
      {"a profile folder that may not be written",
       [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
       [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_all); }, NoPermission},
      {"a folder in the save's place",
       [](const fs::path& folder) {
         // The save is moved aside and kept for the remedy. Nothing can be read from the folder in
         // its place, so the store starts empty in this case.
         fs::rename(folder / "save.db", folder / "kept.db");
         fs::create_directory(folder / "save.db");
       },
       [](const fs::path& folder) {
         fs::remove(folder / "save.db");
         fs::rename(folder / "kept.db", folder / "save.db");
       },
       Unreadable, false},
      {"another program holding the save's lock",
       [](const fs::path& folder) {
         // The connection stays open after the lambda ends, as closing it would give up the lock.
         sqlite3_open((folder / "save.db").c_str(), &holder);
         sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
       },
       [](const fs::path&) { sqlite3_close(std::exchange(holder, nullptr)); }, Unreadable},
      {"a journal that links to nothing",
       [](const fs::path& folder) { fs::create_symlink(folder / "gone", folder / "save.db-journal"); },
       [](const fs::path& folder) { fs::remove(folder / "save.db-journal"); }, Unwritable},
  };
  for (const auto& [name, cause, remedy, trouble, readable] : cases) {
    const TempFolder temporary;
    // Others may pass through this folder but not list it, so that the player can reach the one
    // inside it.
    fs::permissions(temporary / "", fs::perms::owner_all | fs::perms::others_exec);
    const fs::path folder = temporary / "player", file = folder / "save.db";
    fs::create_directory(folder);
    WriteValues(file, Numbered(1500));
    const Store::Values whole = StoreFile(file).ReadAll();
    const std::string bytes = BytesOf(file);
    cause(folder);
    // Taken after the cause, so that what the cause itself put there is not held against the
    // store.
    const std::set<std::string> names = NamesIn(folder);
    {
      // The inner block ends the player's rights before the remedy, which then runs with those the
      // test began with.
      const AsPlayer player(folder);
      Store::Open(file);
      EXPECT_EQ(Store::All(), readable ? whole : Store::Values()) << name << ": what could be read is played with";
      EXPECT_FALSE(Store::Salvaged()) << name;
      Store::SetInt("key1", -1);
      // Failing is right here: a commit that went through could overwrite a save that was never
      // fully read.
      EXPECT_FALSE(Store::Commit()) << name;
      EXPECT_EQ(Store::CommitTrouble(), trouble) << name;
      Store::Close();
    }
    // Nothing was set aside or made, since a save that cannot be read for now is not a damaged
    // one.
    EXPECT_EQ(NamesIn(folder), names) << name;
    remedy(folder);
    EXPECT_EQ(BytesOf(file), bytes) << name;
    // Taken anew so that what the remedy put back belongs to the player as well.
    const AsPlayer player(folder);
    Store::Open(file);
    EXPECT_EQ(Store::All(), whole) << name;
    EXPECT_EQ(Store::CommitTrouble(), None) << name;
    Store::Close();
  }
}

TEST(StoreUnreadable, ChangesGoIntoTheFileOnlyOnceItReadsAgainJustAsItDidAtTheStart) {
  const TempFolder folder;
  const fs::path file = folder / "save.db", journal = folder / "save.db-journal";
  WriteValues(file, Numbered(100));
  fs::create_directory(journal);
  Store::Open(file);
  Store::SetInt("key1", -1);
  Store::Save();
  Store::EndFrame();
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::Unreadable);

  fs::remove(journal);
  // The file reads as at the start once the folder is gone, so the waiting change to key1 can be
  // written.
  for (int frame = 0; frame < 600; ++frame) Store::EndFrame();
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None);
  EXPECT_EQ(StoreFile(file).ReadAll(), Store::All());

  // Had another program changed the file meanwhile, this run's values would not be the ones to write into it.
  fs::create_directory(journal);
  Store::Open(file);
  fs::remove(journal);
  Store::Values other = Store::All();
  other["key2"] = 7;
  // Writes key2 through StoreFile, past the open Store, as another program would.
  StoreFile(file).Write({"key2"}, other);
  Store::SetInt("added", 1);
  EXPECT_FALSE(Store::Commit());
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::Unreadable);
  // The other program's 7 stays, and neither key2's old value nor the added key has reached the
  // file.
  EXPECT_EQ(StoreFile(file).ReadAll(), other);
  Store::Close();
}

TEST(StoreTrouble, TheCauseOfAFailedWriteIsWhatThePlayerIsTold) {
  using enum Store::Trouble;
  // SQLite's result alone settles a full or read-only database. For a failed write or opening the
  // system's error decides: SQLITE_CANTOPEN is NoPermission with EACCES but Unwritable with
  // EISDIR.
  const struct {
    int result, systemError;
    Store::Trouble trouble;
  } cases[] = {{SQLITE_FULL, 0, DiskFull},
               {SQLITE_IOERR_WRITE, ENOSPC, DiskFull},
               {SQLITE_IOERR_WRITE, EFBIG, DiskFull},
               {SQLITE_IOERR_WRITE, EDQUOT, DiskFull},
               {SQLITE_READONLY, 0, NoPermission},
               {SQLITE_CANTOPEN, EACCES, NoPermission},
               {SQLITE_IOERR_WRITE, EROFS, NoPermission},
               {SQLITE_IOERR_ACCESS, EPERM, NoPermission},
               {SQLITE_READONLY_DIRECTORY, 0, NoPermission},
               {SQLITE_IOERR_FSYNC, EIO, Unwritable},
               {SQLITE_CANTOPEN, EISDIR, Unwritable}};
  for (auto [result, systemError, trouble] : cases) {
    EXPECT_EQ(StoreFile::TroubleOf(result, systemError), trouble) << result << " " << systemError;
  }
}

TEST_F(StoreOnDisk, AFullDiskKeepsTheLastSaveAndTheCommitIsTriedAgain) {
  Store::SetInt("coins", 1);
  ASSERT_TRUE(Store::Commit());

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // A limit of 32768 bytes on the size of a file plays the full disk. Only the soft limit is
  // lowered, so that it can be raised again without root's rights.
  const rlimit full{32768, roomy.rlim_max};
  // The signal's default would end the process. When it is ignored, the write fails with EFBIG
  // instead, which counts as DiskFull.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Store::SetInt("coins", 2);
  // Far above the limit, so the commit cannot fit, while the earlier save with one value did.
  Store::SetText("large", std::string(100000, 'x'));
  const bool committed = Store::Commit();
  // Lifted before the expectations, so that the limit does not touch what they write or read.
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_FALSE(committed);
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::DiskFull);
  EXPECT_EQ(OnDisk(), (Store::Values{{"coins", 1}}));

  for (int frame = 0; frame < 600; ++frame) Store::EndFrame();
  EXPECT_EQ(OnDisk(), Store::All());
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None);
}

TEST_F(StoreOnDisk, AWriterKilledAtAnyMomentLeavesAWholeCommit) {
  constexpr int kKeys = 300;
  std::mt19937 random(1);
  for (int round = 0; round < 30; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      // Each generation replaces the whole set with 301 values that carry its number, so a mix of
      // two commits would show at once.
      for (int generation = Store::GetInt("generation") + 1;; ++generation) {
        Store::DeleteAll();
        Store::SetInt("generation", generation);
        for (int i = 0; i < kKeys; ++i) Store::SetInt(std::to_string(generation) + "/" + std::to_string(i), generation);
        // The number is sent only after the commit succeeded, so what the parent has read is a
        // promise the file must keep.
        if (!Store::Commit() || write(reports[1], &generation, sizeof generation) < 0) _exit(1);
      }
    }
    // With the parent's writing end closed, reading ends once the writer is dead, and the last
    // number read is the last one confirmed.
    close(reports[1]);
    int confirmed = 0;
    // Waits for the first commit, so that the kill falls among later ones, up to 8 milliseconds
    // on.
    ASSERT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
    usleep(random() % 8000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
    close(reports[0]);

    Store::Open(file);
    const int generation = Store::GetInt("generation");
    // The writer may die between a commit and its report, so the file may be ahead of the reports
    // but not behind them.
    ASSERT_GE(generation, confirmed);
    ASSERT_EQ(Store::All().size(), kKeys + 1U);
    for (const auto& [key, value] : Store::All()) ASSERT_EQ(std::get<int>(value), generation) << key;
  }
}

TEST(Pref, AValueOutOfRangeReadsAsTheDefaultAndSumsStopAtTheEnds) {
  const Pref<int> level{"level", 3, {0, 9}}, coins{"coins"};
  // 10 lies outside 0 to 9 and so reads as 3. Adding 100 then stops at 9, and taking 100 away
  // stops at 0.
  level = 10;
  EXPECT_EQ(level, 3);
  EXPECT_EQ(level += 100, 9);
  EXPECT_EQ(level -= 100, 0);
  coins = INT_MAX - 1;
  EXPECT_EQ(coins += 5, INT_MAX);
  // Taking INT_MIN away would overflow an int, so the sum stops at INT_MAX.
  EXPECT_EQ(coins -= INT_MIN, INT_MAX);
  // Copies the value, here 0, and not the key or the range: coins are still stored under their own
  // key.
  coins = level;
  EXPECT_EQ(Store::GetInt("coins", -1), 0);
}

TEST(Profile, ASecondInstanceIsRefused) {
  const TempFolder folder;
  Profile::Open(folder / "player");
  const pid_t first = fork();  // Inherits the lock, and so stands for the game that is already running.
  // Waits for a signal, so that the child holds the lock until it is killed and never goes on with
  // the tests.
  if (first == 0) _exit(pause());
  EXPECT_THROW(Profile::Open(folder / "player"), std::runtime_error);
  kill(first, SIGKILL);
  // Once the child has been waited for, it is gone and its lock with it, so the next opening
  // cannot come too early.
  waitpid(first, nullptr, 0);
  EXPECT_NO_THROW(Profile::Open(folder / "player"));
  Profile::Close();
}

TEST(StorePeek, ReadsTheSaveOfARunningCopyWithoutWaitingForItOrDisturbingItAndWritesNothing) {
  const TempFolder folder;
  // In a folder whose name SQLite would read as more than a name, were it not escaped.
  const fs::path file = folder / "プレイヤー 100% ?mode=rwc#/save.db", journal = file.string() + "-journal";
  fs::create_directories(file.parent_path());
  Store::Open(file);
  Store::SetInt("language", 2);
  Store::SetText("name", "Aiko");
  ASSERT_TRUE(Store::Commit());
  const Store::Values saved = Store::All();
  Store::Close();

  // The running copy, in the middle of its commits.
  sqlite3* running = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &running), SQLITE_OK);
  const auto run = [&](const char* sql) { return sqlite3_exec(running, sql, nullptr, nullptr, nullptr); };
  ASSERT_EQ(run("BEGIN EXCLUSIVE"), SQLITE_OK);  // A reader that took a lock could not read now.
  const std::string bytes = BytesOf(file);
  Store::Peek(file);
  EXPECT_EQ(Store::All(), saved);
  // A store that only peeks takes no changes: the 0 is dropped, and the commit reports success
  // without writing.
  Store::SetInt("language", 0);
  EXPECT_TRUE(Store::Commit());
  EXPECT_EQ(Store::GetInt("language"), 2);
  EXPECT_EQ(BytesOf(file), bytes);
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_EQ(run("COMMIT"), SQLITE_OK);

  // Halfway through a change, whose journal lies beside the file: what it reads then is either whole or nothing.
  ASSERT_EQ(run("BEGIN IMMEDIATE"), SQLITE_OK);
  // The first change makes the journal, in which the old pages are kept until the commit.
  ASSERT_EQ(run("UPDATE prefs SET value = 'Ben' WHERE key = 'name'"), SQLITE_OK);
  const std::string journalBytes = BytesOf(journal);
  Store::Peek(file);
  EXPECT_TRUE(Store::All().empty() || Store::All() == saved);
  EXPECT_EQ(BytesOf(journal), journalBytes);
  // This commit and the name read back below show that the look neither blocked the running copy
  // nor rolled its change back.
  EXPECT_EQ(run("COMMIT"), SQLITE_OK);
  sqlite3_stmt* name = nullptr;
  sqlite3_prepare_v2(running, "SELECT value FROM prefs WHERE key = 'name'", -1, &name, nullptr);
  ASSERT_EQ(sqlite3_step(name), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(name, 0)), "Ben");
  sqlite3_finalize(name);
  sqlite3_close(running);

  // A file that is not there, or not a save, leaves it empty, and nothing is made or set aside.
  std::ofstream(folder / "junk.db") << std::string(3 * kPageSize, 'x');
  // The junk is three pages long, so that its size alone does not rule it out as a database.
  for (const fs::path& unreadable : {folder / "none.db", folder / "junk.db"}) {
    Store::Peek(unreadable);
    EXPECT_TRUE(Store::All().empty()) << unreadable;
  }
  // The two are the folder of the save and the junk, so none.db was not made. The next line finds
  // the save alone in its own folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(BytesOf(folder / "junk.db"), std::string(3 * kPageSize, 'x'));
  Store::Close();
}

TEST(StorePeek, ACopyThatLooksAgainAndAgainNeverFailsACommitOfTheRunningCopyAndReadsEachWholeOrNotAtAll) {
  const TempFolder folder;
  const fs::path file = folder / "save.db";
  Store::Open(file);
  Store::SetText("name", "Aiko");
  ASSERT_TRUE(Store::Commit());
  int counts[2] = {};  // Read whole, and read nothing.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t looker = fork();
  if (looker == 0) {
    // The child looks while the parent commits, so looks fall at chance moments of the commits.
    for (int look = 0; look < 400; ++look) {
      Store::Peek(file);
      // Whatever it reads has passed the checks of its digests.
      const bool whole = Store::GetText("name") == "Aiko";
      ++counts[whole ? 0 : 1];
      // Neither the name nor an empty store means that part of a save was read.
      if (!whole && !Store::All().empty()) _exit(1);
    }
    // The counts are in the child's own memory, so they are sent through the pipe, where they wait
    // until the parent has seen it end.
    _exit(write(pipe[1], counts, sizeof counts) == sizeof counts ? 0 : 1);
  }
  int failed = 0;
  for (int round = 0; round < 400; ++round) {
    Store::SetInt("round", round);
    failed += !Store::Commit();
  }
  // If the child ended without sending anything, the read below would otherwise wait for ever.
  close(pipe[1]);
  int status = 0;
  waitpid(looker, &status, 0);
  EXPECT_EQ(failed, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a look read part of the save";
  EXPECT_EQ(read(pipe[0], counts, sizeof counts), static_cast<ssize_t>(sizeof counts));
  RecordProperty("readWhole", counts[0]);
  RecordProperty("readNothing", counts[1]);
  // If no look had read the save whole, the test would say nothing about reading.
  EXPECT_GT(counts[0], 0);
  close(pipe[0]);
  Store::Close();
}

TEST(Profile, DeletingItsFilesFollowsNoLinkAndSparesTheSave) {
  const TempFolder folder;
  fs::create_directory(folder / "outside");
  Profile::Open(folder / "player");
  for (const fs::path& file : {folder / "outside/keep", Profile::StorePath(), Profile::Files() / "a"}) {
    std::ofstream(file) << "x";
  }
  fs::create_directory_symlink(folder / "outside", Profile::Files() / "link");
  // The cache folder itself becomes a link, so that both a link inside a folder and one in its
  // place are tried.
  fs::remove(Profile::Cache());
  fs::create_directory_symlink(folder / "outside", Profile::Cache());

  Profile::DeleteFiles();
  EXPECT_TRUE(fs::is_empty(Profile::Files()));
  // Asked through a link to outside this would be false, as keep is still there, so the cache is a
  // real, empty folder again.
  EXPECT_TRUE(fs::is_empty(Profile::Cache()));
  EXPECT_TRUE(fs::exists(folder / "outside/keep"));
  EXPECT_TRUE(fs::exists(Profile::StorePath()));
  Profile::Close();
}

}  // namespace
