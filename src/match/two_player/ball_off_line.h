#pragma once

#include "match/ball/ball_base.h"

/// The ball of a two-player match. Only taps on player 1's half toss it, whatever player 2's finger is doing.
class BallOffLine : public BallBase {
 private:
  bool TossTapped() const override;
};
