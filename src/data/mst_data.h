#pragma once

#include <array>

#include "data/enemy_mst.h"
#include "data/racket_model_data.h"
#include "data/stage_mst.h"

/// The game's fixed content: opponents, rackets, stages and medal gates. Not to be read by static initialisers.
struct MstData {
  static constexpr int kEnemyCount = 200;
  static constexpr int kLeagueSize = 100;
  static constexpr int kRacketCount = 40;
  static constexpr int kStageCount = 1000;
  static constexpr int kLevelsPerGate = 25;

  using Roster = std::array<EnemyMst, kEnemyCount>;
  using Catalogue = std::array<RacketModelData, kRacketCount>;
  using Course = std::array<StageMst, kStageCount>;

  static const Catalogue RacketMsts;
  static const Roster EnemyMsts;
  static const Course StageMsts;

  /// The medal totals that open each further page of computer-battle levels beyond the first league.
  static constexpr std::array<int, 4> LevelLock{180, 260, 360, 470};

  /// How many computer-battle levels a player with this many medals may choose from.
  static int OpenLevelCount(int medals);
};
