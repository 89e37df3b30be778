#pragma once

#include <array>

struct RacketModelData;

/// The racket that the player is using, with its level counted in, and the rules that all rackets share.
struct RacketData {
  static inline int id = 0;  ///< Its racketID.
  static inline float powerRank = 1, spinRank = 1, staminaRank = 1, controlRank = 1;

  static constexpr float PowerMaxRank = 60;    ///< Full scale of the power and spin meters.
  static constexpr float StaminaMaxRank = 20;  ///< Full scale of the control and stamina meters.
  static constexpr int maxLevel = 9;

  /// Entry k is the number of ladder wins, or the stage, that earns the progress racket with index k.
  static constexpr std::array<int, 10> UnLockNumber{0, 10, 25, 35, 50, 60, 70, 80, 90, 100};
  static constexpr std::array<int, 10> UnLockNumberStage{0, 55, 120, 210, 340, 420, 550, 680, 790, 910};

  /// Whether a handle is held like a pen.
  static constexpr bool PenRacketCheck(int racketModelNumber) {
    return racketModelNumber == 0 || racketModelNumber == 4;
  }

  /// Makes `racket`, at its stored level, the current one.
  static void Load(const RacketModelData& racket);

  /// The first progress racket that the player does not own, or null when all are owned.
  static const RacketModelData* NextProgressRacket();
};
