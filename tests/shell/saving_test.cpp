#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/node.h"
#include "engine/store/profile.h"
#include "engine/store/store_file.h"
#include "match/flow/game_controller_base.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

/// What the next run would find if the game were killed now.
Store::Value OnDisk(const std::string& key) { return StoreFile(Profile::StorePath()).ReadAll()[key]; }

/// The values that the game itself never writes.
Store::Values OnlyNumbered(const Store::Values& values) {
  Store::Values numbered;
  for (const auto& entry : values) {
    if (entry.first.starts_with("key") || entry.first.starts_with("text")) numbered.insert(entry);
  }
  return numbered;
}

TEST(Saving, ADamagedSaveKeepsWhatStillReadsAndSaysSoBeforeAnyOtherDialog) {
  const TempFolder folder;
  fs::create_directory(folder / "player");
  const Store::Values kept = WriteAndDamage(folder / "player/save.db", Numbered(2500), {1, 4});
  Driver driver({{.profile = folder / "player"}});
  EXPECT_EQ(OnlyNumbered(Store::All()), kept);
  EXPECT_GT(kept.size(), 2000U);

  // A player with no tutorial behind them is offered it too, but only once the notice has been read.
  driver.Run("boot\n until shown damagedSaveDialog\n wait 1");
  EXPECT_TRUE(IsTextVisible(fmt::format("{} saved values", kept.size())));
  EXPECT_TRUE(IsTextVisible("save.db.damaged"));
  EXPECT_EQ(FindVisible("tutorialDialog"), nullptr);
  driver.Run("tap CloseDamagedSaveDialog\n until shown tutorialDialog\n tap TutorialSkip");

  EXPECT_EQ(OnlyNumbered(StoreFile(Profile::StorePath()).ReadAll()), kept);
  EXPECT_TRUE(fs::exists(folder / "player/save.db.damaged"));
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

  Store::Simulate(Store::Trouble::NoPermission);
  SaveData::PointCount = 88;
  driver.Run("wait 6\n expect-text not allowed to write\n tap BattleStartButton\n until scene Game");
  EXPECT_EQ(OnDisk(SaveData::CoinCount.Key()), before);
  EXPECT_EQ(SaveData::CoinCount, 77);
  EXPECT_NE(FindVisible("saveTroubleStrip"), nullptr);

  Store::Simulate(Store::Trouble::None);
  driver.Run("until hidden saveTroubleStrip within 6");
  EXPECT_EQ(OnDisk(SaveData::CoinCount.Key()), Store::Value(77));
  EXPECT_EQ(OnDisk(SaveData::PointCount.Key()), Store::Value(88));
}

/// Whether two nodes of the interface cover some of the same canvas.
bool Overlap(const Node& a, const Node& b) {
  const auto corners = [](const Node& node) {
    return std::pair{Vec2(node.ToWorld(Vec3(-node.size / 2.0f, 0))), Vec2(node.ToWorld(Vec3(node.size / 2.0f, 0)))};
  };
  const auto [aLow, aHigh] = corners(a);
  const auto [bLow, bHigh] = corners(b);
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
  EXPECT_FALSE(GameControllerBase::gameEnd);
}

}  // namespace
