#pragma once

#include <array>
#include <string>

#include "data/country.h"

/// One computer opponent.
struct EnemyMst {
  enum class EnemyStyle { AimPlayer, OppositeSide, CenterAim, EdgeAim, Speed, Lob, DropShot };
  static constexpr int kStyleCount = 7;

  std::array<int, kStyleCount> aimPoint{};  ///< Base weight of each style; only the favourite has one.
  int EnemyId = 0;                          ///< Its index in MstData::EnemyMsts.
  int level = 1;                            ///< 1 to 7.
  EnemyStyle aim = EnemyStyle::AimPlayer;   ///< The favourite style.
  float moveSpeed = 0;
  float distanceGiveUp = 0;  ///< How far sideways it will go for a ball.
  int curvePercent = 0;      ///< The chance of a curve, and of a cut.
  float stamina = 0, power = 0, spin = 0, control = 0;
  int materialNumber = 0;  ///< Its racket's index in MstData::RacketMsts.
  std::string nameJPN, nameENG, nameCHN;
  std::string rank, rankEng, rankChn;  ///< Its place in its league, as a label.
  Country country = Country::Germany;
  float cutTake = 0;  ///< Accuracy, in percent, of its step against a side cut.
  int cutParcent = 0;
};
