/*
 * Adapts the base ball to drills, and tells the controller of serve hits outside them.
 */
#include "match/ball/ball_move.h"

#include "match/flow/game_controller_base.h"

void BallMove::StartSet() {
  BallBase::StartSet();
  if (GameControllerBase::Training && !gameControllerBase->ServerIsPlayer()) {
    serveBoundCheck = gameControllerBase->serve = true;
  }
  onStartSet();
}

void BallMove::HitAction(Vec3 power) {
  BallBase::HitAction(power);
  if (GameControllerBase::Training) {
    // With serveBoundCheck already set for a fed ball, the base hit skips StartFlight, so it
    // happens here.
    StartFlight();
  } else if (!serveBoundCheck) {
    gameControllerBase->ServeHit();
  }
}
