#pragma once

#include <array>

/// What a situation adds to each shot style's weight, by the opponent's level.
struct AIParameter {
  /// One weight per style: AimPlayer, OppositeSide, CenterAim, EdgeAim, Speed, Lob, DropShot.
  using Weights = std::array<int, 7>;
  /// One row per level, from level 1.
  using Table = std::array<Weights, 7>;

  static const Table RallyLessCount, RallyManyCount;
  // Where the hitter stands.
  static const Table Player1Center, Player1Side, Player1Back, Player1Middle, Player1Front;
  // Where its target stands.
  static const Table Player2Center, Player2Side, Player2SideOut, Player2Back, Player2Middle, Player2Front;
  static const Table BallPositionHigh, BallPositionLow;
};
