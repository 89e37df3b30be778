/*
 * Decides and carries out the computer's hits. DecideHitCheck waits until the ball is close, then
 * fixes the style and spin once and starts the swing. On contact, EnemyRacketHit builds the
 * velocity, and PutOnBall gives the ball its spin, trail and sound. The spin waits in curvePower
 * and isCut between those two moments and is cleared once used. A serve skips the choice of style
 * and spin.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/ball/ball_base.h"
#include "match/ball/bound_mark.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/operation_monitor.h"
#include "match/opponent/enemy_racket.h"
#include "match/racket/player_racket.h"
#include "shell/sound/sound_manager.h"

namespace {

using Style = EnemyMst::EnemyStyle;

constexpr float kDecisionWidth = 0.2f;
constexpr float kSwingSeconds = 0.2f;
constexpr float kCurvePerSpin = 0.0005f;
/// The room that a curve needs between its aim and the edge that it bends towards.
constexpr float kCurveMargin = 0.2f;
/// It does not curve outwards from further to the side than this.
constexpr float kWidestCurveStance = 0.4f;
constexpr float kCutForce = 0.005f;
constexpr float kBeginnerServeSpread = 0.5f;
constexpr float kStaminaPerHit = 1, kStaminaPerHardBall = 20;

bool IsSoft(Style style) { return style == Style::Lob || style == Style::DropShot; }

}  // namespace

void EnemyRacket::DecideHitCheck(float forward) {
  const Vec3 gap = Position() - ball->Position();
  // A ball already past the racket also satisfies the depth test. The flag holds the decision
  // until MoveCheck or StartSet clears it.
  if (!decideHitCheck && gap.z <= forward && std::abs(gap.x) <= kDecisionWidth) DecideHit();
}

void EnemyRacket::DecideHit() {
  decideHitCheck = true;
  if (gameControllerBase->serve) {
    StartRoutine(ball->boundMark->MarkLost());
    enemyStyle = aI->GetStyle(ball->rallyCount, nonSmashCount, Position(), aimObje->Position());
    // This aim, taken from the racket's place, only tells whether a curve has room. PlanReturn
    // aims afresh from the ball.
    CurveCheck(AimFrom(Position()).x);
  }
  HitRotationSet();
}

Vec3 EnemyRacket::AimFrom(Vec3 position) const {
  return aI->AimHit(LiftedHitPower(ball->Position().y, tuning), position, aimObje->Position(), enemyStyle);
}

void EnemyRacket::CurveCheck(float sideSpeed) {
  curvePower = 0;
  isCut = false;
  if (IsSoft(enemyStyle)) return;
  // With a curvePercent of 40, about 20 in 100 of the harder shots are cut, and about 10 try to
  // curve to each side.
  if (Random::CoinFlip()) {
    isCut = Random::Range(0, 100) < curvePercent;
  } else {
    CurveAction(sideSpeed);
  }
}

void EnemyRacket::CurveAction(float sideSpeed) {
  const int roll = Random::Range(0, 100);
  // AimHit's sideways speed is the gap between aim and hitter, so adding it to the ball's x gives
  // roughly the point aimed at.
  const float aimX = ball->Position().x + sideSpeed;
  if (roll < curvePercent / 2) {
    // On a plain table the aim must lie right of -0.45. Without room the shot stays straight; the
    // other side is not tried.
    const bool hasRoom = aimX > kCurveMargin - aI->AimSidePositionLeft && Position().x >= -kWidestCurveStance;
    if (hasRoom) curvePower = -spin * kCurvePerSpin;
  } else if (roll < curvePercent) {
    const bool hasRoom = aimX < aI->AimSidePositionRight - kCurveMargin && Position().x <= kWidestCurveStance;
    if (hasRoom) curvePower = spin * kCurvePerSpin;
  }
}

void EnemyRacket::HitRotationSet() {
  if (IsSoft(enemyStyle)) {
    // Soft shots come first because they carry no spin. Below, a cut or curve takes precedence
    // over the smash motion, though a Speed shot still counts as fast when it is hit.
    SetMotion(MotionNumber::Stop);
  } else if (curvePower != 0 || isCut) {
    SetMotion(isCut ? MotionNumber::Cut : MotionNumber::Curve);
  } else {
    SetMotion(enemyStyle == Style::Speed ? MotionNumber::Smash : MotionNumber::Normal);
  }
  StartRoutine(RacketAnimReset());
}

Routine EnemyRacket::RacketAnimReset() {
  co_await Seconds(kSwingSeconds);
  SetMotion(MotionNumber::Idle);
}

void EnemyRacket::EnemyRacketHit() {
  if (!ball->CanBeHit() || GameControllerBase::gameEnd) return;
  const bool isServe = !gameControllerBase->serve;
  const bool isSpeedShot = !isServe && enemyStyle == Style::Speed;
  const Vec3 velocity = isServe ? PlanServe() : PlanReturn();
  if (!HitBall(velocity)) return;

  if (operationMonitor) {
    operationMonitor->SpinCheck();
    operationMonitor->CrossCheck(ball->Position().x);
    operationMonitor->NonAce();
    if (isServe && !trainingEnemy) operationMonitor->EnemyServeCheck();
    if (!trainingEnemy) operationMonitor->RallyAdd();
  }
  // smashCheck still describes the incoming ball here. PutOnBall overwrites it, so the stamina has
  // to be charged first.
  if (!trainingEnemy) StaminaDown(ball->smashCheck ? kStaminaPerHardBall : kStaminaPerHit);
  nonSmashCount = isSpeedShot ? 1 : nonSmashCount + 1;
  gameControllerBase->playerShot = false;
  player->chaseMoveCheck = false;
  run.reset();
  PutOnBall(velocity, isSpeedShot);
  onHit();
}

Vec3 EnemyRacket::PlanReturn() {
  StartRoutine(ball->boundMark->MarkLost());
  Vec3 velocity = AimFrom(ball->Position());
  velocity.x = KeepCurveOnTable(velocity.x);
  // A shot at the player goes exactly where it was aimed; the other styles get scatter.
  if (enemyStyle != Style::AimPlayer) velocity.x += Scatter();
  // The computer hits towards -z, so subtracting power makes the ball faster.
  velocity.z -= power;

  const EnemyContact contact{ball->Position(), Position().z, power, powerRank};
  ball->downForce = ReturnPress(contact, enemyStyle == Style::Speed, tuning);
  velocity = FitReturn(velocity, contact, isCut);

  // The exchange clears the odd bounce, so it burdens only this return. At full stamina the guard
  // is 100 and the roll is capped at 90, so a fresh racket cannot miss.
  if (RollMiss(level, stamina / maxStamina, moveBack || ball->smashCheck, std::exchange(irregularBound, false))) {
    Log::Info("打ち損じた");
    miss = true;
    velocity.y += Random::CoinFlip() ? -1 : 1;
  }
  return velocity;
}

// The styles draw random aims, so this one can differ from the aim that allowed the curve and must
// be limited again. On a plain table with the ball at x 0.1, a left curve's least speed is 0.2 -
// 0.65 - 0.1 = -0.55, which puts the aim at -0.45.
float EnemyRacket::KeepCurveOnTable(float sideSpeed) const {
  const float x = ball->Position().x;
  const float least = kCurveMargin - aI->AimSidePositionLeft - x, most = aI->AimSidePositionRight - kCurveMargin - x;
  if (curvePower < 0 && sideSpeed < least) {
    Log::Info("左すぎるため右にずらした :{}", least);
    return least;
  }
  if (curvePower > 0 && sideSpeed > most) {
    Log::Info("右すぎるため左にずらした : {}", most);
    return most;
  }
  return sideSpeed;
}

Vec3 EnemyRacket::PlanServe() {
  isCut = false;
  curvePower = 0;
  Vec3 velocity = tuning.servePower;
  if (level >= 3) {
    // Subtracting the racket's x turns the point aimed at into a sideways speed. A drill's racket
    // below level 3 keeps the tuned serve unchanged.
    velocity.x = aI->RandomAimX() - Position().x;
  } else if (!trainingEnemy) {
    // Beginners serve about the middle, but not always to one spot: against a racket that never moves, a serve that
    // never varies would settle each of its points alike, and a game at deuce might then never end.
    velocity.x = aI->RandomAimX() * kBeginnerServeSpread - Position().x;
  }
  return velocity;
}

void EnemyRacket::PutOnBall(Vec3 velocity, bool isSpeedShot) {
  ball->hitIsPlayer1 = false;
  ball->smashCheck = isSpeedShot;
  ball->curvePower = curvePower;
  ball->cutForce = isCut ? kCutForce : 0;
  if (isCut) {
    // A spin of 5 gives a bite of 0.1, so the ball kicks 0.2 to one side and 0.3 along z.
    const float bite = spin / 50;
    ball->boundCutPower = {cutLeft ? 0.1f + bite : -0.1f - bite, 0, 0.2f + bite};
  }

  using enum BallBase::Trail;
  ball->TrailSet(std::abs(velocity.z) / 20, isCut ? Cut : isSpeedShot ? Smash : Normal);
  SoundManager::PlaySe(isSpeedShot ? SoundName::Se::SE_RacketHitSmash : SoundName::Se::SE_RacketHit);
  // Spent here, so that the next hit cannot inherit this spin.
  curvePower = 0;
  isCut = false;
}
