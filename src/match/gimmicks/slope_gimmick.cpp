/*
 * Sets `irregularBound` on the computer's racket, if there is one, when the ball touches this
 * surface.
 */
#include "match/gimmicks/slope_gimmick.h"

#include "engine/physics/collider.h"
#include "match/ball/table_frame.h"
#include "match/opponent/enemy_racket.h"

void SlopeGimmick::OnCollisionEnter(Collider& other) {
  if (enemy && other.Tag() == TableFrame::kBallTag) enemy->irregularBound = true;
}
