/*
 * Places the drills' targets and turns a ball's contact into a point. A scorer passes itself in
 * through one of the Set methods, which size and position the target for the training level. From
 * then on LateUpdate keeps the collider in step with the controller's `playerShot`, and a trigger
 * contact leads to Score, which reports back to the scorer, and the scorer places the next target.
 * Score needs `check`, so a Set method has to run before the target can be updated or hit.
 */
#include "training/drills/targets.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/ball_base.h"
#include "match/ball/table_frame.h"
#include "match/racket/player_racket.h"
#include "shell/sound/sound_manager.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

constexpr float kNextBlockDelay = 0.3f;
constexpr float kPieceMass = 0.0001f;
/// Zones of every size keep within this part of the far half.
constexpr Rect kZoneArea{-0.71f, 0.375f, 1.42f, 0.95f};
constexpr float kSpinBlockDrop = 0.08f;

float AtLevel(const ByLevel& values) { return values.at(TrainingGameController::trainingLevel); }

bool IsBall(const Collider& other) { return other.Tag() == TableFrame::kBallTag; }

/// Sends a piece away from where the ball struck, upwards and on with the ball.
void Throw(Node& piece, Vec3 ballPosition, Vec3 ballVelocity) {
  const Vec3 away = piece.Position() - ballPosition;
  piece.Show();
  auto& body = piece.Add<RigidBody>(kPieceMass);
  // A piece 0.1 to the right of the ball gets 0.4 of sideways speed from `away`, plus a fifth of
  // the ball's own. The ball's vertical speed is left out, so the lift of 1.1 does not depend on
  // how steeply it came in.
  body.SetVelocity(away * 4.f + ballVelocity * Vec3(0.2f, 0, 0.2f) + Vec3(0, 1.1f, 0));
  body.SetAngularVelocity(Vec3(away.y, away.x, -away.x) * 60.f);
}

}  // namespace

void DrillTarget::LateUpdate() { Shape().SetEnabled(Controller().playerShot); }

TrainingGameController& DrillTarget::Controller() const { return *check->trainingGameController; }

Collider& DrillTarget::Shape() const { return GetNode().Get<Collider>(); }

void DrillTarget::Score(float delay) {
  // Disabled first, because the trigger handlers test IsEnabled: a second contact by the same ball
  // then scores nothing.
  SetEnabled(false);
  Shape().SetEnabled(false);
  onHit();
  check->TargetHit(delay);
}

void BlockTarget::BlockSet(TrainingCheck& scorer) {
  check = scorer;
  GetNode().localScale = Vec3(AtLevel(levelSize));
}

void BlockTarget::Breake() {
  SoundManager::PlaySe(SoundName::Se::SE_Break);
  const BallBase& ball = *Controller().ball;
  for (const auto& child : GetNode().Children()) {
    if (child->name == "Panel") {
      child->Hide();
    } else {
      Throw(*child, ball.Position(), ball.myRD->Velocity());
    }
  }
  // The next block comes after 0.3 seconds, while the pieces of this one stay until
  // `intervalTime`, 0.8 seconds, has passed.
  Score(kNextBlockDelay);
}

void BreakObje::BreakSet(TrainingCheck& scorer) {
  BlockSet(scorer);
  GetNode().SetPosition(positions.at(Random::Range(0, static_cast<int>(positions.size()))));
}

void BreakObje::LateUpdate() {
  BlockTarget::LateUpdate();
  // As a trigger the block lets the ball through and reports it to OnTriggerEnter; otherwise it is
  // solid and the ball rebounds without scoring.
  Shape().isTrigger = Controller().player->hitNumber == HitNumber::Smash;
}

void BreakObje::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || !IsBall(other) || !Controller().ball->play) return;
  Breake();
  GetNode().Destroy(TrainingGameController::intervalTime);
  Controller().playerShot = false;  // This shot is spent.
}

void SnipeingObje::SnipeingSet(TrainingCheck& scorer) {
  check = scorer;
  const Vec2 size(AtLevel(levelSizex), AtLevel(levelSizez));
  // These bound the zone's centre, half a zone in from each edge. A zone of 0.4 by 0.3 gets x from
  // -0.51 to 0.51 and z from 0.525 to 1.175; the Rect's y is the table's z.
  const Vec2 least = kZoneArea.Min() + size / 2.f, most = kZoneArea.Max() - size / 2.f;
  GetNode().localScale = {size.x, 1, size.y};
  GetNode().SetPosition({Random::Range(least.x, most.x), TableFrame::kTop, Random::Range(least.y, most.y)});
}

// Switching off goes through at once, but switching on also needs `noHit`. When neither holds, the
// collider keeps the state it had.
void SnipeingObje::LateUpdate() {
  // A zone that is laid after the shot has landed waits for the next one.
  if (!Controller().playerShot || Controller().ball->noHit) DrillTarget::LateUpdate();
}

void SnipeingObje::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || !(IsBall(other) || other.Tag() == TableFrame::kBoundMarkTag)) return;
  SoundManager::PlaySe(SoundName::Se::SE_AreaBound);
  Controller().playerShot = false;  // This shot is spent.
  // Without a delay the next zone is laid inside this call, before this one is destroyed.
  Score();
  GetNode().Destroy();
}

void SpinBreakObje::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || !IsBall(other)) return;
  Breake();
  // Destroying the holder takes the shield away along with the block and its pieces.
  GetNode().Parent()->Destroy(TrainingGameController::intervalTime);
}

void SpinCheckObje::SpinObjeSet(int number, TrainingCheck& scorer) {
  check = scorer;
  GetNode().SetPosition(positions.at(number));
  // The block needs the scorer as well, since it is the block that scores and not the holder.
  breakObje->BlockSet(scorer);
  breakObje->GetNode().localPosition = {0, -kSpinBlockDrop, -AtLevel(breakObjDistance)};
}
