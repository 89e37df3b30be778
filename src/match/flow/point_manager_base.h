#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Judge;
class Label;
class Result;

/// Keeps the score of a match: points, deuce, games, and the end of the match, at which it opens the result.
class PointManagerBase : public Component {
 public:
  int setCount = 1;      ///< Games in the match: whoever wins more than half of them wins.
  int winSetPoint = 11;  ///< Points that win a game, with a lead of two.

  Ref<Judge> judge;
  Ref<Result> result;
  Ref<Label> playerScoreText, enemyScoreText, playerSetCount, enemySetCount;

  void Start() override { WriteScore(); }

  /// Scores a point, and answers whether it ended a game.
  bool SetChenge(bool isPlayer);

  /// Both sides are at game point or beyond, and neither leads by two.
  bool Deuce() const;
  /// Every game that was finished, as "11 - 8 , 9 - 11".
  const std::string& SendSetPoint() const { return sendSetPoint; }
  /// Who won, once the match is over.
  bool WinPlayer1() const { return SetsWon(true) > SetsWon(false); }

 protected:
  virtual void WinResult() { OpenResult(true); }
  virtual void LoseResult() { OpenResult(false); }
  void WriteScore() const;

  int playerScore = 0, enemyScore = 0;
  std::vector<int> playerPointList, enemyPointList;  ///< Each side's points in the finished games.

 private:
  int SetsWon(bool byPlayer) const;
  void SendScoreAdd(const std::string& score);
  void EndSet();
  void OpenResult(bool winIsPlayer) const;

  std::string sendSetPoint;
};
