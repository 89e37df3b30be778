#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Turns what the ball and the rackets report into the player's lifetime statistics.
class OperationMonitor : public Component {
 public:
  enum class Spin { None = -1, Drive, CurveLeft, CurveRight, Cut };

  /// The player strikes the ball: a plain shot, until `SpinChenge` says otherwise.
  void SpinCheckSet() { spinNumber = Spin::Drive; }
  /// A cut stays a cut.
  void SpinChenge(Spin spin);
  /// Counts the kind of the player's last shot, once.
  void SpinCheck();

  void OutCheck(bool noHit);

  /// Where across the table the player struck the ball.
  void CrossHit(float x);
  /// Where that shot ended: on the other side of the centre line it counts as a cross shot.
  void CrossCheck(float boundPosX);

  void ServeAdd();
  void EnemyServeCheck() { returnAceCheck = true; }
  void ServeReturnAdd();
  /// The computer has reached the ball.
  void NonAce() { serviceAceCheck = returnAceCheck = false; }

  void RallyAdd() { ++rallyCount; }
  /// A point is over.
  void ResetAction(bool pointIsPlayer);
  /// Stores the match's mean rally length among those of the last ten.
  void BattleEnd();

 private:
  void ServiceAceAdd() const;
  void ReturnAceAdd() const;

  Spin spinNumber = Spin::None;
  std::vector<int> rallyAverageList;
  int rallyCount = 0;
  float hitPosX = 0;
  bool crossCheck = true;        ///< No shot is waiting for its cross check.
  bool serviceAceCheck = false;  ///< The player served, and the computer has not touched the ball.
  bool returnAceCheck = false;   ///< The computer served, and has not hit the ball since.
};
