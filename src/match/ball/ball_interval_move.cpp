/*
 * Moves the ball's model to the serve spot in stages. A new set parks it, fully transparent, at
 * the start offset; a delayed callback then tints it and arms the glide, which Move advances each
 * frame until Finish restores place and colour. Finish also cancels a callback that is still
 * pending.
 */
#include "match/ball/ball_interval_move.h"

#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "match/flow/game_controller_base.h"

namespace {

constexpr Color kNotReady{1, 0, 0, 0.5f};

}  // namespace

void BallIntervalMove::IntervalStartSet() {
  Finish();
  // A ball that is fed in a drill never waits on the serve spot.
  if (GameControllerBase::Training && !gameController->ServerIsPlayer()) return;

  GetNode().localPosition = moveStartPos;
  ballMaterial->material.color = kNotReady.WithAlpha(0);
  moveTime = 0;
  waiting = After(gameController->addInterval, [this] {
    ballMaterial->material.color = kNotReady;
    intervalMove = true;
  });
}

void BallIntervalMove::Move() {
  if (!intervalMove) return;
  // Progress is a share of the glide, not seconds: with a serveIntervalTime of 2, a frame of 0.02
  // s adds 0.01.
  moveTime += Time::Delta() / gameController->serveIntervalTime;
  GetNode().localPosition = Lerp(moveStartPos, moveEndPos, moveCurve.Evaluate(moveTime));
  if (moveTime >= 1) Finish();
}

void BallIntervalMove::Finish() {
  waiting.Stop();
  intervalMove = false;
  GetNode().localPosition = moveEndPos;
  ballMaterial->material.color = Color::White();
}
