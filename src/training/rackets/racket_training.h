#pragma once

#include "match/racket/player_racket.h"

class TrainingGameController;

/// The player's racket in the drills and the tutorial. It plays on until the result is final, and counts no strokes for
/// the statistics.
class RacketTraining : public PlayerRacket {
 public:
  Ref<TrainingGameController> trainingGameController;

  void StartSet() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Hit();

  /// It may move but not hit: before a serve it has to be drawn back behind the ball.
  bool servePosMove = true;
};
