#pragma once

/// The screen on which two players choose their rackets, the table and the rules.
class OffLineBattleSettingManager {
 public:
  static inline bool FirstServeIsPlayer1 = true;
  static inline int Player1Racket = 0, Player2Racket = 0;  ///< Indices into MstData::RacketMsts.
  static inline int SelectScoreNumber = 0;                 ///< The preset of points and games, 0 to 7.
  static inline int GimmickNumber = 0;
};
