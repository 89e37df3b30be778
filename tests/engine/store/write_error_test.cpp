/*
 * Runs the built game as a child process on a temporary profile while a preloaded library makes
 * the system refuse writes to save.db, then inspects the file it leaves. Play writes the script,
 * sets the environment that describes the refusal and waits for the game to end. One test starts
 * from an old-format save and checks that a failed cleaning is repeated at the next start; the
 * other refuses the opening itself and checks the message shown and the untouched bytes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <fstream>

#include "drive/saves.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

/// How the disk refuses the save: its writes from that one on, as many times, or every opening of it for writing.
struct Refusal {
  int error = 0;
  // Passed on as the number of writes to let through, so 0 refuses the first write and 5 the
  // sixth.
  int from = 0;
  std::optional<int> times;
  bool opens = false;
};

/// Plays the game on the profile while the system refuses the save's files as `refusal` says.
void Play(const fs::path& profile, const std::string& script, std::optional<Refusal> refusal = {}) {
  // The script and the output lie beside the profile, so the profile's parent folder must exist
  // and belong to one test alone.
  const fs::path scriptFile = profile.parent_path() / "script";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the game starts.
  std::ofstream(scriptFile) << script;
  std::vector<std::string> environment;
  if (refusal) {
    environment = {"LD_PRELOAD=" + fs::path(BuiltProgram("tests")).string() + "/libwrite-error-shim.so",
                   "WRITE_ERROR_FILE=" + (profile / "save.db").string(),
                   fmt::format("WRITE_ERROR_ERRNO={}", refusal->error),
                   fmt::format("WRITE_ERROR_SKIP={}", refusal->from),
                   // The sanitizers' runtime would otherwise insist on being loaded first.
                   "ASAN_OPTIONS=verify_asan_link_order=0"};
    if (refusal->times) environment.push_back(fmt::format("WRITE_ERROR_TIMES={}", *refusal->times));
    if (refusal->opens) environment.emplace_back("WRITE_ERROR_OPENS=1");
  }
  Process game({BuiltProgram("brimtide-drive"), "--profile", profile, scriptFile}, profile.parent_path() / "output",
               environment);
  // A refused write must not make the game fail. This is also the one place where an unmet
  // expectation in a script can show.
  EXPECT_EQ(game.Wait(), 0) << game.Output();
}

void Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error(sql);
}

/// A save as an older version left it, without digests and with the rows that it deleted still on its freed pages.
void WriteOlderSave(const fs::path& file) {
  WriteValues(file, Numbered(300));
  // With secure_delete off, SQLite leaves deleted text in place instead of overwriting it with
  // zeros.
  std::string sql =
      "PRAGMA secure_delete = OFF; PRAGMA user_version = 0;"
      "DELETE FROM prefs WHERE key GLOB '?store *'; BEGIN;";
  // The values alone come to 30,000 bytes, over seven pages at SQLite's default of 4096, so
  // deleting them frees whole pages.
  for (int i = 0; i < 100; ++i)
    sql += fmt::format("INSERT INTO prefs VALUES ('Leftover{}', '{}');", i, std::string(300, 'x'));
  // The rows are committed before they are deleted, so their text has reached the file by the time
  // its pages are freed.
  Exec(file, sql + "COMMIT; DELETE FROM prefs WHERE key GLOB 'Leftover*'");
}

TEST(WriteError, ACleanThatFailsIsTriedAgainAtTheNextStartUntilNoFreedPageHoldsAnOldRow) {
  const struct {
    std::string name;
    Refusal refusal;
  } cases[] = {
      {"its first write finds the disk full", {ENOSPC, 0, 1}},
      {"its first write fails with an I/O error", {EIO, 0, 1}},
      {"a later write finds the disk full", {ENOSPC, 5, 1}},
  };
  for (const auto& [name, refusal] : cases) {
    const TempFolder folder;
    const fs::path profile = folder / "player", file = profile / "save.db";
    fs::create_directory(profile);
    WriteOlderSave(file);
    // Without old rows here, the search after the second run would pass without proving anything.
    ASSERT_NE(BytesOf(file).find("Leftover"), std::string::npos) << "freed pages hold old rows";
    const Store::Values older = StoreFile(file).ReadAll();

    // The game plays on after the failed clean, and saves.
    Play(profile, "boot\n wait 1\n set Ours int 1\n open StageSelect\n wait 1\n", refusal);
    Store::Values read = StoreFile(file).ReadAll();
    EXPECT_EQ(read["Ours"], Store::Value(1)) << name;
    // The version must stay 0, since a save marked as cleaned would give the next start no reason
    // to try again.
    EXPECT_EQ(UserVersion(file), 0) << name << ": not marked as cleaned";

    Play(profile, "boot\n wait 1\n");
    EXPECT_EQ(UserVersion(file), 1) << name;
    EXPECT_EQ(BytesOf(file).find("Leftover"), std::string::npos) << name << ": an old row is left on a freed page";
    read = StoreFile(file).ReadAll();
    for (const auto& [key, value] : older) EXPECT_EQ(read[key], value) << name << ": " << key;
  }
}

TEST(WriteError, ASaveThatTheSystemWillNotOpenForWritingSaysWhy) {
  const struct {
    int error;
    std::string told;
  } cases[] = {{EIO, "The save file cannot be written"},
               {ENOSPC, "The device's storage is full"},
               {EACCES, "The game is not allowed to write its save"}};
  for (const auto& [error, told] : cases) {
    const TempFolder folder;
    const fs::path profile = folder / "player", file = profile / "save.db";
    fs::create_directory(profile);
    WriteFinishedFile(file, kPageSize);
    const std::string bytes = BytesOf(file);
    // The script changes a value so that there is something to save, then waits for the strip and
    // expects the text that belongs to this errno.
    Play(profile,
         "boot\n wait 1\n set CoinCountSave int 5\n open StageSelect\n until shown saveTroubleStrip within 7\n"
         " expect-text " +
             told + "\n",
         Refusal{.error = error, .opens = true});
    EXPECT_EQ(BytesOf(file), bytes) << told;
  }
}

}  // namespace
