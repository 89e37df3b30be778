#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

class BallBase;
class CoinHit;

/// Puts coins over the table, as children of its node, and counts those that are collected.
class CoinEmergenceSet : public Component {
 public:
  static constexpr int kRows = 5;

  /// Draws a lot among `lots`, and places the table coin if it wins and the last one is gone.
  void DrawTableCoin(int gimmickNumber, int lots);
  /// Places `videoCoin` coins, each in a cell of its own.
  void PlaceVideoCoins(int gimmickNumber);

  Template<CoinHit> coinHit;
  Ref<BallBase> ball;
  /// Coins for a video. More than ten of them widen the grid.
  int videoCoin = 5;
  /// Half of the coins appear over player 1's half.
  bool player1SpaceEmergence = false;

  Ref<CoinHit> coinObje;  ///< The table coin.
  /// For each row, the columns that the coins of the last video took.
  std::array<std::vector<int>, kRows> massList;
  int coinGetCount = 0;

 private:
  CoinHit& CoinIns(int gimmickNumber, bool nonOverlap);
};
