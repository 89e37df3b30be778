#pragma once

/// The screen on which a gimmick table and a level are chosen for a challenge.
class ChallengeSelectManager {
 public:
  /// 0 is the plain table.
  enum GimmickType { Hole = 1, Slide, ForeHole, Slope, Hit, Move, FallOut };
};
