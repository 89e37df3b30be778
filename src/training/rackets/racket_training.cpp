#include "training/rackets/racket_training.h"

#include "match/ball/ball_base.h"
#include "training/training_game_controller.h"

namespace {

constexpr float kServeStanceDepth = -1.6f;
/// Scales a stroke into the spin of the ball's model.
constexpr float kMathRotate = 10;

}  // namespace

void RacketTraining::StartSet() {
  PlayerRacket::StartSet();
  servePosMove = true;
}

void RacketTraining::Update() {
  if (trainingGameController->pause || trainingGameController->trainingEnd) return;
  if (!trainingGameController->ServerIsPlayer() || Position().z <= kServeStanceDepth) servePosMove = false;
  MoveCheck();
  TiltModel();
  ReadSwing();
}

void RacketTraining::LateUpdate() {
  // In training the racket strikes only while a finger holds it. One left resting where the feeder aims would return
  // balls, and even clear a drill, on its own. A match racket still meets the ball wherever the finger left it.
  if (IsSteered() && !servePosMove && BallCollisionCheck()) Hit();
  HitMoveCheck();
}

void RacketTraining::Hit() {
  if (!PlayerRacketHit(!trainingGameController->ServerIsPlayer())) return;
  ball->RotateChenge((tuning.hitPower + addPower) * kMathRotate);
  CameraReset();
}
