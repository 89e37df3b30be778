/*
 * Checks how a running game shares its save file with a second SQLite connection that locks or
 * changes it. A test writes a finished save, closes the store, then boots a driver on that profile
 * while the other connection holds a lock or edits rows. Frames are played with regular coin
 * changes and save requests, and the longest frame shows whether a commit blocked play. The file
 * is then read directly, past the game's own store, to see what was really written. Since the
 * store is shared by the whole process, one driver must be gone before the next opens it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>

#include "drive/driver.h"
#include "drive/saves.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/other_program.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

namespace {

constexpr const char* kCoins = "CoinCountSave";
constexpr int kFinishedCoins = 12345;

double MillisecondsSince(Steady::time_point start) {
  return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

/// A player's profile with a finished save in it.
struct SharedProfile {
  // Closes the store after the commit, so that the file is free for the driver and the other
  // connection. A failed commit throws, which ends the test before it can run on a missing save.
  SharedProfile() {
    fs::create_directory(folder);
    Store::Open(file);
    WriteFinishedSave();
    if (!Store::Commit()) throw std::runtime_error("cannot write the fixture");
    Store::Close();
  }

  DriverOptions Options() const { return {{.profile = folder}}; }

  // Members are initialised in the order of declaration, so the temporary folder must stay ahead
  // of the two paths built from it.
  TempFolder temporary;
  fs::path folder = temporary / "player", file = folder / "save.db";
};

/// The longest that a frame of the game took, in milliseconds, from now on.
class LongestFrame {
 public:
  // The callback holds a pointer to this object and is not taken back, so the object must stay in
  // place while the driver steps frames.
  explicit LongestFrame(Driver& driver) {
    driver.stepped.Add([this] {
      const auto now = Steady::now();
      milliseconds = std::max(milliseconds, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
    });
  }
  double milliseconds = 0;

 private:
  // Starts at construction, so the first gap measured runs from there to the first step.
  Steady::time_point last = Steady::now();
};

/// Plays frames until `done`, changing the coins and asking for a save each second of the game's.
void PlayUntil(Driver& driver, const std::function<bool()>& done) {
  // Counting from 1 puts the first change at frame 60, not at once. `done` is asked before each
  // frame, so one that is already true plays none.
  for (int frame = 1; !done(); ++frame) {
    if (frame % 60 == 0) {
      Store::SetInt(kCoins, Store::GetInt(kCoins) + 1);
      Store::Save();
    }
    driver.Frame();
  }
}

// The end is fixed when this is called, not when the result is first asked.
std::function<bool()> For(std::chrono::milliseconds time) {
  return [end = Steady::now() + time] { return Steady::now() > end; };
}

// Throws if the key has no row, so a lost value fails the test.
Store::Value OnDisk(const fs::path& file, const char* key) { return StoreFile(file).ReadAll().at(key); }

TEST(Sharing, AnotherProgramsLockIsWaitedForThreeSecondsAtTheStartAndInNoFrameAfterIt) {
  const SharedProfile profile;
  OtherProgram other(profile.file);
  double unlocked = 0;
  {
    // Measures this machine's ordinary frames first. The block ends the driver before the lock is
    // taken.
    Driver driver(profile.Options());
    const LongestFrame frame(driver);
    driver.Run("boot\n wait 1");
    PlayUntil(driver, For(3s));
    unlocked = frame.milliseconds;
  }

  ASSERT_EQ(other.Run("BEGIN EXCLUSIVE"), SQLITE_OK);
  const auto locked = Steady::now();
  std::optional<Driver> driver;
  driver.emplace(profile.Options());
  const double start = MillisecondsSince(locked);
  EXPECT_GT(start, 2800) << "the start waits the lock's three seconds";
  EXPECT_LT(start, 4500);
  const LongestFrame frame(*driver);
  driver->Run("boot\n wait 1\n expect-text cannot be read just now");
  // Counts from the taking of the lock: if the start took 3 seconds, about 9 seconds of frames
  // follow, with saves asked for throughout.
  PlayUntil(*driver, [&] { return MillisecondsSince(locked) > 12000; });
  const double longest = frame.milliseconds;
  // Compared with the unlocked run, so a slow machine does not fail: with 20 ms unlocked the limit
  // is 120 ms, far below a wait of seconds for the lock.
  EXPECT_LT(longest, unlocked + 100) << "the longest frame without the lock took " << unlocked << " ms";
  std::cout << "start " << start << " ms; longest frame " << longest << " ms, without the lock " << unlocked << " ms\n";
  EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::Unreadable);

  // Taken from the game's memory while the file is still locked; the same number must reach the
  // file after the lock goes.
  const int coins = Store::GetInt(kCoins);
  EXPECT_GT(coins, kFinishedCoins);
  ASSERT_EQ(other.Run("COMMIT"), SQLITE_OK);
  driver->Until([] { return Store::CommitTrouble() == Store::Trouble::None; }, 10, "nothing was written");
  EXPECT_EQ(OnDisk(profile.file, kCoins), Store::Value(coins));
}

TEST(Sharing, AtQuitTheGameWaitsAFewSecondsForAnotherProgramsLockSoThatTheLastChangeIsWritten) {
  const SharedProfile profile;
  OtherProgram other(profile.file);
  const struct {
    std::string name, lock;
    std::chrono::milliseconds held;
  } cases[] = {
      {"a writer's lock", "BEGIN EXCLUSIVE", 1500ms},
      {"a reader's lock", "BEGIN; SELECT count(*) FROM prefs", 1500ms},
      {"the lock of a writer that has yet to write", "BEGIN IMMEDIATE", 1500ms},
      {"a writer's lock held past the quit", "BEGIN EXCLUSIVE", 8000ms},
  };
  for (const auto& [name, lock, held] : cases) {
    std::optional<Driver> driver;
    driver.emplace(profile.Options());
    driver->Run("boot\n wait 1");
    LongestFrame unlockedFrame(*driver);
    PlayUntil(*driver, For(1s));
    const double unlocked = unlockedFrame.milliseconds;
    // Read before the lock is taken, since an exclusive lock would keep this read out too.
    const Store::Value before = OnDisk(profile.file, kCoins);
    ASSERT_EQ(other.Run(lock), SQLITE_OK) << name;
    const LongestFrame frame(*driver);
    PlayUntil(*driver, For(1s));
    const double longest = frame.milliseconds;
    EXPECT_LT(longest, unlocked + 100) << name << ": a commit that finds the file held does not wait";
    EXPECT_NE(Store::CommitTrouble(), Store::Trouble::None) << name;
    const int coins = Store::GetInt(kCoins);

    // Must be set going before the driver is destroyed, because the quit blocks this thread and
    // the lock has to end meanwhile.
    other.RunAfter(held, "COMMIT");
    const auto quit = Steady::now();
    driver.reset();
    const double quitting = MillisecondsSince(quit);
    std::cout << name << ": longest frame " << longest << " ms, without the lock " << unlocked << " ms; quit "
              << quitting << " ms\n";
    EXPECT_LT(quitting, Store::kQuitWait.count() + 1000) << name;
    ASSERT_EQ(other.Run("SELECT 1"), SQLITE_OK) << name << ": the lock has gone";
    // A lock released within the quit's wait lets the last coins through; one held longer must
    // leave the earlier count, after nearly the whole wait was used.
    if (held < Store::kQuitWait) {
      EXPECT_EQ(OnDisk(profile.file, kCoins), Store::Value(coins)) << name;
    } else {
      EXPECT_GT(quitting, Store::kQuitWait.count() - 200) << name;
      EXPECT_EQ(OnDisk(profile.file, kCoins), before) << name << ": the file is whole, as the last commit left it";
    }
  }
}

TEST(Sharing, AValueThatAnotherProgramChangesWhileTheGamePlaysLeavesTheNextStartWhole) {
  const struct {
    std::string name, sql, key;
    // Empty where their change leaves no row for the key.
    std::optional<Store::Value> theirs;
    bool changeOfOurs;
  } cases[] = {
      {"no change of theirs", "SELECT 1", kCoins, kFinishedCoins, true},
      {"a changed value, then a change of the game's", "UPDATE prefs SET value = 999 WHERE key = 'CoinCountSave'",
       kCoins, 999, true},
      {"a changed value, and no change of the game's after it",
       "UPDATE prefs SET value = 999 WHERE key = 'CoinCountSave'", kCoins, 999, false},
      {"a deleted row", "DELETE FROM prefs WHERE key = 'MaxClearStageSave'", "MaxClearStageSave", {}, true},
      {"an added row", "INSERT INTO prefs VALUES ('Theirs', 'x')", "Theirs", "x", true},
      {"the table emptied", "DELETE FROM prefs", kCoins, {}, false},
  };
  for (const auto& [name, sql, key, theirs, changeOfOurs] : cases) {
    const SharedProfile profile;
    OtherProgram other(profile.file);
    // What the game held before their change; it stays empty for a key that only they add.
    std::optional<Store::Value> ours;
    {
      Driver driver(profile.Options());
      driver.Run("boot\n wait 1");
      if (Store::Has(key)) ours = Store::All().at(key);
      ASSERT_EQ(other.Run(sql), SQLITE_OK) << name;
      if (changeOfOurs) {
        Store::SetText("Ours", "y");
        Store::Save();
      }
      driver.Run("wait 1");
    }
    // Another program may have left old rows in freed space, which the next start cleans away.
    EXPECT_EQ(UserVersion(profile.file), sql == "SELECT 1" ? 1 : 0) << name;
    Store::Open(profile.file);
    EXPECT_FALSE(Store::Salvaged()) << name << ": the next start is not damaged";
    EXPECT_EQ(UserVersion(profile.file), 1) << name;
    const std::optional<Store::Value> now =
        Store::Has(key) ? std::optional(Store::All().at(key)) : std::optional<Store::Value>();
    // Either side may win, but no third result may appear: after the update to 999 the key holds
    // 12345 or 999, and after the deletion it has the old value or no row.
    EXPECT_TRUE(now == ours || now == theirs) << name;
    if (changeOfOurs) {
      EXPECT_EQ(Store::GetText("Ours"), "y") << name;
    }
    Store::Close();
  }
}

}  // namespace
