/*
 * Runs a match racket's frame: Update follows the finger and reads the swipe, then LateUpdate
 * tests for contact and hands on the shot.
 */
#include "match/racket/racket_play.h"

#include "match/flow/game_controller_base.h"
#include "match/flow/operation_monitor.h"

void RacketPlay::StartSet() {
  servePosMove = true;
  PlayerRacket::StartSet();
}

void RacketPlay::Update() {
  if (gameControllerBase->pause || GameControllerBase::gameEnd) return;
  MoveCheck();
  TiltModel();
  servePosMove = gameControllerBase->serveInterval && gameControllerBase->ServerIsPlayer();
  if (!servePosMove) ReadSwing();
}

void RacketPlay::LateUpdate() {
  if (!servePosMove && BallCollisionCheck()) Hit();
  HitMoveCheck();
}

void RacketPlay::Hit() {
  // Noted before the stroke, so that the count matches the state in which it was played.
  const bool isReturn = gameControllerBase->serve;
  if (!PlayerRacketHit(isReturn)) return;
  if (operationMonitor) {
    operationMonitor->RallyAdd();
    isReturn ? operationMonitor->ServeReturnAdd() : operationMonitor->ServeAdd();
  }
  CameraReset();
}
