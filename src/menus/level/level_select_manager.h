#pragma once

/// The screen on which the level and the rules of a computer battle are chosen.
class LevelSelectManager {
 public:
  static inline int difficulty = 0;       ///< 0 easy, 1 normal, 2 hard: also the colour of the medal at stake.
  static inline int pointsSetNumber = 0;  ///< The preset of points and games, 0 to 7.
};
