#pragma once

#include <optional>

/// One row of a league's list.
struct Rung {
  /// The opponent who stands there. On the player's own row, the neighbour that a match is played against.
  int enemyNumber = 0;
  bool isPlayer = false;
  /// Everyone below the player can be played, and the one directly above.
  bool canFight = false;
  /// The index of the progress racket that a win against this opponent is still to earn.
  std::optional<int> prize;
};

/// Who stands where in one league of the world ranking. Rows are counted from the top.
class Ladder {
 public:
  /// A league's opponents and the player.
  static constexpr int nodeMaxCount = 101;

  /// `beaten` is the number of opponents that the player has passed, over both leagues.
  Ladder(int league, int beaten) : league(league), beaten(beaten) {}

  int PlayerRow() const;
  Rung RungAt(int row) const;

 private:
  int league, beaten;
};
