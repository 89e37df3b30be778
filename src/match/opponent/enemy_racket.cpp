/*
 * Carries the computer's racket through a point. StartSet clears the last point's state, MoveCheck
 * turns the player's shot into a run, and Update advances that run, or the serve, until the ball
 * is near enough to choose a shot. The hit itself comes from the trigger, or from LateUpdate when
 * the ball had yet to bounce. LateUpdate also passes a finished shot on to the player and the
 * camera. The run, moveGive and decideHitCheck link these steps from frame to frame.
 */
#include "match/opponent/enemy_racket.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_base.h"
#include "match/ball/table_frame.h"
#include "match/camera/camera_move.h"
#include "match/flow/game_controller_base.h"
#include "match/racket/player_racket.h"
#include "menus/level/level_select_manager.h"

namespace {

/// How near the ball must be, along the table, for it to choose its shot and start the swing.
constexpr float kRallyDecisionDepth = 0.7f, kServeDecisionDepth = 0.4f;
constexpr float kServeWaitSeconds = 0.5f;
constexpr float kServeStep = 0.1f;
constexpr float kSideStepPerSpeed = 0.02f;

/// Runs this far back or to the side are twice as tiring.
constexpr float kLongRunBack = 1, kLongRunSideways = 0.8f;
constexpr float kStaminaPerRunFrame = 0.1f;
constexpr float kOutOfReachHeight = 0.7f;

}  // namespace

// The menu's choice has to replace aiNumber before AISet reads it. Both player and aI must be set
// by now, as they are used at once.
void EnemyRacket::Start() {
  if (!aimObje) aimObje = player->GetNode();
  if (aiNumberSet) aiNumber = setNumber;
  GetNode().SetPosition(startRacketPosition);
  AISet(aiNumber);
  RacketBase::Start();
}

void EnemyRacket::AISet(int number) {
  aI->AIInstance(number);
  const EnemyMst& record = aI->Record();
  level = record.level;
  moveSpeed = record.moveSpeed;
  distanceGiveUp = record.distanceGiveUp;
  // At 0 percent no roll can fall below the limit, so a training opponent neither cuts nor curves.
  curvePercent = GameControllerBase::Training ? 0 : record.curvePercent;
  staminaRank = record.stamina;
  powerRank = record.power;
  spinRank = record.spin;
  controlRank = record.control;
  if (GameControllerBase::LevelSelectGame) ApplyDifficulty();

  RacketModelSet(record.materialNumber);
  modelChild->localRotation = {};
}

// Changes only the racket's copies. The record stays as loaded, so repeated calls of AISet do not
// add up handicaps, and the AI still aims with the record's own level and power.
void EnemyRacket::ApplyDifficulty() {
  constexpr struct {
    float stamina, power, control, reach, pace;
  } kHandicaps[] = {{-3, -5, -3, -0.5f, 0.8f}, {0, 0, 0, 0, 1}, {5, 10, 3, 0.5f, 1.2f}};
  const auto& handicap = kHandicaps[LevelSelectManager::difficulty];
  staminaRank += handicap.stamina;
  powerRank += handicap.power;
  // The floor matters on the easiest row: a control of 2 would drop to -1 and is held at 1.
  controlRank = std::max(controlRank + handicap.control, 1.f);
  distanceGiveUp += handicap.reach;
  moveSpeed *= handicap.pace;
  spinRank *= handicap.pace;
}

void EnemyRacket::StartSet() {
  gameControllerBase->playerShot = false;
  GetNode().SetPosition(startRacketPosition);
  RacketRotation(startRacketPosition, false);
  SetMotion(MotionNumber::Idle);
  run.reset();
  moveBack = awaitsBounce = irregularBound = decideHitCheck = isCut = false;
  intervalWaitTime = curvePower = 0;
  nonSmashCount = 0;
  // Chosen once for each point, so that the sideways walk before the serve has a fixed goal.
  if (!trainingEnemy) serveHitPosX = aI->ServeMovePosX(player->Position());
}

void EnemyRacket::Update() {
  const GameControllerBase& controller = *gameControllerBase;
  if (controller.pause || GameControllerBase::gameEnd) return;
  if (controller.serveInterval) {
    GetNode().SetPosition(startRacketPosition);
    if (!controller.ServerIsPlayer()) SetMotion(MotionNumber::RunLeft);
    return;
  }

  // The serve flag stays false until the serve has been struck, and EnemyRacketHit tells a serve
  // from a return by the same flag.
  if (!controller.serve) {
    ServeMove();
  } else if (controller.playerShot && !ball->rallyEnd && !moveGive) {
    RallyMove();
    DecideHitCheck(kRallyDecisionDepth);
  }
  RacketRotation(Position(), false);
}

void EnemyRacket::LateUpdate() {
  if (awaitsBounce && ball->CanBeHit()) {
    awaitsBounce = false;
    EnemyRacketHit();
  }

  const std::optional<Shot> shot = TakeShot();
  if (!shot) return;
  player->AIMoveCheck(*shot);
  if (mainCamera) mainCamera->MoveCheck(*shot, ball->curvePower, std::abs(shot->hitPower.z));
}

void EnemyRacket::OnTriggerEnter(Collider& other) {
  if (other.Tag() != TableFrame::kBallTag) return;
  gameControllerBase->playerShot = false;
  // A slow serve comes within reach before it bounces, and would otherwise be an ace every time.
  awaitsBounce = ball->noHit;
  // Does nothing if the ball cannot be hit yet. In that case awaitsBounce makes LateUpdate try
  // again.
  EnemyRacketHit();
}

void EnemyRacket::OnTriggerExit(Collider& other) {
  if (other.Tag() != TableFrame::kBallTag) return;
  // A ball that leaves the trigger without landing must not be struck later from afar.
  awaitsBounce = false;
  ball->RotateChenge({0, 0, -0.5f});
}

// While the player serves, it shadows the ball at half its x. On its own serve it sidles for half
// a second and then steps forward every frame until it meets the ball.
void EnemyRacket::ServeMove() {
  if (gameControllerBase->ServerIsPlayer()) return StepSideways(ball->Position().x * 0.5f);
  intervalWaitTime += Time::Delta();
  if (intervalWaitTime < kServeWaitSeconds) return StepSideways(serveHitPosX);
  StepIntoServe();
  DecideHitCheck(kServeDecisionDepth);
}

void EnemyRacket::StepSideways(float toX) {
  float& x = GetNode().localPosition.x;
  x = MoveTowards(x, toX, moveSpeed * kSideStepPerSpeed);
}

void EnemyRacket::StepIntoServe() { GetNode().localPosition.z -= kServeStep; }

// Works out the depth first and then where the shot crosses it. Without a crossing, the current
// run and plan stay as they are.
void EnemyRacket::MoveCheck(const Shot& shot, HitNumber hitNumber, bool cutCheck) {
  if (trainingEnemy && !rallyTraining) return;
  const float z = MeetingDepth(shot, hitNumber, cutCheck, ball->cutForce != 0);
  const std::optional<float> crossing = shot.CrossingX(z);
  if (!crossing) return;

  const Vec3 from = Position();
  const float x = *crossing + SideCutStep(ball->boundCutPower.x, aI->Record().cutTake);
  // Allows one new shot decision for this ball.
  decideHitCheck = false;
  // Only the sideways distance counts. Once set, this keeps Update from running or swinging until
  // the next shot is read.
  moveGive = std::abs(x - from.x) > distanceGiveUp;
  if (moveGive) {
    run.reset();
    return SetMotion(MotionNumber::Idle);
  }

  run = Run{from, {x, from.y, z}};
  moveBack = z > from.z + kLongRunBack;
  // Also kept for the hit: the direction of this run decides which way a cut kicks sideways.
  cutLeft = x >= from.x;
  SetMotion(cutLeft ? MotionNumber::RunRight : MotionNumber::RunLeft);
}

// moveTime is the share of the run completed, not seconds. At a speed of 2, full fitness and the
// default tuning it grows by 1.4 a second, so a run takes about 0.7 seconds whatever its length.
// Backing away multiplies the speed by half the level: 0.5 at level 1 and 3.5 at level 7.
void EnemyRacket::RallyMove() {
  if (!run) return;
  // Fades the run out over about ten frames once the ball is this low.
  if (ball->Position().y <= kOutOfReachHeight) run->moveSpeedChenge = Clamp01(run->moveSpeedChenge - 0.1f);
  // Beginners are slow to back away, and experts quick.
  const float speed = moveBack ? moveSpeed * static_cast<float>(level) / 2 : moveSpeed;
  const float fitness = std::clamp(stamina / maxStamina, 0.5f, 1.f);
  run->moveTime += speed * fitness * Time::Delta() * tuning.speedMathf * run->moveSpeedChenge;

  // Needs the ball's position from the frame before, so curveFromPos may only be updated
  // afterwards.
  const bool chasesCurve = FollowCurve();
  // Once a curve has been followed, the straight run stays off, or the racket would jump back to
  // its first target.
  if (!run->curveMove) RunTo(run->moveToPos.x, run->moveTime);
  curveFromPos = ball->Position();

  const bool isHard = moveBack || chasesCurve || std::abs(run->moveFromPos.x - run->moveToPos.x) >= kLongRunSideways;
  if (run->moveTime < 1) stamina = std::max(stamina - kStaminaPerRunFrame * (isHard ? 2 : 1), 1.f);
}

/// Runs after a curving ball, or one that a slope has kicked off the course that it was read from, by extending its
/// last step towards the racket's depth.
bool EnemyRacket::FollowCurve() {
  const Vec3 step = ball->Position() - curveFromPos;
  // A ball that did not move along the table gives no course to extend, and would divide by zero
  // below.
  if ((ball->curvePower == 0 && !irregularBound) || step.z == 0) return false;
  run->curveMove = true;

  // With the racket 1 ahead and 0.1 covered in a frame, ten steps remain, so a sideways step of
  // 0.02 adds 0.2. A ball already past the racket gives 0.
  const float stepsAway = std::clamp((Position().z - ball->Position().z) / step.z, 0.f, 10.f);
  const float x = curveFromPos.x + step.x * stepsAway;
  const float planned = std::abs(run->moveFromPos.x - run->moveToPos.x);
  const float needed = std::abs(run->moveFromPos.x - x);
  // Keeps the sideways pace when the target moves: 0.6 of a planned 0.5 becomes 0.3 of a needed 1,
  // which is the same 0.3 covered.
  RunTo(x, planned > 0.3f && needed > 0 ? run->moveTime * planned / needed : run->moveTime);
  return true;
}

void EnemyRacket::RunTo(float x, float progress) {
  GetNode().SetPosition(Lerp(run->moveFromPos, Vec3(x, startRacketPosition.y, run->moveToPos.z), progress));
}

void EnemyRacket::SetMotion(MotionNumber next) {
  racketAnimation->SetInteger(kMotionParameter, static_cast<int>(next));
}
