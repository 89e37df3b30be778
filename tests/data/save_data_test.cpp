/*
 * Checks how saved values are keyed in the store and what comes back when they are read, then the
 * racket and server data that build on them. The tests write through the typed accessors and read
 * back through them or straight from the store. Several expectations rest on defaults, so each
 * test needs a store that no earlier test has filled.
 */
#include "data/save_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/server_save.h"

namespace {

TEST(SaveData, KeepsTheKeysThatOlderSavesUse) {
  SaveData::GenerateId = "abc";
  SaveData::LifeMoveTime = "then";
  ServerSave::WorldTourNameEng = "Tour";
  SaveData::RacketOpenRecord(7, 1);
  SaveData::RacketLevelRecord(7, 2);
  SaveData::StageClearRecord(1000, 1);
  SaveData::LevelSelectClearRecord(200, 3);
  SaveData::MedalCountSaveRecord(0, 12);
  SaveData::MedalCountSaveRecord(1, 5);
  SaveData::RallyAverageRecord(0, 2.5f);
  const Store::Values expected = {
      {"QL.User.GenerateId.Key", "abc"}, {"LifeUseTimeSave", "then"}, {"WorldTourEngSave", "Tour"},
      {"RacketOpenCheckSave7", 1},       {"RacketLevelSave7", 2},     {"StageClearSave1000", 1},
      {"LevelSelectClearSave200", 3},    {"MedalCountSave0", 12},     {"MedalCountSave1", 5},
      {"RallyAverageSave0", 2.5f}};
  // Compares the whole store, so a renamed key and an extra write both fail here.
  EXPECT_EQ(Store::All(), expected);
  // The third medal count was never written and joins the text as 0; the total is 12 + 5.
  EXPECT_EQ(SaveData::MaxMedal(), "12_5_0");
  EXPECT_EQ(SaveData::MedalTotal(), 17);
}

TEST(SaveData, AnIndexOutsideItsTableReadsAsTheDefault) {
  // Each pair holds the highest value that still reads back. Some ranges end at the count itself
  // and others one below it, so the bounds can't be swapped.
  const std::pair<Pref<int>, int> lastValid[] = {
      {SaveData::PlayerSelectRacket, MstData::kRacketCount - 1},
      {SaveData::LastCPUBattleEnemy, MstData::kEnemyCount - 1},
      {SaveData::PlayerRankingNumber, MstData::kEnemyCount},
      {SaveData::MaxClearStage, MstData::kStageCount},
      {SaveData::LanguageKey, 2},
      {SaveData::CPUBattleSelectDifficulty, 2},
      {SaveData::CPUBattleSelectPoins, 7},
      {SaveData::ContinuousLoginSub, 7},
      {SaveData::RallyAverageNumber, 9},
  };
  for (const auto& [pref, last] : lastValid) {
    // For the language, 2 reads as 2, while 3 and -2 both read as the default.
    for (auto [stored, read] : {std::pair{last, last}, {last + 1, pref.Default()}, {-2, pref.Default()}}) {
      pref = stored;
      EXPECT_EQ(pref.Get(), read) << pref.Key();
    }
  }
  Store::SetInt("CountrySelectSave", kCountryCount);
  EXPECT_EQ(SaveData::CountrySelect.Get(), Country::Germany);
  SaveData::RacketLevelRecord(11, RacketData::maxLevel + 1);
  EXPECT_EQ(SaveData::RacketLevelLoad(11), 0);
}

TEST(SaveData, BalancesSaturate) {
  for (const Pref<int>& balance : {SaveData::CoinCount, SaveData::PointCount, SaveData::LifeCount}) {
    balance = INT_MAX - 1;
    // A plain int addition would overflow here, since only 1 is left below the limit.
    balance += 50;
    EXPECT_EQ(balance.Get(), INT_MAX) << balance.Key();
    balance = 1;
    balance -= 50;
    EXPECT_EQ(balance.Get(), 0) << balance.Key();
  }
}

TEST(SaveData, TheHighestClearedStageOnlyRises) {
  // The rows share one saved value, so their order matters: 3 and 0 come after 12 and must leave
  // it alone.
  for (auto [cleared, highest] : {std::pair{11, 11}, {12, 12}, {3, 12}, {0, 12}}) {
    StageMst::StageNum = cleared;
    StageMst::StageMaxClearCheck();
    EXPECT_EQ(SaveData::MaxClearStage.Get(), highest);
  }
}

TEST(RacketData, LoadsRanksAtTheStoredLevel) {
  SaveData::RacketLevelRecord(11, 9);
  RacketData::Load(MstData::RacketMsts[10]);
  EXPECT_EQ(RacketData::id, 11);
  // Racket 11 sits at index 10. Its power is 16.5 plus 9 levels of 1.36, which makes 28.74.
  EXPECT_FLOAT_EQ(RacketData::powerRank, 28.74f);
  EXPECT_FLOAT_EQ(RacketData::spinRank, 13.42f);
  EXPECT_FLOAT_EQ(RacketData::staminaRank, 12.8f);
  EXPECT_FLOAT_EQ(RacketData::controlRank, 9.25f);
}

TEST(RacketData, ProgressRacketsComeInOrderUntilAllAreOwned) {
  for (int id : {1, 2, 4}) SaveData::RacketOpenRecord(id, 1);
  EXPECT_EQ(RacketData::NextProgressRacket(), &MstData::RacketMsts[2]);
  for (int id = 1; id <= 10; ++id) SaveData::RacketOpenRecord(id, 1);
  EXPECT_EQ(RacketData::NextProgressRacket(), nullptr);
}

TEST(ServerSave, TheAdNetworkDrawsFollowTheirOwnPercentages) {
  // Only the reward percentage is set. If both draws read it, the first flag would turn true at
  // once.
  ServerSave::IronSourceParcentReward = 100;
  for (int draw = 0; draw < 500; ++draw) {
    ServerSave::IronSourceParcentJudge();
    ServerSave::IronSourceParcentRewardJudge();
    ASSERT_FALSE(ServerSave::IsUseIronSource);
    ASSERT_TRUE(ServerSave::IsUseIronSourceReward);
  }
}

}  // namespace
