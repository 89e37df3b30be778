/*
 * Tests the ranking ladder twice: as plain arithmetic from league, opponents beaten and row, and
 * through the real scene driven by scripted taps. The scene tests share a fixture that writes save
 * data first and then boots, because the list takes its starting place and league from the save.
 * Centring a row selects its opponent if the player may fight it, and starting a battle carries
 * that choice into the match. The last test plays the whole path, from the final opponent of the
 * first league into the second.
 */
#include "menus/ranking/ranking.h"

#include <gtest/gtest.h>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "menus/list/row_recycler.h"
#include "menus/ranking/ranking_manager.h"

namespace {

TEST(Ladder, ThePlayerStandsBelowTheNextOpponentAndAboveAllBeaten) {
  // There are 101 rows for 100 opponents and the player, with row 0 on top. The player stands on
  // row 100 minus those beaten in the league, held within 0 to 100. Rows above hold opponent 99 -
  // row, rows below 100 - row, plus 100 in the second league. With 1 beaten, row 99 is the player
  // and row 100 holds opponent 0.
  const struct {
    int league, beaten, row, enemy;
    bool isPlayer, canFight;
  } cases[] = {{0, 0, 100, 0, true, false},     {0, 0, 99, 0, false, true},     {0, 0, 98, 1, false, false},
               {0, 1, 100, 0, false, true},     {0, 1, 99, 1, true, false},     {0, 100, 0, 99, true, false},
               {0, 150, 0, 99, true, false},    {0, 150, 1, 99, false, true},   {0, 150, 100, 0, false, true},
               {1, 100, 100, 100, true, false}, {1, 100, 99, 100, false, true}, {1, 100, 0, 199, false, false},
               {1, 200, 0, 199, true, false},   {1, 200, 1, 199, false, true},  {1, 200, 100, 100, false, true}};
  for (auto [league, beaten, row, enemy, isPlayer, canFight] : cases) {
    const Rung rung = Ladder(league, beaten).RungAt(row);
    EXPECT_EQ(std::tuple(rung.enemyNumber, rung.isPlayer, rung.canFight), std::tuple(enemy, isPlayer, canFight))
        << "league " << league << ", " << beaten << " beaten, row " << row;
  }
}

TEST(Ladder, PrizesLieOnTheRowsStillToBeClimbed) {
  const auto prizeRows = [](Ladder ladder) {
    std::vector<int> rows;
    for (int row = 0; row < Ladder::nodeMaxCount; ++row) {
      if (ladder.RungAt(row).prize) rows.push_back(row);
    }
    return rows;
  };
  EXPECT_EQ(prizeRows({0, 0}), (std::vector{0, 10, 20, 30, 40, 50, 65, 75, 90}));
  // With 80 beaten the player stands on row 20, so the prize of that row is no longer offered, and
  // just 0 and 10 remain.
  EXPECT_EQ(prizeRows({0, 80}), (std::vector{0, 10}));
  EXPECT_EQ(prizeRows({1, 100}), std::vector<int>{});
}

class WorldRanking : public testing::Test {
 protected:
  WorldRanking() {
    SaveData::FirstWorldTour = SaveData::UserDataSet = 1;
    WriteAdListOfEveryAd();
  }

  void Open(int beaten) {
    // Must be saved before the boot, since the list opens on the rank it finds in the save.
    SaveData::PlayerRankingNumber = beaten;
    driver.Boot("Ranking");
    driver.Wait(0.3);
  }

  static RankingManager& Manager() { return *FindVisible("List")->FindAbove<RankingManager>(); }

  void Centre(int row) {
    Manager().list->CentreOn(row);
    driver.Wait(0.1);
  }

  /// Even a fine player loses to a champion now and then, and tries again.
  void PlayUntilWon() {
    constexpr int kTries = 6;
    // An offer to continue also ends the wait, or a lost match would run into the time limit.
    const auto isOver = [] { return FindVisible("winUI") || FindVisible("loseUI") || FindVisible("continueDialog"); };
    for (int attempt = 0; attempt < kTries; ++attempt) {
      driver.Run("tap EndAction\n autoplay expert");
      driver.Until(isOver, 1800, "the end of the match");
      driver.Run("autoplay off");
      if (FindVisible("winUI")) return;
      if (FindVisible("continueDialog")) driver.Run("tap ContinueCancel");
      driver.Run("tap SceneReset\n tap CloseInterstitial");
    }
    // FAIL leaves just this function, so a caller has to wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop its own test.
    FAIL() << "lost every match";
  }

  static bool ShowsABadge() {
    // Looks through the whole pool of row objects, so a badge left on a recycled row is noticed
    // wherever that row now stands.
    return std::ranges::any_of(Manager().rankingNodeList, [](auto& row) { return row->RacketOpenImage->IsActive(); });
  }

  Driver driver;
};

TEST_F(WorldRanking, ALockedRowKeepsTheLastSelection) {
  // Both flags start out set, so the check of Mode() below shows that a battle from the ranking
  // overrides them.
  PlayGameController::GimmickGame = GameControllerBase::StageGame = true;
  Open(20);
  EXPECT_EQ(RankingManager::vsNumber, 20);
  // With 20 beaten the player is on row 80. Row 90 lies below and holds opponent 100 - 90 = 10,
  // who may be fought again.
  Centre(90);
  EXPECT_FALSE(IsTextVisible("? ? ?"));
  // Row 40 holds opponent 99 - 40 = 59, far above the next one. It shows question marks, and
  // opponent 10 stays selected.
  Centre(40);
  EXPECT_TRUE(IsTextVisible("? ? ?"));
  EXPECT_TRUE(IsTextVisible("vs. " + MstData::EnemyMsts[10].nameENG));

  driver.Run("tap BattleStart\n until scene Game");
  EXPECT_EQ(EnemyRacket::setNumber, 10);
  EXPECT_EQ(PlayGameController::Mode(), MatchMode::WorldTour);
  EXPECT_EQ(SaveData::RankingPlayCount, 1);
  EXPECT_EQ(SaveData::WorldTourBattleCountRecord, 1);
}

TEST_F(WorldRanking, ASavedProfileShowsOnThePlayersRowWhereTheListStands) {
  Open(20);
  // Row 79 is the next opponent, just above the player's own row 80. Saving the name must refresh
  // that row without moving the list.
  Centre(79);
  driver.Run(
      "tap OpenUserSettingDialog\n type PlayerNameInput Ayumi\n tap DataSetButton\n until hidden userSettingDialog");
  EXPECT_EQ(Manager().list->CentredRow(), 79);
  EXPECT_TRUE(IsTextVisible("Ayumi"));
}

TEST_F(WorldRanking, ABadgeLeavesWithItsRowAndWithItsRacket) {
  SaveData::RacketOpenRecord(2, 1);
  Open(0);
  // Rows 75 and 0 carry prizes. Row 90 does too, but its racket is already owned, so neither it
  // nor row 83 nearby may leave a badge in the pool.
  for (auto [row, badge] : {std::pair{75, true}, {83, false}, {90, false}, {0, true}}) {
    Centre(row);
    EXPECT_EQ(ShowsABadge(), badge) << row;
  }
  // Switching to the second league, which has no prizes, must clear the badges of rows that are
  // already built.
  SaveData::PlayerRankingNumber = 199;
  Manager().ModeChange();
  EXPECT_FALSE(ShowsABadge());
}

TEST_F(WorldRanking, TheSwitchChangesLeagueTableAndOpponent) {
  SaveData::WorldModeSelect = 1;
  Open(130);
  // With 130 beaten the second league offers opponent 130, while the first is finished and stops
  // at its last, 99.
  for (auto [league, opponent] : {std::pair{1, 130}, {0, 99}, {1, 130}}) {
    EXPECT_EQ(SaveData::WorldModeSelect, league);
    EXPECT_EQ(PlayGameController::TableColorNumber, league);
    EXPECT_EQ(RankingManager::vsNumber, opponent);
    driver.Run("tap ModeChange\n wait 0.1");
  }
}

TEST_F(WorldRanking, AClosedLeagueIsNeverShown) {
  // The save asks for the second league, but 99 wins do not open it, so opening the scene has to
  // set the choice back to 0.
  SaveData::WorldModeSelect = 1;
  Open(99);
  EXPECT_FALSE(FindVisible("ModeChange"));
  EXPECT_EQ(SaveData::WorldModeSelect, 0);
  EXPECT_EQ(RankingManager::vsNumber, 99);
}

TEST_F(WorldRanking, BeatingTheChampionOpensTheSecondLeague) {
  SaveData::TutorialPlay = SaveData::FirstAppRateFlg = 1;
  SaveData::PlayerRankingNumber = 99;
  // Rackets 1 to 9 are owned beforehand, so the win has the tenth left to give.
  for (int racketID = 1; racketID <= 9; ++racketID) SaveData::RacketOpenRecord(racketID, 1);
  SaveData::PlayerSelectRacket = 8;
  driver.Run(R"(
      set VideoCoinHitParcentSave int 0
      boot
      tap RankingButton
      until scene Ranking
      until shown ClosedLeague
      tap BattleStart
      until scene Game)");
  ASSERT_NO_FATAL_FAILURE(PlayUntilWon());
  driver.Run(R"(
      tap CloseDialog
      expect RacketOpenCheckSave10 1
      tap CloseNewWorldOpenDialog
      tap RankingButton
      tap CloseInterstitial
      until scene Ranking
      tap ModeChange
      expect-text 101st
      tap BattleStart
      until scene Game)");
  EXPECT_EQ(EnemyRacket::setNumber, 100);
  EXPECT_EQ(PlayGameController::TableColorNumber, 1);
}

}  // namespace
