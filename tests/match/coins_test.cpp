/*
 * Checks where coins appear on the table, when they do and that shots collect them. The first test
 * calls the coin set directly for many random batches, and the others play scripted matches and
 * count the coin set's children.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/save_data.h"
#include "match/coins/coin_hit.h"
#include "menus/challenge/challenge_select_manager.h"
#include "scenes/match/table_coins.h"
#include "support/practice_court.h"
#include "support/umpired_match.h"

namespace {

TEST(TableCoins, AVideosCoinsTakeCellsOfTheirOwnOverWhatThereIsOfTheFarHalf) {
  PracticeCourt practice;
  CoinEmergenceSet& coins = AddTableCoins(Scenes::Root(), practice.ball);
  for (int batch = 0; batch < 40; ++batch) {
    const bool isForeHole = batch % 2 == 0;
    coins.PlaceVideoCoins(isForeHole ? ChallengeSelectManager::ForeHole : 0);
    std::size_t cells = 0;
    // A set drops repeats within a row, so two coins sharing a cell would bring the sum below
    // five.
    for (const auto& row : coins.massList) cells += std::set(row.begin(), row.end()).size();
    EXPECT_EQ(cells, 5u);
    for (const CoinHit* coin : coins.GetNode().FindAllBelow<CoinHit>()) {
      const Vec3 at = coin->GetNode().Position();
      // The fore-hole table has no far corner at negative x, so its coins must keep to the other
      // side.
      EXPECT_TRUE(at.x >= (isForeHole ? 0 : -0.6f) && at.x <= 0.6f && at.z >= 0.25f && at.z <= 1.25f);
    }
    // The old coins must be gone before the next batch is searched.
    coins.GetNode().DestroyChildren();
    RunFrames(1);
  }
}

TEST(TableCoins, ThePlayersPointBringsATableCoinUnlessOneIsThere) {
  UmpiredMatch game;
  game.Run("set " + ServerSave::CoinEmergencePercent.Key() + " int 100\n boot Game");
  game.Begin();
  const auto count = [&] { return game.Match().coinEmergenceSet->GetNode().Children().size(); };
  game.Play("EL");
  EXPECT_EQ(count(), 0u);
  // Two points in a row at a chance of 100 percent still leave one coin, because the first is
  // still there.
  game.Play("PP");
  EXPECT_EQ(count(), 1u);
}

TEST(TableCoins, OnlyAWholeVideoPutsCoinsOnTheTableWhereShotsCollectThem) {
  UmpiredMatch game;
  // Closing the video early must bring no coins, though the chance is set to 100.
  game.Run(R"(set VideoCoinHitParcentSave int 100
              boot Game
              tap VideoCheck
              tap CloseVideo
              until hidden HouseVideo)");
  const Node& coins = game.Match().coinEmergenceSet->GetNode();
  EXPECT_TRUE(coins.Children().empty());

  game.Run("tap VideoCheck\n until shown videoEndDialog\n tap CloseVideoEndDialog\n tap EndAction\n autoplay good");
  // Watched to its end, the same video brings five.
  EXPECT_EQ(coins.Children().size(), 5u);
  const int before = SaveData::CoinCount;
  game.Until([&] { return SaveData::CoinCount > before; }, 200, "no coin was collected");
}

}  // namespace
