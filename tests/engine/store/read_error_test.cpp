/*
 * Runs the game in a process of its own while reads of one page of its save fail, then checks that
 * neither the file nor its folder has changed. Afterwards it opens the same save in this process,
 * without the failure, and expects the values from before. Play starts the game and returns its
 * output; NamesIn lists a folder so that an added file shows.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "drive/driver.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

/// Plays the game on the profile; with `failing`, the system fails reads of that page of the save with EIO, every
/// time or only that many times.
std::string Play(const fs::path& profile, const std::string& script, std::optional<int> failing = {},
                 std::optional<int> times = {}) {
  // Both lie beside the profile and not in it, so they do not appear among the names that the test
  // compares.
  const fs::path scriptFile = profile.parent_path() / "script", output = profile.parent_path() / "output";
  std::ofstream(scriptFile) << script;
  std::vector<std::string> environment;
  if (failing) {
    // The library is loaded into the game alone. Pages count from 1, so page 3 begins at byte 2 *
    // kPageSize and page 1 at byte 0.
    environment = {"LD_PRELOAD=" + fs::path(BuiltProgram("tests")).string() + "/libread-error-shim.so",
                   "READ_ERROR_FILE=" + (profile / "save.db").string(),
                   fmt::format("READ_ERROR_AT={}", (*failing - 1) * kPageSize),
                   fmt::format("READ_ERROR_SIZE={}", kPageSize),
                   // The sanitizers' runtime would otherwise insist on being loaded first.
                   "ASAN_OPTIONS=verify_asan_link_order=0"};
    if (times) environment.push_back(fmt::format("READ_ERROR_TIMES={}", *times));
  }
  Process game({BuiltProgram("brimtide-drive"), "--profile", profile, scriptFile}, output, environment);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  return game.Output();
}

TEST(ReadError, APageThatTheSystemCannotReadLeavesTheSaveAsItIsAndTheNextStartReadsItWhole) {
  // The empty case fails each read of the page; the other one recovers after three.
  for (const std::optional<int> times : {std::optional<int>(), std::optional<int>(3)}) {
    const std::string name = times ? "three failed reads" : "a lasting read error";
    const TempFolder folder;
    const fs::path profile = folder / "player", file = profile / "save.db";
    Play(profile, "save finished\n boot\n wait 1\n");
    // One page that holds a known row, and the first page of the file.
    for (const int page : {MapPages(file).pagesOf.at("CoinCountSave").front(), 1}) {
      // Taken afresh for each page, since the start at the end of the previous round may have
      // written to the file.
      const Store::Values saved = StoreFile(file).ReadAll();
      const std::string bytes = BytesOf(file);
      const std::set<std::string> names = NamesIn(profile);
      const std::string output =
          Play(profile,
               "boot\n wait 1\n expect-text cannot be read just now\n open StageSelect\n wait 6\n"
               " expect-text cannot be read just now\n",
               page, times);
      EXPECT_EQ(BytesOf(file), bytes) << name << " on page " << page;
      EXPECT_EQ(NamesIn(profile), names) << name << " on page " << page << ": nothing is set aside";
      // A page that could not be read must not be reported to the player as damage.
      EXPECT_EQ(output.find("damaged"), std::string::npos) << name << " on page " << page << "\n" << output;
      // The next start, on a disk that reads again, finds every value and can save.
      const Driver next({{.profile = profile}});
      EXPECT_EQ(Store::All(), saved) << name << " on page " << page;
      EXPECT_FALSE(Store::Salvaged()) << name << " on page " << page;
      EXPECT_EQ(Store::CommitTrouble(), Store::Trouble::None) << name << " on page " << page;
    }
  }
}

}  // namespace
