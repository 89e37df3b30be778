#pragma once

#include <string>

/// The four stats of a racket or of an opponent.
struct RacketRanks {
  float power, spin, stamina, control;
};

/// One racket of the catalogue.
struct RacketModelData {
  static constexpr int kByProgress = 0, kByGacha = 1;

  int racketID;           ///< Its index in MstData::RacketMsts plus 1.
  int racketModelNumber;  ///< The handle, 0 to 4.
  std::string name, nameEng, nameChn;
  float power, spin, stamina, control;
  int getType;                                                          ///< kByProgress or kByGacha.
  float powerUPVolume, spinUPVolume, staminaUPVolume, controlUPVolume;  ///< Added per racket level.
  int rarity;                                                           ///< 0 to 2.

  RacketRanks RanksAt(int level) const {
    const auto steps = static_cast<float>(level);
    return {power + powerUPVolume * steps, spin + spinUPVolume * steps, stamina + staminaUPVolume * steps,
            control + controlUPVolume * steps};
  }
};
