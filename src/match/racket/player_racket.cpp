/*
 * Moves a racket under a finger and turns its motion at contact into the ball's velocity, press,
 * cut and curve. In a frame, MoveCheck sets the old and new position, and ReadSwing derives the
 * swipe's power from their difference; PlayerRacketHit uses that power, so it has to come after
 * them. Strokes are worked out as if for player 1, who stands at negative z, and Mirrored converts
 * on the way in and out. A hit also stores its heading and place, by which later frames judge the
 * follow-through.
 */
#include "match/racket/player_racket.h"

#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/ball/ball_base.h"
#include "match/ball/bound_mark.h"
#include "match/camera/camera_move.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/operation_monitor.h"
#include "match/opponent/enemy_racket.h"
#include "match/racket/steering.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kNearestDepth = 0.15f, kFurthestDepth = 5;
/// A finger beyond this depth steers as if it were on a wall there.
constexpr float kWallDepth = 0.05f;

/// A fast swipe passes the ball between two frames, so the hit box stretches this far back behind it.
constexpr float kReachBack = 1.7f;
constexpr float kLagTime = 0.2f;

/// A follow-through that turns off the swipe by this many degrees bends the shot.
constexpr float kLeastCurveTurn = 50, kMostCurveTurn = 100;
constexpr float kWidestCurveSwing = 1.5f;

constexpr float kStaminaPerHit = 1, kStaminaPerHardBall = 10;

}  // namespace

// The ranks must be there before the base class works out the stamina, and the model before the
// grip, whose height depends on isRacketPen.
void PlayerRacket::Start() {
  RacketParaSet();
  RacketBase::Start();
  RacketModelSet(PlayerRacketNumber());
  RacketTouchGripSet();
  PlaceAt(startRacketPosition);
}

void PlayerRacket::RacketParaSet() {
  powerRank = RacketData::powerRank;
  spinRank = RacketData::spinRank;
  staminaRank = RacketData::staminaRank;
  controlRank = RacketData::controlRank;
}

int PlayerRacket::PlayerRacketNumber() const { return SaveData::PlayerSelectRacket; }

void PlayerRacket::StartSet() {
  curveCheckStartPosition = {};
  cutCheck = isCurve = false;
  // What is left of the last rally must not serve the next ball.
  swipe.Clear();
  reachBackTime = 0;
}

void PlayerRacket::PlaceAt(Vec3 position) {
  // MoveCheck moves the node to racketPosition even with no finger down, so setting the node alone
  // would not last.
  racketPosition = oldPosition = position;
  GetNode().SetPosition(position);
  swipe.Clear();
}

void PlayerRacket::MoveCheck() {
  const Camera& camera = *mainCamea->mainCamera;
  const Touch* touch = SteeringTouch(camera, isPlayer1);
  const std::optional<int> steering = touch ? std::optional(touch->fingerId) : std::nullopt;
  fingerChanged = steered = false;
  if (IsHeldByInterface(camera, touch)) return;
  steered = touch != nullptr;

  // True when a finger comes down, lifts or gives way to another, since an absent finger compares
  // as unequal to any id.
  fingerChanged = std::exchange(finger, steering) != steering;
  oldPosition = Position();
  if (touch) {
    const std::optional<Vec3> touched = Physics::Raycast(camera.ScreenPointToRay(touch->position), layerMask);
    if (touched) racketPosition = PositionUnder(*touched);
  }
  GetNode().SetPosition(racketPosition);
}

Vec3 PlayerRacket::PositionUnder(Vec3 touched) const {
  const Vec3 eye = Mirrored(mainCamea->mainCamera->GetNode().Position());
  Vec3 point = Mirrored(touched);
  // Slides the point along the line from the eye to the wall, so that a far touch does not throw
  // the racket wide. With the eye at x 0, z -4.05, the wall lies halfway to a touch at x 2, z
  // 3.95, and x becomes 1.
  if (point.z > -kWallDepth) point.x = eye.x + (-kWallDepth - eye.z) / (point.z - eye.z) * (point.x - eye.x);
  return Mirrored({point.x, startRacketPosition.y, std::clamp(point.z, -kFurthestDepth, -kNearestDepth)});
}

void PlayerRacket::TiltModel() {
  const float tilt = std::clamp((Mirrored(Position()).z + 1.5f) * 30, -30.f, 30.f);
  SetModelTilt(isRacketPen ? -tilt : tilt);
  if (ball->rallyEnd && !motionSetCheck) RotationMoveSest(0);
  RacketRotateUpdate();
}

void PlayerRacket::ReadSwing() {
  RacketRotation(Mirrored(racketPosition), chaseMoveCheck);
  PowerCalculation();
  CurveCalculation();
}

void PlayerRacket::PowerCalculation() {
  swipe.Record(Mirrored(racketPosition - oldPosition));
  reachBackTime -= Time::Delta();
  if (fingerChanged) {
    // The jump to where a finger comes down is no swipe.
    swipe.Clear();
    // At most one step of reach survives a lifted or changed finger.
    reachBackTime = std::min(reachBackTime, Time::kStep);
  }
  addPower = swipe.Power(tuning.mathfPower);
  // Renewed as long as the strongest of the remembered movements is forward, so the reach outlasts
  // the swipe by the lag time.
  if (swipe.Difference().z > 0) reachBackTime = kLagTime + Time::kStep;
}

void PlayerRacket::CurveCalculation() {
  const Vec3 followThrough = Mirrored(racketPosition - curveCheckStartPosition);
  const float turn = std::abs(Heading(followThrough) - hitAngle);
  const bool isOwnShot = ball->play && ball->hitIsPlayer1 == isPlayer1;
  isCurve = isOwnShot && !isCurve && turn >= kLeastCurveTurn && turn <= kMostCurveTurn;
  if (!isCurve || std::abs(followThrough.x) > kWidestCurveSwing) return;

  const float curve = followThrough.x * spin / 1000;
  ball->curvePower = -curve;
  if (operationMonitor && curve != 0) {
    operationMonitor->SpinChenge(curve > 0 ? OperationMonitor::Spin::CurveRight : OperationMonitor::Spin::CurveLeft);
  }
}

bool PlayerRacket::BallCollisionCheck() const {
  const Vec3 offset = Mirrored(ball->Position() - Position());
  const Vec3 half = collidePosition / 2.f;
  // With the default box the ball may be 0.2 ahead, and 0.2 behind or 1.9 during the reach-back.
  const float behind = half.z + (reachBackTime > 0 ? kReachBack : 0);
  return std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y && offset.z <= half.z && offset.z >= -behind;
}

bool PlayerRacket::PlayerRacketHit(bool serve) {
  if (gameControllerBase->pause || gameControllerBase->serveInterval || !ball->CanBeHit()) return false;
  const bool isServe = !serve;
  // A resting racket returns a ball in a rally, but a serve needs movement along the table.
  if (isServe && swipe.Difference().z == 0) return false;

  const bool isBackSwipe = swipe.Newest().z < 0;
  const Vec3 ballPosition = Mirrored(ball->Position());
  if (isBackSwipe) addPower = BackSwipePower(addPower, ballPosition.x);
  const StrokeContact contact{ballPosition, addPower, power, powerRank, Scatter()};
  const Stroke stroke = isServe ? ServeStroke(contact, ball->serveThrow, tuning) : RallyStroke(contact, tuning);
  // The ball may refuse; the stroke's records below must change only once it has accepted.
  if (!HitBall(Mirrored(stroke.velocity))) return false;

  gameControllerBase->playerShot = true;
  hitNumber = stroke.hitNumber;
  cutCheck = isBackSwipe;
  hitAngle = Heading(Mirrored(racketPosition - oldPosition));
  curveCheckStartPosition = racketPosition;
  chaseMoveCheck = true;
  if (!isServe) StartRoutine(ball->boundMark->MarkLost());

  // Read before PutOnBall overwrites it with this stroke's own flag: returning a smash or a cut
  // costs ten times the stamina.
  const bool wasHardBall = ball->smashCheck;
  // This also lowers spin, so a cut kicks with the spin left after the hit.
  StaminaDown(wasHardBall ? kStaminaPerHardBall : kStaminaPerHit);
  PutOnBall(stroke, isServe);
  RecordStroke();
  onHit();
  return true;
}

void PlayerRacket::PutOnBall(const Stroke& stroke, bool isServe) {
  const bool isSmash = !isServe && stroke.hitNumber == HitNumber::Smash;
  ball->hitIsPlayer1 = isPlayer1;
  ball->smashCheck = isSmash || cutCheck;
  ball->downForce = stroke.downForce;
  ball->cutForce = isPlayer1 ? stroke.cutForce : -stroke.cutForce;
  // Drops the bend of the previous shot; CurveCalculation may set a new one from this stroke's
  // follow-through.
  ball->curvePower = 0;
  if (cutCheck) ball->boundCutPower = Mirrored(CutKick(hitAngle, spin, isServe));

  using enum BallBase::Trail;
  ball->TrailSet(std::abs(stroke.velocity.z) / 10, isSmash ? Smash : cutCheck ? Cut : Normal);
  SoundManager::PlaySe(isSmash ? SoundName::Se::SE_RacketHitSmash : SoundName::Se::SE_RacketHit);
}

void PlayerRacket::RecordStroke() {
  if (!operationMonitor) return;
  operationMonitor->SpinCheckSet();
  operationMonitor->CrossHit(ball->Position().x);
  if (cutCheck) operationMonitor->SpinChenge(OperationMonitor::Spin::Cut);
}

void PlayerRacket::HitMoveCheck() {
  if (const std::optional<Shot> shot = TakeShot()) HandOver(*shot);
}

void PlayerRacket::CameraReset() const { mainCamea->MoveReset(); }

void PlayerRacket::HandOver(const Shot& shot) {
  if (enemy) enemy->MoveCheck(shot, hitNumber, cutCheck);
}

void PlayerRacket::AIMoveCheck(const Shot& shot) {
  // The roll is reckoned in player 1's frame, hence the sign. A shot that yields no crossing
  // leaves the reference point as it was.
  if (const std::optional<float> x = shot.CrossingX(Position().z)) ChasePosSet(isPlayer1 ? *x : -*x);
}
