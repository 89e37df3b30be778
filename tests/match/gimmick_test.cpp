/*
 * Plays whole matches on the gimmick tables through the scripted game and checks how moving table
 * parts affect rallies, the computer's aim, the net and the coins. Most tests go through
 * GimmickMatch, which fixes stage, opponent and table before the scene boots. They then either
 * turn on autoplay and poll the live scene with Until, or place the ball and call a gimmick
 * directly. Checks of parts returning home come after AwaitServe, once the interval between
 * rallies is over.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_base.h"
#include "match/coins/coin_emergence_set.h"
#include "match/coins/coin_hit.h"
#include "match/gimmicks/edge_setting.h"
#include "match/gimmicks/fall_out.h"
#include "match/gimmicks/net_rotate.h"
#include "match/gimmicks/slide_table.h"
#include "menus/challenge/challenge_select_manager.h"
#include "support/umpired_match.h"

namespace {

using Table = ChallengeSelectManager::GimmickType;

/// A stage of three short games on one of the gimmick tables.
class GimmickMatch : public UmpiredMatch {
 public:
  explicit GimmickMatch(int table) {
    ChooseStage(2, 5, 3);
    ChooseOpponent(1);
    // The table has to be set before boot Game, because the tests look up its gimmick objects as
    // soon as the constructor returns.
    Run(fmt::format("table {}\n boot Game\n wait 0.1", table));
  }

  void Autoplay() { Run("tap EndAction\n autoplay good"); }
  static bool EndsAreChanged() { return (Match().stage->Rotation() * Vec3(0, 0, 1)).z < 0; }
};

class EveryTable : public testing::TestWithParam<int> {};

TEST_P(EveryTable, CarriesRalliesFromBothEndsToTheEndOfAMatch) {
  GimmickMatch game(GetParam());
  game.Autoplay();
  std::array<int, 2> longestRally{};
  game.Until(
      [&] {
        // The bool serves as the index: 0 while the stage keeps its first orientation, 1 once it
        // has turned and its z axis points backwards.
        int& longest = longestRally[game.EndsAreChanged()];
        longest = std::max(longest, game.Match().ball->rallyCount);
        return GameControllerBase::gameEnd;
      },
      900, "the match did not end");
  EXPECT_GE(longestRally[0], 3);
  EXPECT_GE(longestRally[1], 3);
}

// Range leaves out its upper bound, so the + 1 is what brings FallOut itself into the suite.
INSTANTIATE_TEST_SUITE_P(Gimmicks, EveryTable, testing::Range<int>(Table::Hole, Table::FallOut + 1));

TEST(Gimmicks, TilesDropDuringARallyAndAreBackForTheNext) {
  GimmickMatch game(Table::FallOut);
  std::map<FallOutGimmick*, float> heights;
  for (auto* tile : Scenes::Root().FindAllBelow<FallOutGimmick>()) heights[tile] = tile->GetNode().Position().y;
  const auto hasFallen = [](const auto& tile) { return tile.first->GetNode().Position().y < tile.second - 0.1f; };

  game.Autoplay();
  game.Until([&] { return std::ranges::any_of(heights, hasFallen); }, 30, "no tile fell");
  game.Until([&] { return game.Match().serveInterval; }, 120, "the rally did not end");
  game.AwaitServe();
  // The serveInterval flag only marks the end of the rally; heights are compared after AwaitServe,
  // when each tile must be back up with its collider enabled.
  for (const auto& [tile, height] : heights) {
    EXPECT_FLOAT_EQ(tile->GetNode().Position().y, height);
    EXPECT_TRUE(tile->GetNode().Get<Collider>().IsEnabled());
  }
}

TEST(Gimmicks, OnlyGapsThatAdjoinTheEdgeNarrowTheComputersAim) {
  GimmickMatch game(Table::FallOut);
  FallOutManager& tiles = *Scenes::Root().FindBelow<FallOutManager>();
  // The rows build on each other, since they share one manager. A gap at 0.31 leaves both sides at
  // 0.65, one at 0.61 cuts the right to 0.05, and one at -0.61 cuts the left to 0.35 while the
  // right stays at 0.05.
  const struct {
    float gapX, right, left;
  } gaps[] = {{0.31f, 0.65f, 0.65f}, {0.61f, 0.05f, 0.65f}, {-0.61f, 0.05f, 0.35f}};
  for (auto [gapX, right, left] : gaps) {
    tiles.FallPosCheck({gapX, 0, -1.2f});
    EXPECT_FLOAT_EQ(tiles.enemy->AimSidePositionRight, right) << gapX;
    EXPECT_FLOAT_EQ(tiles.enemy->AimSidePositionLeft, left) << gapX;
  }
}

TEST(Gimmicks, AHalfSlidesOutWithItsNetPostAndComesHomeAfterTheRally) {
  GimmickMatch game(Table::Slide);
  const auto halves = Scenes::Root().FindAllBelow<SlideTable>();
  const EdgeSetting& net = *halves[0]->edgeSet;
  const auto gap = [&] {
    return std::abs(halves[0]->GetNode().localPosition.x - halves[1]->GetNode().localPosition.x);
  };
  const auto span = [&] { return net.netSurporter->localPosition.x - net.netSurporter_1->localPosition.x; };
  const float restingGap = gap(), restingSpan = span();

  game.Autoplay();
  game.Until([&] { return gap() > restingGap + 0.04f; }, 30, "no half slid");
  // The posts must part by exactly what the halves do: if the gap grows by 0.05, so does the span,
  // and the net's x scale becomes the new span over the resting one.
  EXPECT_NEAR(span() - restingSpan, gap() - restingGap, 1e-4);
  EXPECT_NEAR(net.netOpacity->localScale.x, span() / restingSpan, 1e-4);

  game.Until([&] { return game.Match().serveInterval; }, 120, "the rally did not end");
  game.AwaitServe();
  EXPECT_FLOAT_EQ(gap(), restingGap);
  EXPECT_FLOAT_EQ(span(), restingSpan);
}

TEST(Gimmicks, TheSwingingNetTurnsBackEvenWhenPausedAtItsLimit) {
  GimmickMatch game(Table::Hit);
  const NetRotate& net = *Scenes::Root().FindBelow<NetRotate>();
  const auto angle = [&] { return SignedAngle(net.GetNode().LocalEuler().y); };
  // Multiplying by side turns the limit at -maxAngle into a positive one, so the same comparisons
  // serve both directions.
  for (const float side : {1.f, -1.f}) {
    game.Until([&] { return side * angle() >= net.maxAngle - 1e-3f; }, 10, "the net did not swing");
    // One frame at zero time scale lands the pause right at the limit; half a second later the net
    // must have come back by more than one degree.
    Time::scale = 0;
    game.Frame();
    Time::scale = 1;
    game.Wait(0.5);
    EXPECT_LT(side * angle(), net.maxAngle - 1);
  }
}

TEST(TableCoins, OnlyPlayerOnesShotCollectsOne) {
  GimmickMatch game(Table::Hole);
  CoinEmergenceSet& coins = *game.Match().coinEmergenceSet;
  BallBase& ball = *game.Match().ball;
  ball.SetEnabled(false);
  coins.DrawTableCoin(0, 1);
  const Vec3 place = coins.coinObje->GetNode().Position();

  // The first pass must leave the coin alone, the second collects it, and the third touches the
  // same spot again to show that the count stays at 1.
  for (const bool isPlayer1 : {false, true, true}) {
    ball.hitIsPlayer1 = isPlayer1;
    // Lifting the ball clear before each return makes every pass a fresh contact.
    ball.GetNode().SetPosition(place + Vec3(0, 1, 0));
    game.Wait(0.1);
    ball.GetNode().SetPosition(place);
    game.Wait(0.1);
    EXPECT_EQ(SaveData::CoinCount.Get(), isPlayer1 ? 1 : 0);
  }
  EXPECT_EQ(coins.coinGetCount, 1);
  game.Until([&] { return !coins.coinObje; }, 2, "the coin stayed");
}

TEST(TableCoins, TheVideoPutsOutFiveCoinsWhereThereIsTable) {
  Driver game;
  game.Run("set VideoCoinHitParcentSave int 100\n table 3\n boot Game\n wait 1\n tap VideoCheck");
  game.Run("until shown videoEndDialog\n tap CloseVideoEndDialog\n tap EndAction");
  const auto coins = Scenes::Root().FindAllBelow<CoinHit>();
  EXPECT_EQ(coins.size(), 5u);
  for (const CoinHit* coin : coins) {
    EXPECT_GE(coin->GetNode().Position().x, 0);
    EXPECT_GT(coin->GetNode().Position().z, 0);
  }
}

}  // namespace
