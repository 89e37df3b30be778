#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "engine/store/profile.h"
#include "engine/store/store_file.h"
#include "match/flow/game_controller_base.h"

namespace {

/// What the next run would find if the game were killed now.
Store::Value OnDisk(const std::string& key) { return StoreFile(Profile::StorePath()).ReadAll()[key]; }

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
