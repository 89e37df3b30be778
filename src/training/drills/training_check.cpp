/*
 * Runs the loop of a drill: TargetSet places a target for the current menu, the target calls
 * TargetHit when struck, and that raises the score and places the next one. The rally drill has no
 * targets; RallyCheck feeds RallyCount instead, and RallyEnd keeps the best rally as the score.
 * Result closes the loop through `endCheck`.
 */
#include "training/drills/training_check.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "match/ball/ball_base.h"
#include "match/result/result.h"
#include "training/drills/targets.h"
#include "training/rackets/enemy_racket_training.h"
#include "training/training_game_controller.h"

void TrainingCheck::TargetSet() {
  using enum TrainingGameController::TrainingMenu;
  // Also stops a target whose delay was still running when the drill was judged.
  if (endCheck) return;
  switch (trainingGameController->menu) {
    case Break: return BreakObjeSet();
    case Snipeing: return SnipeingObjeSet();
    case Spin: return SpinCheckSet();
    default: return;
  }
}

void TrainingCheck::BreakObjeSet() { breakObjePre(GetNode()).BreakSet(*this); }

void TrainingCheck::SnipeingObjeSet() { snipeingObje(GetNode()).SnipeingSet(*this); }

void TrainingCheck::SpinCheckSet() {
  aimNumber = Random::Range(0, static_cast<int>(enemy->spinAimPositions.size()));
  // The first two aims, one to each side, share the middle holder.
  spinCheckObje(GetNode()).SpinObjeSet(std::max(aimNumber - 1, 0), *this);
}

void TrainingCheck::TargetHit(float delay) {
  trainingGameController->ClearCountAdd(++scoreCount);
  if (delay == 0) return TargetSet();
  After(delay, [this] { TargetSet(); });
}

void TrainingCheck::RallyCount() {
  // With a best of 5, the first five hits leave the display alone and the sixth shows 6.
  if (++rallyCount > scoreCount) trainingGameController->ClearCountAdd(rallyCount);
}

void TrainingCheck::RallyEnd() { scoreCount = std::max(scoreCount, std::exchange(rallyCount, 0)); }

bool TrainingCheck::Result() {
  endCheck = true;
  const bool clear = scoreCount >= TrainingGameController::ClearCount;
  resultDialog->ScoreWrite(clear, fmt::format("{}/{}", scoreCount, TrainingGameController::ClearCount));
  return clear;
}

void TrainingCheck::ResultDialogActive(bool clear) const { resultDialog->ResultStart(clear); }

void RallyCheck::Update() {
  const TrainingGameController& controller = *check->trainingGameController;
  const bool isNewShot = controller.playerShot && !countCheck;
  // Remembered on every update, so a shot counts once, and the next one counts after `playerShot`
  // has been seen false.
  countCheck = controller.playerShot;
  // A swing at a dead ball must not open the next rally's count.
  if (isNewShot && !controller.ball->rallyEnd) check->RallyCount();
}
