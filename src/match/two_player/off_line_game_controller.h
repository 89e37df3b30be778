#pragma once

/// Runs a match between two players on one screen. The setup screen sets the statics before it loads the scene.
class OffLineGameController {
 public:
  static inline int GimmickNumber = 0;  ///< A ChallengeSelectManager::GimmickType; 0 is the plain table.
  static inline int WinSetPoint = 11;   ///< Points that win a game.
  static inline int SetCount = 3;       ///< Games in the match.
};
