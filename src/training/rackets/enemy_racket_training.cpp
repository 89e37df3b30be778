/*
 * Serves each ball by stepping into it, then either stands by or, in the rally drill, follows the
 * player's shots. Hit sets the controller's `ballServe`, which moves Update from serving to
 * playing.
 */
#include "training/rackets/enemy_racket_training.h"

#include "engine/physics/collider.h"
#include "match/ball/table_frame.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

using Menu = TrainingGameController::TrainingMenu;

constexpr int kFeederNumber = 2;
constexpr float kRallyLift = 2;

}  // namespace

void EnemyRacketTraining::Start() {
  rallyTraining = trainingGameController->menu == Menu::Rally;
  aiNumberSet = true;
  if (rallyTraining) {
    setNumber = rallyAiNumber.at(TrainingGameController::trainingLevel);
    tuning.hitPower.y = kRallyLift;
  } else {
    setNumber = kFeederNumber;
    aimObje = aimPosition;
  }
  EnemyRacket::Start();
}

void EnemyRacketTraining::Update() {
  const TrainingGameController& controller = *trainingGameController;
  if (controller.pause || GameControllerBase::gameEnd) return;
  // Between rallies the racket is held at its start, so each serve begins from the same place.
  if (controller.serveInterval) return GetNode().SetPosition(startRacketPosition);
  if (!controller.ballServe) {
    StepIntoServe();
  } else if (rallyTraining && controller.playerShot) {
    RallyMove();
  }
  RacketRotation(Position(), false);
}

void EnemyRacketTraining::OnTriggerEnter(Collider& other) {
  if (other.Tag() == TableFrame::kBallTag) Hit();
}

void EnemyRacketTraining::Hit() {
  TrainingGameController& controller = *trainingGameController;
  // Outside the rally drill a feed is struck once; a ball that comes back touches the racket
  // without being returned.
  if (controller.ballServe && !rallyTraining) return;
  // Looked up at the moment of the stroke, because `aimNumber` changes with each new target.
  if (controller.menu == Menu::Spin) aimObje = spinAimPositions.at(controller.trainingCheck->aimNumber);
  EnemyRacketHit();
  controller.ballServe = true;
}
