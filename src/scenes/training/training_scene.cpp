/*
 * Assembles the training scene from a controller, a court and a canvas, then adds either the
 * tutorial or a drill, depending on the controller's menu. The controller comes first because the
 * rest is wired to it and reads its menu. AddCourt links it with the camera, the players and the
 * ball in both directions; the drill's checker, targets, display and dialogs then build on those
 * links.
 */
#include "scenes/training/training_scene.h"

#include "match/flow/operation_monitor.h"
#include "scenes/ads/ad_placements.h"
#include "scenes/kit/page.h"
#include "scenes/match/court.h"
#include "scenes/props/table.h"
#include "scenes/training/drill_dialogs.h"
#include "scenes/training/drill_hud.h"
#include "scenes/training/drill_targets.h"
#include "scenes/training/drill_values.h"
#include "scenes/training/tutorial/tutorial_view.h"
#include "training/drills/training_check.h"
#include "training/rackets/enemy_racket_training.h"
#include "training/rackets/racket_training.h"
#include "training/training_game_controller.h"

namespace {

using TrainingCourt = Court<BallMove, RacketTraining, EnemyRacketTraining>;

Node& AddAim(Node& root, float x) {
  Node& aim = root.AddChild("Aim");
  aim.localPosition.x = x;
  return aim;
}

void EquipFeeder(Node& root, EnemyRacketTraining& enemy) {
  enemy.enemyStyle = EnemyMst::EnemyStyle::AimPlayer;
  enemy.aimPosition = AddAim(root, DrillValues::kFeedX);
  // One aim node for each feed position, kept in the order of the table.
  for (const float x : DrillValues::kSpinFeedX) enemy.spinAimPositions.emplace_back(AddAim(root, x));
  enemy.rallyAiNumber = DrillValues::kRallyOpponents;
  // The rest is for the rally alone; the other menus keep the aim at the player set above.
  if (enemy.trainingGameController->menu != TrainingGameController::TrainingMenu::Rally) return;

  // Balls aimed at the racket would come back off it with no finger on the screen.
  enemy.enemyStyle = EnemyMst::EnemyStyle::OppositeSide;
  // Both sides get the same width, chosen by level: 0.55 at level 0, 0.65 at level 2.
  enemy.aI->AimSidePositionLeft = enemy.aI->AimSidePositionRight =
      DrillValues::kRallyWidth.at(TrainingGameController::trainingLevel);
}

TrainingCourt AddCourt(Node& root, TrainingGameController& controller) {
  controller.operationMonitor = controller.GetNode().Add<OperationMonitor>();
  const TrainingCourt court(root, {.controller = controller, .monitor = controller.operationMonitor});
  AddTable(court.stage);
  controller.mainCamera = court.camera;
  controller.player = court.player;
  controller.enemy = court.enemy;
  controller.ball = court.ball;
  // Must precede EquipFeeder, which reads the menu through the enemy's controller.
  court.player.trainingGameController = court.enemy.trainingGameController = controller;
  court.ball.onStartSet.Add([&controller] { controller.ballServe = false; });
  EquipFeeder(root, court.enemy);
  return court;
}

void AddDrill(Node& root, Node& canvas, TrainingGameController& controller, const TrainingCourt& court) {
  auto& check = root.AddChild("TrainingCheck").Add<TrainingCheck>();
  check.trainingGameController = controller;
  check.enemy = court.enemy;
  // Must be set before the display and the dialogs are built, as both reach the checker through
  // the controller. EquipDrill needs the opposite link, set above.
  controller.trainingCheck = check;
  EquipDrill(check);
  BuildDrillHud(canvas, controller);
  BuildDrillDialogs(canvas, controller);
}

void AddTutorial(Node& root, Node& canvas, TrainingGameController& controller, const TrainingCourt& court) {
  // Overrides the 0.1 that EquipFeeder gave the same node, so this must run after AddCourt.
  court.enemy.aimPosition->localPosition.x = DrillValues::kTutorialFeedX;
  court.enemy.mainCamera = nullptr;  // A steady view is easier to learn in.
  BuildTutorial(root, canvas, controller);
}

}  // namespace

void BuildTrainingScene(Node& root) {
  auto& controller = root.AddChild("GameController").Add<TrainingGameController>();
  const TrainingCourt court = AddCourt(root, controller);
  Node& canvas = AddCanvas(root);
  AddInterstitial(root);
  // AddCourt has already set up the feeder from this same menu value, so it must be settled by the
  // time the controller is created.
  if (controller.menu == TrainingGameController::TrainingMenu::Tutorial) {
    AddTutorial(root, canvas, controller, court);
  } else {
    AddDrill(root, canvas, controller, court);
  }
}
