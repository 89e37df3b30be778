#pragma once

#include "match/ball/ball_base.h"

/// The ball of matches against the computer, and of drills. In a drill the computer feeds it from the far end without
/// a bounce on its own half, unless the controller says that the player serves.
class BallMove : public BallBase {
 public:
  void StartSet() override;

  /// Each time that the ball has been put back.
  Event<> onStartSet;

 protected:
  void HitAction(Vec3 power) override;
};
