/*
 * Lets a touch of the ball count as a landing only while `noHit`, `rallyEnd` and `serveInterval`
 * are all unset.
 */
#include "match/gimmicks/reactive_surface.h"

#include "engine/physics/collider.h"
#include "match/ball/ball_base.h"
#include "match/ball/table_frame.h"
#include "match/flow/game_controller_base.h"

bool ReactiveSurface::IsLanding(const Collider& other) const {
  return other.Tag() == TableFrame::kBallTag && !ball->noHit && !ball->rallyEnd && !gameControllerBase->serveInterval;
}
