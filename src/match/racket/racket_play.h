#pragma once

#include "match/racket/player_racket.h"

/// The player's racket in a match: it waits for the serve to be free, and counts its strokes for the statistics.
class RacketPlay : public PlayerRacket {
 public:
  void StartSet() override;

  void Update() override;
  void LateUpdate() override;

 private:
  void Hit();

  /// It may move, to choose where to serve from, but not hit.
  bool servePosMove = true;
};
