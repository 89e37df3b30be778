/*
 * Checks what reaches the disk, and what the player is told, when the save is damaged, unreadable
 * or cannot be written. The tests compare two views: SaveData and Store::All give the values the
 * running game holds, while OnDisk and StoreFile read the file again. Trouble comes either from
 * Store::Simulate or from real obstacles, such as overwritten pages, a directory at the journal's
 * path or a limit on file size. Where a profile is used by more than one driver, the earlier
 * driver is destroyed before the next one opens it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/node.h"
#include "engine/store/profile.h"
#include "engine/store/store_file.h"
#include "match/flow/game_controller_base.h"
#include "support/damaged_save.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

/// What the next run would find if the game were killed now.
Store::Value OnDisk(const std::string& key) { return StoreFile(Profile::StorePath()).ReadAll()[key]; }

/// The values that the game itself never writes.
Store::Values OnlyNumbered(const Store::Values& values) {
  Store::Values numbered;
  for (const auto& entry : values) {
    // Numbered makes only keys with these two prefixes, so filtering by them lets a store that the
    // game has since added to be compared with the values of the fixture.
    if (entry.first.starts_with("key") || entry.first.starts_with("text")) numbered.insert(entry);
  }
  return numbered;
}

TEST(Saving, ADamagedSaveKeepsWhatStillReadsAndSaysSoBeforeAnyOtherDialog) {
  const TempFolder folder;
  fs::create_directory(folder / "player");
  // The numbers are positions among the leaves in key order, counted from 0. The result holds the
  // rows that touch neither damaged page, and it is what the game is expected to recover.
  const Store::Values kept = WriteAndDamage(folder / "player/save.db", Numbered(2500), {1, 4});
  Driver driver({{.profile = folder / "player"}});
  EXPECT_EQ(OnlyNumbered(Store::All()), kept);
  // Numbered(2500) makes 2500 integers and 50 texts. The bound makes sure that two lost leaves
  // leave most of these 2550 values, so the comparison above is not between two nearly empty sets.
  EXPECT_GT(kept.size(), 2000U);

  // A player with no tutorial behind them is offered it too, but only once the notice has been read.
  driver.Run("boot\n until shown damagedSaveDialog\n wait 1");
  EXPECT_TRUE(IsTextVisible(fmt::format("{} saved values", kept.size())));
  EXPECT_TRUE(IsTextVisible("save.db.damaged"));
  EXPECT_NE(FindVisible("damagedSaveProgress"), nullptr);
  EXPECT_EQ(FindVisible("tutorialDialog"), nullptr);
  driver.Run("tap CloseDamagedSaveDialog\n until shown tutorialDialog\n tap TutorialSkip");

  // Read from the file this time: the recovered values must have been written to save.db again and
  // not just be held in memory.
  EXPECT_EQ(OnlyNumbered(StoreFile(Profile::StorePath()).ReadAll()), kept);
  EXPECT_TRUE(fs::exists(folder / "player/save.db.damaged"));
}

TEST(Saving, ASaveOfWhichNothingReadsSaysSoWithNoProgressToShow) {
  const TempFolder folder;
  fs::create_directory(folder / "player");
  // Zeros lack the header that SQLite looks for at the start of a database, so no row can be
  // found. The temporary stream closes at the end of the statement, before the driver opens the
  // file.
  std::ofstream(folder / "player/save.db") << std::string(8 * kPageSize, '\0');
  Driver driver({{.profile = folder / "player"}});
  driver.Run("boot\n until shown damagedSaveDialog\n wait 1\n expect-text nothing in it could be read");
  EXPECT_EQ(FindVisible("damagedSaveProgress"), nullptr);
}

TEST(Saving, WhileNothingCanBeWrittenEveryScreenSaysWhyAndTheSaveIsWholeOnceItCan) {
  Driver driver;
  driver.Run("save finished\n boot\n wait 1");
  const Store::Value before = OnDisk(SaveData::CoinCount.Key());
  Store::Simulate(Store::Trouble::DiskFull);
  SaveData::CoinCount = 77;
  Store::Save();
  driver.Run("until shown saveTroubleStrip within 1\n expect-text Progress is not being saved");
  driver.Run("expect-text storage is full\n tap StageSelectButton\n until scene StageSelect");

  // The reason changes while the strip is already up. The wait of 6 seconds leaves time for
  // another attempt, whose message has to replace the one about full storage.
  Store::Simulate(Store::Trouble::NoPermission);
  SaveData::PointCount = 88;
  driver.Run("wait 6\n expect-text not allowed to write\n tap BattleStartButton\n until scene Game");
  EXPECT_EQ(OnDisk(SaveData::CoinCount.Key()), before);
  EXPECT_EQ(SaveData::CoinCount, 77);
  EXPECT_NE(FindVisible("saveTroubleStrip"), nullptr);

  Store::Simulate(Store::Trouble::None);
  driver.Run("until hidden saveTroubleStrip within 6");
  // The two values were changed under different troubles and the test does not save again after
  // the last one, so both can arrive only through the game's own later attempt.
  EXPECT_EQ(OnDisk(SaveData::CoinCount.Key()), Store::Value(77));
  EXPECT_EQ(OnDisk(SaveData::PointCount.Key()), Store::Value(88));
}

/// Plays a finished save and leaves it on disk in that profile.
void WriteFinished(const fs::path& profile) {
  // The driver lives as long as this function, so the profile is closed again when the caller
  // reads the file or starts a second driver on it.
  Driver driver({{.profile = profile}});
  driver.Run("save finished\n boot\n wait 1");
  ASSERT_TRUE(Store::Commit());
}

TEST(Saving, ASaveThatCannotBeReadIsPlayedAsItReadsAndLeftAsItIsUntilItCanBe) {
  const TempFolder folder;
  const fs::path profile = folder / "player", journal = profile / "save.db-journal";
  // An ASSERT inside a helper returns from the helper alone. This wrapper ends the test as well,
  // so it does not go on without a finished save.
  ASSERT_NO_FATAL_FAILURE(WriteFinished(profile));
  const std::string bytes = BytesOf(profile / "save.db");
  // SQLite keeps its rollback journal at the name of the database followed by -journal. A
  // directory there gets in the way of reading, while the save itself stays intact.
  fs::create_directory(journal);
  {
    Driver driver({{.profile = profile}});
    driver.Run("boot\n wait 1\n expect-text Progress is not being saved\n expect-text cannot be read just now");
    EXPECT_EQ(FindVisible("damagedSaveDialog"), nullptr) << "nothing of it is damaged";
    EXPECT_EQ(SaveData::CoinCount, 12345);
    driver.Run("tap StageSelectButton\n until scene StageSelect\n wait 6\n expect-text cannot be read just now");
  }
  EXPECT_EQ(BytesOf(profile / "save.db"), bytes);

  fs::remove(journal);
  Driver driver({{.profile = profile}});
  driver.Run("boot\n wait 6");
  EXPECT_EQ(FindVisible("saveTroubleStrip"), nullptr);
  EXPECT_EQ(SaveData::MaxClearStage, 1000);
}

TEST(Saving, AWritePastALimitOnFileSizeFailsAsOnAFullDiskAndTheGamePlaysOn) {
  const TempFolder folder;
  const fs::path profile = folder / "player", file = profile / "save.db";
  ASSERT_NO_FATAL_FAILURE(WriteFinished(profile));
  const Store::Values saved = StoreFile(file).ReadAll();

  // Room for the small commits of a start, but not for a long text, whose commit is the first past the limit.
  const std::string limit = fmt::format("--fsize={}", fs::file_size(file) + 8 * kPageSize);
  std::ofstream(folder / "script") << "boot\n wait 1\n set UpdateNotesSave text " << std::string(40 * kPageSize, 'n')
                                   << "\n open StageSelect\n until shown saveTroubleStrip within 5\n"
                                   << " expect-text storage is full\n tap BattleStartButton\n wait 10\n"
                                   << " expect-text storage is full\n";
  // The game must ignore the signal of its own accord, as it would from a shell that never did.
  std::signal(SIGXFSZ, SIG_DFL);
  // prlimit sets the limit and then runs the game in its place, so the limit binds that process
  // and not the test, which still reads the files afterwards.
  Process game({"prlimit", limit, BuiltProgram("brimtide-drive"), "--profile", profile, folder / "script"},
               folder / "game.txt");
  EXPECT_EQ(game.Wait(), 0) << game.Output();

  const Store::Values after = StoreFile(file).ReadAll();
  EXPECT_FALSE(after.contains("UpdateNotesSave"));
  // A start may change values of its own, so most keys are checked for presence alone and four
  // samples of progress for their value.
  for (const auto& [key, value] : saved) EXPECT_TRUE(after.contains(key)) << key;
  for (const char* key : {"CoinCountSave", "MaxClearStageSave", "StageClearSave1000", "RacketLevelSave40"}) {
    EXPECT_EQ(after.at(key), saved.at(key)) << key;
  }
}

/// Whether two nodes of the interface cover some of the same canvas.
bool Overlap(const Node& a, const Node& b) {
  // Half the size to either side of the node's centre, taken to world space. The first corner is
  // the lower one on both axes only while the node is neither turned nor mirrored.
  const auto corners = [](const Node& node) {
    return std::pair{Vec2(node.ToWorld(Vec3(-node.size / 2.0f, 0))), Vec2(node.ToWorld(Vec3(node.size / 2.0f, 0)))};
  };
  const auto [aLow, aHigh] = corners(a);
  const auto [bLow, bHigh] = corners(b);
  // The comparisons are strict, so nodes that merely touch do not overlap: spans of 0 to 10 and 10
  // to 20 fail at 10 < 10.
  return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}

TEST(Saving, TheNoticeCoversNoControlOfTheScreenNorOfAnOpenDialog) {
  for (const std::string opening : {"", "tap OpenSettingDialog\n wait 1"}) {
    Driver driver;
    driver.Run("set TutorialPlaySave int 1\n boot\n wait 1");
    Store::Simulate(Store::Trouble::DiskFull);
    SaveData::CoinCount = 5;
    Store::Save();
    driver.Run("until shown saveTroubleStrip within 1\n" + opening);
    const Node& strip = *FindVisible("saveTroubleStrip");
    for (const Node* control : ReachableControls()) EXPECT_FALSE(Overlap(strip, *control)) << control->name << opening;
  }
}

TEST(Saving, TheProfileAndTheRacketInHandAreWrittenAtOnce) {
  Driver driver;
  // Nothing in this test calls Save or Commit, so what OnDisk finds was written in answer to the
  // taps.
  driver.Run("save finished\n boot\n tap OpenSettingDialog\n tap OpenUserSettingDialog");
  driver.Run("type PlayerNameInput Mika\n tap DataSetButton");
  EXPECT_EQ(OnDisk(SaveData::UserName.Key()), Store::Value("Mika"));

  driver.Run("open RacketSelect\n tap RacketSelectButton:1");
  EXPECT_EQ(OnDisk(SaveData::PlayerSelectRacket.Key()), Store::Value(1));
}

TEST(Saving, WhatWasLeftUnwrittenGoesToDiskWithTheNextSceneOrPoint) {
  Driver driver;
  driver.Run("save finished\n set VideoCoinHitParcentSave int 0\n boot\n wait 5");
  SaveData::CoinCount = 7;
  driver.Run("open Game");
  EXPECT_EQ(OnDisk(SaveData::CoinCount.Key()), Store::Value(7));

  driver.Run("tap EndAction\n autoplay novice\n wait 2");
  SaveData::PointCount = 8;
  driver.Until([] { return OnDisk(SaveData::PointCount.Key()) == Store::Value(8); }, 40, "nothing was written");
  // The match must still be running here; otherwise the write could have come from its end and not
  // from a point.
  EXPECT_FALSE(GameControllerBase::gameEnd);
}

}  // namespace
