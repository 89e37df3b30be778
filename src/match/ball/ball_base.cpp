#include "match/ball/ball_base.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "match/ball/ball_interval_move.h"
#include "match/ball/bound_mark.h"
#include "match/ball/table_frame.h"
#include "match/ball/table_surface.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/operation_monitor.h"
#include "match/racket/steering.h"
#include "shell/sound/sound_manager.h"

namespace {

using Call = Judge::BallJugle;

constexpr float kRestSeconds = 0.3f;
constexpr float kLostSeconds = 3;
/// A ball in play that stays this near one spot for this long has come to rest, or rolls to and fro in a groove.
constexpr float kStillReach = 0.05f;
constexpr float kStillSeconds = 1;
constexpr Vec3 kNowhere(-100);
constexpr float kDoubleTapSeconds = 0.35f;
constexpr Vec3 kTossForce(0, 0.35f, 0);
/// Backspin slows the ball down to this speed along the table, but never turns it round.
constexpr float kSlowestCutSpeed = 1;
constexpr float kRotatePower = 1000;
constexpr Vec3 kPlainSpin(17, 0, 0);

}  // namespace

void BallBase::StartSet() {
  StartRoutine(boundMark->MarkLost());
  gameControllerBase->serveInterval = true;
  gameControllerBase->serve = false;
  if (intervalMove) intervalMove->IntervalStartSet();

  myRD->Stop();
  myRD->useGravity = false;
  trail->SetEnabled(false);
  play = rallyEnd = serveThrow = noHit = hitIsPlayer1 = smashCheck = false;
  serveBoundCheck = netOver = serveEnd = netTouch = irregular = noRotate = false;
  irregularCheckTime = stillTime = hitPosZ = curvePower = downForce = cutForce = 0;
  modelSpin = boundCutPower = Vec3(0);
  rallyCount = doubleTap = 0;

  const Vec3 spot = ServeSpot();
  const float depth = gameControllerBase->ServerIsPlayer() ? -TableFrame::kServeDepth : TableFrame::kServeDepth;
  GetNode().SetPosition({spot.x, spot.y, depth});
}

bool BallBase::Hit(Vec3 power) {
  if (!CanBeHit() || !IsFinite(power)) return false;
  HitAction(power);
  return true;
}

void BallBase::HitAction(Vec3 power) {
  if (!serveBoundCheck) StartFlight();
  HitResetAction(power);
}

void BallBase::HitResetAction(Vec3 power) {
  myRD->SetVelocity(power);
  hitPosZ = Position().z;
  noHit = true;
  netOver = false;
  ++rallyCount;
}

void BallBase::StartFlight() {
  Release();
  gameControllerBase->serve = true;
  play = true;
}

void BallBase::Release() {
  Physics::gravity = {0, grabity, 0};
  myRD->useGravity = true;
  // The serve may be free a frame before the glide ends, and the ball must not fly tinted.
  if (intervalMove) intervalMove->Finish();
}

void BallBase::TrailSet(float duration, Trail kind) {
  trail->SetEnabled(true);
  trail->time = duration;
  trail->gradient = kind == Trail::Smash ? smashTrail : kind == Trail::Cut ? cutTrail : normalTrail;
}

void BallBase::RotateChenge(Vec3 angleCheck) {
  if (std::exchange(noRotate, true)) return;
  const Vec3 rotation(angleCheck.z, angleCheck.x, angleCheck.x);
  modelSpin += rotation.x + rotation.y + rotation.z != 0 ? rotation * kRotatePower : kPlainSpin;
}

void BallBase::FixedUpdate() {
  if (play) BallFixedUpdate();
  SpinModel();
}

void BallBase::BallFixedUpdate() {
  Vec3 velocity = myRD->Velocity();
  if (cutForce > 0) velocity.z = std::min(velocity.z, -kSlowestCutSpeed);
  if (cutForce < 0) velocity.z = std::max(velocity.z, kSlowestCutSpeed);
  myRD->SetVelocity(velocity);
  myRD->AddForce({0, -downForce, cutForce});
  myRD->AddForce(glm::cross(velocity, Vec3(0, curvePower, 0)));
}

void BallBase::SpinModel() {
  const float speed = glm::length(modelSpin);
  if (speed == 0) return;
  const Quat turn = glm::angleAxis(speed * Time::kStep, modelSpin / speed);
  bollModel->localRotation = glm::normalize(turn * bollModel->localRotation);
}

void BallBase::Update() {
  if (rallyEnd) return;
  BallPosUpdateSet();
  if (ZeroBoundCheck()) return;
  NetOverCheck();
  if (ComeBackCheck() || BallFallCheck() || StillCheck()) return;

  const bool mayToss = !play && !serveThrow && !gameControllerBase->serveInterval;
  if (mayToss && gameControllerBase->ServerIsPlayer()) ServeToss();
}

void BallBase::BallPosUpdateSet() {
  const bool waitsForServe = !gameControllerBase->serve && !serveThrow;
  waitsForServe ? HoldOnServeSpot() : LostBallCheck();
}

Vec3 BallBase::ServeSpot() const {
  return (gameControllerBase->ServerIsPlayer() ? player1ServePosition : player2ServePosition)->Position();
}

void BallBase::HoldOnServeSpot() {
  const Vec3 spot = ServeSpot();
  GetNode().SetPosition({std::clamp(spot.x, -serveSide, serveSide), spot.y, Position().z});
  if (intervalMove) intervalMove->Move();
}

void BallBase::LostBallCheck() {
  if (!irregular) return;
  irregularCheckTime += Time::Delta();
  if (irregularCheckTime < kLostSeconds) return;
  myRD->Stop();
  GetNode().SetPosition(kNowhere);
}

bool BallBase::ZeroBoundCheck() {
  if (!bounce) return false;
  bounceTime += Time::Delta();
  if (bounceTime <= kRestSeconds) return false;

  bounce = false;
  bounceTime = 0;
  EndUnreturned();
  return true;
}

float BallBase::NetSide() const {
  if (!swingingNet) return Position().z;
  const Vec3 across = swingingNet->Rotation() * Vec3(0, 0, 1);
  return glm::dot(Position(), across) * across.z;
}

void BallBase::NetOverCheck() {
  const bool isOver = hitPosZ == 0 || hitPosZ * NetSide() < 0;
  if (swingingNet && hitPosZ != 0) {
    netOver = isOver;  // A ball that rebounds to the hitter's side is no longer over.
  } else if (isOver) {
    netOver = true;
  }
}

bool BallBase::ComeBackCheck() {
  // The lip of a hole or a dome can send a shot that has landed back over the net. The other side has not returned
  // it, and the hitter may not play it again: the point is the hitter's.
  const bool hasLanded = play && !noHit;
  if (!hasLanded || hitPosZ * NetSide() <= 0) return false;
  EndUnreturned();
  return true;
}

bool BallBase::StillCheck() {
  if (!play || glm::distance(Position(), stillSpot) > kStillReach) {
    stillSpot = Position();
    stillTime = 0;
    return false;
  }
  stillTime += Time::Delta();
  if (stillTime < kStillSeconds) return false;

  // The rules end a rally on the table, in a fall or in flight, but a ball can also stop on the net's top, or on a
  // lip or an edge that it meets below the top. As everywhere, a shot that has landed is the hitter's point, and one
  // that has not is the receiver's.
  if (!noHit) {
    EndUnreturned();
  } else {
    EndRally(netTouch ? Call::Net : Call::Out);
    if (operationMonitor) operationMonitor->SpinCheck();
  }
  return true;
}

void BallBase::EndUnreturned() {
  EndRally(Call::TwoBounds);
  if (operationMonitor) operationMonitor->SpinCheck();
  noHit = true;
}

bool BallBase::BallFallCheck() {
  const Vec3 position = Position();
  if (position.y >= 0) return false;

  EndRally(noHit ? Call::Out : Call::TwoBounds);
  if (operationMonitor) {
    operationMonitor->SpinCheck();
    operationMonitor->OutCheck(noHit);
    operationMonitor->CrossCheck(position.x);
  }
  noHit = true;
  return true;
}

bool BallBase::TossTapped() const { return Input::PointerPressed(); }

void BallBase::ServeToss() {
  if (FirstTouchIsOnInterface()) return;
  if (doubleTap == 0) doubleTapTime = 0;  // Each first tap opens a whole window, however the last one ended.
  if (TossTapped() && ++doubleTap == 2) {
    doubleTap = 0;
    serveThrow = true;
    Release();
    myRD->AddForce(kTossForce);
    return;
  }
  if (doubleTap == 1) doubleTapTime += Time::Delta();
  if (doubleTapTime >= kDoubleTapSeconds) doubleTap = 0;
}

void BallBase::OnCollisionEnter(Collider& other) {
  irregular = false;
  irregularCheckTime = 0;
  if (rallyEnd) return;
  if (other.Tag() == TableFrame::kNetTag) netTouch = true;
  if (other.Tag() != TableFrame::kTableTag || GrazesSide()) return;

  if (serveBoundCheck) {
    if (!bounce) Bound();
  } else if (!netOver) {
    serveBoundCheck = bounce = true;
  }
}

bool BallBase::GrazesSide() const {
  // Only the top of the table takes a bounce. A ball that meets a side of it, the wall of a hole or the table's end,
  // has its centre below the top and goes on falling: counted as a landing, it would drop out of reach of any racket.
  return Position().y < TableFrame::kTop && myRD->Velocity().y <= 0;
}

void BallBase::OnCollisionExit(Collider& other) {
  irregular = true;
  if (other.Tag() != TableFrame::kTableTag) return;
  bounce = false;
  bounceTime = 0;
}

void BallBase::Bound() {
  myRD->AddForce(std::exchange(boundCutPower, {}));
  SoundManager::PlaySe(SoundName::Se::SE_Bound);
  bounce = true;
  if (noHit && netOver) {
    Land();
  } else {
    EndRally(netTouch ? Call::Net : Call::TwoBounds);
  }
}

void BallBase::Land() {
  noHit = noRotate = false;
  boundMark->ShowAt({Position().x, MarkHeightAt(Position()), Position().z});
  gameControllerBase->BallLanded();
  if (!serveEnd && netTouch) return EndRally(Call::Let);
  serveEnd = true;
  netTouch = false;
}

void BallBase::EndRally(Call call) {
  rallyEnd = true;
  StartRoutine(gameControllerBase->RallyEnd(call == Call::Let, [judge = judge, call] { judge->JudgeAnim(call); }));
}
