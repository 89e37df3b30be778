#pragma once

/// Runs a match against the computer. The menus set the statics before they load its scene.
class PlayGameController {
 public:
  static inline bool GimmickGame = false;  ///< A challenge, or a stage on a gimmick table.
  static inline int GimmickNumber = 0;     ///< A ChallengeSelectManager::GimmickType; 0 is the plain table.
  static inline int GimmickLevel = 0;      ///< The challenge's level, 0 to 4.
  static inline int WinSetPoint = 11;      ///< Points that win a game of a stage or a computer battle.
  static inline int SetCount = 3;          ///< Games in such a match.
  static inline int TableColorNumber = 0;  ///< The table's look: one for each league.
};
